// Saving and loading a large profile (500 level results, 2,000 counters). The baseline is writing
// the same bytes with a plain write; the full save adds the fsync, rename, folder sync and the read
// back into a fresh object. Ratios against the baseline are printed after the runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSandbox.h"
#include "Game/Profile/KestraPlayerProfile.h"
#include "RatioReporter.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/ProfileManager.h"
#include "engine/Files.h"
#include "engine/Log.h"

using namespace Vantor::Common::Profiles;
using Profile::KestraPlayerProfile;
namespace fs = std::filesystem;

namespace {

// The static keeps one path for the whole process, so the benchmarks share a folder and tell their
// files apart by name.
fs::path Folder() {
  static const fs::path folder = bench::BenchSandbox::Folder("profiles");
  return folder;
}

void Fill(KestraPlayerProfile& profile) {
  for (int i = 0; i < 500; ++i) {
    // The number at the end keeps the 500 names distinct; every tenth is a bonus, so 10 gives
    // "Bonus 10" and 11 gives "Level 11".
    auto& result = profile.GetLevelResult((i % 10 == 0 ? "Bonus " : "Level ") + std::to_string(i));
    result.SetComplete(i % 3 != 0);
    // Stars cycle through 0 to 5 whatever the completion flag says: i = 9 is stored as incomplete
    // with 3 stars.
    result.SetStarsCount(i % 6);
  }
  for (int i = 0; i < 2000; ++i) profile.SavePersistentResourceCount("counter" + std::to_string(i), static_cast<float>(i));
  for (int i = 0; i < 40; ++i) profile.CompleteAchievement("Achievement" + std::to_string(i));
  profile.Equip()[Profile::EquipPart::Helmet] = "Cap";
  profile.Equip()[Profile::EquipPart::Legs] = "Boots";
}

// The lambda runs on the first call only. main makes that call for its size printout, before any
// benchmark starts, so the encoding stays out of the timed loops that read these bytes.
const std::string& Bytes() {
  static const std::string bytes = [] {
    KestraPlayerProfile profile;
    profile.SetPlayerName("Bench");
    Fill(profile);
    return ProfileFormat::EncodeProfile(profile);
  }();
  return bytes;
}

void PlainWrite(benchmark::State& state) {
  const fs::path file = Folder() / "plain.profile";
  for (auto _ : state) {
    // O_TRUNC empties the file on each pass, so every iteration writes the full content again;
    // opening and closing are part of the baseline time.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, Bytes().data(), Bytes().size()));
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes().size()));
}

void AtomicWrite(benchmark::State& state) {
  const fs::path file = Folder() / "atomic.profile";
  for (auto _ : state) benchmark::DoNotOptimize(engine::Files::WriteAtomic(file, Bytes()).ok);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes().size()));
}

void Encode(benchmark::State& state) {
  KestraPlayerProfile profile;
  // Filled before the loop, so that only the encoding is timed.
  Fill(profile);
  for (auto _ : state) benchmark::DoNotOptimize(ProfileFormat::EncodeProfile(profile));
}

void Decode(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ProfileFormat::DecodeProfile(Bytes()));
}

void FullSave(benchmark::State& state) {
  const fs::path dir = Folder() / "store";
  // Google Benchmark may call this function several times while it settles on an iteration count;
  // clearing the folder gives each call the same empty start.
  fs::remove_all(dir);
  ProfileManager::SetProfilesPath(dir);
  ProfileManager store;
  store.Init();
  store.SetActiveProfile<KestraPlayerProfile>("Bench");
  Fill(*store.GetActiveProfile<KestraPlayerProfile>());
  for (auto _ : state) {
    // No separate save call is made: selecting "Bench" again is the timed operation, and the
    // profile pointer is fetched anew afterwards instead of being kept across it.
    store.SetActiveProfile<KestraPlayerProfile>("Bench");
    benchmark::DoNotOptimize(store.GetActiveProfile<KestraPlayerProfile>());
  }
}

BENCHMARK(PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(AtomicWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(Decode)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullSave)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetQuiet(true);
  std::printf("profile file: %zu bytes (500 level results, 2000 counters)\n", Bytes().size());
  // The second and third strings must match the registered benchmark names, or the row prints as
  // n/a.
  const int status = bench::RunWithRatios(argc, argv,
                                          {{"atomic write / plain write", "AtomicWrite", "PlainWrite"},
                                           {"encode / plain write", "Encode", "PlainWrite"},
                                           {"decode / plain write", "Decode", "PlainWrite"},
                                           {"full save / plain write", "FullSave", "PlainWrite"}});
  return status;
}
