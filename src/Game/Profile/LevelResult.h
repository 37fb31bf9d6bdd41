#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Vantor/Common/Profiles/Serialization/ObjectGraph.h"

namespace Profile {

// The name of the library the game's classes are recorded with in profile files.
inline constexpr std::string_view GameLibrary = "Kestra, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A player's record of one level.
class LevelResult {
 public:
  static constexpr std::string_view ClassName = "Profile.LevelResult";
  static constexpr std::int32_t MaxStars = 5;

  explicit LevelResult(std::string levelName) : _levelName(std::move(levelName)) {}

  const std::string& LevelName() const { return _levelName; }
  bool Complete() const { return _complete; }
  void SetComplete(bool complete) { _complete = complete; }
  // 0 to 5: 4 is the hard-mode result, 5 the developer record.
  std::int32_t StarsCount() const { return _starsCount; }
  void SetStarsCount(std::int32_t stars) { _starsCount = stars; }

  Vantor::Common::Profiles::Serialization::Object* Write(Vantor::Common::Profiles::Serialization::ObjectGraph& graph) const;
  // Reads a record; a star count outside 0..5 is clamped into it.
  static LevelResult Read(const Vantor::Common::Profiles::Serialization::Value& value, const std::string& path);

 private:
  std::string _levelName;
  bool _complete = false;
  std::int32_t _starsCount = 0;
};

}  // namespace Profile
