/*
 * Loads a language's strings and pictures from disk, puts them in use and answers lookups by key.
 * The background load and the immediate one walk the same list of candidate languages and hand the
 * text they read to Install, which saves the language, replaces the table and starts a routine for
 * the pictures. Switching language runs the background load and then reloads the scene. The
 * picture routine shares the table and stops when it finds that another has taken its place.
 * Lookups also work without a table, giving back the key or null.
 */
#include "Vantor/Common/Localization/LocalizationManager.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocaleFile.h"
#include "Vantor/Common/Localization/LocalizationEvent.h"
#include "Vantor/Common/SceneManagement/SceneSwitcherEvent.h"
#include "engine/Files.h"
#include "engine/FileRequest.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/render/ImageFiles.h"

namespace Vantor::Common::Localization {

using engine::SystemLanguage;

namespace {

bool IsPng(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // Lowers ASCII letters only, whatever the locale, so "LOGO.PNG" is accepted like "logo.png".
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return extension == ".png";
}

// Every ".png" file in the folder and its subfolders, by path; false when the folder cannot be listed.
bool ListImages(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files, std::string& why) {
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(folder, error);
  if (error) {
    why = error.message();
    return false;
  }
  for (const std::filesystem::recursive_directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    // A separate error code, so that an entry whose type cannot be read is skipped instead of
    // ending the listing.
    std::error_code kind;
    if (it->is_regular_file(kind) && IsPng(it->path())) files.push_back(it->path());
  }
  // A failed increment leaves the iterator at its end, so the loop can finish without reaching the
  // check inside it. The error has to be tested again here.
  if (error) {
    why = error.message();
    return false;
  }
  // Directory order is unspecified; sorting makes the pictures load in the same order on each run.
  std::sort(files.begin(), files.end());
  return true;
}

// Without a playing world or an event bus the event is dropped, and the load or switch that raised
// it carries on.
void Dispatch(const Events::BaseEvent<>& event) {
  engine::World* world = engine::World::Current();
  if (!world || !world->IsPlaying()) return;
  if (Events::EventManager* bus = Events::EventManager::Instance()) bus->DispatchEvent(event);
}

}  // namespace

namespace {
// Set while LoadLocaleNow makes the manager: the table is then read at once, and the manager does
// not start a second, background load of the same table.
bool gLoadingAtOnce = false;
}  // namespace

void LocalizationManager::Init() {
  if (!gLoadingAtOnce) StartRoutine(LoadLocale(SystemLanguage::Unknown));
}

SystemLanguage LocalizationManager::ChooseLanguage(SystemLanguage language) {
  if (language != SystemLanguage::Unknown) return language;
  const std::string key(LanguegeSettingKey);
  // A missing setting and a stored name that does not convert both fall through to the device's
  // language.
  if (engine::Settings::HasKey(key)) {
    if (std::optional<SystemLanguage> stored = engine::SystemLanguageFromName(engine::Settings::GetString(key))) {
      return *stored;
    }
  }
  return engine::DeviceSystemLanguage();
}

std::filesystem::path LocalizationManager::LocalizationFolder() {
  return engine::Paths::StreamingAssets() / std::string(LocalizationPath);
}

std::string LocalizationManager::FolderName(SystemLanguage language) {
  if (language == SystemLanguage::Unknown) return std::string(DefaultFolder);
  return std::string(engine::SystemLanguageName(language));
}

engine::Routine LocalizationManager::LoadLocale(SystemLanguage language) {
  // The reference is tested again after the reads, because the manager may be gone by the time the
  // suspended routine resumes.
  engine::Ref<LocalizationManager> manager(Instance());
  if (!manager) co_return;

  // The chosen language's file, then English, then Default, which is used whether it loaded or not.
  // No folder other than these names is ever read.
  SystemLanguage installed = SystemLanguage::Unknown;
  std::filesystem::path folder;
  std::string text;
  for (SystemLanguage candidate : LoadChain(language)) {
    // Set before the read: when each read fails, the loop leaves Unknown, the Default folder and
    // an empty text, and Install still puts a table in use.
    installed = candidate;
    folder = LocalizationFolder() / FolderName(candidate);
    std::shared_ptr<engine::FileRequest> request = engine::FileRequest::Read(folder / std::string(StringsFile));
    co_await engine::Await(request);
    if (!request->Failed()) {
      text = *request->Bytes();
      break;
    }
  }
  if (!manager) co_return;
  manager->Install(installed, folder, text);
  co_await engine::NextFrame();
}

std::vector<SystemLanguage> LocalizationManager::LoadChain(SystemLanguage language) {
  const SystemLanguage chosen = ChooseLanguage(language);
  std::vector<SystemLanguage> chain;
  // English and Unknown are left out here because they are appended below, so no folder is tried
  // twice. French gives French, English, Unknown; English gives English, Unknown.
  if (chosen != SystemLanguage::Unknown && chosen != SystemLanguage::English) chain.push_back(chosen);
  chain.push_back(SystemLanguage::English);
  chain.push_back(SystemLanguage::Unknown);
  return chain;
}

bool LocalizationManager::LoadLocaleNow(SystemLanguage language) {
  // The flag must be up before Instance(), which may create the manager and so run Init, and down
  // again afterwards so that a manager made later starts its own load.
  gLoadingAtOnce = true;
  LocalizationManager* manager = Instance();
  gLoadingAtOnce = false;
  if (!manager) return false;
  for (SystemLanguage candidate : LoadChain(language)) {
    const std::filesystem::path folder = LocalizationFolder() / FolderName(candidate);
    if (std::optional<std::string> text = engine::Files::ReadAll(folder / std::string(StringsFile))) {
      manager->Install(candidate, folder, *text);
      return true;
    }
  }
  // Nothing was installed, so an earlier table, if there is one, stays in use. LoadLocale differs
  // here: it installs an empty text.
  return false;
}

void LocalizationManager::Install(SystemLanguage language, const std::filesystem::path& folder, std::string_view text) {
  // Done before the event goes out, so a StringsLoaded listener already gets the new language from
  // CurrentLanguege while lookups still use the old table.
  SetCurrentLanguege(language);
  LocaleFile file = LocaleFile::Parse(text);
  // Duplicate keys are only reported; the load goes on with the strings the parser kept.
  if (!file.Duplicates().empty()) engine::Log::Error(file.DuplicatesMessage());
  // Listeners still see the previous table.
  Dispatch(LocalizationEvent(LocalizationEventType::StringsLoaded));
  _currentLocale = std::make_shared<Locale>(language, file.TakeStrings());
  _localeFolder = folder;
  // The routine takes its arguments by value, since it can outlive this call and the caller's
  // folder. IsInited does not wait for it: pictures arrive in the table one by one after the
  // strings.
  StartRoutine(LoadImages(_currentLocale, folder));
  _isInited = true;
}

// Holding the table by shared pointer keeps it alive across the reads, so a new table can never
// have the same address and pass for this one in the comparison below.
engine::Routine LocalizationManager::LoadImages(std::shared_ptr<Locale> locale, std::filesystem::path folder) {
  std::vector<std::filesystem::path> files;
  std::string why;
  if (!ListImages(folder, files, why)) {
    engine::Log::Warning("Cant use system.IO (" + folder.generic_string() + ": " + why + ")");
    co_return;
  }
  for (const std::filesystem::path& file : files) {
    std::shared_ptr<engine::FileRequest> request = engine::FileRequest::Read(file);
    co_await engine::Await(request);
    // A newer load has replaced the table: its own images go into its own table.
    if (_currentLocale != locale) co_return;
    if (request->Failed()) {
      engine::Log::Warning("localization image " + file.generic_string() + " could not be read; skipped");
      continue;
    }
    engine::ImageSize size;
    std::string error;
    // Checked before SpriteFor, which would keep a sprite for the bad file for as long as the
    // manager lives.
    if (!engine::ReadImageSize(file, size, error) || size.width <= 0 || size.height <= 0) {
      engine::Log::Warning("localization image " + file.generic_string() + " is not a picture (" + error +
                           "); skipped");
      continue;
    }
    // The picture is added under its file name without the folder, so "menu/logo.png" goes in as
    // "logo.png".
    locale->AddImage(file.filename().string(), SpriteFor(file));
    Dispatch(LocalizationEvent(LocalizationEventType::ImageLoaded));
  }
}

const engine::Sprite* LocalizationManager::SpriteFor(const std::filesystem::path& file) {
  // The lookup inserts an empty entry for a path not seen before, and the reference lets the next
  // line fill it. Loading a language again reuses the sprites it already has.
  std::unique_ptr<engine::Sprite>& sprite = _sprites[file];
  // The whole picture, placed by its lower-left corner.
  if (!sprite) sprite = std::make_unique<engine::Sprite>(file, engine::Vector2{0.0f, 0.0f});
  return sprite.get();
}

engine::RoutineHandle LocalizationManager::SwitchLanguege(SystemLanguage language) {
  LocalizationManager* manager = Instance();
  if (!manager) return {};
  return manager->StartRoutine(manager->SwitchLanguegeRoutine(language));
}

engine::Routine LocalizationManager::SwitchLanguegeRoutine(SystemLanguage language) {
  // The scene may be reloaded only after this, or its texts would be built from the old table.
  co_await LoadLocale(language);
  engine::World& world = GetSceneObject().GetWorld();
  world.LoadScene(world.ActiveScene().Name());
  // The event must wait for the switch to finish, or it would reach the old scene's listeners.
  co_await engine::Until([&world] { return !world.SceneSwitchPending(); });
  // The scene was reloaded without the scene switcher; singletons waiting for the next scene
  // switch come back all the same.
  Dispatch(SceneManagement::SceneSwitcherEvent(SceneManagement::SceneSwitcherEventType::SceneSwitchingComplete, 1.0f));
}

std::string LocalizationManager::GetString(const std::string& key) {
  if (key.empty()) return key;
  const LocalizationManager* manager = ExistingInstance();
  if (!manager || !manager->_currentLocale) return key;
  const std::string* text = manager->_currentLocale->FindString(key);
  return text ? *text : key;
}

std::string LocalizationManager::GetText(const std::string& key) {
  if (key.empty()) return {};
  return ExpandLineBreaks(GetString(key));
}

// The result is never longer than the input. A lone backslash at the end is kept, and a backslash
// cannot be escaped: two backslashes and an n give one backslash and a line break.
std::string LocalizationManager::ExpandLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += '\n';
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

const engine::Sprite* LocalizationManager::GetImage(const std::string& imageName) {
  const LocalizationManager* manager = ExistingInstance();
  if (!manager || !manager->_currentLocale) return nullptr;
  return manager->_currentLocale->FindImage(imageName);
}

bool LocalizationManager::IsInited() {
  const LocalizationManager* manager = ExistingInstance();
  return manager && manager->_isInited;
}

SystemLanguage LocalizationManager::CurrentLanguege() {
  const LocalizationManager* manager = ExistingInstance();
  return manager ? manager->_currentLanguege : SystemLanguage::Unknown;
}

void LocalizationManager::SetCurrentLanguege(SystemLanguage language) {
  // The setting is saved even when there is no manager, and a later ChooseLanguage then finds it
  // there.
  if (LocalizationManager* manager = ExistingInstance()) manager->_currentLanguege = language;
  engine::Settings::SetString(std::string(LanguegeSettingKey), engine::SystemLanguageName(language));
  engine::Settings::Save();
}

}  // namespace Vantor::Common::Localization
