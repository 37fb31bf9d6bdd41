/*
 * Plays the start-up pictures one after another and then switches to the next scene. The first
 * frame starts ReadList, which parses the list into _splashes and starts LoadSplashes; that reads
 * the images and awaits ShowSplashes, which empties the queue and asks NextScene where to go.
 * _splashes is the state that carries over a click: ClickSplash stops the routine held in
 * _splashCoroutine, and Skip fades the logo and starts LoadSplashes again on whatever is still
 * queued.
 */
#include "Game/Startup/SplashManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Game/Level/ActivePlayer.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Startup/ScreensizeManager.h"
#include "Vantor/Common/Cheats.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/FileRequest.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Methods.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/World.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/Registration.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Startup {

using Vantor::Common::Localization::LocalizationManager;
using Vantor::Common::SceneManagement::SceneSwitcher;

namespace {
constexpr std::string_view kTitleKey = "application_name";
constexpr double kLanguageWait = 1.0;

// Returns a view into the caller's text, empty when there is nothing but white space. The casts
// matter because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Keeps empty parts and returns at least one: "a;b;" gives "a", "b" and "", and an empty text
// gives one empty part. The parts are views into the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// Lines split at CR LF, LF or CR.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // CR LF counts as one break. Empty lines are kept so that positions match the file: "a", CR
    // LF, CR LF, "b" gives three entries, with "b" as the third.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A break at the very end of the text does not add an empty last line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// A file of the splash folder itself: no folder part, no way up, no drive or root.
bool PlainFileName(std::string_view name) {
  // With separators refused below, "." and ".." can only occur as the whole name, so comparing the
  // whole name is enough.
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string_view::npos;
}

// Leaves the flag untouched when it returns false. "TRUE" is accepted, "1" and "yes" are not.
bool ParseFlag(std::string_view text, bool& flag) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") {
    flag = true;
    return true;
  }
  if (lower == "false") {
    flag = false;
    return true;
  }
  return false;
}

// Seconds written with a point, in any locale (from_chars ignores the C library's locale).
bool ParseSeconds(std::string_view text, float& seconds) {
  // from_chars does not accept a leading plus sign, so one is removed here: "+2.5" reads as 2.5,
  // while "++2" still fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::general);
  // Requiring stop == end refuses trailing text such as "2.5s". The isfinite test is needed
  // because from_chars also reads "inf" and "nan".
  return error == std::errc() && stop == end && std::isfinite(seconds) && seconds >= 0.0f;
}

void Skipped(std::string_view source, size_t line, std::string_view why, std::string_view text) {
  engine::Log::Warning(std::string(source) + ":" + std::to_string(line) + ": " + std::string(why) + ", line skipped: \"" +
                       std::string(text) + "\"");
}

// Also false when there is no current world or it has no scene loader, so NextScene then moves on
// to its last choice.
bool HasScene(const std::string& name) {
  engine::World* world = engine::World::Current();
  return world && world->GetSceneLoader() && world->GetSceneLoader()->HasScene(name);
}
}  // namespace

std::vector<SplashManager::SplashImage> SplashManager::ParseList(std::string_view text, std::string_view source) {
  std::vector<SplashImage> splashes;
  const std::vector<std::string_view> lines = Lines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // Counted from 1 and including blank and comment lines, so the number in a warning is the one
    // an editor shows.
    const size_t number = i + 1;
    // Tested before trimming: a line holding only spaces, or one with a space before "#", is not
    // passed over here but goes through the field checks.
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = Split(line, ';');
    // Fields after the third are ignored, so "a.png;2;true;note" is a valid line.
    if (fields.size() < 3) {
      Skipped(source, number, "fewer than three fields (image;seconds;stretch)", line);
      continue;
    }
    SplashImage splash;
    const std::string_view name = Trim(fields[0]);
    if (!PlainFileName(name)) {
      Skipped(source, number, "the image must be a file name of the splash folder", line);
      continue;
    }
    splash.ImageName = std::string(name);
    if (!ParseSeconds(Trim(fields[1]), splash.Duration)) {
      Skipped(source, number, "the duration is not a number of seconds", line);
      continue;
    }
    if (!ParseFlag(Trim(fields[2]), splash.Stretch)) {
      Skipped(source, number, "the stretch flag is neither true nor false", line);
      continue;
    }
    splashes.push_back(std::move(splash));
  }
  return splashes;
}

void SplashManager::Describe(engine::TypeDescription<SplashManager>& d) {
  d.Optional("logo", &SplashManager::_logo);
  d.Optional("cheatsMarkerFile", &SplashManager::_cheatsMarkerFile);
  d.Optional("fallbackScene", &SplashManager::_fallbackScene);
}

void SplashManager::OnCreated() {
  _canSkip = true;
  // Initialize has to come first: it takes the single-instance lock, which must be held before
  // anything reads or writes the profile store.
  Profile::KestraPlayerProfile::Initialize();
  Level::SaveActivePlayer();
  // The language starts loading now; the title gets its text once it is in.
  LocalizationManager::Instance();
  ShowTitle();
  Vantor::Common::Cheats::EnableWhenMarked(_cheatsMarkerFile);
  engine::Screen::SetKeepAwake(true);
}

void SplashManager::ShowTitle() {
  const std::string title = LocalizationManager::GetString(std::string(kTitleKey));
  if (auto* screen = ScreensizeManager::ExistingInstance()) {
    screen->SetWindowTitle(title);
  } else {
    engine::Screen::SetWindowTitle(title);
  }
}

void SplashManager::OnFirstFrame() { StartRoutine(ReadList()); }

