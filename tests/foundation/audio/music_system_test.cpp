/*
 * Runs the music system against a fake audio device that writes down requests instead of making
 * sound. AudioFixture installs that device and in-memory settings, then loads one music clip and
 * three effect clips, before a test touches MusicSystem. A request travels from the music system
 * through an engine source to Speaker, which logs the clip's name, with " loop" added for looping
 * play. Mutes are kept in PlayerPrefsSystem, so the tests check both the sources and the stored
 * preference.
 */
#include "foundation/audio/music_system.h"

#include <gtest/gtest.h>

#include "data/game_state_fixture.h"
#include "engine/device/devices.h"

#include <map>
#include <string>
#include <vector>

#include "data/settings/player_prefs_system.h"
#include "foundation/assets/asset_fixture.h"
#include "foundation/assets/resource_station.h"

using namespace dogpark;
using dogpark::test_support::AssetFixture;

namespace {

class Clip : public engine::AudioClip {
 public:
  explicit Clip(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const override { return name_; }
  float LengthSeconds() const override { return 1; }

 private:
  std::string name_;
};

// Remembers what each source was asked to do; "heard" leaves out what a muted source plays.
class Speaker : public engine::IAudioDevice {
 public:
  struct Channel {
    bool music = false, playing = false, mute = false;
    float volume = 1;
  };
  std::vector<Channel> channels;
  std::vector<std::string> played, heard;

  bool IsSilent() const override { return false; }
  std::shared_ptr<engine::AudioClip> Decode(const std::string& name, const std::string&) override {
    return std::make_shared<Clip>(name);
  }
  int CreateSource(bool music) override {
    // The braces set the music flag alone; the other members keep their defaults, so a new channel
    // is idle, unmuted and at volume 1.
    channels.push_back({music});
    // The returned handle is an index into channels, so entries must not be removed or reordered
    // while a source still uses its number.
    return static_cast<int>(channels.size()) - 1;
  }
  void Play(int source, const std::shared_ptr<engine::AudioClip>& clip, bool loop) override {
    // Nothing but Stop clears this flag, so a started clip counts as playing however many frames
    // pass. Tests that need a finished track must stop it themselves.
    channels[source].playing = true;
    Record(source, clip->Name() + (loop ? " loop" : ""));
  }
  void PlayOneShot(int source, const std::shared_ptr<engine::AudioClip>& clip) override {
    // A one-shot leaves the playing flag alone, so IsPlaying stays as it was before the call.
    Record(source, clip->Name());
  }
  void Stop(int source) override { channels[source].playing = false; }
  void SetVolume(int source, float volume) override { channels[source].volume = volume; }
  void SetMute(int source, bool mute) override { channels[source].mute = mute; }
  bool IsPlaying(int source) const override { return channels[source].playing; }
  void PauseAll(bool) override {}

