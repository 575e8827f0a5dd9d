#pragma once
// Animators: a component that plays the states of a controller on its object and the
// objects below it. Animation only moves transforms, flips active flags and sets named
// float channels; it draws nothing.
//
//   auto& anim = model.Add<Animator>();
//   anim.SetController(dogController);
//   anim.Play("Run");           // every frame is fine: the state already playing goes on
//   anim.Play("Shake", 0, 0);   // from its start, even when it is playing
//
// Each frame, in the Animation phase, every active and enabled animator advances its states by
// the game's frame time times speed and its state's speed, fires the events it passed and sets
// the pose. A disabled animator holds its pose. A state entered during a frame shows its first
// pose in that frame; its time counts from the next frame.
//
// Poses. A curve drives one property of the object at its path. The first time a path is
// bound, the animator notes that object's rest pose; properties that a new state no longer
// drives go back to it, and Rebind restores all of it. Position and scale axes that no curve
// drives keep their current values; Euler axes that no curve drives take the rest angles.
// A cross-fade blends the leaving pose into the entering one; the active flag follows the
// heavier side, and events fire for the entering state only.
//
// Bindings (path lookups) are made once per state change, on the state's first evaluation.
//
// Posing when drawn: an animator with poseWhenDrawn advances its time and fires its events
// each frame as any other, but sets its pose only when a frame is drawn (Graphics poses them
// before it culls), so steps that draw nothing spare the pose of every dog in the park. Only
// for rigs whose pose nothing but drawing reads: it leaves active flags and float channels
// as they were until the next drawn frame too.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/disposable.h"
#include "engine/core/ref.h"
#include "engine/graphics/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;
class Transform;

// Named float channels on an object, set by animators and read by components (a sprite's
// "alpha"). An animator adds it to the objects whose channels it drives.
class AnimatedFloats : public Component {
 public:
  bool Has(std::string_view channel) const { return Find(channel) >= 0; }
  // The channel's value, or fallback when nothing set it.
  float Get(std::string_view channel, float fallback = 0) const;
  void Set(std::string_view channel, float value);
  // Forgets a channel: readers fall back to their own value.
  void Clear(std::string_view channel);

 private:
  int Find(std::string_view channel) const;
  std::vector<std::pair<std::string, float>> values_;
};

class Animator : public Component {
 public:
  // As Play's normalised time: keep a state that is already playing where it is.
  static constexpr float KeepTime = -1;

  // Multiplies every state's speed; 0 freezes the pose.
  float speed = 1;
  // Sets the pose only when a frame is drawn (see above).
  bool poseWhenDrawn = false;

  // Enters the entry state of every layer.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  // Switches at once to the state. The state already playing goes on unless a start time is
  // given; normalizedTime is a fraction of the clip (0 is its start).
  void Play(std::string_view state, int layer = 0, float normalizedTime = KeepTime);
  // As Play, blending from the current pose over blendSeconds.
  void CrossFade(std::string_view state, float blendSeconds, int layer = 0, float normalizedTime = KeepTime);

