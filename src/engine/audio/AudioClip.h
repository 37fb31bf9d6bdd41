#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/Asset.h"

namespace engine {

class ReadContext;
template <class T>
class TypeDescription;

// A sound: a WAV or Ogg file of the content folder, {"id": "sounds/Click", "type": "AudioClip",
// "file": "sounds/click.wav"}. Its length comes from the file when the content is loaded, with or
// without an audio device; a missing or unreadable file is a content error at "file".
class AudioClip : public Asset {
 public:
  // A clip of a file outside the content (tools, tests). Null with a reason when unreadable.
  static std::unique_ptr<AudioClip> Load(const std::filesystem::path& path, std::string& error);

  const std::string& File() const { return _file; }
  // The file on disk.
  const std::filesystem::path& Path() const { return _path; }
  double Length() const { return _length; }
  int SampleRate() const { return _sampleRate; }
  int Channels() const { return _channels; }

  void AfterRead(const ReadContext& where);
  static void Describe(TypeDescription<AudioClip>& d);

 private:
  bool Open(const std::filesystem::path& path, std::string& error);

  std::string _file;
  std::filesystem::path _path;
  double _length = 0.0;
  int _sampleRate = 0;
  int _channels = 0;
};

}  // namespace engine
