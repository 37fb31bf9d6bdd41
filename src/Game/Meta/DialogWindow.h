#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
template <class T>
class TypeDescription;
namespace ui {
class Text;
}
}  // namespace engine

namespace Meta {

// A plain speech bubble of the map's tutorials: Show puts a text into it and shows it, Close hides it.
//
//   {"type": "DialogWindow", "textLabel": "#bubbleText/Text"}
class DialogWindow : public engine::Behaviour {
 public:
  static void Describe(engine::TypeDescription<DialogWindow>& d);

  // `msg` is the text to show, already in the player's language.
  void Show(const std::string& msg);
  void Close();

  engine::Ref<engine::ui::Text> textLabel;
};

}  // namespace Meta