 private:
  void Record(int source, const std::string& what) {
    played.push_back(what);
    // Mute is judged at the moment of the request. Unmuting later adds nothing here; a fresh Play
    // has to arrive for the clip to be heard.
    if (!channels[source].mute) heard.push_back(what);
  }
};

struct AudioFixture : AssetFixture {
  Speaker speaker;
  test_support::MemorySettings settings;
  AudioFixture() {
    // The device and settings are passed as plain pointers to members of this fixture, which keeps
    // ownership of them.
    rt.Service<engine::Devices>().Set(nullptr, &settings, &speaker);
    Clip("Music/BGM/BGM.mp3");
    for (const char* name : {"ButtonYes", "ButtonNo", "GainMoney"})
      Clip(std::string("Music/Sound/") + name + ".wav");
    // Both groups are loaded up front because the tests check the speaker right after PlayBGM or
    // PlaySound, without stepping a frame in between.
    for (eBundle group : {eBundle::BGM, eBundle::Sound}) {
      auto preload = ResourceStation::asyncPreLoadAllAsset<engine::AudioClipAsset>(group);
      Finish(preload);
    }
  }
  // The speaker goes before the runtime, whose sources stop as they go.
  ~AudioFixture() { rt.Service<engine::Devices>().SetAudio(nullptr); }
  void Clip(const std::string& address) {
    auto asset = Asset<engine::AudioClipAsset>(address);
    // Inside this struct plain Clip means the helper method, so the class needs the leading
    // colons. The stem drops folders and extension: "Music/Sound/GainMoney.wav" becomes
    // "GainMoney", the text the assertions compare.
    asset->clip = std::make_shared<::Clip>(std::filesystem::path(address).stem().string());
  }
};

}  // namespace

TEST(MusicSystem, MakesItsSourcesAndAppliesTheSavedMutes) {
  AudioFixture f;
  f.rt.RegisterScene("Game", [](engine::Scene&) {});
  // Stored before the first Instance() call, so the new sources have to pick the mute up from the
  // preferences. The one sound preference covers both Sound and SoundLoop, while BGM has its own.
  PlayerPrefsSystem::IsMuteSound(true);
  MusicSystem& music = MusicSystem::Instance();
  EXPECT_EQ(music.Owner().Name(), "MusicSystem");
  EXPECT_EQ(music.Owner().GetAll<engine::AudioSource>().size(), 3u);
  EXPECT_FALSE(music.BGM->Mute());
  EXPECT_TRUE(music.Sound->Mute());
  EXPECT_TRUE(music.SoundLoop->Mute());
  f.rt.LoadScene("Game");
  // The same address after a scene change shows that the object outlives the load and is not made
  // anew.
  EXPECT_EQ(&MusicSystem::Instance(), &music);

  // Effects asked for while muted still load and play, silently.
  music.PlaySound(SoundName::ButtonYes);
  music.PlaySound(SoundName::None);
  EXPECT_EQ(f.speaker.played, (std::vector<std::string>{"ButtonYes"}));
  EXPECT_TRUE(f.speaker.heard.empty());
  EXPECT_EQ(f.Misses("Sound_None"), 0);  // None loads nothing
}

TEST(MusicSystem, TheSameTrackIsNeverReloadedOnlyRestarted) {
  AudioFixture f;
  MusicSystem& music = MusicSystem::Instance();
  music.PlayBGM(BGMName::BGM, true);
  // The track is already playing, so this second request must leave no new entry in the log.
  music.PlayBGM(BGMName::BGM, true);
  EXPECT_EQ(f.speaker.played, (std::vector<std::string>{"BGM loop"}));
  music.BGM->Stop();
  // Once stopped, the same request has to start the track again, which gives the second "BGM
  // loop".
  music.PlayBGM(BGMName::BGM, true);
  EXPECT_EQ(f.speaker.played, (std::vector<std::string>{"BGM loop", "BGM loop"}));
  // Handles are given out in order of creation, so index 0 shows that the music source is made
  // first.
  EXPECT_TRUE(f.speaker.channels[0].music);
}

TEST(MusicSystem, MutedMusicWaitsForUnmuting) {
  AudioFixture f;
  MusicSystem& music = MusicSystem::Instance();
  music.SetBGMMute(true);
  EXPECT_TRUE(PlayerPrefsSystem::IsMuteBGM());
  music.PlayBGM(BGMName::BGM, true);
  EXPECT_TRUE(f.speaker.played.empty());
  // While muted, the clip is loaded and assigned to the source, but the device gets no Play call.
  EXPECT_NE(music.BGM->clip, nullptr);
  music.SetBGMMute(false);
  EXPECT_FALSE(PlayerPrefsSystem::IsMuteBGM());
  // Unmuting takes just a flag, yet the entry says "loop": the looping choice made while muted has
  // to be kept until the track starts.
  EXPECT_EQ(f.speaker.heard, (std::vector<std::string>{"BGM loop"}));
}

TEST(MusicSystem, SoundMuteIsStoredAndAnnounced) {
  AudioFixture f;
  MusicSystem& music = MusicSystem::Instance();
  std::vector<bool> told;
  music.MuteEvent.AddListener([&](bool muted) { told.push_back(muted); });
  music.SetSoundMute(true);
  music.SetSoundMute(false);
  // Listeners get the new mute state, once per call and in call order.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(PlayerPrefsSystem::IsMuteSound());
  EXPECT_FALSE(music.SoundLoop->Mute());
}

TEST(MusicSystem, VolumeChangesAreNotCounted) {
  AudioFixture f;
  // As a template builds it: sources with their volumes, then the object wakes.
  engine::SceneObject& object = engine::SceneObject::Create("Audio");
  // Switched off before the component is added, so the music system does not wake until its three
  // sources are assigned. The count of three after waking shows that it uses those and adds none
  // of its own.
  object.SetActive(false);
  MusicSystem& music = object.Add<MusicSystem>();
  for (auto [source, volume] :
       {std::pair{&music.BGM, 0.8f}, {&music.Sound, 0.6f}, {&music.SoundLoop, 0.6f}}) {
    *source = &object.Add<engine::AudioSource>();
    (*source)->SetVolume(volume);
  }
  object.SetActive(true);
  EXPECT_EQ(object.GetAll<engine::AudioSource>().size(), 3u);
  // The steps run in order on one object, so each row builds on the state left by the row before.
  // Lowering twice and raising once takes the effects 0.6, 0.3, 0.3, 0.6: one restore undoes any
  // number of reductions, and it returns to the template's volumes rather than to 1.
  struct Step {
    std::function<void()> act;
    float bgm, sound, loop;
  } steps[] = {
      {[&] { music.SetVolumeDown(true); }, 0.8f, 0.3f, 0.3f},
      {[&] { music.SetVolumeDown(true); }, 0.8f, 0.3f, 0.3f},  // half, not a quarter
      {[&] { music.SetVolumeDown(false); }, 0.8f, 0.6f, 0.6f},
      {[&] { music.SetVolumeZero(true); }, 0.0f, 0.0f, 0.0f},
      {[&] { music.SetVolumeZero(false); }, 0.8f, 0.6f, 0.6f},
      {[&] { music.SetSoundLoopVolumeZero(true); }, 0.8f, 0.6f, 0.0f},
      {[&] { music.SetSoundLoopVolumeZero(false); }, 0.8f, 0.6f, 0.6f},
  };
  int i = 0;
  for (auto& s : steps) {
    s.act();
    EXPECT_FLOAT_EQ(music.BGM->Volume(), s.bgm) << i;
    EXPECT_FLOAT_EQ(music.Sound->Volume(), s.sound) << i;
    EXPECT_FLOAT_EQ(music.SoundLoop->Volume(), s.loop) << i;
    ++i;
  }
}

TEST(MusicSystem, LoopsOnceAndStops) {
  AudioFixture f;
  MusicSystem& music = MusicSystem::Instance();
  music.PlaySoundLoop(SoundName::GainMoney);
  // Asking for the loop that is already running is ignored, so the log holds one entry.
  music.PlaySoundLoop(SoundName::GainMoney);
  EXPECT_EQ(f.speaker.played, (std::vector<std::string>{"GainMoney loop"}));
  EXPECT_EQ(music.SoundLoopNow, SoundName::GainMoney);
  music.StopSoundLoop();
  // Stopping must also reset the remembered name.
  EXPECT_EQ(music.SoundLoopNow, SoundName::None);
  EXPECT_FALSE(music.SoundLoop->IsPlaying());

  engine::AudioSource& other = engine::SceneObject::Create("Other").Add<engine::AudioSource>();
  // A source on an unrelated object can be passed in to play the effect in place of the system's
  // own.
  music.PlaySound(SoundName::ButtonNo, &other);
  EXPECT_EQ(f.speaker.played.back(), "ButtonNo");
}

TEST(MusicSystem, AFailedLoadIsLoggedAndKeepsTheRequest) {
  AudioFixture f;
  MusicSystem& music = MusicSystem::Instance();
  music.PlaySound(SoundName::PowerUp);  // no such clip
  // The miss is counted during the call itself, while the exception is looked for after one frame
  // has been stepped.
  EXPECT_EQ(f.Misses("Sound_PowerUp"), 1);
  f.rt.Step(0.016f);
  EXPECT_EQ(f.logs.exceptions.size(), 1u);
  EXPECT_TRUE(f.speaker.played.empty());
}
