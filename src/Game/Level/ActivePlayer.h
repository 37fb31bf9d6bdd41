#pragma once

namespace Profile {
class KestraPlayerProfile;
}

namespace Level {

// The active player's profile when the profile store is open, else none. Fetched at each use: the
// store replaces the profile object at every save.
::Profile::KestraPlayerProfile* ActivePlayer();
// The active player's difficulty (0 easy, 1 normal, 2 hard); normal without a player.
int ActiveGameMode();
// Whether the active player's persistent flag of that name is on (its count, truncated, is 1);
// off without a player. Equipped abilities set these flags.
bool ActivePlayerFlag(const char* name);
// Saves the active player by activating the same player again.
void SaveActivePlayer();

}  // namespace Level
