#pragma once

#include <filesystem>
#include <string>

#include "engine/content/ValueCodec.h"

namespace engine {

// A file of the content folder named by an authored field: "sprites/Splash/Title.svg". Reading it
// checks that the file exists and keeps its full path.
struct ContentFile {
  std::string relative;          // as authored
  std::filesystem::path path;    // resolved against the content folder
  bool Empty() const { return relative.empty(); }
  bool operator==(const ContentFile&) const = default;
};

template <>
struct ValueCodec<ContentFile> {
  static void Read(const nlohmann::json& json, ContentFile& out, const ReadContext& where);
  static void Copy(const ContentFile& from, ContentFile& to, const CopyContext&) { to = from; }
  static std::string Kind();
};

}  // namespace engine
