#pragma once

namespace Profile {
class KestraPlayerProfile;
}

namespace Map {

// The active player's profile, or none while the profile store is closed.
Profile::KestraPlayerProfile* ActiveMapProfile();

}  // namespace Map
