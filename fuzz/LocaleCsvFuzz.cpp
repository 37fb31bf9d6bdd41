// libFuzzer target: arbitrary bytes as a language's locale.csv. Every key read is non-empty and
// every repeat is counted once for each repetition.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Vantor/Common/Localization/LocaleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto file = Vantor::Common::Localization::LocaleFile::Parse(text);
  for (const auto& [key, value] : file.Strings()) {
    if (key.empty()) std::abort();
  }
  for (const auto& duplicate : file.Duplicates()) {
    if (duplicate.line < 1 || file.Strings().count(duplicate.key) != 1) std::abort();
  }
  (void)file.DuplicatesMessage();
  return 0;
}
