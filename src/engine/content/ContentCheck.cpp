/*
 * Keeps the list of factories that Register fills and MakeAll runs in order; the hooks do nothing
 * unless overridden.
 */
#include "engine/content/ContentCheck.h"

namespace engine {
namespace {
// A static inside the function is ready even when Register runs during another file's static
// initialisation.
std::vector<ContentCheck::Factory>& Factories() {
  static std::vector<ContentCheck::Factory> factories;
  return factories;
}
}  // namespace

void ContentCheck::Begin(const ContentDatabase&, ContentErrors&) {}

void ContentCheck::Built(const std::string&, const std::vector<SceneObject*>&, ContentErrors&) {}

bool ContentCheck::Register(Factory factory) {
  Factories().push_back(std::move(factory));
  return true;
}

std::vector<std::unique_ptr<ContentCheck>> ContentCheck::MakeAll() {
  std::vector<std::unique_ptr<ContentCheck>> checks;
  for (const Factory& make : Factories()) checks.push_back(make());
  return checks;
}

}  // namespace engine
