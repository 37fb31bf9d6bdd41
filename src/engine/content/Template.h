#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/Asset.h"

namespace engine {

class ContentDatabase;

// An object tree from content/templates, copied whole by Instantiate and by scene objects that
// name it ("template": "units/Worker"). Its ids are its own: each copy gets a fresh scope for them.
// A template is an asset, so fields refer to one by id with a `const Template*`.
//
//   {"templates": [{"id": "units/Worker", "object": {"name": "Worker", "components": [...]}}]}
class Template : public Asset {
 public:
  // The root object as authored.
  const nlohmann::json& Root() const { return _root; }
  // The file and JSON pointer of the root object, for messages.
  const std::string& File() const { return _file; }
  const std::string& Pointer() const { return _pointer; }
  const ContentDatabase& Database() const { return *_database; }

 private:
  friend class ContentDatabase;
  nlohmann::json _root;
  std::string _file;
  std::string _pointer;
  const ContentDatabase* _database = nullptr;
};

}  // namespace engine
