/*
 * Keeps a player's common settings and counters and converts them to and from one class record.
 * Write and Read let the derived class handle its own members first, then handle the base members
 * under prefixed names. Read ends by bringing the values into range.
 */
#include "Vantor/Common/Profiles/PlayerProfile.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Common::Profiles {

using namespace Serialization;

namespace {

constexpr std::string_view kPrefix = "PlayerProfile+";

// The prefix keeps base members apart from derived ones of the same name: "_playerName" becomes
// "PlayerProfile+_playerName".
std::string BaseMember(std::string_view name) { return std::string(kPrefix) + std::string(name); }

// NaN is tested first because clamp would return it unchanged. 1.7 gives 1, and negative infinity
// gives 0.
float CheckVolume(float volume) {
  if (std::isnan(volume)) return 0.5f;
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

float PlayerProfile::GetPersistentResourceCount(std::string_view resourceName) const {
  for (const PeristentResource& resource : _peristentResources) {
    if (resource.Name() == resourceName) return resource.Count();
  }
  return 0.0f;
}

void PlayerProfile::SavePersistentResourceCount(std::string_view resourceName, float resourceCount) {
  for (PeristentResource& resource : _peristentResources) {
    if (resource.Name() == resourceName) {
      // Stops at the first match, the same one the getter reads; a later counter of the same name
      // stays as it was.
      resource.SetCount(resourceCount);
      return;
    }
  }
  _peristentResources.emplace_back(std::string(resourceName), resourceCount);
}

Object* PlayerProfile::Write(ObjectGraph& graph) const {
  ClassBuilder builder(graph, std::string(FullClassName()), std::string(LibraryName()));
  WriteOwnMembers(builder);
  builder.String(BaseMember("_playerName"), _playerName)
      .Boolean(BaseMember("_fullscreen"), _fullscreen)
      .Boolean(BaseMember("_systemCursor"), _systemCursor)
      .Single(BaseMember("_soundVolume"), _soundVolume)
      .Single(BaseMember("_musicVolume"), _musicVolume)
      .Member(BaseMember("_peristentResources"), PeristentResource::ListType(),
              PeristentResource::WriteList(graph, _peristentResources));
  return builder.Result();
}

void PlayerProfile::Read(const ClassView& view) {
  ReadOwnMembers(view);
  _playerName = view.String(BaseMember("_playerName"));
  _fullscreen = view.Boolean(BaseMember("_fullscreen"));
  _systemCursor = view.Boolean(BaseMember("_systemCursor"));
  _soundVolume = view.Single(BaseMember("_soundVolume"));
  _musicVolume = view.Single(BaseMember("_musicVolume"));
  const std::string list = BaseMember("_peristentResources");
  _peristentResources = PeristentResource::ReadList(view.Get(list), view.PathOf(list));
  // A virtual call, made last so that a derived check sees both its own members and the base ones
  // filled in.
  CheckValues();
}

void PlayerProfile::CheckValues() {
  _soundVolume = CheckVolume(_soundVolume);
  _musicVolume = CheckVolume(_musicVolume);
}

}  // namespace Vantor::Common::Profiles
