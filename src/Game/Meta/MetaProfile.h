#pragma once

#include <string_view>

namespace Profile {
class KestraPlayerProfile;
}

namespace Meta {

// The active player's profile, or none while the profile store is closed. Fetched at each use: a
// save replaces the profile object.
Profile::KestraPlayerProfile* ActiveMetaProfile();
// The profile counter as a whole number; 0 without a player.
int MetaCounter(std::string_view name);

}  // namespace Meta
