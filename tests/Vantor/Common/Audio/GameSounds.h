#pragma once

#include <string>

namespace audiotest {

// Asset records of the game's own sounds, for test content: clips "clips/<Name>" of the files under
// content/sounds (Music/Menu.ogg is "clips/Menu") and, for each effect, "sounds/<Name>".
inline std::string GameSoundRecords() {
  const std::string folder = std::string(KESTRA_SOURCE_DIR) + "/content/sounds/";
  std::string records;
  for (const char* music : {"Menu", "Map", "Level"}) {
    records += R"({"id": "clips/)" + std::string(music) + R"(", "type": "AudioClip", "file": ")" + folder + "Music/" +
               music + R"(.ogg"},)";
  }
  for (const char* effect : {"Click", "NoResources", "TaskDone", "Star", "Win", "StarLost", "TimerWarning", "Fireworks"}) {
    const std::string name(effect);
    records += R"({"id": "clips/)" + name + R"(", "type": "AudioClip", "file": ")" + folder + name + R"(.ogg"},)";
    records += R"({"id": "sounds/)" + name + R"(", "type": "AudioData", "sound": "clips/)" + name + R"("},)";
  }
  records.pop_back();
  return records;
}

}  // namespace audiotest
