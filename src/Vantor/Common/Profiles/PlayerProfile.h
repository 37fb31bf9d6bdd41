#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Common/Profiles/PeristentResource.h"
#include "Vantor/Common/Profiles/Serialization/ClassBuilder.h"
#include "Vantor/Common/Profiles/Serialization/ClassView.h"

namespace Vantor::Common::Profiles {

// The settings every game keeps per player. The game derives its own profile class from it; the
// store writes and reads it as one class record: the derived class's members first, then these,
// named "PlayerProfile+<member>".
class PlayerProfile {
 public:
  virtual ~PlayerProfile() = default;

  const std::string& PlayerName() const { return _playerName; }
  void SetPlayerName(std::string name) { _playerName = std::move(name); }
  bool Fullscreen() const { return _fullscreen; }
  void SetFullscreen(bool value) { _fullscreen = value; }
  bool SystemCursor() const { return _systemCursor; }
  void SetSystemCursor(bool value) { _systemCursor = value; }
  float SoundVolume() const { return _soundVolume; }
  void SetSoundVolume(float value) { _soundVolume = value; }
  float MusicVolume() const { return _musicVolume; }
  void SetMusicVolume(float value) { _musicVolume = value; }
  // The base class's own counters (empty when the game keeps its own list).
  const std::vector<PeristentResource>& BaseResources() const { return _peristentResources; }

  // The count of the first counter with this exact name; 0 when there is none.
  virtual float GetPersistentResourceCount(std::string_view resourceName) const;
  // Sets the first counter with this name, or appends a new one. Counters are never removed.
  virtual void SavePersistentResourceCount(std::string_view resourceName, float resourceCount);

  // The full class name and library written for the concrete class.
  virtual std::string_view FullClassName() const = 0;
  virtual std::string_view LibraryName() const = 0;

  Serialization::Object* Write(Serialization::ObjectGraph& graph) const;
  // Fills this object from a class record of its class, then checks the values (see CheckValues).
  void Read(const Serialization::ClassView& view);

 protected:
  virtual void WriteOwnMembers(Serialization::ClassBuilder& builder) const = 0;
  virtual void ReadOwnMembers(const Serialization::ClassView& view) = 0;
  // Brings values read from a file into their ranges: volumes finite and within 0..1 (NaN gives
  // the default 0.5). Derived classes check their own and call this.
  virtual void CheckValues();

 private:
  std::string _playerName;
  bool _fullscreen = true;
  bool _systemCursor = false;
  float _soundVolume = 0.5f;
  float _musicVolume = 0.5f;
  std::vector<PeristentResource> _peristentResources;
};

}  // namespace Vantor::Common::Profiles
