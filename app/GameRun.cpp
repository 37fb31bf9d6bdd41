#include "GameRun.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include "GameContent.h"
#include "SoakMonkey.h"
#include "Game/Level/Autoplay/AutoplayBot.h"
#include "Game/Profile/ProfileLocation.h"
#include "Game/Startup/ScreensizeManager.h"
#include "Vantor/Common/Cheats.h"
#include "engine/render/Screen.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/RunReport.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/render/FrameFigures.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/InputRecorder.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace kestra {
namespace {
constexpr long long kDefaultHeadlessFrames = 600;
// A bot's headless run ends when it is done, or after an hour of play at 60 frames a second.
constexpr long long kAutoplayFrameLimit = 60LL * 60 * 60;

void PrintCampaignTable(const Level::Autoplay::AutoplayBot& bot, std::ostream& out) {
  out << "level                 time    stars\n";
  for (const auto& row : bot.Results()) {
    char line[96];
    std::snprintf(line, sizeof line, "%-20s %7.1f s  %d\n", row.scene.c_str(), row.levelTime, row.stars);
    out << line;
  }
}

int WriteReport(engine::World& world, const RunOptions& options, std::ostream& out, std::ostream& err) {
  nlohmann::json report = engine::RunReport::Build(world);
  std::string text = report.dump(2) + "\n";
  if (options.report.empty()) {
    out << text;
    return 0;
  }
  auto written = engine::Files::WriteAtomic(options.report, text);
  if (!written) {
    err << "cannot write the report: " << written.error << "\n";
    return 1;
  }
  return 0;
}
// Whether this run stopped because another instance holds the profiles: it says so, and nothing of
// the run is saved (the store never opened).
bool AnotherInstanceRuns(const engine::World& world, std::ostream& err) {
  if (!world.QuitRequested() || world.QuitStatus() != Startup::ScreensizeManager::AnotherInstanceExitStatus) return false;
  err << "kestra: another instance of the game is running with the profiles in "
      << Profile::ProfileLocation::Directory().string() << "; this one quits\n";
  return true;
}
}  // namespace

