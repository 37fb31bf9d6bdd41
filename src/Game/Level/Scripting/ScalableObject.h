#pragma once

#include <string>

#include "Game/Level/Scripting/OwnStateListener.h"
#include "engine/Vector3.h"
#include "engine/content/TypeDescription.h"

namespace Level::Scripting {

// Takes an authored local scale when its own object enters the target state.
class ScalableObject : public OwnStateListener {
 public:
  // Authored fields: targetState, targetScale.
  static void Describe(engine::TypeDescription<ScalableObject>& d);

  void OnFirstFrame() override { StartListening(); }

 protected:
  void OnOwnStateChanged(const std::string& stateName) override;

 private:
  std::string targetState;
  engine::Vector3 targetScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Level::Scripting
