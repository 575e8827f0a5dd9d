#pragma once
// A subject's observers. Notification walks by index and re-reads the length at every
// step: an observer added during a pass is called in that pass; after one is removed,
// the one that moves into its place is skipped for that pass.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

namespace detail {
inline size_t observersListed = 0;
}
// Observers listed in every live list, for leak checks in long runs.
inline size_t ObserverCount() { return detail::observersListed; }

template <typename T>
class ObserverList {
 public:
  ObserverList() = default;
  ObserverList(const ObserverList& other) : items_(other.items_) { detail::observersListed += items_.size(); }
  ObserverList& operator=(const ObserverList& other) {
    if (this != &other) {
      Clear();
      items_ = other.items_;
      detail::observersListed += items_.size();
    }
    return *this;
  }
  ~ObserverList() { Clear(); }

  // Adds once; returns false when already listed.
  bool Add(T* observer) {
    if (!observer || Contains(observer)) return false;
    items_.push_back(observer);
    ++detail::observersListed;
    return true;
  }
  bool Remove(T* observer) {
    auto it = std::find(items_.begin(), items_.end(), observer);
    if (it == items_.end()) return false;
    items_.erase(it);
    --detail::observersListed;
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
  void Clear() {
    detail::observersListed -= items_.size();
    items_.clear();
  }
  T* operator[](size_t i) const { return items_[i]; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
