/*
 * Prints saved player data as text, reading the files under one profiles folder and writing none.
 * The callback set up by AddProfilesCommand fills a ProfilesOptions during parsing and hands it to
 * RunProfiles, which either decodes one player's file, dumps the index, or lists the index's names
 * with notes on their files. The ToJson overloads turn the decoded objects into JSON with keys in
 * the order they are added. Failures become a message on the error stream and status 1, which the
 * callback turns into the exception that ends the parse.
 */
#include "ProfilesCommand.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Game/Profile/ProfileLocation.h"
#include "Vantor/Common/Profiles/ProfileFileName.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Files.h"

namespace kestra {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using namespace Vantor::Common::Profiles;
using Profile::KestraPlayerProfile;

Json Resources(const std::vector<PeristentResource>& resources) {
  Json list = Json::array();
  for (const PeristentResource& resource : resources) list.push_back({{"_name", resource.Name()}, {"_count", resource.Count()}});
  return list;
}

Json ToJson(const ProfileCollection& index) {
  Json json;
  // With no active player the key is still written, as null, so the printed index keeps the same
  // shape.
  json["_activeProfileName"] = index.ActiveProfileName() ? Json(*index.ActiveProfileName()) : Json(nullptr);
  json["_profileNames"] = index.ProfileNames();
  return json;
}

// The base class's fields carry the prefix "PlayerProfile+" because both classes have a
// _peristentResources; under one plain key the second list would replace the first.
Json ToJson(const KestraPlayerProfile& p) {
  Json json;
  json["_starsConsumed"] = p.StarsConsumed();
  json["_gameMode"] = p.GameMode();
  Json results = Json::array();
  for (const Profile::LevelResult& r : p.GetLevelResults()) {
    results.push_back({{"_levelName", r.LevelName()}, {"_complete", r.Complete()}, {"_starsCount", r.StarsCount()}});
  }
  json["_levelResults"] = results;
  json["_peristentResources"] = Resources(p.PeristentResources());
  json["_achievements"] = p.Achievements();
  json["_attackMouse"] = p.AttackMouse();
  json["_bougthItems"] = p.BougthItems();
  json["_brokenRecords"] = p.BrokenRecords();
  json["_warriorRemoved"] = p.WarriorRemoved();
  json["_bridgesRestores"] = p.BridgesRestores();
  json["_portalActivated"] = p.PortalActivated();
  json["_mouseEatResource"] = p.MouseEatResource();
  json["_sandglassUsed"] = p.SandglassUsed();
  json["_completedBonusLevels"] = p.CompletedBonusLevels();
  Json equip = Json::object();
  for (const auto& [part, item] : p.Equip()) {
    const auto name = Profile::EquipPartName(part);
    // A part without a known name is keyed by its number, so its item still shows in the output.
    equip[name ? std::string(*name) : std::to_string(static_cast<int>(part))] = item;
  }
  json["_equip"] = equip;
  json["PlayerProfile+_playerName"] = p.PlayerName();
  json["PlayerProfile+_fullscreen"] = p.Fullscreen();
  json["PlayerProfile+_systemCursor"] = p.SystemCursor();
  json["PlayerProfile+_soundVolume"] = p.SoundVolume();
  json["PlayerProfile+_musicVolume"] = p.MusicVolume();
  json["PlayerProfile+_peristentResources"] = Resources(p.BaseResources());
  return json;
}

// Dumping as a JSON string adds the quotes and escapes quotes and control characters, so a"b
// prints as "a\"b". The dump throws on text that is not valid UTF-8; RunProfiles calls it inside
// its outer try.
std::string Quoted(const std::string& text) { return Json(text).dump(); }

}  // namespace

