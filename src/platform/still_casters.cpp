#include "platform/still_casters.h"

#include <algorithm>
#include <cstring>

namespace platform {

bool StillCasters::Caster::operator==(const Caster& o) const {
  // Bitwise: a matrix that differs in its last bit is a different placement.
  return mesh == o.mesh && version == o.version && std::memcmp(&model, &o.model, sizeof model) == 0;
}

size_t StillCasters::Hash::operator()(const Caster& c) const {
  uint64_t h = 1469598103934665603ull ^ c.mesh;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(c.version);
  uint32_t words[16];
  std::memcpy(words, &c.model, sizeof words);
  for (uint32_t w : words) mix(w);
  return size_t(h);
}

void StillCasters::Begin(const glm::mat4& shadowMatrix, int mapSize) {
  ++frame_;
  lastMatrix_ = matrix_;
  lastSize_ = size_;
  matrix_ = shadowMatrix;
  size_ = mapSize;
  lastStill_.swap(still_);
  still_.clear();
  freshMeshes_.clear();
}

bool StillCasters::Add(const Caster& c) {
  if (restless_.count(c.mesh)) return false;
  Seen& s = seen_[c];
  if (s.lastFrame == frame_) return false;  // a second copy in the same place: drawn each frame
  s.frames = s.lastFrame + 1 == frame_ ? s.frames + 1 : 1;
  s.lastFrame = frame_;
  if (s.frames == 1) freshMeshes_.push_back(c.mesh);
  if (s.frames < kSteadyFrames) return false;
  still_.push_back(c);
  return true;
}

void StillCasters::NoticeMoves() {
  std::sort(freshMeshes_.begin(), freshMeshes_.end());
  for (const Caster& c : lastStill_) {
    auto it = seen_.find(c);
    bool gone = it == seen_.end() || it->second.lastFrame != frame_;
    if (gone && std::binary_search(freshMeshes_.begin(), freshMeshes_.end(), c.mesh))
      restless_.insert(c.mesh);
  }
}

StillCasters::Use StillCasters::Decide() {
  std::erase_if(seen_, [this](const auto& e) { return e.second.lastFrame != frame_; });
  bool sameView = matrix_ == lastMatrix_ && size_ == lastSize_;
  if (sameView && still_ != lastStill_) NoticeMoves();
  if (still_.empty()) return Use::Direct;
  if (haveKept_ && matrix_ == keptMatrix_ && size_ == keptSize_ && still_ == kept_) return Use::Kept;
  // While the view moves, a kept depth would not outlive its frame.
  if (!sameView) return Use::Direct;
  kept_ = still_;
  keptMatrix_ = matrix_;
  keptSize_ = size_;
  haveKept_ = true;
  return Use::Build;
}

// Its placements leave the seen set by themselves: a freed mesh is never drawn again.
void StillCasters::Forget(uint64_t mesh) { restless_.erase(mesh); }

}  // namespace platform
