/*
 * Plays clips for a scene object through a device channel that is created lazily. The device is
 * looked up again on each call, so with no runtime or no device the setters just store their
 * values and playback calls do nothing. Stop and IsPlaying never create a channel.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/runtime.h"
#include "engine/device/devices.h"

namespace engine {
namespace {
IAudioDevice* DeviceNow() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? rt->Service<Devices>().AudioOrNull() : nullptr;
}
}  // namespace

int AudioSource::Channel() {
  IAudioDevice* d = DeviceNow();
  if (!d) return -1;
  if (channel_ < 0) {
    // isMusic is read only here, so changing it later leaves an existing channel as it was. The
    // stored volume and mute follow at once, since the setters skip the device while channel_ is
    // -1.
    channel_ = d->CreateSource(isMusic);
    d->SetVolume(channel_, volume_);
    d->SetMute(channel_, mute_);
  }
  return channel_;
}

void AudioSource::SetVolume(float v) {
  volume_ = v;
  if (IAudioDevice* d = DeviceNow(); d && channel_ >= 0) d->SetVolume(channel_, v);
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  if (IAudioDevice* d = DeviceNow(); d && channel_ >= 0) d->SetMute(channel_, m);
}

void AudioSource::Play() {
  int ch = Channel();
  if (ch >= 0 && clip) DeviceNow()->Play(ch, clip, loop);
}

void AudioSource::Stop() {
  if (IAudioDevice* d = DeviceNow(); d && channel_ >= 0) d->Stop(channel_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot) {
  int ch = Channel();
  if (ch >= 0 && oneShot) DeviceNow()->PlayOneShot(ch, oneShot);
}

bool AudioSource::IsPlaying() const {
  IAudioDevice* d = DeviceNow();
  return d && channel_ >= 0 && d->IsPlaying(channel_);
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