engine::Routine SplashManager::ReadList() {
  const auto path = engine::Paths::StreamingAssets() / std::string(ListFile);
  auto request = engine::FileRequest::Read(path);
  co_await engine::Await(request);
  // The language is given a second to come in.
  const double languageDeadline = engine::Time::RealTime() + kLanguageWait;
  co_await engine::Until([languageDeadline] {
    return LocalizationManager::IsInited() || engine::Time::RealTime() >= languageDeadline;
  });
  if (LocalizationManager::IsInited()) ShowTitle();
  if (request->Bytes()) {
    // Each entry owns its name as a string, so the queue does not depend on the bytes of the
    // request.
    for (SplashImage& splash : ParseList(*request->Bytes(), path.string())) _splashes.push_back(std::move(splash));
  } else {
    // A missing list is not an error: the queue stays empty and the sequence goes straight on to
    // the next scene.
    engine::Log::Message("No splash list at " + path.string());
  }
  _splashCoroutine = StartRoutine(LoadSplashes());
}

engine::Routine SplashManager::LoadSplashes() {
  // The readable pictures are gathered here and replace _splashes only at the end. If a click
  // stops the loading halfway, the queue is still complete and the next run starts over from it.
  std::deque<SplashImage> loaded;
  for (SplashImage& splash : _splashes) {
    const auto path = engine::Paths::StreamingAssets() / std::string(SplashFolder) / splash.ImageName;
    engine::Log::Message("Loading splash " + path.string());
    auto request = engine::FileRequest::Read(path);
    co_await engine::Await(request);
    if (request->Failed()) {
      engine::Log::Warning("Splash image " + path.string() + " cannot be read; skipped");
      continue;
    }
    auto sprite = std::make_shared<engine::Sprite>(path, engine::Vector2{0.0f, 0.0f});
    if (sprite->PixelRect().width <= 0 || sprite->PixelRect().height <= 0) {
      engine::Log::Warning("Splash image " + path.string() + " cannot be decoded; skipped");
      continue;
    }
    splash.Image = std::move(sprite);
    // Copied rather than moved, so the entry in _splashes keeps its file name for such a second
    // run.
    loaded.push_back(splash);
  }
  _splashes = std::move(loaded);
  // Awaited instead of started on its own, so ClickSplash has one handle for both the loading and
  // the showing.
  co_await ShowSplashes();
}

engine::Routine SplashManager::ShowSplashes() {
  while (!_splashes.empty()) {
    SplashImage splash = std::move(_splashes.front());
    // Taken off the queue before it is shown: when a click stops this routine, the current picture
    // is already gone and the restart begins with the one after it.
    _splashes.pop_front();
    if (engine::ui::Image* logo = _logo.Get()) {
      // The logo gets only a raw pointer, and the local entry does not outlive this routine.
      // _shown keeps the sprite alive while Skip is still fading it.
      _shown = splash.Image;
      logo->SetSprite(_shown.get());
      engine::ui::RectTransform& rect = logo->GetRect();
      if (splash.Stretch) {
        rect.SetSize(engine::ui::RectTransform::Of(GetSceneObject()).Size());
      } else {
        logo->SetNativeSize();
      }
      // A fade-out still running on the shared logo would pull the new picture's alpha down again.
      engine::Tweens::Kill(*logo);
      logo->SetAlpha(1.0f);
      engine::Tweens::Fade(*logo, 1.0f, FadeTime)->Play();
    }
    co_await engine::Seconds(splash.Duration);
    // Play does not wait, so the fade runs within the pause that follows: a picture with a
    // duration of 2.5 makes way for the next after 3.5 s, the fade taking the first half second of
    // the pause.
    if (engine::ui::Image* logo = _logo.Get()) engine::Tweens::Fade(*logo, 0.0f, FadeTime)->Play();
    co_await engine::Seconds(PauseTime);
  }
  const std::string next = NextScene();
  if (next.empty()) {
    engine::Log::Error("The splash sequence has no scene to go on to");
    co_return;
  }
  if (auto* switcher = SceneSwitcher::Instance()) switcher->SwitchScene(next);
}

void SplashManager::ClickSplash() {
  if (!_canSkip) return;
  _canSkip = false;
  // Stopped before the skip begins, so the old sequence cannot bring up another picture or start
  // its own fade meanwhile.
  StopRoutine(_splashCoroutine);
  StartRoutine(Skip());
}

engine::Routine SplashManager::Skip() {
  if (engine::ui::Image* logo = _logo.Get()) {
    engine::Tweens::Kill(*logo);
    engine::Tweens::Fade(*logo, 0.0f, SkipFadeTime)->Play();
  }
  co_await engine::Seconds(SkipFadeTime);
  // Goes through loading again, so the remaining images are read anew. After the last picture the
  // queue is empty and this run leads directly to the next scene.
  _splashCoroutine = StartRoutine(LoadSplashes());
  _canSkip = true;
}

// Tries the main scene, then the authored fallback, then the project's scene names in order. With
// neither of the first two present and the names "Splash", "Map", "Level 2", the result is "Level
// 2".
std::string SplashManager::NextScene() const {
  const std::string main(MAIN_SCENE);
  if (HasScene(main)) return main;
  if (!_fallbackScene.empty() && HasScene(_fallbackScene)) return _fallbackScene;
  if (const engine::ContentDatabase* content = engine::ContentDatabase::Current()) {
    for (const std::string& name : content->GetProject().SceneNames()) {
      // Returning the splash scene itself would start the sequence over instead of ending it.
      if (name != ScreensizeManager::SplashScene && name != "Map") return name;
    }
  }
  // Empty means there is nowhere to go; ShowSplashes then logs an error and stays in this scene.
  return {};
}

}  // namespace Startup

ENGINE_REGISTER_COMPONENT(Startup::SplashManager, "SplashManager")
ENGINE_REGISTER_METHOD(Startup::SplashManager, "ClickSplash", &Startup::SplashManager::ClickSplash)
