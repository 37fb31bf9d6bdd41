#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/SystemLanguage.h"
#include "engine/render/Sprite.h"

namespace Vantor::Common::Localization {

// One language's table: the strings read from its file and the pictures loaded from its folder.
class Locale {
 public:
  // The image map starts empty.
  Locale(engine::SystemLanguage language, std::unordered_map<std::string, std::string> strings)
      : _language(language), _strings(std::move(strings)) {}

  // The language whose file was read; Unknown for the "Default" folder.
  engine::SystemLanguage Language() const { return _language; }
  // Key → text.
  const std::unordered_map<std::string, std::string>& Strings() const { return _strings; }
  // Image file name with its extension ("top logo.png") → picture.
  const std::map<std::string, const engine::Sprite*>& Images() const { return _images; }

  // The text for a key, or null.
  const std::string* FindString(const std::string& key) const;
  // The picture of that file name, or null.
  const engine::Sprite* FindImage(const std::string& name) const;
  // Keeps the first picture given for a name; false when the name already has one.
  bool AddImage(const std::string& name, const engine::Sprite* sprite);

 private:
  engine::SystemLanguage _language;
  std::unordered_map<std::string, std::string> _strings;
  std::map<std::string, const engine::Sprite*> _images;
};

}  // namespace Vantor::Common::Localization
