#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Vantor/Utils/Tags/ITagCollection.h"
#include "engine/content/ValueCodec.h"

namespace Vantor::Utils::Tags {

// The tags set on a level object, task or trigger, in authoring order; duplicates stay.
class TagCollection : public ITagCollection {
 public:
  TagCollection() = default;
  explicit TagCollection(std::vector<std::string> tags) : _tags(std::move(tags)) {}
  TagCollection(std::initializer_list<std::string> tags) : _tags(tags) {}

  const std::vector<std::string>& Tags() const override { return _tags; }

  bool Equals(const ITagCollection* other) const override;
  bool Contains(const std::vector<std::string>& tags) const override;
  bool HasIntersection(const std::vector<std::string>& tags) const override;
  std::vector<std::string> GetIntersection(const std::vector<std::string>& tags) const override;
  std::vector<std::string> GetUnion(const std::vector<std::string>& tags) const override;

  // The distinct strings of a that also occur in b, in a's order.
  static std::vector<std::string> GetIntersection(const std::vector<std::string>& a,
                                                  const std::vector<std::string>& b);
  // Two absent collections are equal; an absent one equals no present one.
  static bool Equals(const ITagCollection* a, const ITagCollection* b);

  bool operator==(const TagCollection& other) const { return Equals(&other); }

 private:
  std::vector<std::string> _tags;
};

}  // namespace Vantor::Utils::Tags

namespace engine {

// Content writes a tag collection as a plain list of strings: "tagCollection": ["gate", "stone"].
template <>
struct ValueCodec<Vantor::Utils::Tags::TagCollection> {
  static void Read(const nlohmann::json& json, Vantor::Utils::Tags::TagCollection& out, const ReadContext& where) {
    std::vector<std::string> tags;
    const size_t errorsBefore = where.ErrorCount();
    ValueCodec<std::vector<std::string>>::Read(json, tags, where);
    if (where.ErrorCount() == errorsBefore) out = Vantor::Utils::Tags::TagCollection(std::move(tags));
  }
  static void Copy(const Vantor::Utils::Tags::TagCollection& from, Vantor::Utils::Tags::TagCollection& to,
                   const CopyContext&) {
    to = from;
  }
  static std::string Kind() { return "tags (list of string)"; }
};

}  // namespace engine
