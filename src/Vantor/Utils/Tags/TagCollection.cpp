/*
 * Answers set questions about tag lists by linear search, keeping authoring order in the results
 * and leaving repeated tags out of them.
 */
#include "Vantor/Utils/Tags/TagCollection.h"

#include <algorithm>

namespace Vantor::Utils::Tags {
namespace {
bool Has(const std::vector<std::string>& list, const std::string& tag) {
  return std::find(list.begin(), list.end(), tag) != list.end();
}

void AppendDistinct(std::vector<std::string>& out, const std::vector<std::string>& from) {
  for (const auto& tag : from) {
    if (!Has(out, tag)) out.push_back(tag);
  }
}
}  // namespace

// Order does not matter: {"gate", "stone"} equals {"stone", "gate"}, but not {"gate"}, whose count
// differs.
bool TagCollection::Equals(const ITagCollection* other) const {
  if (!other) return false;
  return other->Count() == Count() && Contains(other->Tags());
}

bool TagCollection::Equals(const ITagCollection* a, const ITagCollection* b) {
  // With at least one pointer null, a == b holds just when both are.
  if (!a || !b) return a == b;
  return a->Equals(b);
}

bool TagCollection::Contains(const std::vector<std::string>& tags) const {
  return std::all_of(tags.begin(), tags.end(), [this](const std::string& tag) { return Has(_tags, tag); });
}

// An empty list gives false here, while Contains gives true for it.
bool TagCollection::HasIntersection(const std::vector<std::string>& tags) const {
  return std::any_of(tags.begin(), tags.end(), [this](const std::string& tag) { return Has(_tags, tag); });
}

std::vector<std::string> TagCollection::GetIntersection(const std::vector<std::string>& tags) const {
  return GetIntersection(_tags, tags);
}

std::vector<std::string> TagCollection::GetIntersection(const std::vector<std::string>& a,
                                                        const std::vector<std::string>& b) {
  std::vector<std::string> found;
  for (const auto& tag : a) {
    // For a = gate, stone, gate and b = gate, the second gate is already in found, so the result
    // is a single gate.
    if (Has(b, tag) && !Has(found, tag)) found.push_back(tag);
  }
  return found;
}

std::vector<std::string> TagCollection::GetUnion(const std::vector<std::string>& tags) const {
  std::vector<std::string> all;
  // The collection's own tags may repeat, so they are filtered as well: gate, gate joined with
  // stone, gate gives gate, stone.
  AppendDistinct(all, _tags);
  AppendDistinct(all, tags);
  return all;
}

}  // namespace Vantor::Utils::Tags
