#pragma once

#include "Vantor/Common/UI/LocalizedText.h"

namespace Vantor::Common::UI {

// LocalizedText for the other text elements: the keyed text goes into the object's UI Text, or,
// on an object in the world without one, into its TextRenderer.
//
//   {"type": "LocalizedTextMesh", "localizationKey": "level"}
class LocalizedTextMesh : public LocalizedText {
 public:
  static void Describe(engine::TypeDescription<LocalizedTextMesh>& d);

 protected:
  bool Show(const std::string& text) override;
};

}  // namespace Vantor::Common::UI
