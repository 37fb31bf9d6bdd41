#pragma once

#include <string>
#include <vector>

#include "Game/Map/ComicsFrame.h"
#include "engine/content/Asset.h"

namespace engine {
class Template;
}
namespace Vantor::Common::Audio {
class AudioData;
}

namespace Map {

// One comic of the map: its caption steps, the level after whose completion it shows (none: at
// the first visit), the animated scene that plays it, and its sound.
//
//   {"id": "comics/Arrival", "type": "Map.Comics", "showAfterLevel": "Level 1",
//    "comicsPrefab": "comics/ArrivalScene", "sound": "sounds/ComicsArrival",
//    "comicsFrames": [{"sprite": "sprites/Comics/Arrival1", "localizationKey": "comics_arrival_1"}]}
class Comics : public engine::Asset {
 public:
  // Authored fields: comicsFrames (at least one), showAfterLevel, comicsPrefab, sound.
  static void Describe(engine::TypeDescription<Comics>& d);

  const std::vector<ComicsFrame>& ComicsFrames() const { return _comicsFrames; }
  const std::string& ShowAfterLevel() const { return _showAfterLevel; }
  const engine::Template* ComicsPrefab() const { return _comicsPrefab; }
  const Vantor::Common::Audio::AudioData* Sound() const { return _sound; }

  std::vector<ComicsFrame> _comicsFrames;
  std::string _showAfterLevel;
  const engine::Template* _comicsPrefab = nullptr;
  const Vantor::Common::Audio::AudioData* _sound = nullptr;
};

}  // namespace Map
