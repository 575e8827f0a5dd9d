#pragma once
// RowMap<V>: a map from text to V that walks its entries in the order they were added.
// Row order in a table file is part of the design (the first facility, build and list
// orders), and the game never lets hash order decide anything, so every table keeps its
// rows this way.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dogpark {

template <typename V>
class RowMap {
 public:
  using Entry = std::pair<std::string, V>;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const std::string& key) const { return index_.count(key) != 0; }

  // Null when the key is absent.
  const V* find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  V* find(const std::string& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  // Appends a new entry; false (and nothing changes) when the key is already there.
  bool add(std::string key, V value) {
    if (contains(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  // The entry of key, appended with a default value when absent.
  V& operator[](const std::string& key) {
    if (V* v = find(key)) return *v;
    add(key, V{});
    return entries_.back().second;
  }

  const Entry& at(size_t index) const { return entries_.at(index); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace dogpark
