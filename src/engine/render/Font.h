#pragma once

#include <filesystem>
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/ContentFile.h"
#include "engine/content/TypeDescription.h"

namespace engine {

// A TrueType font file of the content folder: {"id": "fonts/Title", "type": "Font", "file":
// "fonts/Title.ttf"}. Sizes are chosen where text is drawn.
class Font : public Asset {
 public:
  Font() = default;
  // A font made by code from a file.
  explicit Font(std::filesystem::path file);

  const std::filesystem::path& File() const { return _file.path; }

  // DejaVu Sans, found in the fonts folders of the system's data directories ($XDG_DATA_HOME,
  // $XDG_DATA_DIRS, default /usr/local/share and /usr/share). Its file is empty when the font is not
  // installed; drawing with it then logs one error and draws nothing.
  static const Font& Default();
  // The first file of that name below a "fonts" folder of the data directories; empty when none.
  static std::filesystem::path FindInstalled(const std::string& fileName);
  // The real bold face of a font file: "<name>-Bold<ext>" beside it (DejaVuSans-Bold.ttf for
  // DejaVuSans.ttf); empty when there is none, and bold text is then made up from the regular face.
  // A made-up bold smears small marks together (the dots of ä and ü), so the real face is preferred.
  static std::filesystem::path BoldFaceOf(const std::filesystem::path& file);

  static void Describe(TypeDescription<Font>& d);

 private:
  ContentFile _file;
};

}  // namespace engine
