#pragma once
// KeyedList<K, V>: a small map that keeps its entries in insertion order. The park's maps
// (facilities by id, walks and reservations by dog) are walked in the order they were
// filled, which the rules rely on; a hash or pointer order would make two runs differ.
// Lookups are linear: these maps hold a handful of entries.
#include <algorithm>
#include <utility>
#include <vector>

namespace dogpark {

template <typename K, typename V>
class KeyedList {
 public:
  using Entry = std::pair<K, V>;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const K& key) const { return Index(key) >= 0; }

  // Null when the key is absent.
  V* find(const K& key) {
    const long i = Index(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
  }
  const V* find(const K& key) const {
    const long i = Index(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
  }
  // The value of key, or V's empty value when absent.
  V get(const K& key) const {
    const V* v = find(key);
    return v ? *v : V{};
  }

  // Sets the value of key; a new key goes to the end.
  void set(const K& key, V value) {
    if (V* v = find(key))
      *v = std::move(value);
    else
      entries_.emplace_back(key, std::move(value));
  }
  // Removes key if present; the others keep their order.
  bool erase(const K& key) {
    const long i = Index(key);
    if (i < 0) return false;
    entries_.erase(entries_.begin() + i);
    return true;
  }
  void clear() { entries_.clear(); }

  const Entry& at(size_t index) const { return entries_.at(index); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  long Index(const K& key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? -1 : static_cast<long>(it - entries_.begin());
  }
  std::vector<Entry> entries_;
};

}  // namespace dogpark
