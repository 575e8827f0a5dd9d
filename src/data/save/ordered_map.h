#pragma once
// OrderedMap<V>: the saved game's maps, from text id to V. Entries are walked in the order
// they were added, which is also the order of the saved text, and a reference to an entry
// stays valid while more entries are added: the game hands out live references to saved
// states (a gate's, a facility's) and keeps them across later look-ups. The game only adds
// and changes entries; RemoveIf is for a loaded record that nothing refers to yet.
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

namespace dogpark {

template <typename V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const std::string& key) const { return index_.count(key) != 0; }

  // Null when the key is absent.
  V* find(const std::string& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  // The entry of key, appended with V's new value when absent.
  V& operator[](const std::string& key) {
    if (V* v = find(key)) return *v;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }

  // The index-th entry in order; the deque keeps earlier entries where they are.
  Entry& at(size_t index) { return entries_.at(index); }
  const Entry& at(size_t index) const { return entries_.at(index); }

  // Removes the entries whose key matches, keeping the order of the rest; returns how many.
  // Invalidates every reference into the map.
  template <typename Pred>
  size_t RemoveIf(Pred matches) {
    const size_t before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return matches(e.first); });
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    return before - entries_.size();
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  std::deque<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace dogpark
