/*
 * Converts the index of players to and from a class record holding the active name and the list of
 * names. Names keep their order both ways.
 */
#include "Vantor/Common/Profiles/ProfileCollection.h"

#include "Vantor/Common/Profiles/PeristentResource.h"
#include "Vantor/Common/Profiles/Serialization/ClassBuilder.h"
#include "Vantor/Common/Profiles/Serialization/ListForm.h"
#include "Vantor/Common/Profiles/Serialization/TypeNames.h"

namespace Vantor::Common::Profiles {

using namespace Serialization;

Object* ProfileCollection::Write(ObjectGraph& graph) const {
  ClassBuilder builder(graph, std::string(ClassName), std::string(FrameworkLibrary));
  builder.String("_activeProfileName", _activeProfileName)
      .Member("_profileNames", ListForm::TypeOf(TypeNames::QualifiedString()), ListForm::WriteStrings(graph, _profileNames));
  return builder.Result();
}

ProfileCollection ProfileCollection::Read(const ClassView& view) {
  ProfileCollection collection;
  // Read as nullable so that no active player stays distinct from the player with the empty name,
  // which is a valid name.
  collection._activeProfileName = view.NullableString("_activeProfileName");
  const std::string path = view.PathOf("_profileNames");
  const std::vector<Value> names = ListForm::Read(view.Get("_profileNames"), TypeNames::StringClass, path);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Only null entries are dropped; an empty string is a name and is kept.
    if (auto name = ClassView::StringOf(names[i], ListForm::ItemPath(path, i))) collection._profileNames.push_back(*name);
  }
  return collection;
}

}  // namespace Vantor::Common::Profiles
