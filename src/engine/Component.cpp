/*
 * Out-of-line parts of Component; GetTransform goes through the owning object, so it needs a
 * component that is already attached.
 */
#include "engine/Component.h"

#include "engine/SceneObject.h"
#include "engine/TypeName.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

std::string Component::TypeName() const { return DemangledTypeName(typeid(*this)); }

}  // namespace engine
