/*
 * Fills in a clip's path, length, sample rate and channel count from its sound file, either
 * through Load or once the content reader has set the file field. Both routes end in Open, which
 * leaves the clip unchanged when the file cannot be read.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFileInfo.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Registration.h"
#include "engine/content/TypeDescription.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string& error) {
  auto clip = std::make_unique<AudioClip>();
  clip->_file = path.generic_string();
  if (!clip->Open(path, error)) return nullptr;
  return clip;
}

bool AudioClip::Open(const std::filesystem::path& path, std::string& error) {
  auto info = AudioFileInfo::Read(path, error);
  if (!info) return false;
  _path = path;
  _length = info->length;
  _sampleRate = info->sampleRate;
  _channels = info->channels;
  return true;
}

void AudioClip::AfterRead(const ReadContext& where) {
  // A relative name is resolved against the database's directory. An absolute name, or one read
  // without a database, is used as it is.
  const std::filesystem::path relative(_file);
  const std::filesystem::path path =
      where.Database() && relative.is_relative() ? where.Database()->Directory() / relative : relative;
  std::string error;
  if (!Open(path, error)) where.At("file").Error(error);
}

void AudioClip::Describe(TypeDescription<AudioClip>& d) { d.Field("file", &AudioClip::_file); }

}  // namespace engine

ENGINE_REGISTER_ASSET(engine::AudioClip, "AudioClip")