int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err) {
  if (!options.content.empty()) engine::Paths::SetStreamingAssets(options.content);
  // A run that starts past the splash reads the cheat marker as the splash would.
  Vantor::Common::Cheats::EnableWhenMarked();
  // A recording replays with its own seed and length unless the command line says otherwise.
  std::optional<engine::InputScript> script;
  if (!options.input.empty()) {
    std::vector<std::string> scriptErrors;
    script = engine::InputScript::Load(options.input, scriptErrors);
    if (!script) {
      for (const auto& e : scriptErrors) err << e << "\n";
      return 1;
    }
  }
  if (options.seed >= 0) {
    engine::Random::SetSeed(static_cast<uint32_t>(options.seed));
  } else if (script && script->Seed()) {
    engine::Random::SetSeed(*script->Seed());
  } else if (!options.record.empty()) {
    // The recording names the seed the run starts from: start from it exactly.
    engine::Random::SetSeed(engine::Random::Seed());
  }
  // --profiles and --windowed hold for this run only; the profile keeps its own window mode. The
  // folder named by --profiles holds that run's settings too (the language, the volumes' defaults),
  // so that a run on a folder of its own never reads or changes the user's.
  if (!options.profiles.empty()) {
    Profile::ProfileLocation::SetDirectoryOverride(options.profiles);
    engine::Settings::SetFilePath(std::filesystem::path(options.profiles) / "settings.json");
  }
  Startup::ScreensizeManager::SetWindowedOverride(options.windowed);
  engine::RunReport::AddSection("profilesDir", [](engine::World&, nlohmann::json& report) {
    report["profilesDir"] = Profile::ProfileLocation::Directory().string();
  });

  std::vector<std::string> errors;
  auto content = GameContent::Load(engine::Paths::StreamingAssets(), errors);
  if (!content) {
    // The game does not start on broken content.
    for (const auto& e : errors) err << e << "\n";
    err << errors.size() << " content error(s); the game does not start.\n";
    return 1;
  }
  std::vector<std::string> scenes = content->SceneNames();
  // The campaign is played through the map; every other run starts at the first scene of the list.
  std::string scene = !options.scene.empty()               ? options.scene
                      : (options.autoplay && options.campaign) ? std::string("Map")
                      : (scenes.empty() ? std::string() : scenes.front());
  if (scene.empty()) {
    err << "the project lists no scene to start\n";
    return 1;
  }
  if (!content->Loader().HasScene(scene)) {
    err << "no scene named \"" << scene << "\" in the project\n";
    return 1;
  }

  // A screenshot is taken of the run's last frame: the first unless a number of frames is given.
  long long frames = options.frames >= 0                        ? options.frames
                     : (script && script->RecordedFrames() >= 0) ? script->RecordedFrames()
                     : (options.headless ? kDefaultHeadlessFrames : -1);
  if (options.autoplay && options.headless && options.frames < 0) frames = kAutoplayFrameLimit;
  if (!options.screenshot.empty() && frames < 1) frames = 1;

  // The report's frame figures are this run's.
  engine::FrameFigures::Current().Clear();
  engine::World world;
  world.SetSceneLoader(&content->Loader());
  std::unique_ptr<engine::Backend> backend;
  engine::SdlBackend* window = nullptr;
  if (options.headless) {
    auto headless = std::make_unique<engine::HeadlessBackend>();
    if (script) headless->SetScript(std::move(*script));
    if (!options.screenshot.empty()) {
      // A smaller screen, not a scaled-down picture: the UI and the camera fit it as they would a
      // small window, so small pictures (the walkthrough's) stay sharp.
      if (options.screenshotWidth > 0) {
        engine::Screen::ReportSize(options.screenshotWidth, options.screenshotWidth * 9 / 16);
      }
      std::string why;
      if (!headless->RequestScreenshot(options.screenshot, frames, why)) {
        err << "kestra: " << why << "\n";
        return 1;
      }
    }
    backend = std::move(headless);
  } else {
    auto sdl = std::make_unique<engine::SdlBackend>();
    std::string why;
    engine::SdlBackend::Options windowOptions;
    windowOptions.fullscreen = !options.windowed;
    if (!sdl->Open(windowOptions, why)) {
      err << "kestra: " << why << "\n";
      return 1;
    }
    window = sdl.get();
    if (!options.screenshot.empty()) sdl->RequestScreenshot(options.screenshot, frames);
    // In a window a script plays through the world's input feed, after the player's own input,
    // frame by frame as headless: a scripted look at a screen, on a real display.
    if (script) {
      for (const engine::InputScript::Step& step : script->Steps()) world.InputFeed().Add(step);
    }
    backend = std::move(sdl);
  }
  std::unique_ptr<engine::InputRecorder> recorder;
  if (!options.record.empty()) {
    recorder = std::make_unique<engine::InputRecorder>(*backend, engine::Random::Seed());
    world.SetBackend(recorder.get());
  } else {
    world.SetBackend(backend.get());
  }
  // The splash loads the player's language; a run that starts at a scene of its own loads it
  // before building that scene, so that its texts are built in it.
  if (!scenes.empty() && scene != scenes.front()) Vantor::Common::Localization::LocalizationManager::LoadLocaleNow();
  if (!world.LoadSceneNow(scene)) {
    err << "the scene \"" << scene << "\" could not be built\n";
    return 1;
  }
  if (AnotherInstanceRuns(world, err)) return world.QuitStatus();

  Level::Autoplay::AutoplayBot* bot = nullptr;
  if (options.autoplay) {
    bot = world.CreateObject("Autoplay")->AddComponent<Level::Autoplay::AutoplayBot>();
    bot->SetCampaign(options.campaign);
    engine::Ref<Level::Autoplay::AutoplayBot> botRef(bot);
    engine::RunReport::AddSection("autoplay", [botRef](engine::World&, nlohmann::json& report) {
      const Level::Autoplay::AutoplayBot* played = botRef.Get();
      if (!played) return;
      nlohmann::json rows = nlohmann::json::array();
      for (const auto& row : played->Results()) {
        rows.push_back({{"scene", row.scene}, {"levelTime", row.levelTime}, {"stars", row.stars}});
      }
      report["autoplay"] = {{"status", played->Status()}, {"finished", played->Finished()}, {"levels", rows}};
    });
  }
  SoakMonkey* monkey = nullptr;
  if (options.soak >= 0) {
    if (!options.headless || options.scene.empty()) {
      err << "kestra: --soak runs headless at a level named with --scene\n";
      return 1;
    }
    monkey = world.CreateObject("Soak")->AddComponent<SoakMonkey>();
    monkey->Configure(options.scene, options.soak, engine::Random::Seed());
    // Game time runs at most as fast as frames; a level paused by its windows is loaded again.
    if (options.frames < 0) frames = static_cast<long long>(options.soak * 60.0 * 4.0) + 600;
    engine::Ref<SoakMonkey> monkeyRef(monkey);
    engine::RunReport::AddSection("soak", [monkeyRef](engine::World&, nlohmann::json& report) {
      const SoakMonkey* played = monkeyRef.Get();
      if (!played) return;
      report["soak"] = {{"finished", played->Finished()},     {"levelSeconds", played->LevelSeconds()},
                        {"frames", played->Frames()},         {"loads", played->Loads()},
                        {"wins", played->Wins()},             {"clicks", played->Clicks()},
                        {"drags", played->Drags()},           {"keys", played->Keys()},
                        {"violations", played->ViolationCount()}, {"firstViolations", played->Violations()}};
    });
  }
  for (long long i = 0; frames < 0 || i < frames; ++i) {
    world.Step();
    if (monkey && monkey->Finished()) break;
    if (world.QuitRequested() || world.GetInput().quitRequested || (window && window->QuitRequested())) break;
    // Headless, the run ends with the bot's play; in a window the player may look on.
    if (bot && options.headless && bot->Finished()) break;
  }
  if (AnotherInstanceRuns(world, err)) return world.QuitStatus();
  if (bot && options.campaign) PrintCampaignTable(*bot, out);
  if (monkey) {
    char line[200];
    std::snprintf(line, sizeof line, "soak: %-14s %8.1f s of game time, %lld frames, %d loads, %d wins, %lld clicks, %lld drags, %lld keys, %lld violations\n",
                  options.scene.c_str(), monkey->LevelSeconds(), monkey->Frames(), monkey->Loads(), monkey->Wins(),
                  monkey->Clicks(), monkey->Drags(), monkey->Keys(), monkey->ViolationCount());
    err << line;
    for (const std::string& violation : monkey->Violations()) err << "soak: " << violation << "\n";
  }
  // In a window the report is written when asked for: it then holds what the frames cost, and a
  // recorded run's report can be compared with its replay's.
  int status = options.headless || !options.report.empty() ? WriteReport(world, options, out, err) : 0;
  if (recorder) {
    std::string why;
    if (!recorder->Save(options.record, why)) {
      err << "kestra: the recording was not saved: " << why << "\n";
      status = 1;
    }
  }
  if (!options.screenshot.empty()) {
    const engine::Screenshot& shot = options.headless
                                         ? static_cast<engine::HeadlessBackend&>(*backend).GetScreenshot()
                                         : window->GetScreenshot();
    if (!shot.Saved()) {
      err << "kestra: " << shot.Problem() << "\n";
      status = 1;
    }
  }
  if (world.QuitRequested() && world.QuitStatus() != 0) status = world.QuitStatus();
  if (monkey && (monkey->ViolationCount() > 0 || !monkey->Finished())) status = 1;
  // The player's final save, before anything is torn down.
  if (auto* store = Vantor::Common::Profiles::ProfileManager::ExistingInstance()) store->SaveAtExit();
  world.Shutdown();
  return status;
}

}  // namespace kestra
