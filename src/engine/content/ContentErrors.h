#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The errors found while reading content, in the order they were found. Each one names the file
// and the place in it: "content/scenes/Level1.json#/objects/3/components/0: unknown field "sise"".
class ContentErrors {
 public:
  // `pointer` is a JSON pointer ("/objects/3"); empty for the file as a whole.
  void Add(std::string_view file, std::string_view pointer, std::string_view message);
  void Append(const ContentErrors& other);

  bool Empty() const { return _list.empty(); }
  size_t Count() const { return _list.size(); }
  const std::vector<std::string>& List() const { return _list; }
  // One error a line.
  std::string Text() const;

  // A key as it is written inside a JSON pointer ("~" and "/" escaped).
  static std::string EscapePointerKey(std::string_view key);

 private:
  std::vector<std::string> _list;
};

}  // namespace engine
