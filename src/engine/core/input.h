#pragma once
// Raw input for one frame, pushed by the platform or the play-test driver and read by the
// event system in the Input phase. Screen positions are pixels from the bottom left.
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerInput {
  int id = 0;  // 0 is the mouse or the first touch
  PointerAction action = PointerAction::Down;
  glm::vec2 position{0};
};

enum class Key { Back };

class Input {
 public:
  void Push(const PointerInput& e) { pending_.push_back(e); }
  void PushWheel(float steps) { pendingWheel_ += steps; }
  void PushKey(Key k) { pendingKeys_.push_back(k); }

  // Moves what was pushed into this frame's view; called at the start of the Input phase.
  void BeginFrame() {
    events_ = std::move(pending_);
    pending_.clear();
    wheel_ = pendingWheel_;
    pendingWheel_ = 0;
    keys_ = std::move(pendingKeys_);
    pendingKeys_.clear();
  }
  const std::vector<PointerInput>& Events() const { return events_; }
  float Wheel() const { return wheel_; }
  bool KeyDown(Key k) const {
    for (Key x : keys_)
      if (x == k) return true;
    return false;
  }
  // A press always ends: on pause, every held pointer is released.
  void ReleaseAll() { releaseAll_ = true; }
  bool TakeReleaseAll() { return std::exchange(releaseAll_, false); }

 private:
  std::vector<PointerInput> pending_, events_;
  float pendingWheel_ = 0, wheel_ = 0;
  std::vector<Key> pendingKeys_, keys_;
  bool releaseAll_ = false;
};

}  // namespace engine