  // The state playing or being faded into; "" without a controller.
  const std::string& CurrentStateName(int layer = 0) const;
  bool IsInState(std::string_view name, int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // Time in the current state as a fraction of its clip: 1 at the end of a first run,
  // beyond 1 for later loops.
  float NormalizedTime(int layer = 0) const;

  // Calls fn each time this animator passes time seconds into the clip of that name.
  void AddEvent(std::string clipName, float time, std::function<void()> fn);
  // Told the names of clip events that carry no callback of their own.
  Disposable OnEvent(std::function<void(const std::string&)> listener);

  // Back to the rest pose of everything bound so far and to the entry states.
  void Rebind();

  // Advances by seconds and sets the pose (or leaves it due, with poseWhenDrawn); the
  // Animators service calls it each frame.
  void Advance(float seconds);
  // Sets a pose left due; true if one was.
  bool PoseIfDue();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animators;
  // An object that curves drive, with its rest pose.
  struct Target {
    std::string path;
    Ref<SceneObject> object;
    Ref<AnimatedFloats> floats;
    std::vector<std::string> floatNames;
    std::vector<float> floatRest;  // NaN: the channel was unset
    glm::vec3 restPosition{0}, restEuler{0}, restScale{1};
    bool restActive = true;
    uint32_t driven = 0;  // a bit per AnimProperty that some bound curve drives
  };
  struct Channel {
    int target = 0;
    AnimProperty property = AnimProperty::LocalPositionX;
    int floatIndex = -1;  // for Float: index into the target's channel names
    const AnimationCurve* curve = nullptr;
    int Key() const;
  };
  struct Playing {
    int state = -1;
    double time = 0;  // seconds into the state, over all loops
    int64_t enteredFrame = -1;
    bool resolved = false;
    bool fresh = true;              // events at its start time are still due
    double eventsDoneTo = 0;        // events up to this time have fired
    std::vector<Channel> channels;  // sorted by key
  };
  struct LayerRun {
    Playing current;
    Playing leaving;  // during a cross-fade
    float fade = 0;
    float fadeSeconds = 0;
    bool fading = false;
    std::vector<Channel> orphans;  // driven before a switch, no longer: back to rest
    int generation = 0;            // bumped on every switch, so events stop at a switch
  };
  struct Sample {
    int key;
    const Channel* channel;
    float value;
  };

  const AnimatorState* StateOf(int layer, const Playing& p) const;
  void Enter(int layer, int state, float normalizedTime, float blendSeconds);
  void Resolve(Playing& p, const AnimatorState& s);
  int TargetFor(const std::string& path);
  int FloatIndex(int target, const std::string& channel);
  void WarnOnce(const std::string& what);
  void AdvanceLayer(int layer, float seconds);
  void FireEvents(int layer, Playing& p, double from, double to);
  void ApplyLayer(int layer);
  void ResolveLayer(int layer);
  void AddOrphans(LayerRun& run, const Playing& p);
  void SampleInto(int layer, const Playing& p, std::vector<Sample>& out) const;
  void Write(const std::vector<Sample>& samples);
  float RestValue(const Channel& c) const;
  void ResetToRest(const std::vector<Channel>& channels);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerRun> layers_;
  std::vector<Target> targets_;
  struct Extra {
    std::string clip;
    float time;
    std::function<void()> fn;
  };
  std::vector<Extra> extraEvents_;
  std::vector<std::pair<std::function<void(const std::string&)>, std::shared_ptr<HandleState>>> listeners_;
  std::vector<std::string> warned_;
  std::vector<Sample> entering_, leaving_, blended_;  // scratch, kept to spare allocations
  bool poseDue_ = false;
  uint64_t wakeOrder_ = 0;  // its place among the animators, by when it woke
};

// Every animator of the run, advanced in the Animation phase in the order they woke. Only
// the enabled and active ones are walked: a park keeps many rigs hidden, and looking at each
// one every frame costs more than advancing the rest.
class Animators {
 public:
  void Add(Animator* animator) { animator->wakeOrder_ = ++woken_; }
  void Update();
  // Sets the poses left due by animators that pose when drawn; Graphics calls it before it
  // draws a frame.
  void PoseDue();
  // Enabled and active animators, some maybe marked for destruction since.
  size_t LiveCount() const { return live_.size(); }

 private:
  friend class Animator;
  // An animator leaves the list in OnDisable, which runs before any component is freed, so
  // the pointer is good while listed; asking a liveness token would cost a cache miss each.
  struct Live {
    uint64_t order;
    Animator* animator;
  };
  void Enlist(Animator* animator);
  void Delist(Animator* animator);
  std::vector<Live> live_;  // by wake order
  // The walk's place in live_, moved as animators join or leave before it, so that one
  // woken or enabled mid-walk after the current one runs this frame, as in a walk of all.
  ptrdiff_t cursor_ = -1;
  uint64_t woken_ = 0;
  std::vector<Ref<Animator>> due_;
};

}  // namespace engine
