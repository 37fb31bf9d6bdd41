/*
 * Maps the player index and single profiles to file bytes and back through an ObjectGraph.
 * Encoding lets the object write itself into a fresh graph, marks the result as root and hands the
 * graph to NrbfWriter. Decoding goes the other way: the root must be a class object, and its class
 * name decides what is built. DecodeProfile finds that name in a process-wide registry, so a
 * profile class has to be registered before its files are decoded.
 */
#include "Vantor/Common/Profiles/ProfileFormat.h"

#include <map>

#include "Vantor/Common/Profiles/Serialization/NrbfWriter.h"

namespace Vantor::Common::Profiles {

using namespace Serialization;

namespace {

// A function-local static is built on first use, so registering from another static initializer
// works in whatever order those run.
std::map<std::string, ProfileFormat::Factory, std::less<>>& Registry() {
  static std::map<std::string, ProfileFormat::Factory, std::less<>> registry;
  return registry;
}

const Object* ClassRoot(const ObjectGraph& graph) {
  const Object* root = graph.Root();
  return root != nullptr && root->kind == ObjectKind::Class ? root : nullptr;
}

}  // namespace

// Registering a name again replaces its factory, so repeated registration of one class adds no
// second entry.
void ProfileFormat::RegisterProfileClass(std::string fullClassName, Factory factory) {
  Registry()[std::move(fullClassName)] = std::move(factory);
}

const ReadLimits& ProfileFormat::Limits() {
  static const ReadLimits limits;
  return limits;
}

std::string ProfileFormat::EncodeCollection(const ProfileCollection& collection) {
  ObjectGraph graph;
  graph.SetRoot(collection.Write(graph));
  return NrbfWriter().Write(graph);
}

std::string ProfileFormat::EncodeProfile(const PlayerProfile& profile) {
  ObjectGraph graph;
  graph.SetRoot(profile.Write(graph));
  return NrbfWriter().Write(graph);
}

std::optional<ProfileCollection> ProfileFormat::DecodeCollection(std::string_view bytes) {
  const ObjectGraph graph = NrbfReader(Limits()).Read(bytes);
  const Object* root = ClassRoot(graph);
  if (root == nullptr || root->className != ProfileCollection::ClassName) return std::nullopt;
  return ProfileCollection::Read(ClassView(*root, root->className));
}

std::unique_ptr<PlayerProfile> ProfileFormat::DecodeProfile(std::string_view bytes) {
  const ObjectGraph graph = NrbfReader(Limits()).Read(bytes);
  const Object* root = ClassRoot(graph);
  if (root == nullptr) return nullptr;
  auto factory = Registry().find(root->className);
  if (factory == Registry().end()) return nullptr;
  // The factory supplies an empty object of the registered class and Read fills it; if Read
  // throws, the half-filled profile is destroyed with the unique_ptr.
  std::unique_ptr<PlayerProfile> profile = factory->second();
  profile->Read(ClassView(*root, root->className));
  return profile;
}

}  // namespace Vantor::Common::Profiles
