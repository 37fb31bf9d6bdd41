#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/AsyncOperation.h"

namespace engine {

// An asynchronous read of a whole file: it completes in the frame after it was asked for, so code
// that waits for it behaves as it would with a slow disk or a packed archive.
class FileRequest : public AsyncOperation {
 public:
  static std::shared_ptr<FileRequest> Read(std::filesystem::path path);

  bool IsDone() override;
  // The bytes once done, or none when the file could not be read.
  const std::optional<std::string>& Bytes() const { return _bytes; }
  bool Failed() const { return _done && !_bytes; }
  const std::filesystem::path& Path() const { return _path; }

 private:
  explicit FileRequest(std::filesystem::path path, long long frame) : _path(std::move(path)), _frame(frame) {}
  std::filesystem::path _path;
  long long _frame;
  bool _done = false;
  std::optional<std::string> _bytes;
};

}  // namespace engine
