#pragma once

namespace engine {

class Asset;

// Something that shows a sprite an animation may swap: sprite renderers and UI images implement
// it. Frames are the sprite assets an animator state lists, passed as assets so that animations
// do not depend on the renderer's classes; an implementation casts to its sprite class (a frame of
// another kind shows nothing). Null means no sprite.
class ISpriteTarget {
 public:
  virtual ~ISpriteTarget() = default;
  virtual const Asset* SpriteFrame() const = 0;
  virtual void SetSpriteFrame(const Asset* sprite) = 0;
};

}  // namespace engine
