/*
 * Holds the device in use in one function-local static that is never left null; replacing it
 * destroys the old device, ending references from Current.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/SilentAudioDevice.h"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& Slot() {
  static std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
  return device;
}
}  // namespace

AudioDevice::~AudioDevice() = default;

AudioDevice& AudioDevice::Current() { return *Slot(); }

void AudioDevice::Use(std::unique_ptr<AudioDevice> device) {
  Slot() = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

}  // namespace engine
