/*
 * Reads nothing until polled: the first IsDone call in a later frame than Read's reads the whole
 * file on the spot and keeps the outcome.
 */
#include "engine/FileRequest.h"

#include "engine/Files.h"
#include "engine/Time.h"

namespace engine {

std::shared_ptr<FileRequest> FileRequest::Read(std::filesystem::path path) {
  return std::shared_ptr<FileRequest>(new FileRequest(std::move(path), Time::FrameCount()));
}

bool FileRequest::IsDone() {
  if (_done) return true;
  if (Time::FrameCount() <= _frame) return false;
  _bytes = Files::ReadAll(_path);
  _done = true;
  return true;
}

}  // namespace engine
