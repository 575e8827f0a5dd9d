#pragma once
// What an animator plays: clips of curves and events, and controllers of named states.
// Both are shared data, built once by content and used by every animator of a model; do not
// change them once an animator uses them.
//
//   auto trot = std::make_shared<AnimationClip>("Run", 0.5f, true);
//   trot->Curve("Body/LegFL", AnimProperty::LocalEulerX, AnimationCurve::Smooth({...}, true))
//       .Curve("Body", AnimProperty::LocalPositionY, bounce);
//   auto dog = std::make_shared<AnimatorController>();
//   dog->AddState("Idle", idle);
//   dog->AddState("Run", trot);
//   dog->AddState("Shake", shake).Then("Idle", 1, 0.15f);
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/curve.h"

namespace engine {

class Animator;

// What a curve drives on the object at its path.
enum class AnimProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,  // degrees
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  Active,  // the active flag: on above 0.5
  Float,   // a named channel of the object's AnimatedFloats (a sprite's alpha)
};

struct ClipCurve {
  std::string path;  // "" for the animator's own object, else "Body/LegFL" below it
  AnimProperty property = AnimProperty::LocalPositionX;
  std::string channel;  // for Float
  AnimationCurve curve;
};

struct ClipEvent {
  float time = 0;  // seconds into the clip
  std::string name;
  // Called with the animator that plays the clip; without it, the name goes to the
  // animator's event listeners.
  std::function<void(Animator&)> fn;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float lengthSeconds, bool loop);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loops() const { return loop_; }

  AnimationClip& Curve(std::string path, AnimProperty property, AnimationCurve curve);
  AnimationClip& Float(std::string path, std::string channel, AnimationCurve curve);
  AnimationClip& Event(float time, std::string name, std::function<void(Animator&)> fn = {});

  const std::vector<ClipCurve>& Curves() const { return curves_; }
  // In time order.
  const std::vector<ClipEvent>& Events() const { return events_; }

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<ClipCurve> curves_;
  std::vector<ClipEvent> events_;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: the state holds the pose
  float speed = 1;
  // Optional exit: once the normalised time reaches exitTime the animator goes on to
  // exitTo, cross-fading over blendSeconds.
  std::string exitTo;
  float exitTime = 1;
  float blendSeconds = 0;

  AnimatorState& Then(std::string next, float atNormalizedTime = 1, float blend = 0) {
    exitTo = std::move(next);
    exitTime = atNormalizedTime;
    blendSeconds = blend;
    return *this;
  }
};

class AnimatorController {
 public:
  struct Layer {
    std::deque<AnimatorState> states;  // a deque keeps references to states valid
    int entry = 0;
  };

  // A state on a layer; the first state of a layer is its entry state.
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1,
                          int layer = 0);
  void SetEntry(std::string_view name, int layer = 0);

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  const Layer& GetLayer(int layer) const { return layers_[layer]; }
  // -1 when the layer has no such state.
  int FindState(std::string_view name, int layer = 0) const;
  // Every clip of every state, each once.
  std::vector<std::shared_ptr<const AnimationClip>> Clips() const;

 private:
  std::vector<Layer> layers_;
};

}  // namespace engine
