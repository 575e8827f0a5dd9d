/*
 * Drives timelines: Step or a parent sequence calls MoveTo, which clamps the position, starts the
 * tween once the delay has passed, and hands the times after the delay to Render. A value tween's
 * Render sets one value; a sequence's sweeps its items and calls MoveTo on each child, so nesting
 * repeats the same path. Callbacks may kill the tween they belong to, so killed is looked at again
 * wherever work follows one.
 */
#include "engine/core/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

double TweenCore::FullDuration() const {
  if (Forever()) return std::numeric_limits<double>::infinity();
  // The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
  return delay + duration * loops;
}

bool TweenCore::LinksAlive() const { return (!hasTarget || target) && (!hasOwner || owner); }

void TweenCore::Fire(const std::function<void()>& fn) {
  if (!fn) return;
  std::function<void()> call = fn;
  call();
}

TweenCore::LoopPoint TweenCore::At(double t) const {
  if (duration <= 0) return {Forever() ? 0 : loops - 1, 0};
  auto loop = static_cast<int64_t>(std::floor(t / duration));
  // The very end belongs to the last loop: with duration 2 and 3 loops, t = 6 floors to loop 3,
  // goes back to loop 2, and its time comes out as 2.
  if (!Forever() && loop >= loops) loop = loops - 1;
  double time = std::clamp(t - static_cast<double>(loop) * duration, 0.0, duration);
  return {loop, time};
}

float TweenCore::Progress(LoopPoint p) const {
  float raw = duration > 0 ? static_cast<float>(p.time / duration) : 1.0f;
  if (p.time >= duration) raw = 1;  // the end of a loop is exact
  // Mirrored before easing, so the way back retraces the values of the way out.
  if (loopType == LoopType::Yoyo && p.loop % 2 == 1) raw = 1 - raw;
  return curve ? curve->Evaluate(raw) : ApplyEase(ease, raw);
}

void TweenCore::MoveTo(double pos, bool callbacks) {
  double full = FullDuration();
  pos = std::clamp(pos, 0.0, full);
  double prev = position;
  position = pos;
  if (pos < full) completed = false;
  // Still in the delay: only the position is kept, and the start values are read when the delay
  // ends.
  if (!started && pos < delay) return;
  if (!started) {
    started = true;
    Startup();
    if (killed) return;
  }
  // Kept apart from started: a silent move may start the tween, and OnStart is then still owed.
  if (callbacks && !startFired) {
    startFired = true;
    Fire(onStart);
    if (killed) return;
  }
  Render(std::max(0.0, prev - delay), std::max(0.0, pos - delay), callbacks);
  if (killed) return;
  if (callbacks) {
    Fire(onUpdate);
    if (killed) return;
  }
  if (!Forever() && pos >= full && !completed) {
    completed = true;
    if (callbacks) Fire(onComplete);
  }
}

void TweenCore::Step(double pos) {
  MoveTo(pos, true);
  // A nested tween stays alive when completed, as its sequence may rewind and run it again.
  if (completed && !killed && !nested) Kill(false, false);
}

void TweenCore::Kill(bool complete, bool silent) {
  if (killed) return;
  if (complete && !completed && LinksAlive()) {
    // An endless tween completes the loop it is in.
    if (Forever()) loops = static_cast<int>(At(std::max(0.0, position - delay)).loop) + 1;
    // At position 5 with duration 2 and no delay, an endless tween is in loop 2, so loops became 3
    // and this moves to 6.
    MoveTo(FullDuration(), true);
    if (killed) return;  // its own OnComplete ended it
  }
  killed = true;
  playing = false;
  OnKilled(silent);
  if (!silent) Fire(onKill);
}

// ---------------------------------------------------------------- values

