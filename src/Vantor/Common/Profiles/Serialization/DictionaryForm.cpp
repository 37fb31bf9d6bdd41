#include "Vantor/Common/Profiles/Serialization/DictionaryForm.h"

#include <array>

#include "Vantor/Common/Profiles/Serialization/ClassBuilder.h"
#include "Vantor/Common/Profiles/Serialization/ClassView.h"
#include "Vantor/Common/Profiles/Serialization/TypeNames.h"

namespace Vantor::Common::Profiles::Serialization {

namespace {

// The first primes of the reference runtime's table of bucket counts.
constexpr std::array<std::int32_t, 24> kPrimes = {3,   7,   11,  17,  23,  29,  37,  47,  59,   71,   89,   107,
                                                  131, 163, 197, 239, 293, 353, 431, 521, 631, 761, 919, 1103};

// The comparer classes Read accepts. Write takes its comparer from the caller, so one outside this
// list gives a dictionary that Read refuses.
constexpr std::array<std::string_view, 3> kComparers = {"System.Collections.Generic.EnumEqualityComparer`1",
                                                        "System.Collections.Generic.GenericEqualityComparer`1",
                                                        "System.Collections.Generic.ObjectEqualityComparer`1"};

// Trial division up to the square root; the 64-bit type keeps d * d from overflowing for 32-bit
// bucket counts.
bool IsPrime(std::int64_t value) {
  if (value < 2) return false;
  for (std::int64_t d = 2; d * d <= value; ++d) {
    if (value % d == 0) return false;
  }
  return true;
}

std::string PairName(const DictionaryForm::Part& key, const DictionaryForm::Part& value) {
  return TypeNames::Generic(TypeNames::PairClass, {key.qualifiedName, value.qualifiedName});
}

}  // namespace

MemberType DictionaryForm::TypeOf(const Part& key, const Part& value) {
  return MemberType::SystemClass(TypeNames::Generic(TypeNames::DictionaryClass, {key.qualifiedName, value.qualifiedName}));
}

// Gives the smallest listed prime that is not below the count, so 4 entries give 7 and 7 entries
// also give 7. Beyond the table it searches upwards.
std::int32_t DictionaryForm::HashSize(std::size_t count) {
  if (count == 0) return 0;
  for (std::int32_t prime : kPrimes) {
    if (static_cast<std::size_t>(prime) >= count) return prime;
  }
  // Setting the lowest bit makes the start odd, and steps of 2 skip the even numbers. For 1104 the
  // search tries 1105 and 1107, which are not prime, and returns 1109.
  auto candidate = static_cast<std::int64_t>(count) | 1;
  while (!IsPrime(candidate)) candidate += 2;
  return static_cast<std::int32_t>(candidate);
}

std::string DictionaryForm::EntryPath(const std::string& dictionaryPath, std::size_t index) {
  return dictionaryPath + ".KeyValuePairs[" + std::to_string(index) + "]";
}

// Entry values are stored as given, so objects they point to should belong to the same graph. Each
// pair carries the declared key and value types, even where an entry's value is null.
Object* DictionaryForm::Write(ObjectGraph& graph, const Part& key, const Part& value,
                              std::string_view comparerDefinition, const std::vector<Entry>& entries) {
  const std::string comparerName = TypeNames::Generic(comparerDefinition, {key.qualifiedName});
  Object* comparer = graph.NewClass(comparerName, "");
  ClassBuilder dictionary(graph, TypeOf(key, value).className, "");
  dictionary.Int32("Version", static_cast<std::int32_t>(entries.size()))
      .Member("Comparer", MemberType::SystemClass(comparerName), comparer)
      .Int32("HashSize", HashSize(entries.size()));
  // An empty dictionary gets a bucket count of 0 and no KeyValuePairs member at all, a form Read
  // accepts.
  if (!entries.empty()) {
    const std::string pairName = PairName(key, value);
    Object* pairs = graph.NewArray(MemberType::SystemClass(pairName));
    for (const Entry& entry : entries) {
      // The last argument marks the pair as a value type, unlike the dictionary and comparer
      // objects.
      ClassBuilder pair(graph, pairName, "", true);
      pair.Result()->members.push_back({"key", key.type, entry.key});
      pair.Result()->members.push_back({"value", value.type, entry.value});
      pairs->elements.emplace_back(pair.Result());
    }
    dictionary.Member("KeyValuePairs", MemberType::SystemClass(pairName + "[]"), pairs);
  }
  return dictionary.Result();
}

std::vector<DictionaryForm::Entry> DictionaryForm::Read(const Value& dictionary, std::string_view keyFullName,
                                                        std::string_view valueFullName, const std::string& path,
                                                        std::int32_t maxHashSize, bool enumerationKey) {
  auto sameKey = [&](std::string_view name) {
    return enumerationKey ? TypeNames::SameEnumeration(name, keyFullName) : name == keyFullName;
  };
  if (std::holds_alternative<std::monostate>(dictionary)) return {};
  const Object* const* held = std::get_if<Object*>(&dictionary);
  if (held == nullptr || (*held)->kind != ObjectKind::Class) ClassView::Fail(path, "expected a dictionary");
  const auto generic = TypeNames::ParseGeneric((*held)->className);
  if (!generic || generic->array || generic->definition != TypeNames::DictionaryClass ||
      generic->arguments.size() != 2 || !sameKey(generic->arguments[0]) || generic->arguments[1] != valueFullName) {
    ClassView::Fail(path, "expected a dictionary from " + std::string(keyFullName) + " to " +
                              std::string(valueFullName) + ", found " + (*held)->className);
  }
  const ClassView view(**held, path);
  view.Int32("Version");
  const std::int32_t hashSize = view.Int32("HashSize");
  if (hashSize < 0 || hashSize > maxHashSize) {
    ClassView::Fail(view.PathOf("HashSize"), "bucket count " + std::to_string(hashSize) + " is out of range");
  }

  const Value& comparer = view.Get("Comparer");
  if (!std::holds_alternative<std::monostate>(comparer)) {
    const Object* const* object = std::get_if<Object*>(&comparer);
    const auto comparerName = object != nullptr && (*object)->kind == ObjectKind::Class
                                  ? TypeNames::ParseGeneric((*object)->className)
                                  : std::nullopt;
    bool known = false;
    if (comparerName && !comparerName->array && comparerName->arguments.size() == 1 &&
        sameKey(comparerName->arguments[0]) && (*object)->members.empty()) {
      for (std::string_view candidate : kComparers) known = known || comparerName->definition == candidate;
    }
    if (!known) ClassView::Fail(view.PathOf("Comparer"), "not a default key comparer");
  }

  if (!view.Has("KeyValuePairs")) return {};
  const Value& pairs = view.Get("KeyValuePairs");
  if (std::holds_alternative<std::monostate>(pairs)) return {};
  const Object* const* array = std::get_if<Object*>(&pairs);
  if (array == nullptr || (*array)->kind != ObjectKind::Array) ClassView::Fail(view.PathOf("KeyValuePairs"), "expected an array");

  std::vector<Entry> entries;
  entries.reserve((*array)->elements.size());
  for (std::size_t i = 0; i < (*array)->elements.size(); ++i) {
    const std::string entryPath = EntryPath(path, i);
    const Value& element = (*array)->elements[i];
    const Object* const* pair = std::get_if<Object*>(&element);
    const auto pairName = pair != nullptr && (*pair)->kind == ObjectKind::Class ? TypeNames::ParseGeneric((*pair)->className)
                                                                                 : std::nullopt;
    if (!pairName || pairName->array || pairName->definition != TypeNames::PairClass || pairName->arguments.size() != 2 ||
        !sameKey(pairName->arguments[0]) || pairName->arguments[1] != valueFullName) {
      ClassView::Fail(entryPath, "expected a key/value pair");
    }
    const ClassView entry(**pair, entryPath);
    entries.push_back({entry.Get("key"), entry.Get("value")});
  }
  return entries;
}

}  // namespace Vantor::Common::Profiles::Serialization
