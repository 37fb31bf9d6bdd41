/*
 * Keeps a flat list of method entries and finds one by asking each entry whether it accepts the
 * target object. Invoke looks up by name and hands the argument on unchanged; the As functions
 * convert whichever value the argument holds to the wanted type.
 */
#include "engine/Methods.h"

#include <charconv>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {
// Entries are held by pointer so that the addresses given out by Find and MethodsOf survive growth
// of the vector.
std::vector<std::unique_ptr<MethodInfo>>& Entries() {
  static std::vector<std::unique_ptr<MethodInfo>> entries;
  return entries;
}

std::string FloatText(float value) {
  char buffer[32];
  // to_chars gives the shortest text that reads back as the same float, so 0.1f becomes "0.1" and
  // not "0.100000", and it ignores the locale.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

void MethodRegistry::Add(MethodInfo info) { Entries().push_back(std::make_unique<MethodInfo>(std::move(info))); }

// An entry registered for the target's exact runtime class wins at once. Otherwise the first
// accepting entry in registration order is used, which need not be the nearest base.
const MethodInfo* MethodRegistry::Find(const Component& target, std::string_view name) {
  const MethodInfo* first = nullptr;
  for (const auto& entry : Entries()) {
    if (entry->name != name || !entry->accepts(target)) continue;
    if (*entry->type == typeid(target)) return entry.get();
    if (!first) first = entry.get();
  }
  return first;
}

// False means only that no method was found; nothing here checks that the argument suits the
// method.
bool MethodRegistry::Invoke(Component& target, std::string_view name, const MethodArgument& argument) {
  const MethodInfo* method = Find(target, name);
  if (!method) return false;
  method->invoke(target, argument);
  return true;
}

// A name registered for both a class and its base can appear twice.
std::vector<const MethodInfo*> MethodRegistry::MethodsOf(const Component& target) {
  std::vector<const MethodInfo*> found;
  for (const auto& entry : Entries()) {
    if (entry->accepts(target)) found.push_back(entry.get());
  }
  return found;
}

int MethodRegistry::AsInt(const MethodArgument& argument) {
  if (const int* i = std::get_if<int>(&argument)) return *i;
  // Drops the fraction toward zero: 2.7 gives 2 and -2.7 gives -2. The value must lie within int's
  // range, or the conversion is undefined.
  if (const float* f = std::get_if<float>(&argument)) return static_cast<int>(*f);
  if (const bool* b = std::get_if<bool>(&argument)) return *b ? 1 : 0;
  return 0;
}

float MethodRegistry::AsFloat(const MethodArgument& argument) {
  if (const float* f = std::get_if<float>(&argument)) return *f;
  if (const int* i = std::get_if<int>(&argument)) return static_cast<float>(*i);
  if (const bool* b = std::get_if<bool>(&argument)) return *b ? 1.0f : 0.0f;
  return 0.0f;
}

std::string MethodRegistry::AsString(const MethodArgument& argument) {
  if (const std::string* s = std::get_if<std::string>(&argument)) return *s;
  if (const int* i = std::get_if<int>(&argument)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&argument)) return FloatText(*f);
  if (const bool* b = std::get_if<bool>(&argument)) return *b ? "true" : "false";
  return std::string();
}

// Strings are not parsed: even "true" gives false here, just as "12" gives 0 in AsInt.
bool MethodRegistry::AsBool(const MethodArgument& argument) {
  if (const bool* b = std::get_if<bool>(&argument)) return *b;
  if (const int* i = std::get_if<int>(&argument)) return *i != 0;
  if (const float* f = std::get_if<float>(&argument)) return *f != 0.0f;
  return false;
}

}  // namespace engine
