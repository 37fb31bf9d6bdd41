#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Asset;
class Component;
class ContentDatabase;
class ContentErrors;
class ObjectScope;
class SceneObject;

// Where a value being read comes from (file and JSON pointer) and what its references resolve
// against: the content database for asset ids, the object scope for "#id" references (none while
// reading asset records). Errors are collected, never thrown.
class ReadContext {
 public:
  ReadContext(ContentErrors& errors, std::string file, std::string pointer, const ContentDatabase* database,
              const ObjectScope* scope);

  ReadContext At(std::string_view key) const;
  ReadContext At(size_t index) const;

  void Error(std::string_view message) const;
  // "expected a number, found a string"
  void WrongType(std::string_view expected, const nlohmann::json& found) const;

  const std::string& File() const { return _file; }
  const std::string& Pointer() const { return _pointer; }
  const ContentDatabase* Database() const { return _database; }
  const ObjectScope* Scope() const { return _scope; }
  ContentErrors& Errors() const { return *_errors; }
  size_t ErrorCount() const;

  // An asset id (a string). Null JSON gives nullptr without an error; anything unresolvable is
  // reported and gives nullptr too.
  Asset* FindAsset(const nlohmann::json& value) const;
  // "#id": an object of the current scope.
  SceneObject* ResolveObject(const nlohmann::json& value) const;
  // "#id" names the first component of the object that `fits`; "#id/Type" the first one of that
  // registered type (or a type derived from it) that fits. `expected` names the field's type.
  Component* ResolveComponent(const nlohmann::json& value, const std::function<bool(const Component&)>& fits,
                              const std::string& expected) const;

  // "a string", "an object", "null"...
  static std::string Describe(const nlohmann::json& value);

 private:
  SceneObject* FindObject(const std::string& id) const;

  ContentErrors* _errors;
  std::string _file;
  std::string _pointer;
  const ContentDatabase* _database;
  const ObjectScope* _scope;
};

}  // namespace engine
