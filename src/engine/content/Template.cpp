#include "engine/content/Template.h"

#include "engine/content/Registration.h"

// Known by name for references; a template is written under content/templates, not as a record.
namespace {
[[maybe_unused]] const bool templateRegistered = engine::TypeRegistry::Instance().RegisterAsset<engine::Template>(
    "Template", false);
}
