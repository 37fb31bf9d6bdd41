#pragma once

namespace Map {

// The mark of a comic on screen: the component that sits in a comic's animated scene implements
// it, and while an active object carries one, a comic is showing.
class IComics {
 public:
  virtual ~IComics() = default;
};

}  // namespace Map