template <TweenValue T>
void ValueTween<T>::ChangeEnd(const T& newEnd, bool snapStartToCurrent) {
  endGiven = newEnd;
  if (!started) return;  // the start-up resolves it
  if (snapStartToCurrent && LinksAlive()) {
    start = getter();
    // Lands when it would have landed: what was left of the loop becomes the whole.
    if (!nested && loops == 1) {
      // With delay 1, duration 4 and position 2, one second is spent: duration becomes 3 and
      // position goes back to 1.
      duration = std::max(0.0, duration - std::max(0.0, position - delay));
      position = delay;
    }
  }
  end = relative ? Offset(start, endGiven) : endGiven;
}

template class ValueTween<float>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;
template class ValueTween<glm::quat>;

// ---------------------------------------------------------------- sequences

void SequenceCore::Place(Item item) {
  double end = item.at + (item.tween ? item.tween->FullDuration() : 0.0);
  duration = std::max(duration, end);
  // upper_bound puts an item after those at the same time, which keeps the order placed.
  auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                              [](double at, const Item& i) { return at < i.at; });
  items.insert(pos, std::move(item));
}

void SequenceCore::Shift(double seconds) {
  for (Item& i : items) i.at += seconds;
  lastPlaced += seconds;
  duration += seconds;
}

void SequenceCore::Render(double prevT, double t, bool callbacks) {
  LoopPoint a = At(prevT), b = At(t);
  double from = Local(a), to = Local(b);
  if (a.loop == b.loop) {
    Sweep(from, to, callbacks);
  } else if (b.loop < a.loop) {
    // Jumped back to an earlier loop.
    Rewind();
    Sweep(0, to, false);
  } else {
    // Finish the loop it was in, then run into the new one.
    bool wasForward = loopType == LoopType::Restart || a.loop % 2 == 0;
    double loopEnd = wasForward ? duration : 0.0;
    Sweep(from, loopEnd, callbacks);
    if (killed) return;
    if (loopType == LoopType::Restart) {
      Rewind();
      Sweep(0, to, callbacks);
    } else {
      Sweep(loopEnd, to, callbacks);
    }
  }
}

void SequenceCore::Sweep(double from, double to, bool callbacks) {
  if (to >= from) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].at > to) break;
      if (!items[i].tween) {
        if (items[i].fired) continue;
        // Marked before the call and in silent sweeps too, so a later forward sweep passes it over
        // until it is armed again.
        items[i].fired = true;
        if (callbacks) {
          auto fn = items[i].callback;
          Fire(fn);
          if (killed) return;
        }
        continue;
      }
      std::shared_ptr<TweenCore> tw = items[i].tween;
      if (tw->killed) continue;
      if (!tw->LinksAlive()) {
        tw->Kill(false, true);
        continue;
      }
      // A sweep past the child's end still lands exactly on it, so the child completes.
      double local = std::min(to - items[i].at, tw->FullDuration());
      if (tw->completed && local >= tw->FullDuration()) continue;
      tw->MoveTo(local, callbacks);
      if (killed) return;
    }
  } else {
    // Last item first, so where items drive the same value the earliest has the final word.
    for (size_t i = items.size(); i-- > 0;) {
      if (!items[i].tween) {
        if (items[i].at > to) items[i].fired = false;
        continue;
      }
      std::shared_ptr<TweenCore> tw = items[i].tween;
      if (tw->killed || !tw->started) continue;
      if (!tw->LinksAlive()) {
        tw->Kill(false, true);
        continue;
      }
      double local = std::max(0.0, to - items[i].at);
      if (local < tw->position) tw->MoveTo(local, false);
      if (killed) return;
    }
  }
}

void SequenceCore::Rewind() {
  for (size_t i = items.size(); i-- > 0;) {
    items[i].fired = false;
    std::shared_ptr<TweenCore> tw = items[i].tween;
    if (!tw || tw->killed) continue;
    if (!tw->started) {
      tw->position = 0;
      continue;
    }
    if (tw->LinksAlive()) tw->MoveTo(0, false);
  }
}

void SequenceCore::OnKilled(bool silent) {
  // Children end where they are, before the sequence's own OnKill.
  for (Item& i : items)
    if (i.tween) i.tween->Kill(false, silent);
}

}  // namespace engine::detail
