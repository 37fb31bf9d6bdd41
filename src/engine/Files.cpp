/*
 * Reads, replaces, copies, lists and locks files through POSIX calls and std::filesystem, turning
 * failures into result values. WriteAtomic and Copy differ only in the ContentWriter they hand to
 * ReplaceWith, which owns the temporary file from OpenTemporary through sync, close and rename to
 * SyncFolder. Read and Copy open first and then examine the open descriptor, so the file they
 * check is the one they read. The folder operations use the error_code overloads of
 * std::filesystem, and Lock ties its lifetime to one open descriptor.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <system_error>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

Files::Result Failure(std::string text) { return Files::Result{false, std::move(text)}; }

std::string Reason(int error) { return std::strerror(error); }

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// Writes all of `data` to `fd`, going on after partial writes and interruptions.
bool WriteFully(int fd, const char* data, size_t size, int& error) {
  // A size of zero skips the loop and counts as success. If 60 of 100 bytes go out, the next pass
  // writes the remaining 40 from data + 60.
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Fills a descriptor with the new content; returns an error text, empty on success.
using ContentWriter = std::function<std::string(int fd)>;

// Opens a fresh temporary file beside `target`; the name carries the process id and a
// counter, and O_EXCL makes sure nothing that already exists is reused.
int OpenTemporary(const fs::path& target, fs::path& temporary, int& error) {
  // Shared by all calls in the process and atomic, so two threads replacing the same target get
  // different names.
  static std::atomic<unsigned> counter{0};
  fs::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    // For target "save.json", process 4321 and counter 0 the name is ".save.json.4321.0.tmp".
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                       std::to_string(counter++) + ".tmp";
    temporary = folder / name;
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    // Only a name collision is worth another attempt; other errors, such as a missing folder,
    // would come back for the next name too.
    if (errno != EEXIST) {
      error = errno;
      return -1;
    }
  }
  error = EEXIST;
  return -1;
}

void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int error = 0;
  if (fd < 0) {
    error = errno;
  } else {
    // EINVAL means this file system cannot sync a folder, so it is not reported.
    if (::fsync(fd) != 0 && errno != EINVAL) error = errno;
    ::close(fd);
  }
  // The new file is in place and every reader sees it; only its survival of a power cut
  // is in doubt, which is worth a warning but does not undo the write.
  if (error != 0) {
    Log::Warning("could not sync folder " + Quoted(folder) + " after replacing a file: " + Reason(error));
  }
}

// The content goes through writeContent, whose empty return string means success. The order is
// fixed: permissions, content, fsync, close, rename, folder sync. Until the rename, every failure
// leaves through abandon, which removes the temporary file.
Files::Result ReplaceWith(const fs::path& path, const ContentWriter& writeContent) {
  // A path such as "saves/" ends in a separator and has an empty file name.
  if (path.filename().empty()) return Failure("cannot write " + Quoted(path) + ": not a file name");
  fs::path temporary;
  int error = 0;
  int fd = OpenTemporary(path, temporary, error);
  if (fd < 0) return Failure("cannot write " + Quoted(path) + ": " + Reason(error));

  auto abandon = [&](const std::string& why) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return Failure("cannot write " + Quoted(path) + ": " + why + "; the previous file is unchanged");
  };

  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    // The mask drops the file type and keeps the permission bits: 0100640 becomes 0640. Setting
    // them with fchmod avoids the umask, which already narrowed the 0666 given to open.
    if (::fchmod(fd, existing.st_mode & 07777) != 0) return abandon(Reason(errno));
  }
  std::string written = writeContent(fd);
  if (!written.empty()) return abandon(written);
  // Syncing before the rename matters: otherwise a crash could leave the new name pointing at
  // content that had not reached the disk.
  if (::fsync(fd) != 0) return abandon(Reason(errno));
  int closing = ::close(fd);
  // Cleared before the result is tested, so that abandon does not close the same number again;
  // another thread may already have been given it.
  fd = -1;
  if (closing != 0) return abandon(Reason(errno));
  if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon(Reason(errno));
  SyncFolder(path.parent_path());
  return {};
}

// Only A to Z are folded, whatever the locale, and other bytes must match exactly. Comparing the
// sizes first keeps std::equal from running past the end of b.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

Files::Result Files::WriteAtomic(const fs::path& path, std::string_view bytes) {
  return ReplaceWith(path, [bytes](int fd) -> std::string {
    int error = 0;
    return WriteFully(fd, bytes.data(), bytes.size(), error) ? std::string() : Reason(error);
  });
}

Files::ReadResult Files::Read(const fs::path& path, std::size_t maxBytes) {
  ReadResult result;
  // Fills in the shared result and returns a copy; bytes is still empty at every call, so a failed
  // read carries no partial content.
  auto fail = [&](ReadFailure failure, const std::string& why) {
    result.failure = failure;
    result.error = "cannot read " + Quoted(path) + ": " + why;
    return result;
  };
  // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return fail(ReadFailure::Missing, "no such file");
    if (error == EACCES || error == EPERM) return fail(ReadFailure::Denied, "permission denied");
    return fail(ReadFailure::Error, Reason(error));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    return fail(ReadFailure::Error, Reason(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(ReadFailure::NotRegular, S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
  }
  // Refuses an oversized file by its reported size before reading any of it; the loop below checks
  // again against the bytes that really arrive.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return fail(ReadFailure::TooLarge, std::to_string(info.st_size) + " bytes, more than the " +
                                           std::to_string(maxBytes) + " a file of this kind may hold");
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      ::close(fd);
      if (error == EISDIR) return fail(ReadFailure::NotRegular, "a folder, not a file");
      return fail(ReadFailure::Error, Reason(error));
    }
    if (got == 0) break;
    // The file may grow while it is read.
    if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
      ::close(fd);
      return fail(ReadFailure::TooLarge, "more than the " + std::to_string(maxBytes) + " bytes a file of this kind may hold");
    }
    content.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  result.bytes = std::move(content);
  return result;
}

std::optional<std::string> Files::ReadAll(const fs::path& path) { return Read(path).bytes; }

Files::Result Files::Copy(const fs::path& from, const fs::path& to) {
  int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (source < 0) return Failure("cannot copy " + Quoted(from) + ": " + Reason(errno));
  struct stat info {};
  if (::fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(source);
    return Failure("cannot copy " + Quoted(from) + ": not a regular file");
  }
  // The source is read in blocks of 64 KiB straight into the temporary file, so its size does not
  // matter for memory. A read error is returned as text and makes ReplaceWith abandon the copy.
  Result result = ReplaceWith(to, [&](int fd) -> std::string {
    char buffer[65536];
    for (;;) {
      ssize_t got = ::read(source, buffer, sizeof buffer);
      if (got < 0) {
        if (errno == EINTR) continue;
        return "reading " + Quoted(from) + ": " + Reason(errno);
      }
      if (got == 0) return {};
      int error = 0;
      if (!WriteFully(fd, buffer, static_cast<size_t>(got), error)) return Reason(error);
    }
  });
  ::close(source);
  return result;
}

std::vector<fs::path> Files::List(const fs::path& dir, std::string_view extension) {
  // Both ".png" and "png" become "png".
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  std::vector<fs::path> found;
  std::error_code error;
  fs::directory_iterator it(dir, error);
  if (error) return found;
  for (const fs::directory_entry& entry : it) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    std::string ext = entry.path().extension().string();
    // The extension found includes its dot, so "A.PNG" is compared as "PNG". The test for an empty
    // one must come first, since substr(1) on an empty string throws.
    if (!extension.empty() && (ext.empty() || !EqualsIgnoringAsciiCase(std::string_view(ext).substr(1), extension))) {
      continue;
    }
    found.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

bool Files::Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

Files::Result Files::CreateDirectories(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) return Failure("cannot create folder " + Quoted(path) + ": " + error.message());
  // Asks again whether the path really is a folder, so success guarantees one is there.
  if (!fs::is_directory(path, error)) return Failure("cannot create folder " + Quoted(path) + ": a file is in the way");
  return {};
}

Files::Result Files::Remove(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) return Failure("cannot remove " + Quoted(path) + ": " + error.message());
  return {};
}

Files::Result Files::Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) return Failure("cannot rename " + Quoted(from) + " to " + Quoted(to) + ": " + error.message());
  return {};
}

Files::Lock::Lock(const fs::path& path) : _path(path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    _error = "cannot open lock file " + Quoted(path) + ": " + Reason(errno);
    return;
  }
  int result;
  do {
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK, which becomes _busy, instead of
    // waiting. The lock belongs to this particular open of the file, which is why a second Lock in
    // the same process is refused too.
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    int error = errno;
    ::close(fd);
    _busy = error == EWOULDBLOCK;
    _error = _busy ? "lock file " + Quoted(path) + " is held by another instance"
                   : "cannot lock " + Quoted(path) + ": " + Reason(error);
    return;
  }
  _fd = fd;
}

Files::Lock::~Lock() { Release(); }

Files::Lock::Lock(Lock&& other) noexcept
    : _path(std::move(other._path)), _fd(other._fd), _busy(other._busy), _error(std::move(other._error)) {
  // The source gives up the descriptor, so its destructor cannot release the lock that moved here.
  other._fd = -1;
}

Files::Lock& Files::Lock::operator=(Lock&& other) noexcept {
  if (this != &other) {
    // Drops the lock held so far before _fd is overwritten; otherwise that descriptor would leak
    // and its lock stay held.
    Release();
    _path = std::move(other._path);
    _fd = other._fd;
    _busy = other._busy;
    _error = std::move(other._error);
    other._fd = -1;
  }
  return *this;
}

// May be called repeatedly: after the first call _fd is -1 and nothing happens. The lock file
// itself stays on disk.
void Files::Lock::Release() {
  if (_fd >= 0) {
    ::close(_fd);  // closing the only descriptor of the open file drops the lock
    _fd = -1;
  }
}

}  // namespace engine
