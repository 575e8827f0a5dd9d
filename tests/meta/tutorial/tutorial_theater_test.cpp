// The dialogue overlay on its own: the typewriter, taps, the arrow, the report of an act,
// the curtain and the masks, with the real template and a small script whose steps wait
// for what the overlay reports.
#include "meta/tutorial/theater/tutorial_theater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/tutorial/theater_template.h"
#include "engine/core/input.h"
#include "engine/device/devices.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/music_system.h"
#include "meta/meta_fixture.h"
#include "meta/tutorial/tutorial_system.h"

using namespace dogpark;

namespace {

// "S1" waits for the act, "S2" for the same act once more (so a second report shows), then
// "S3" for nothing.
std::string Script(const std::string& act) {
  return R"({
  "S1": {"ID": "00000001", "Event": "Theater", "TouchCondition": ")" +
         act + R"(", "NextStep": "S2", "TouchParameter2": ""},
  "S2": {"ID": "00000001", "TouchCondition": ")" +
         act + R"(", "NextStep": "S3", "TouchParameter2": ""},
  "S3": {"ID": "00000001", "TouchCondition": "Never", "TouchParameter2": ""}
})";
}

const char* kTheater = R"({
  "Two": {"EnanleCurtain": true, "CurtainAlpha": 0.6, "DialogID": "Two", "DelayTime": 0.5},
  "One": {"EnanleCurtain": false, "CurtainAlpha": 0, "DialogID": "One", "DelayTime": 0},
  "Silent": {"EnanleCurtain": false, "CurtainAlpha": 0, "DialogID": "", "DelayTime": 0}
})";
const char* kDialog = R"({
  "1": {"DialogID": "Two", "LocalizationID": "L_Ten", "Asset": "Actor_Keeper_Happy"},
  "2": {"DialogID": "Two", "LocalizationID": "L_Zh", "Asset": "Actor_Nobody"},
  "3": {"DialogID": "One", "LocalizationID": "L_Ja", "Asset": "Actor_Keeper_Happy"}
})";
// Ten characters each: in English, in traditional Chinese (three bytes a character), and in
// Japanese with a combining voicing mark that belongs to the kana before it.
const char* kTexts = R"({
  "L_Ten": {"EN": "Hello dogs", "ZH_TW": "Hello dogs", "ZH_CH": "Hello dogs", "JP": "Hello dogs"},
  "L_Zh": {"EN": "歡迎來到你的狗狗公園！", "ZH_TW": "歡迎來到你的狗狗公園！", "ZH_CH": "歡迎來到你的狗狗公園！", "JP": "歡迎來到你的狗狗公園！"},
  "L_Ja": {"EN": "ようこそ、か\u3099んばって", "ZH_TW": "ようこそ、か\u3099んばって", "ZH_CH": "ようこそ、か\u3099んばって", "JP": "ようこそ、か\u3099んばって"}
})";

class Clip : public engine::AudioClip {
 public:
  const std::string& Name() const override { return name_; }
  float LengthSeconds() const override { return 0.1f; }

 private:
  std::string name_ = "ButtonNo";
};

class Speaker : public engine::IAudioDevice {
 public:
  int played = 0;
  bool IsSilent() const override { return false; }
  std::shared_ptr<engine::AudioClip> Decode(const std::string&, const std::string&) override {
    return std::make_shared<Clip>();
  }
  int CreateSource(bool) override { return sources++; }
  void Play(int, const std::shared_ptr<engine::AudioClip>&, bool) override {}
  void PlayOneShot(int, const std::shared_ptr<engine::AudioClip>&) override { ++played; }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  void SetMute(int, bool) override {}
  bool IsPlaying(int) const override { return false; }
  void PauseAll(bool) override {}
  int sources = 0;
};

struct Stage : test_support::MetaRun {
  static constexpr float Step = 0.01f;
  Speaker speaker;
  TutorialSystem& tutorial = TutorialSystem::Instance();
  TutorialTheater* theater = nullptr;

