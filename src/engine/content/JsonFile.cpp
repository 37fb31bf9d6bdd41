/*
 * Reads a content file into a JSON value and turns whatever goes wrong into entries in the
 * caller's ContentErrors. Read handles the file system side and passes the bytes to Parse, which
 * can also be called directly on text.
 */
#include "engine/content/JsonFile.h"

#include "engine/Files.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/JsonParser.h"

namespace engine {

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& path, const std::string& name,
                                             ContentErrors& errors) {
  Files::ReadResult read = Files::Read(path, MaxBytes);
  switch (read.failure) {
    case Files::ReadFailure::None:
      return Parse(*read.bytes, name, errors);
    case Files::ReadFailure::Missing:
      errors.Add(name, "", "file not found");
      return std::nullopt;
    case Files::ReadFailure::NotRegular:
      errors.Add(name, "", "not a regular file");
      return std::nullopt;
    case Files::ReadFailure::TooLarge:
      errors.Add(name, "", "the file is larger than " + std::to_string(MaxBytes / (1024 * 1024)) +
                               " MiB, more than any content file may be");
      return std::nullopt;
    case Files::ReadFailure::Denied:
    case Files::ReadFailure::Error:
      break;
  }
  errors.Add(name, "", "cannot read the file (" + read.error + ")");
  return std::nullopt;
}

std::optional<nlohmann::json> JsonFile::Parse(std::string_view text, const std::string& name, ContentErrors& errors) {
  JsonParser::Outcome outcome = JsonParser::Parse(text);
  if (outcome.failure) {
    // The position becomes part of the file name and the pointer stays empty, as in
    // "content/scenes/Level1.json:3:14", because broken text has no JSON tree to point into.
    errors.Add(name + ":" + std::to_string(outcome.failure->line) + ":" + std::to_string(outcome.failure->column), "",
               "invalid JSON: " + outcome.failure->message);
    return std::nullopt;
  }
  // Repeated keys add errors but the value is still returned, so a caller must look at `errors` as
  // well as at the result.
  for (const JsonParser::DuplicateKey& duplicate : outcome.duplicates) {
    errors.Add(name, duplicate.pointer, "the key \"" + duplicate.key + "\" is written twice");
  }
  return std::move(outcome.value);
}

}  // namespace engine
