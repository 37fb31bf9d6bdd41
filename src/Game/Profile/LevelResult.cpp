/*
 * Converts a level record to and from its stored object; Write and Read share the same three
 * member names, so a renamed key must change in both.
 */
#include "Game/Profile/LevelResult.h"

#include <algorithm>

#include "Vantor/Common/Profiles/Serialization/ClassBuilder.h"
#include "Vantor/Common/Profiles/Serialization/ClassView.h"

namespace Profile {

using namespace Vantor::Common::Profiles::Serialization;

Object* LevelResult::Write(ObjectGraph& graph) const {
  ClassBuilder builder(graph, std::string(ClassName), std::string(GameLibrary));
  builder.String("_levelName", _levelName).Boolean("_complete", _complete).Int32("_starsCount", _starsCount);
  return builder.Result();
}

LevelResult LevelResult::Read(const Value& value, const std::string& path) {
  const ClassView view = ClassView::Of(value, ClassName, path);
  LevelResult result(view.String("_levelName"));
  result._complete = view.Boolean("_complete");
  // A stored 7 reads as 5 and -2 as 0; SetStarsCount applies no such limit.
  result._starsCount = std::clamp(view.Int32("_starsCount"), 0, MaxStars);
  return result;
}

}  // namespace Profile
