#pragma once
// Decides which shadow casters may have their depth kept between frames, and when the kept
// depth must be made again; the renderer keeps a picture of what stands still by the same
// rules. No GL here, so the rules can be tested without a GPU.
//
// Nothing tells the renderer what never moves, so it notices: a caster (mesh, version and
// matrix) seen unchanged in every drawn frame for kSteadySeconds is still: in seconds, not
// frames, so that a slow frame rate or a stretch of undrawn frames does not keep it waiting. A mesh with a
// still placement that leaves (moves, changes or vanishes) is restless from then on: dogs share their meshes
// by breed, so one trotting dog keeps every dog of its breed out of the kept depth, and a prop that comes and
// goes stops making it again each time.
//
// The kept depth is used only while every caster it was made from is still there unchanged
// and the shadow matrix is the same, so a moved, changed or removed kept caster or a new
// shadow matrix always makes it again: a stale shadow is never shown. A caster that settles
// later is drawn with the moving ones until a quarter of the still ones are such. While the
// shadow matrix changes every frame (a pan) nothing is kept, and every caster is drawn as before.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class StillCasters {
 public:
  static constexpr double kSteadySeconds = 0.5;
  // The kept depth is made again once one still caster in this many is not in it.
  static constexpr size_t kFreshShare = 4;

  struct Caster {
    uint64_t mesh = 0;
    uint32_t version = 0;
    glm::mat4 model{1};
    // What else decides how it looks, for a kept picture: tint, texture, shader and light.
    uint64_t look = 0;
    bool operator==(const Caster& o) const;
  };

  enum class Use {
    Direct,  // draw every caster into the shadow map
    Build,   // draw the still ones into the kept depth, then the moving ones over a copy
    Kept,    // the kept depth is good: copy it and draw only the moving ones
  };

  // Starts a frame drawn at this time (seconds) with this shadow matrix and map size (for a
  // kept picture: its view and its size).
  void Begin(double seconds, const glm::mat4& shadowMatrix, int mapSize);
  // Whether this frame's caster is still (and so may be in the kept depth).
  bool Add(const Caster& c);
  // After every Add: what to do with the kept depth this frame. Build means the caller
  // makes it now from exactly the casters Add called still.
  Use Decide();
  // After Decide: whether the i-th caster Add called still is in the kept depth (with Kept,
  // one that settled after it was made is not, and is drawn with the moving ones).
  bool InKeptDepth(size_t stillIndex) const { return stillIndex < inKept_.size() && inKept_[stillIndex]; }
  // A mesh the engine freed: its entries go.
  void Forget(uint64_t mesh);

  size_t StillCount() const { return still_.size(); }
  bool Restless(uint64_t mesh) const { return restless_.count(mesh) != 0; }

 private:
  struct Hash {
    size_t operator()(const Caster& c) const;
  };
  struct Seen {
    double since = 0;  // seconds: unchanged in every drawn frame from then on
    uint64_t lastFrame = 0;
  };
  void NoticeMoves();
  bool KeptStillHere();

  uint64_t frame_ = 0;
  double seconds_ = 0;
  glm::mat4 matrix_{1}, lastMatrix_{1}, keptMatrix_{1};
  int size_ = 0, lastSize_ = 0, keptSize_ = 0;
  std::unordered_map<Caster, Seen, Hash> seen_;
  std::unordered_set<uint64_t> restless_;
  std::vector<Caster> still_, lastStill_, kept_;
  std::vector<uint8_t> inKept_;  // per still_ entry
  bool haveKept_ = false;
};

}  // namespace platform
