#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Vantor::Common::Localization {
class LocalizationEvent;
}

namespace Vantor::Common::UI {

// Shows a picture of the current language (an image file of its locale folder, "top logo.png") in
// the Image of its object, sized to the picture, once before its first frame:
//
//   {"type": "LocalizedImage", "localizationImageName": "top logo.png"}
//
// While the picture has not loaded yet the image stays empty and waits for the next
// LocalizationEvent(ImageLoaded) to try again. An empty name clears the picture.
class LocalizedImage : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<LocalizedImage>& d);

  const std::string& LocalizationImageName() const { return _localizationImageName; }
  void SetLocalizationImageName(std::string name);

  // Shows the named picture now, or waits for it.
  void UpdateImage();

  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void OnLocalizationEvent(const Localization::LocalizationEvent& event);
  void StopListening();

  std::string _localizationImageName;
};

}  // namespace Vantor::Common::UI
