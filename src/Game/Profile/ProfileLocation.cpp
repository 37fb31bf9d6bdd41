/*
 * Works out the directory that holds the profiles: a process-wide override wins when set,
 * otherwise the path is built from the compile-time platform and the folder macros. DirectoryFor
 * takes the platform as an argument and chooses only the layout; the base folders come from the
 * engine's Paths.
 */
#include "Game/Profile/ProfileLocation.h"

#include "Game/Profile/KestraPlayerProfile.h"
#include "engine/Paths.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#ifndef KESTRA_MAKER_FOLDER
// Changing a folder name moves the desktop directory, so profiles saved under the old path are not
// looked for there any more.
#define KESTRA_MAKER_FOLDER "Kestra Works"
#endif
#ifndef KESTRA_LABEL_FOLDER
#define KESTRA_LABEL_FOLDER "Kestra Games"
#endif
#ifndef KESTRA_PRODUCT_FOLDER
#define KESTRA_PRODUCT_FOLDER "Kestra"
#endif

namespace Profile {

std::string_view ProfileLocation::MakerFolder() { return KESTRA_MAKER_FOLDER; }
std::string_view ProfileLocation::LabelFolder() { return KESTRA_LABEL_FOLDER; }
std::string_view ProfileLocation::ProductFolder() { return KESTRA_PRODUCT_FOLDER; }

namespace {

// Built on first use, so it can be set at any point of start-up; an empty path means no override.
std::filesystem::path& Override() {
  static std::filesystem::path directory;
  return directory;
}

}  // namespace

std::filesystem::path ProfileLocation::Directory() {
  return Override().empty() ? DirectoryFor(Current()) : Override();
}

void ProfileLocation::SetDirectoryOverride(std::filesystem::path directory) { Override() = std::move(directory); }

ProfileLocation::Platform ProfileLocation::Current() {
#if defined(__ANDROID__)
  return Platform::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
  return Platform::IOS;
#else
  return Platform::MacOS;
#endif
#elif defined(_WIN32)
  return Platform::Windows;
#else
  return Platform::Linux;
#endif
}

std::filesystem::path ProfileLocation::DirectoryFor(Platform platform) {
  const std::string last(KestraPlayerProfile::postfix);
  auto desktop = [&](std::filesystem::path base) {
    return base / std::string(MakerFolder()) / std::string(LabelFolder()) / std::string(ProductFolder()) / last;
  };
  switch (platform) {
    case Platform::Android:
    case Platform::IOS:
      // Joined as text because operator/ would treat "/saved/" as an absolute path and drop the
      // base on these platforms.
      return std::filesystem::path(engine::Paths::PersistentData().string() + "/saved/" + last);
    case Platform::MacOS:
      return desktop(engine::Paths::Home() / "Library" / "Application Support");
    case Platform::Windows:
    case Platform::Linux:
      break;
  }
  return desktop(engine::Paths::ApplicationData());
}

}  // namespace Profile
