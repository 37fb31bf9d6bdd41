#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles {

// The library name recorded beside every framework class in a profile file.
inline constexpr std::string_view FrameworkLibrary = "Engine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// One named counter kept in a profile.
class PeristentResource {
 public:
  static constexpr std::string_view ClassName = "Vantor.Common.Profiles.PeristentResource";

  PeristentResource(std::string name, float count) : _name(std::move(name)), _count(count) {}

  const std::string& Name() const { return _name; }
  float Count() const { return _count; }
  void SetCount(float count) { _count = count; }

  // The declared type of a member holding a list of counters.
  static Serialization::MemberType ListType();
  static Serialization::Object* WriteList(Serialization::ObjectGraph& graph, const std::vector<PeristentResource>& list);
  // Reads a list of counters; a null entry is skipped and a count that is not finite is brought
  // back into range (NaN to 0, infinities to the largest float of their sign).
  static std::vector<PeristentResource> ReadList(const Serialization::Value& list, const std::string& path);

 private:
  std::string _name;
  float _count;
};

}  // namespace Vantor::Common::Profiles
