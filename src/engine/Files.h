#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File operations for player data and content. None of them throws: each reports success
// in a Files::Result whose `error` names the path and the reason when it failed.
class Files {
 public:
  struct Result {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
  };

  // Replaces `path` with `bytes` so that a reader (or the next run after a crash) sees either
  // the old file whole or the new one whole: a temporary file is written in the same folder,
  // flushed and synced, renamed over the target, and then the folder is synced. On any failure
  // before the rename the old file is untouched and the temporary file is removed. The folder
  // must exist. An existing target keeps its permission bits.
  static Result WriteAtomic(const std::filesystem::path& path, std::string_view bytes);

  // Why a read gave nothing. A file the process may not read is not a damaged file: callers keep
  // such a file where it is instead of setting it aside.
  enum class ReadFailure { None, Missing, Denied, NotRegular, TooLarge, Error };
  struct ReadResult {
    std::optional<std::string> bytes;
    ReadFailure failure = ReadFailure::None;
    std::string error;  // names the path and the reason
  };

  // The whole content of a regular file of at most `maxBytes`. Opening never blocks: a named pipe
  // or a device in the file's place is refused as not a regular file.
  static ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes = SIZE_MAX);
  // The whole content of a regular file, or nothing when it cannot be read.
  static std::optional<std::string> ReadAll(const std::filesystem::path& path);

  // Copies a file's content to `to`, replacing it the same way WriteAtomic does.
  static Result Copy(const std::filesystem::path& from, const std::filesystem::path& to);

  // Regular files directly inside `dir` whose extension matches `extension` (".png" or "png",
  // ASCII letters compared without case; empty matches every file), sorted by name.
  // A missing folder gives an empty list.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& dir,
                                                 std::string_view extension = {});

  static bool Exists(const std::filesystem::path& path);
  // Creates the folder and its missing parents; an existing folder is success.
  static Result CreateDirectories(const std::filesystem::path& path);
  // Removes a file or an empty folder; a path that does not exist is success.
  static Result Remove(const std::filesystem::path& path);
  // Renames a file or folder, replacing a file at `to`.
  static Result Rename(const std::filesystem::path& from, const std::filesystem::path& to);

  // An exclusive advisory lock on a file (created when missing), held until the object is
  // released or destroyed, or the process ends. Another Lock on the same file, in this or
  // another process, is refused while this one holds it.
  class Lock {
   public:
    explicit Lock(const std::filesystem::path& path);
    ~Lock();
    Lock(Lock&& other) noexcept;
    Lock& operator=(Lock&& other) noexcept;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    // Whether this object holds the lock.
    bool Taken() const { return _fd >= 0; }
    // Whether the lock was refused because someone else holds it (as opposed to the file
    // not being openable at all; Error() says which).
    bool Busy() const { return _busy; }
    const std::string& Error() const { return _error; }
    const std::filesystem::path& Path() const { return _path; }
    void Release();

   private:
    std::filesystem::path _path;
    int _fd = -1;
    bool _busy = false;
    std::string _error;
  };
};

}  // namespace engine
