#pragma once

#include <string>
#include <vector>

#include "engine/content/ValueCodec.h"

namespace Vantor::Game::LevelObject {

// A list of level-object state names; names compare exactly (case-sensitive, whole names).
class LevelObjectStatesList {
 public:
  LevelObjectStatesList() = default;
  explicit LevelObjectStatesList(std::vector<std::string> names) : _levelObjectStateNames(std::move(names)) {}

  const std::vector<std::string>& LevelObjectStateNames() const { return _levelObjectStateNames; }
  bool Contains(const std::string& name) const;

 private:
  std::vector<std::string> _levelObjectStateNames;
};

}  // namespace Vantor::Game::LevelObject

namespace engine {

// Content writes a list of state names as a plain list of strings: ["Closed", "Broken"].
template <>
struct ValueCodec<Vantor::Game::LevelObject::LevelObjectStatesList> {
  static void Read(const nlohmann::json& json, Vantor::Game::LevelObject::LevelObjectStatesList& out,
                   const ReadContext& where) {
    std::vector<std::string> names;
    const size_t errorsBefore = where.ErrorCount();
    ValueCodec<std::vector<std::string>>::Read(json, names, where);
    if (where.ErrorCount() == errorsBefore) out = Vantor::Game::LevelObject::LevelObjectStatesList(std::move(names));
  }
  static void Copy(const Vantor::Game::LevelObject::LevelObjectStatesList& from,
                   Vantor::Game::LevelObject::LevelObjectStatesList& to, const CopyContext&) {
    to = from;
  }
  static std::string Kind() { return "state names (list of string)"; }
};

}  // namespace engine