  explicit Stage(const std::string& act = "Two") {
    engine::InstallEngine(rt);
    rt.Service<engine::Devices>().Set(&device, &settings, &speaker);
    auto& store = rt.Service<engine::AssetStore>();
    auto clip = std::make_shared<engine::AudioClipAsset>();
    clip->clip = std::make_shared<Clip>();
    store.RegisterAsset("Music/Sound/ButtonNo.wav", clip);
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    atlas->sprites["Actor_Keeper_Happy"] = std::make_shared<engine::Sprite>();
    store.RegisterAsset("SpriteAtlas/ActorSpriteAtlas.spriteatlas", atlas);
    Tables({{"TutorialTable", Script(act)},
            {"TheaterTable", kTheater},
            {"DialogTable", kDialog},
            {"LocalizationTable", kTexts}});
    Wait(ResourceStation::asyncPreLoadAllAsset<engine::AudioClipAsset>(eBundle::Sound));
    Wait(ResourceStation::asyncPreLoadAllAsset<engine::SpriteAtlas>(eBundle::ActorSpriteAtlas));
    content::RegisterTutorialTemplates(store);
    rt.RegisterScene("Game", [](engine::Scene&) {});
    rt.LoadScene("Game");
    MusicSystem::Instance();
    tutorial.Initialize(eFeatureTip::None);
    tutorial.ActiveTipTask();
    auto made = ResourceStation::Load<TutorialTheater>(eBundle::Tutorial, "Theater", ".prefab", nullptr);
    Wait(made);
    theater = made.Result();
    Seconds(0.05);
  }
  // The speaker goes before the run does, so the sounds that the run tears down at its end
  // find no device.
  ~Stage() { rt.Service<engine::Devices>().SetAudio(nullptr); }
  // One frame; the simulated clock moves with it.
  void Frame() {
    rt.WallClock().Advance(engine::TimeSpan::FromSeconds(Step));
    rt.Step(Step);
  }
  template <typename Task>
  void Wait(const Task& task) {
    for (int i = 0; i < 10 && !task.IsDone(); ++i) Frame();
    ASSERT_TRUE(task.IsDone());
  }
  void Seconds(double s) {
    for (int i = 0, n = int(s / Step + 0.5); i < n; ++i) Frame();
  }
  // Steps until the arrow shows (or the limit passes); the seconds it took.
  double UntilArrow(double limit = 3) {
    double t = 0;
    while (!Arrow() && t < limit) {
      Frame();
      t += Step;
    }
    return t;
  }
  void Tap() {
    auto& input = rt.Service<engine::Input>();
    input.Push({0, engine::PointerAction::Down, {100, 100}});
    Frame();
    input.Push({0, engine::PointerAction::Up, {100, 100}});
    Frame();
  }
  bool Arrow() const { return theater->ObjectArrow->ActiveSelf(); }
  const std::string& Text() const { return theater->dialog->text; }
  // What can be read: the text before the part that is laid out clear.
  std::string Visible() const {
    const std::string& t = Text();
    return t.substr(0, t.find("<color=#00000000>"));
  }
  std::string Current() const { return tutorial.IsTeaching() ? tutorial.CurrStep().Step : "-"; }
};

bool ValidUtf8(const std::string& s) {
  std::vector<size_t> ends = TutorialTheater::CharacterEnds(s);
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

}  // namespace

TEST(TutorialTheater, CharactersAreWholeCodePointsWithTheMarksThatJoinThem) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<size_t> ends;
  };
  const Case cases[] = {
      {"ascii", "ab", {1, 2}},
      {"chinese", "歡迎", {3, 6}},
      {"japanese voicing mark", "か\u3099き", {6, 9}},
      {"accent", "e\u0301!", {3, 4}},
      {"skin tone", "\U0001F44D\U0001F3FD.", {8, 9}},
      {"joined emoji", "\U0001F469\u200D\U0001F467", {11}},
      {"stray continuation byte",
       "a\x80"
       "b",
       {1, 2, 3}},
      {"cut-off sequence", "\xE6\xAD", {1, 2}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TutorialTheater::CharacterEnds(c.text), c.ends) << c.name;
}

