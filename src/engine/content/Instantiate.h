#pragma once

#include <optional>
#include <string>

#include "engine/Vector3.h"

namespace engine {

class SceneObject;
class Template;

// Copies of object trees, built whole inside a build scope: every object, component and authored
// field is in place before OnCreated and OnEnabled run (synchronously, before these return). The
// copy goes under `parent` keeping its local placement, or becomes a root of the active scene;
// `position` then sets its world position. References inside the copied tree point to the copy's
// counterparts; references outside it stay. Only authored fields (those the types describe) are
// copied; run-time state starts fresh, as in a new object.

// A copy of the template with that id in the current content database. Errors are logged and give
// nullptr.
SceneObject* Instantiate(const std::string& templateId, SceneObject* parent = nullptr,
                         std::optional<Vector3> position = std::nullopt);
SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr,
                         std::optional<Vector3> position = std::nullopt);
// A copy of a live object and everything below it. Without a parent the copy keeps the original's
// world placement. Components of unregistered types cannot be copied: they are left out and logged.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                         std::optional<Vector3> position = std::nullopt);

}  // namespace engine
