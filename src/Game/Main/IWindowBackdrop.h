#pragma once

namespace Main {

// The screen backdrop behind the windows of a scene (the blurred copy of the screen). The first
// window to open over an empty stack asks the scene's backdrop to go away.
class IWindowBackdrop {
 public:
  virtual ~IWindowBackdrop() = default;
  virtual void Hide() = 0;
};

}  // namespace Main
