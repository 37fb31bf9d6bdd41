/*
 * Builds and takes apart class names in which a library follows a comma and generic arguments sit
 * in nested brackets. Generic wraps names made by Qualified, and ParseGeneric undoes that, passing
 * each argument through WithoutLibrary. The returned string_views point into the caller's text and
 * must not outlive it.
 */
#include "Vantor/Common/Profiles/Serialization/TypeNames.h"

namespace Vantor::Common::Profiles::Serialization {

std::string TypeNames::Qualified(std::string_view fullName, std::string_view library) {
  std::string name(fullName);
  name += ", ";
  name += library;
  return name;
}

std::string TypeNames::QualifiedString() { return Qualified(StringClass, CoreLibrary); }

std::string TypeNames::Generic(std::string_view definition, const std::vector<std::string>& qualifiedArguments) {
  std::string name(definition);
  name += '[';
  for (std::size_t i = 0; i < qualifiedArguments.size(); ++i) {
    if (i > 0) name += ',';
    name += '[';
    name += qualifiedArguments[i];
    name += ']';
  }
  name += ']';
  return name;
}

std::string_view TypeNames::WithoutLibrary(std::string_view qualifiedName) {
  int depth = 0;
  for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
    const char c = qualifiedName[i];
    if (c == '[') ++depth;
    if (c == ']') --depth;
    // Commas inside brackets belong to generic arguments; only one at depth 0 starts the library.
    if (c == ',' && depth == 0) return qualifiedName.substr(0, i);
  }
  return qualifiedName;
}

std::string_view TypeNames::LastSegment(std::string_view name) {
  name = WithoutLibrary(name);
  const std::size_t cut = name.find_last_of(".+");
  return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

bool TypeNames::SameEnumeration(std::string_view a, std::string_view b) { return LastSegment(a) == LastSegment(b); }

std::optional<TypeNames::GenericName> TypeNames::ParseGeneric(std::string_view name) {
  GenericName result;
  // The array suffix goes first, because its brackets would otherwise be taken for the argument
  // list.
  if (name.size() >= 2 && name.substr(name.size() - 2) == "[]") {
    result.array = true;
    name.remove_suffix(2);
  }
  const std::size_t open = name.find('[');
  // The closing bracket must come after `open`, which keeps the length computed below from
  // wrapping around.
  if (open == std::string_view::npos || open == 0 || name.back() != ']') return std::nullopt;
  result.definition = std::string(name.substr(0, open));
  std::string_view rest = name.substr(open + 1, name.size() - open - 2);
  while (!rest.empty()) {
    if (rest.front() != '[') return std::nullopt;
    int depth = 0;
    std::size_t end = 0;
    for (; end < rest.size(); ++end) {
      if (rest[end] == '[') ++depth;
      // Stops at the bracket that closes this argument, so an argument may itself be generic.
      if (rest[end] == ']' && --depth == 0) break;
    }
    if (end == rest.size()) return std::nullopt;
    // For "[A, L],[B, L]", `end` is 5: "A, L" is cut out and stored as "A", leaving ",[B, L]" for
    // the next steps.
    result.arguments.emplace_back(WithoutLibrary(rest.substr(1, end - 1)));
    rest.remove_prefix(end + 1);
    if (!rest.empty()) {
      if (rest.front() != ',') return std::nullopt;
      rest.remove_prefix(1);
    }
  }
  if (result.arguments.empty()) return std::nullopt;
  return result;
}

}  // namespace Vantor::Common::Profiles::Serialization
