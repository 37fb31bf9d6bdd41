#pragma once

#include "Game/Map/IComics.h"
#include "engine/Behaviour.h"
#include "engine/content/TypeDescription.h"

namespace Map {
class ComicsWindow;
}

namespace Meta {

// Sits in a comic's animated scene, a copy placed under the map's comics window; the scene's
// animation events call it to step the caption, play the comic's sound and end the comic, and it
// passes each to that window. While it is on screen the map's own music stays off (IComics).
class Comics : public engine::Behaviour, public ::Map::IComics {
 public:
  static void Describe(engine::TypeDescription<Comics>& d);

  void UpdateText();
  void Close();
  void PlaySound();

 private:
  ::Map::ComicsWindow* Window() const;
};

}  // namespace Meta