// Ten characters type out in 0.1 s + 10 x 0.02 s, and the arrow follows 0.1 s later, in
// every script: counting bytes or UTF-16 units would take three times as long in Chinese
// and show half characters on the way.
TEST(TutorialTheater, TypesWholeCharactersAndShowsTheArrowAfterTheSameTimeInEveryScript) {
  struct Case {
    const char* act;
    const char* line;
    size_t characters;
  };
  // "One" plays the Japanese line at once; "Two" the English one after its 0.5 s delay.
  for (const Case c : {Case{"One", "ようこそ、か\u3099んばって", 10}, Case{"Two", "Hello dogs", 10}}) {
    Stage s(c.act);
    s.theater->Act(c.act, false);
    if (std::string(c.act) == "Two") s.Seconds(0.5);
    std::vector<std::string> seen;
    double t = 0;
    while (!s.Arrow() && t < 2) {
      s.Frame();
      t += Stage::Step;
      const std::string visible = s.Visible();
      EXPECT_TRUE(ValidUtf8(visible)) << c.act << " at " << t;
      EXPECT_EQ(std::string(c.line).rfind(visible, 0), 0u) << visible;
      if (seen.empty() || seen.back() != visible) seen.push_back(visible);
    }
    EXPECT_NEAR(t, 0.1 + c.characters * 0.02 + 0.1, 0.035) << c.act;
    // Empty first, then one more character each step.
    EXPECT_EQ(seen.size(), c.characters + 1) << c.act;
    EXPECT_EQ(s.Text(), std::string(c.line) + "<color=#00000000></color>");
  }
}

TEST(TutorialTheater, ATapWhileTypingShowsTheLineSilentlyAndTheNextTapGoesOnWithASound) {
  Stage s;
  s.theater->Act("Two", false);
  s.Seconds(0.5 + 0.15);
  ASSERT_NE(s.Visible(), "Hello dogs");
  s.Tap();
  EXPECT_EQ(s.Text(), "Hello dogs");
  EXPECT_EQ(s.speaker.played, 0);
  EXPECT_NEAR(s.UntilArrow(), 0.1, 0.03);
  EXPECT_NE(s.theater->actor->sprite, nullptr);
  s.Tap();
  EXPECT_EQ(s.speaker.played, 1);
  EXPECT_FALSE(s.Arrow());
  EXPECT_EQ(s.Visible(), "") << "the second line starts typing";
  // Its portrait is missing from the atlas: the frame is left clear, not a plain box.
  EXPECT_EQ(s.theater->actor->sprite, nullptr);
  EXPECT_EQ(s.theater->actor->color.a, 0);
}

TEST(TutorialTheater, WithoutAutoDoneTheTapAfterTheLastArrowReportsTheActOnceAndLeavesTheLine) {
  Stage s;
  s.theater->Act("Two", false);
  s.Seconds(0.5);
  s.UntilArrow();
  s.Tap();
  s.UntilArrow();
  EXPECT_EQ(s.Current(), "S1") << "nothing is reported before the last tap";
  s.Tap();
  s.Seconds(0.1);
  EXPECT_EQ(s.Current(), "S2");
  EXPECT_EQ(s.speaker.played, 2);
  EXPECT_EQ(s.Text(), "歡迎來到你的狗狗公園！<color=#00000000></color>");
  EXPECT_EQ(s.theater->StateName, "Show");
  for (int i = 0; i < 3; ++i) s.Tap();
  EXPECT_EQ(s.Current(), "S2") << "the act is not reported again";
}

TEST(TutorialTheater, WithAutoDoneTheActIsReportedAfterTheLastLineWithoutATapOrAnArrow) {
  Stage s("One");
  s.theater->Act("One", true);
  bool arrowSeen = false;
  double t = 0;
  while (s.Current() == "S1" && t < 2) {
    s.Frame();
    t += Stage::Step;
    arrowSeen = arrowSeen || s.Arrow();
  }
  EXPECT_EQ(s.Current(), "S2");
  EXPECT_NEAR(t, 0.1 + 10 * 0.02 + 0.1, 0.035);
  EXPECT_FALSE(arrowSeen);
  s.Seconds(1);
  EXPECT_EQ(s.Current(), "S2");
}

