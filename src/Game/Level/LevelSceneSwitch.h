#pragma once

#include <string>

namespace Level {

// How the level's screens change scenes: the active scene is replaced by the named one at the end
// of the frame, with game time running again. An empty name goes back to the world map, the scene
// every level returns to.
void SwitchScene(const std::string& sceneName);

// The name of the scene now active ("" without a running world).
std::string ActiveSceneName();

}  // namespace Level
