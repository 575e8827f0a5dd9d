/*
 * Turns catalogue values into clip file names without the extension, which MusicSystem passes to
 * the loader separately.
 */
#include "foundation/audio/sound_names.h"

namespace dogpark {

const char* BGMFileName(BGMName bgm) {
  switch (bgm) {
    case BGMName::None:
      return "None";
    case BGMName::BGM:
      return "BGM";
  }
  // Reached only by a value outside the enumerators; with no default case, compilers can warn when
  // a new one is not handled.
  return "None";
}

const char* SoundFileName(SoundName sound) {
  switch (sound) {
    case SoundName::None:
      return "None";
    case SoundName::ButtonYes:
      return "ButtonYes";
    case SoundName::ButtonNo:
      return "ButtonNo";
    case SoundName::ButtonSwitch:
      return "ButtonSwitch";
    case SoundName::AdsFinish:
      return "AdsFinish";
    case SoundName::MoneyCost:
      return "MoneyCost";
    case SoundName::GainMoney:
      return "GainMoney";
    case SoundName::GainGem:
      return "GainGem";
    case SoundName::PowerUp:
      return "PowerUp";
    case SoundName::Renovate:
      return "Renovate";
  }
  return "None";
}

}  // namespace dogpark
