#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Common/Profiles/Serialization/ClassView.h"
#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Vantor::Common::Profiles {

// The index of players: who is active, and every player's name in display order.
class ProfileCollection {
 public:
  static constexpr std::string_view ClassName = "Vantor.Common.Profiles.ProfileCollection";

  const std::optional<std::string>& ActiveProfileName() const { return _activeProfileName; }
  void SetActiveProfileName(std::optional<std::string> name) { _activeProfileName = std::move(name); }
  const std::vector<std::string>& ProfileNames() const { return _profileNames; }
  std::vector<std::string>& ProfileNames() { return _profileNames; }

  Serialization::Object* Write(Serialization::ObjectGraph& graph) const;
  // Null entries of the name list are skipped.
  static ProfileCollection Read(const Serialization::ClassView& view);

 private:
  std::optional<std::string> _activeProfileName;
  std::vector<std::string> _profileNames;
};

}  // namespace Vantor::Common::Profiles
