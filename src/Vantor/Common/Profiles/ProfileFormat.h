#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Vantor/Common/Profiles/PlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileCollection.h"
#include "Vantor/Common/Profiles/Serialization/NrbfReader.h"

namespace Vantor::Common::Profiles {

// Turns the index and profiles into file bytes and back. The framework does not know the
// game's profile class: the game registers it by its full class name, and reading binds a
// file's root by that name alone (the recorded library and its version are not compared).
class ProfileFormat {
 public:
  using Factory = std::function<std::unique_ptr<PlayerProfile>()>;

  static void RegisterProfileClass(std::string fullClassName, Factory factory);
  template <typename TPlayerProfile>
  static void RegisterProfileClass() {
    RegisterProfileClass(std::string(TPlayerProfile::ClassName), [] { return std::make_unique<TPlayerProfile>(); });
  }

  // The limits every profile file is read with; a dictionary's bucket count is held to the array limit.
  static const Serialization::ReadLimits& Limits();

  static std::string EncodeCollection(const ProfileCollection& collection);
  static std::string EncodeProfile(const PlayerProfile& profile);

  // Both throw Serialization::SerializationError for a file that cannot be read; both give
  // nothing when the file holds a root object of another class.
  static std::optional<ProfileCollection> DecodeCollection(std::string_view bytes);
  static std::unique_ptr<PlayerProfile> DecodeProfile(std::string_view bytes);
};

}  // namespace Vantor::Common::Profiles
