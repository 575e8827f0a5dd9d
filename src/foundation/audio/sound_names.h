#pragma once
// The music and sound-effect catalogues. A member's name is its clip's file name: music is
// "<name>.mp3" in the BGM group, an effect "<name>.wav" in the Sound group.
namespace dogpark {

enum class BGMName {
  None = 0,
  BGM = 1,
};

enum class SoundName {
  None = 0,          // never heard: a request for it does nothing
  ButtonYes = 1,     // most buttons that open or confirm
  ButtonNo = 2,      // buttons that close a popup or page
  ButtonSwitch = 3,  // the option switches
  AdsFinish = 4,     // a rewarded offer pays out
  MoneyCost = 5,     // an unlock, upgrade or campaign is paid for
  GainMoney = 6,     // money earned or collected; plays many times a second in a busy park
  GainGem = 7,       // gems received
  PowerUp = 8,       // a facility's reward level is raised
  Renovate = 9,      // the renovation overlay is shown
};

const char* BGMFileName(BGMName bgm);
const char* SoundFileName(SoundName sound);

}  // namespace dogpark
