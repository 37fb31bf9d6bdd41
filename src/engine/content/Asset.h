#pragma once

#include <string>

namespace engine {

// An authored record loaded from content/assets: a resource kind, a task, a trigger... Its identity
// is the loaded object; `Id()` is the path-like id other content refers to it by ("resources/Wood")
// and `Name()` the asset name the game uses (profile and localization keys). Assets live as long as
// the content database that loaded them and are never destroyed during a run.
class Asset {
 public:
  Asset() = default;
  virtual ~Asset();
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string& Id() const { return _id; }
  const std::string& Name() const { return _name; }

 private:
  friend class ContentDatabase;
  std::string _id;
  std::string _name;
};

}  // namespace engine
