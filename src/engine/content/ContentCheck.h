#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ContentDatabase;
class ContentErrors;
class SceneObject;

// A check of the content folder that a layer above the engine adds to ValidateContent, for rules
// the engine itself does not know (a text key that a shipped language lacks). ValidateContent
// makes a fresh check of every registered kind for each run: Begin sees the loaded folder, then
// Built sees every template copy and every scene as built, whole, before any hook has run.
//
//   ENGINE_REGISTER_CONTENT_CHECK(MyCheck)   // in the check's .cpp; MyCheck() makes a new one
class ContentCheck {
 public:
  virtual ~ContentCheck() = default;

  virtual void Begin(const ContentDatabase& database, ContentErrors& errors);
  // `where` names what was built as errors name it: "content/scenes/Main.json" for a scene,
  // "content/templates/ui.json#/templates/0" for a template. `roots` are its topmost objects.
  virtual void Built(const std::string& where, const std::vector<SceneObject*>& roots, ContentErrors& errors);

  using Factory = std::function<std::unique_ptr<ContentCheck>()>;
  static bool Register(Factory factory);
  // One new check of every registered kind, in registration order.
  static std::vector<std::unique_ptr<ContentCheck>> MakeAll();
};

}  // namespace engine

#define ENGINE_CONTENT_CHECK_JOIN2(a, b) a##b
#define ENGINE_CONTENT_CHECK_JOIN(a, b) ENGINE_CONTENT_CHECK_JOIN2(a, b)
#define ENGINE_REGISTER_CONTENT_CHECK(Type)                                                               \
  namespace {                                                                                             \
  [[maybe_unused]] const bool ENGINE_CONTENT_CHECK_JOIN(engineContentCheckRegistered_, __COUNTER__) =     \
      ::engine::ContentCheck::Register([] { return std::unique_ptr<::engine::ContentCheck>(new Type()); }); \
  }
