#pragma once

#include <string>

#include "engine/World.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/InputScript.h"

namespace testsupport {

// Puts a scripted input step on the frame after the world's current one.
inline void ScriptNextFrame(engine::World& world, engine::HeadlessBackend& backend, engine::InputScript::Step step) {
  step.frame = world.GetTime().frameCount + 1;
  backend.Script().Add(step);
}

// A pointer step for the next frame: "move" to a screen point, "press" or "release" of a button,
// "click" (pressed in that frame, released in the one after).
inline void ScriptNextFrame(engine::World& world, engine::HeadlessBackend& backend, const std::string& action,
                            engine::Vector2 position, int button = 0) {
  engine::InputScript::Step step;
  step.action = action;
  step.position = position;
  step.button = button;
  ScriptNextFrame(world, backend, step);
}

// A key step for the next frame: "key", "keyDown" or "keyUp" of a key, or "text" typed.
inline void ScriptKeyNextFrame(engine::World& world, engine::HeadlessBackend& backend, const std::string& action,
                               const std::string& key) {
  engine::InputScript::Step step;
  step.action = action;
  step.key = key;
  ScriptNextFrame(world, backend, step);
}

}  // namespace testsupport