// Takes one of three paths: --show, then --index, then the plain list. The profile class is
// registered first, before anything is decoded. Exceptions from decoding are caught close by so
// that the message can name the file; the outer catch takes the rest.
int RunProfiles(const ProfilesOptions& options, std::ostream& out, std::ostream& err) {
  ProfileFormat::RegisterProfileClass<KestraPlayerProfile>();
  const fs::path dir = options.profiles.empty() ? Profile::ProfileLocation::Directory() : fs::path(options.profiles);
  try {
    if (options.showGiven) {
      const fs::path file = ProfileFileName::FileFor(dir, options.show);
      if (file.empty()) {
        err << "kestra profiles: " << Quoted(options.show) << " is not a player name: " << ProfileFileName::Problem(options.show) << "\n";
        return 1;
      }
      if (!engine::Files::Exists(file)) {
        err << "kestra profiles: " << file.string() << ": no such player file\n";
        return 1;
      }
      const engine::Files::ReadResult read = engine::Files::Read(file);
      // A reference into read, which therefore has to stay alive until decoding is done.
      const auto& bytes = read.bytes;
      if (!bytes) {
        err << "kestra profiles: " << read.error << "\n";
        return 1;
      }
      std::unique_ptr<PlayerProfile> profile;
      try {
        profile = ProfileFormat::DecodeProfile(*bytes);
      } catch (const std::exception& error) {
        err << "kestra profiles: " << file.string() << ": " << error.what() << "\n";
        return 1;
      }
      // The cast gives null both when nothing was decoded and when the profile is of another
      // class, so one check covers the two.
      auto* kestra = dynamic_cast<KestraPlayerProfile*>(profile.get());
      if (kestra == nullptr) {
        err << "kestra profiles: " << file.string() << ": holds no player profile\n";
        return 1;
      }
      out << ToJson(*kestra).dump(2) << "\n";
      return 0;
    }

    const fs::path indexFile = dir / std::string(ProfileManager::CollectionFileName);
    // A missing index is an ordinary answer for the list (no players, status 0) but a failure for
    // --index, which asked for that very file.
    if (!engine::Files::Exists(indexFile)) {
      if (options.index) {
        err << "kestra profiles: " << indexFile.string() << ": no such file\n";
        return 1;
      }
      out << "no player index in " << dir.string() << "\n";
      return 0;
    }
    const engine::Files::ReadResult read = engine::Files::Read(indexFile);
    const auto& bytes = read.bytes;
    if (!bytes) {
      err << "kestra profiles: " << read.error << "\n";
      return 1;
    }
    std::optional<ProfileCollection> index;
    try {
      index = ProfileFormat::DecodeCollection(*bytes);
    } catch (const std::exception& error) {
      err << "kestra profiles: " << indexFile.string() << ": " << error.what() << "\n";
      return 1;
    }
    if (!index) {
      err << "kestra profiles: " << indexFile.string() << ": holds no player index\n";
      return 1;
    }
    if (options.index) {
      out << ToJson(*index).dump(2) << "\n";
      return 0;
    }
    for (const std::string& name : index->ProfileNames()) {
      const fs::path file = ProfileFileName::FileFor(dir, name);
      // With no active player the comparison is false for every name, so no line gets the star.
      // Problems with a single name are noted on its line and leave the status at 0: an active Ann
      // whose file is gone prints as * "Ann"  (no file).
      out << (index->ActiveProfileName() == name ? "* " : "  ") << Quoted(name);
      if (file.empty()) {
        out << "  (not a usable name)";
      } else if (!engine::Files::Exists(file)) {
        out << "  (no file)";
      }
      out << "\n";
    }
    return 0;
  } catch (const std::exception& error) {
    err << "kestra profiles: " << error.what() << "\n";
    return 1;
  }
}

void AddProfilesCommand(CLI::App& app) {
  // Shared with the callback, which runs during the parse, after this function has returned.
  auto options = std::make_shared<ProfilesOptions>();
  CLI::App* command = app.add_subcommand("profiles", "List the players, or print the index or one profile as JSON");
  command->add_option("--profiles", options->profiles, "The folder of player profiles (default: the platform's)");
  CLI::Option* index = command->add_flag("--index", options->index, "Print the index of players as JSON");
  CLI::Option* show = command->add_option("--show", options->show, "Print this player's profile as JSON");
  // Giving both is a parse error, so RunProfiles never has to choose between them.
  index->excludes(show);
  command->callback([options, show] {
    // Counting the option tells --show "" from no --show at all; the string is empty in both
    // cases.
    options->showGiven = show->count() > 0;
    const int status = RunProfiles(*options, std::cout, std::cerr);
    // Either throw leaves the parser with an exit code. A normal return would let RunKestra carry
    // on and start the game.
    if (status != 0) throw CLI::RuntimeError(status);
    throw CLI::Success();
  });
}

}  // namespace kestra