// As written, an act started while an older dialogue still waits left both running over the
// new lines: every tap advanced twice and the new act was reported twice.
TEST(TutorialTheater, AnActStartedOverARunningDialogueIsReportedOnce) {
  Stage s("One");
  s.theater->Act("Two", false);
  s.Seconds(0.5);
  s.UntilArrow();
  s.theater->Act("One", false);
  s.Seconds(0.05);
  s.UntilArrow();
  EXPECT_EQ(s.Visible(), "ようこそ、か\u3099んばって");
  s.Tap();
  s.Seconds(0.3);
  EXPECT_EQ(s.Current(), "S2");
  for (int i = 0; i < 4; ++i) {
    s.Tap();
    s.Seconds(0.3);
  }
  EXPECT_EQ(s.Current(), "S2");
}

TEST(TutorialTheater, AnActWithoutLinesOrWithoutARowIsReportedAtOnceAndHidesTheBox) {
  for (const char* act : {"Silent", "NoSuchAct"}) {
    Stage s(act);
    s.theater->Act(act, false);
    s.Frame();
    EXPECT_EQ(s.Current(), "S2") << act;
    EXPECT_EQ(s.theater->StateName, "Hide") << act;
    EXPECT_EQ(s.Text(), "") << act;
  }
}

TEST(TutorialTheater, CurtainFadesInAfterEnablingAndOutBeforeDisabling) {
  Stage s;
  engine::UiImage& curtain = *s.theater->curtain;
  s.theater->SetCurtain(true, 0.6f);
  EXPECT_TRUE(curtain.Enabled());
  s.Seconds(0.12);
  EXPECT_NEAR(curtain.color.a, 0.6f, 1e-4);
  s.theater->SetCurtain(false, 0.6f);
  s.Seconds(0.05);
  EXPECT_TRUE(curtain.Enabled()) << "still fading";
  s.Seconds(0.07);
  EXPECT_NEAR(curtain.color.a, 0, 1e-4);
  EXPECT_FALSE(curtain.Enabled());
}

TEST(TutorialTheater, DarkenAndBrightenFadeHalfASecondThenReportAndOtherWordsDoNothing) {
  struct Case {
    const char* action;
    float alpha;
  };
  for (const Case c : {Case{"Darken", 1}, Case{"Brighten", 0}}) {
    Stage s(c.action);
    s.theater->SetCurtain(true, 0.5f);
    s.Seconds(0.2);
    s.theater->Do("Darkness");
    s.Seconds(1);
    EXPECT_EQ(s.Current(), "S1");
    s.theater->Do(c.action);
    s.Seconds(0.45);
    EXPECT_EQ(s.Current(), "S1") << c.action;
    s.Seconds(0.1);
    EXPECT_EQ(s.Current(), "S2") << c.action;
    EXPECT_NEAR(s.theater->curtain->color.a, c.alpha, 1e-4);
    EXPECT_TRUE(s.theater->curtain->Enabled());
  }
}

TEST(TutorialTheater, ADarkenCutOffByTheNextActsCurtainIsStillReported) {
  Stage s("Darken");
  s.theater->Do("Darken");
  s.Seconds(0.2);
  s.theater->Act("One", false);
  s.Seconds(0.05);
  EXPECT_EQ(s.Current(), "S2");
  s.Seconds(0.2);
  EXPECT_FALSE(s.theater->curtain->Enabled()) << "the act's own curtain has the last word";
}

TEST(TutorialTheater, MasksSwitchByIndexAndAnIndexPastThemDoesNothing) {
  Stage s;
  engine::SceneObject& a = engine::SceneObject::Create("MaskA");
  engine::SceneObject& b = engine::SceneObject::Create("MaskB");
  s.theater->ObjectMasks = {&a, &b};
  s.theater->SetMask(false, 1);
  s.theater->SetMask(false, 2);
  s.theater->SetMask(false, -1);
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
  s.theater->SetMask(true, 1);
  EXPECT_TRUE(b.ActiveSelf());
}
