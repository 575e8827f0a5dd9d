/*
 * Builds clips and controllers and finds states by name. Curves are appended in call order while
 * events are kept sorted by time, and a controller grows its layers as states are added. SetEntry
 * goes through FindState, so a state must be added before it can become the entry.
 */
#include "engine/graphics/animation_clip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, lengthSeconds)), loop_(loop) {}

AnimationClip& AnimationClip::Curve(std::string path, AnimProperty property, AnimationCurve curve) {
  curves_.push_back({std::move(path), property, {}, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Float(std::string path, std::string channel, AnimationCurve curve) {
  curves_.push_back({std::move(path), AnimProperty::Float, std::move(channel), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name, std::function<void(Animator&)> fn) {
  ClipEvent e{time, std::move(name), std::move(fn)};
  // upper_bound lands after events of equal time, so those keep the order they were added: among
  // 0.1, 0.3 and 0.5, another 0.3 goes third.
  auto pos = std::upper_bound(events_.begin(), events_.end(), time,
                              [](float t, const ClipEvent& x) { return t < x.time; });
  events_.insert(pos, std::move(e));
  return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                            float speed, int layer) {
  if (layer < 0) layer = 0;
  // Layers below the one asked for are made too: a first state on layer 2 leaves layers 0 and 1
  // without states.
  if (static_cast<int>(layers_.size()) <= layer) layers_.resize(layer + 1);
  AnimatorState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.speed = speed;
  layers_[layer].states.push_back(std::move(s));
  return layers_[layer].states.back();
}

void AnimatorController::SetEntry(std::string_view name, int layer) {
  int i = FindState(name, layer);
  // An unknown name or layer leaves the entry as it was.
  if (i >= 0) layers_[layer].entry = i;
}

int AnimatorController::FindState(std::string_view name, int layer) const {
  if (layer < 0 || layer >= LayerCount()) return -1;
  const auto& states = layers_[layer].states;
  // Of states that share a name, the one added first is found.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::Clips() const {
  std::vector<std::shared_ptr<const AnimationClip>> out;
  for (const Layer& l : layers_)
    for (const AnimatorState& s : l.states)
      if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
  return out;
}

}  // namespace engine
