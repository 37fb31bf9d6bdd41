/*
 * Reads an authored file name into a ContentFile, after checking that it stays in the content
 * folder and that the file exists. On an error `out` is left as it was.
 */
#include "engine/content/ContentFile.h"

#include <system_error>

#include "engine/content/ContentDatabase.h"

namespace engine {

void ValueCodec<ContentFile>::Read(const nlohmann::json& json, ContentFile& out, const ReadContext& where) {
  if (!json.is_string() || json.get<std::string>().empty()) {
    where.WrongType("a file name relative to the content folder", json);
    return;
  }
  const std::string relative = json.get<std::string>();
  const std::filesystem::path given(relative);
  // Normalizing first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
  // "a/../b" becomes "b" and passes.
  if (given.is_absolute() || given.lexically_normal().string().starts_with("..")) {
    where.Error("the file \"" + relative + "\" is outside the content folder");
    return;
  }
  const ContentDatabase* database = where.Database();
  // Without a database the name is taken relative to the working directory.
  std::filesystem::path path = database ? database->Directory() / given : given;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    where.Error("no file \"" + (database ? database->FileName(given) : relative) + "\"");
    return;
  }
  out = {relative, std::move(path)};
}

std::string ValueCodec<ContentFile>::Kind() { return "file (relative to the content folder)"; }

}  // namespace engine
