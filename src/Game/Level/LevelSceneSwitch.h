#pragma once

#include <string>

namespace Level {

// The level screens' way to change scenes: the scene switcher's SwitchScene (an empty name goes
// back to the previous scene, the world map for a level entered from it).
void SwitchScene(const std::string& sceneName);

// The name of the scene now active ("" without a running world).
std::string ActiveSceneName();

}  // namespace Level
