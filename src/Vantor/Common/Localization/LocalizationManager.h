#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Vantor/Common/Localization/Locale.h"
#include "Vantor/Utils/Singleton/ApplicationSingleton.h"
#include "engine/Routine.h"
#include "engine/SystemLanguage.h"
#include "engine/render/Sprite.h"

namespace Vantor::Common::Localization {

// The texts and pictures of the current language (an application singleton).
//
// When it becomes the instance it starts loading the chosen language: the language given, else
// the one stored under "Languege" in the engine's settings (only an exact language name counts),
// else the device's. Its folder under <streaming assets>/Localization is tried, then "English",
// then "Default"; the language that loaded (Unknown for "Default") is stored back. Until the first
// table is in place GetString gives keys and GetImage none; IsInited() tells when it is.
//
// Loading dispatches LocalizationEvent(StringsLoaded) just before the new table takes over, then
// loads every ".png" of the language's folder (and its subfolders) one after another, dispatching
// LocalizationEvent(ImageLoaded) for each picture. An image that cannot be read or decoded is
// skipped with a warning.
class LocalizationManager : public Utils::Singleton::ApplicationSingleton<LocalizationManager> {
 public:
  static constexpr std::string_view LocalizationPath = "Localization";
  static constexpr std::string_view LanguegeSettingKey = "Languege";
  static constexpr std::string_view DefaultFolder = "Default";
  static constexpr std::string_view StringsFile = "locale.csv";

  void Init() override;

  // Loads and installs a language's table; Unknown chooses as described above. The routine ends
  // one frame after the table is in place. Hosted by whoever starts it; the manager is created
  // when there is none.
  static engine::Routine LoadLocale(engine::SystemLanguage language = engine::SystemLanguage::Unknown);

  // The same chain read at once, for a run that starts at a scene of its own rather than at the
  // splash, which loads the language: every text of that first scene is then built in it. False
  // when not even the "Default" table could be read (GetString then gives keys).
  static bool LoadLocaleNow(engine::SystemLanguage language = engine::SystemLanguage::Unknown);

  // Switches to a language: loads it, then reloads the active scene by its name, so that every
  // screen is rebuilt in it, and announces SceneSwitcherEvent(SceneSwitchingComplete) once the
  // new scene is in place. Runs on the manager's own object, which survives the reload.
  static engine::RoutineHandle SwitchLanguege(engine::SystemLanguage language);

  // The current table's text for the key; the key itself when there is no table yet, the key is
  // empty or missing. Never fails.
  static std::string GetString(const std::string& key);
  // What a text component shows for a key: the empty text for an empty key, else GetString with
  // every backslash-n turned into a line break.
  static std::string GetText(const std::string& key);
  // Every two-character sequence backslash-n turned into a line break.
  static std::string ExpandLineBreaks(std::string_view text);
  // The current table's picture of that file name ("top logo.png"), or null.
  static const engine::Sprite* GetImage(const std::string& imageName);

  // Whether the first table is in place.
  static bool IsInited();
  // The language of the current table; Unknown before the first and after falling back to "Default".
  static engine::SystemLanguage CurrentLanguege();
  // Makes that the current language and stores its name under "Languege" (the settings are saved).
  static void SetCurrentLanguege(engine::SystemLanguage language);

  // The language a load of `language` starts from (see above).
  static engine::SystemLanguage ChooseLanguage(engine::SystemLanguage language);
  // <streaming assets>/Localization.
  static std::filesystem::path LocalizationFolder();
  // The folders a load of `language` tries, in order: the chosen one, English, Default.
  static std::vector<engine::SystemLanguage> LoadChain(engine::SystemLanguage language);
  // The folder a language's files are in: its name, or "Default" for Unknown.
  static std::string FolderName(engine::SystemLanguage language);

  // The table in use, or null before the first load.
  const Locale* CurrentLocale() const { return _currentLocale.get(); }
  // The folder the table in use came from.
  const std::filesystem::path& CurrentLocaleFolder() const { return _localeFolder; }

 private:
  void Install(engine::SystemLanguage language, const std::filesystem::path& folder, std::string_view text);
  engine::Routine LoadImages(std::shared_ptr<Locale> locale, std::filesystem::path folder);
  engine::Routine SwitchLanguegeRoutine(engine::SystemLanguage language);
  // The picture of an image file: one sprite per file for the manager's life, so that a picture a
  // screen still shows stays valid when the table is replaced.
  const engine::Sprite* SpriteFor(const std::filesystem::path& file);

  std::shared_ptr<Locale> _currentLocale;
  std::filesystem::path _localeFolder;
  engine::SystemLanguage _currentLanguege = engine::SystemLanguage::Unknown;
  bool _isInited = false;
  std::map<std::filesystem::path, std::unique_ptr<engine::Sprite>> _sprites;
};

}  // namespace Vantor::Common::Localization
