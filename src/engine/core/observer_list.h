#pragma once
// A subject's observers. Notification walks by index and re-reads the length at every
// step: an observer added during a pass is called in that pass; after one is removed,
// the one that moves into its place is skipped for that pass.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class ObserverList {
 public:
  // Adds once; returns false when already listed.
  bool Add(T* observer) {
    if (!observer || Contains(observer)) return false;
    items_.push_back(observer);
    return true;
  }
  bool Remove(T* observer) {
    auto it = std::find(items_.begin(), items_.end(), observer);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }
  bool Contains(const T* observer) const {
    return std::find(items_.begin(), items_.end(), observer) != items_.end();
  }
  template <typename Fn>
  void Notify(Fn&& fn) {
    for (size_t i = 0; i < items_.size(); ++i) fn(*items_[i]);
  }
  size_t Count() const { return items_.size(); }
  void Clear() { items_.clear(); }
  T* operator[](size_t i) const { return items_[i]; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
