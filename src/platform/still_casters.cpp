#include "platform/still_casters.h"

#include <algorithm>
#include <cstring>

namespace platform {

bool StillCasters::Caster::operator==(const Caster& o) const {
  // Bitwise: a matrix that differs in its last bit is a different placement.
  return mesh == o.mesh && version == o.version && look == o.look &&
         std::memcmp(&model, &o.model, sizeof model) == 0;
}

size_t StillCasters::Hash::operator()(const Caster& c) const {
  uint64_t h = 1469598103934665603ull ^ c.mesh;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(c.version);
  mix(c.look);
  uint32_t words[16];
  std::memcpy(words, &c.model, sizeof words);
  for (uint32_t w : words) mix(w);
  return size_t(h);
}

void StillCasters::Begin(double seconds, const glm::mat4& shadowMatrix, int mapSize) {
  ++frame_;
  seconds_ = seconds;
  lastMatrix_ = matrix_;
  lastSize_ = size_;
  matrix_ = shadowMatrix;
  size_ = mapSize;
  lastStill_.swap(still_);
  still_.clear();
}

bool StillCasters::Add(const Caster& c) {
  if (restless_.count(c.mesh)) return false;
  Seen& s = seen_[c];
  if (s.lastFrame == frame_) return false;  // a second copy in the same place: drawn each frame
  if (s.lastFrame + 1 != frame_) s.since = seconds_;
  s.lastFrame = frame_;
  if (seconds_ - s.since < kSteadySeconds) return false;
  still_.push_back(c);
  return true;
}

void StillCasters::NoticeMoves() {
  // A still caster that leaves, whether it moved or vanished, would make the kept depth
  // again each time it comes and goes; from then on its mesh is drawn with the moving ones.
  // When most of the set leaves at once the scene changed: that is not one restless caster.
  std::vector<uint64_t> gone;
  for (const Caster& c : lastStill_) {
    auto it = seen_.find(c);
    if (it == seen_.end() || it->second.lastFrame != frame_) gone.push_back(c.mesh);
  }
  if (gone.size() * 2 > lastStill_.size()) return;
  restless_.insert(gone.begin(), gone.end());
}

StillCasters::Use StillCasters::Decide() {
  std::erase_if(seen_, [this](const auto& e) { return e.second.lastFrame != frame_; });
  bool sameView = matrix_ == lastMatrix_ && size_ == lastSize_;
  if (sameView && still_ != lastStill_) NoticeMoves();
  inKept_.assign(still_.size(), 0);
  if (still_.empty()) return Use::Direct;
  if (haveKept_ && matrix_ == keptMatrix_ && size_ == keptSize_ && KeptStillHere()) return Use::Kept;
  // While the view moves, a kept depth would not outlive its frame.
  if (!sameView) return Use::Direct;
  kept_ = still_;
  keptMatrix_ = matrix_;
  keptSize_ = size_;
  haveKept_ = true;
  inKept_.assign(still_.size(), 1);
  return Use::Build;
}

bool StillCasters::KeptStillHere() {
  // Every kept caster must be here unchanged. Casters that settled since are drawn with the
  // moving ones until there are enough of them to be worth making the depth again for.
  size_t fresh = still_.size() - std::min(still_.size(), kept_.size());
  if (fresh * kFreshShare > still_.size()) return false;
  std::unordered_map<Caster, size_t, Hash> at;
  for (size_t i = 0; i < still_.size(); ++i) at.emplace(still_[i], i);
  for (const Caster& c : kept_) {
    auto it = at.find(c);
    if (it == at.end()) return false;
    inKept_[it->second] = 1;
  }
  return true;
}

// Its placements leave the seen set by themselves: a freed mesh is never drawn again. Its
// going is no sign of restlessness, so it is not looked for among last frame's still ones.
void StillCasters::Forget(uint64_t mesh) {
  restless_.erase(mesh);
  std::erase_if(still_, [mesh](const Caster& c) { return c.mesh == mesh; });
}

}  // namespace platform
