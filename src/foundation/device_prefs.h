#pragma once
// The device choices that the audio and the screen aspect read, reached through these
// functions only. Until the device settings get their own class they are held in memory
// for the run; that class then takes over these bodies and stores them as "IsMuteBGM" and
// "IsMuteSound".
namespace dogpark::device_prefs {

bool IsMuteBGM();
void SetIsMuteBGM(bool mute);
bool IsMuteSound();
void SetIsMuteSound(bool mute);
// Set by the boot when the game scene starts loading; not stored.
bool IsLoading();
void SetIsLoading(bool loading);

}  // namespace dogpark::device_prefs
