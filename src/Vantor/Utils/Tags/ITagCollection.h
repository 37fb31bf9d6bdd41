#pragma once

#include <string>
#include <vector>

namespace Vantor::Utils::Tags {

// A read-only collection of tag strings. Strings compare exactly (case-sensitive).
class ITagCollection {
 public:
  virtual ~ITagCollection() = default;

  virtual const std::vector<std::string>& Tags() const = 0;
  int Count() const { return static_cast<int>(Tags().size()); }
  std::vector<std::string>::const_iterator begin() const { return Tags().begin(); }
  std::vector<std::string>::const_iterator end() const { return Tags().end(); }

  // False for none; otherwise the same count and every tag of other present here.
  virtual bool Equals(const ITagCollection* other) const = 0;

  // Every given tag is present (true for none given).
  virtual bool Contains(const std::vector<std::string>& tags) const = 0;
  // At least one tag is in both.
  virtual bool HasIntersection(const std::vector<std::string>& tags) const = 0;
  // The distinct tags of this collection that also occur in tags, in this collection's order.
  virtual std::vector<std::string> GetIntersection(const std::vector<std::string>& tags) const = 0;
  // The distinct tags of this collection, then those of tags not given yet.
  virtual std::vector<std::string> GetUnion(const std::vector<std::string>& tags) const = 0;
};

}  // namespace Vantor::Utils::Tags
