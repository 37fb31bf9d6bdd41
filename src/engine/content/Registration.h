#pragma once

#include "engine/content/TypeRegistry.h"

// Registration of content types, written once at namespace scope in the class's own .cpp:
//
//   ENGINE_REGISTER_COMPONENT(BoxCollider2D, "BoxCollider2D")
//   ENGINE_REGISTER_ASSET(Resource, "Resource")
//   ENGINE_REGISTER_RECORD(ValueComparer, "ValueComparer")
//   ENGINE_REGISTER_ENUM(ComparsionType, "ComparsionType", {{"Equal", ComparsionType::Equal}, ...})
//
// They run before main. The layer libraries are linked whole (kestra_link_layer in CMake), so a
// registration is kept even when nothing else refers to its object file.
#define ENGINE_CONTENT_JOIN2(a, b) a##b
#define ENGINE_CONTENT_JOIN(a, b) ENGINE_CONTENT_JOIN2(a, b)
#define ENGINE_CONTENT_REGISTRAR \
  namespace {                    \
  [[maybe_unused]] const bool ENGINE_CONTENT_JOIN(engineContentRegistered_, __COUNTER__) =
#define ENGINE_REGISTER_COMPONENT(Type, name) \
  ENGINE_CONTENT_REGISTRAR ::engine::TypeRegistry::Instance().RegisterComponent<Type>(name); }
#define ENGINE_REGISTER_ASSET(Type, name) \
  ENGINE_CONTENT_REGISTRAR ::engine::TypeRegistry::Instance().RegisterAsset<Type>(name); }
#define ENGINE_REGISTER_RECORD(Type, name) \
  ENGINE_CONTENT_REGISTRAR ::engine::TypeRegistry::Instance().RegisterRecord<Type>(name); }
#define ENGINE_REGISTER_ENUM(Type, name, ...) \
  ENGINE_CONTENT_REGISTRAR ::engine::TypeRegistry::Instance().RegisterEnum<Type>(name, __VA_ARGS__); }
