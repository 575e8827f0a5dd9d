/*
 * Reads pair kerning out of a raw big-endian glyph positioning table. The constructor walks from
 * the "kern" features to their lookups and keeps only the offsets of usable pair subtables; the
 * values stay in the table and are read on demand. Adjust asks those subtables in lookup order,
 * adds up what they give and remembers the sum for each pair. Every read is bounds-checked and
 * throws past the end, and both the constructor and Adjust catch that, so a damaged table yields
 * no kerning rather than an error.
 */
#include "engine/graphics/text/pair_kerning.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace engine {
namespace {

constexpr uint16_t kPairAdjustment = 2;
constexpr uint16_t kExtension = 9;
constexpr uint16_t kXAdvance = 0x0004;

// Bytes of a value record: two per bit of its format.
size_t ValueSize(uint16_t format) { return 2 * size_t(std::popcount(unsigned(format & 0xFF))); }
// Where the horizontal advance sits in a value record, or -1.
int XAdvanceAt(uint16_t format) {
  // Fields are stored in bit order, so only the two lower bits can come before the advance: format
  // 0x0004 puts it at byte 0, 0x0005 at byte 2.
  if (!(format & kXAdvance)) return -1;
  return 2 * std::popcount(unsigned(format & 0x3));
}

}  // namespace

uint16_t PairKerning::U16(size_t at) const {
  if (at + 2 > table_.size()) throw std::out_of_range("glyph positioning table");
  return uint16_t(table_[at] << 8 | table_[at + 1]);
}

uint32_t PairKerning::U32(size_t at) const { return uint32_t(U16(at)) << 16 | U16(at + 2); }

PairKerning::PairKerning(std::vector<uint8_t> table) : table_(std::move(table)) {
  try {
    // The header fields read next end at byte 10.
    if (table_.size() < 10) return;
    const size_t features = U16(6), lookups = U16(8);
    std::vector<uint16_t> kernLookups;
    const uint16_t featureCount = U16(features);
    for (uint16_t f = 0; f < featureCount; ++f) {
      const size_t record = features + 2 + 6 * size_t(f);
      if (!(table_.at(record) == 'k' && table_.at(record + 1) == 'e' && table_.at(record + 2) == 'r' &&
            table_.at(record + 3) == 'n'))
        continue;
      const size_t feature = features + U16(record + 4);
      const uint16_t count = U16(feature + 2);
      for (uint16_t i = 0; i < count; ++i) {
        uint16_t index = U16(feature + 4 + 2 * size_t(i));
        // Several "kern" features may list the same lookup; taking it twice would count its
        // kerning twice.
        bool seen = false;
        for (uint16_t k : kernLookups) seen |= k == index;
        if (!seen) kernLookups.push_back(index);
      }
    }
    // Lookups apply in list order.
    std::sort(kernLookups.begin(), kernLookups.end());
    for (uint16_t index : kernLookups) {
      if (index >= U16(lookups)) continue;
      const size_t lookup = lookups + U16(lookups + 2 + 2 * size_t(index));
      const uint16_t type = U16(lookup), count = U16(lookup + 4);
      for (uint16_t s = 0; s < count; ++s) {
        size_t sub = lookup + U16(lookup + 6 + 2 * size_t(s));
        // An extension subtable only points to the real one, by a 32-bit offset counted from its
        // own start.
        if (type == kExtension) {
          if (U16(sub + 2) != kPairAdjustment) continue;
          sub += U32(sub + 4);
        } else if (type != kPairAdjustment) {
          continue;
        }
        const uint16_t format = U16(sub);
        // AdjustIn takes whatever is not format 1 for class pairs, so other formats must not get
        // in.
        if (format == 1 || format == 2) subtables_.push_back({index, sub});
      }
    }
  } catch (const std::out_of_range&) {
    // Drops what was already collected, so a table broken halfway counts as empty.
    subtables_.clear();
  }
}

// Returns the glyph's position in the coverage table, or -1 if it is not covered. Both formats are
// sorted by glyph, which the binary searches rely on.
int PairKerning::CoverageIndex(size_t offset, uint16_t glyph) const {
  const uint16_t format = U16(offset), count = U16(offset + 2);
  if (format == 1) {
    int lo = 0, hi = int(count) - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      uint16_t g = U16(offset + 4 + 2 * size_t(mid));
      if (g == glyph) return mid;
      if (g < glyph)
        lo = mid + 1;
      else
        hi = mid - 1;
    }
  } else if (format == 2) {
    int lo = 0, hi = int(count) - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      const size_t range = offset + 4 + 6 * size_t(mid);
      uint16_t start = U16(range), end = U16(range + 2);
      if (glyph < start)
        hi = mid - 1;
      else if (glyph > end)
        lo = mid + 1;
      else
        return int(U16(range + 4)) + (glyph - start);
    }
  }
  return -1;
}

// Glyphs the table does not list belong to class 0, which is a real class with its own row and
// column.
int PairKerning::GlyphClass(size_t offset, uint16_t glyph) const {
  const uint16_t format = U16(offset);
  if (format == 1) {
    const uint16_t start = U16(offset + 2), count = U16(offset + 4);
    return glyph >= start && glyph - start < count ? U16(offset + 6 + 2 * size_t(glyph - start)) : 0;
  }
  if (format == 2) {
    int lo = 0, hi = int(U16(offset + 2)) - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      const size_t range = offset + 4 + 6 * size_t(mid);
      uint16_t start = U16(range), end = U16(range + 2);
      if (glyph < start)
        hi = mid - 1;
      else if (glyph > end)
        lo = mid + 1;
      else
        return U16(range + 4);
    }
  }
  return 0;
}

// Sets applied when this subtable settles the pair, even with an adjustment of 0; Adjust then
// skips the rest of the lookup.
int PairKerning::AdjustIn(size_t subtable, uint16_t left, uint16_t right, bool& applied) const {
  const size_t sub = subtables_[subtable].offset;
  const int covered = CoverageIndex(sub + U16(sub + 2), left);
  if (covered < 0) return 0;
  const uint16_t format1 = U16(sub + 4), format2 = U16(sub + 6);
  const int advanceAt = XAdvanceAt(format1);
  const size_t size1 = ValueSize(format1), size2 = ValueSize(format2);
  if (U16(sub) == 1) {
    if (covered >= U16(sub + 8)) return 0;
    const size_t set = sub + U16(sub + 10 + 2 * size_t(covered));
    // The right glyph's value is never used, but its size counts towards the step between records.
    const size_t record = 2 + size1 + size2;
    int lo = 0, hi = int(U16(set)) - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      const size_t at = set + 2 + record * size_t(mid);
      uint16_t second = U16(at);
      if (second == right) {
        applied = true;
        // The cast restores the sign: 0xFFCE is -50, which pulls the glyphs together.
        return advanceAt < 0 ? 0 : int16_t(U16(at + 2 + size_t(advanceAt)));
      }
      if (second < right)
        lo = mid + 1;
      else
        hi = mid - 1;
    }
    return 0;  // a pair set without this glyph lets later subtables try
  }
  // Unlike a pair set, a class subtable answers for every right glyph once the left one is
  // covered.
  applied = true;
  const int class1 = GlyphClass(sub + U16(sub + 8), left), class2 = GlyphClass(sub + U16(sub + 10), right);
  const uint16_t count1 = U16(sub + 12), count2 = U16(sub + 14);
  if (class1 >= count1 || class2 >= count2 || advanceAt < 0) return 0;
  // A grid with one row per left class: with 5 right classes and 2-byte records, classes 2 and 3
  // give record 2 * 5 + 3 = 13, at byte 26 of the grid.
  const size_t at = sub + 16 + (size_t(class1) * count2 + size_t(class2)) * (size1 + size2);
  return int16_t(U16(at + size_t(advanceAt)));
}

int PairKerning::Adjust(uint16_t left, uint16_t right) const {
  if (subtables_.empty()) return 0;
  const uint32_t key = uint32_t(left) << 16 | right;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  int total = 0;
  try {
    // No lookup has this index, as they come from 16-bit values. One variable is enough because
    // subtables of a lookup are stored next to each other.
    size_t doneLookup = SIZE_MAX;
    for (size_t s = 0; s < subtables_.size(); ++s) {
      if (subtables_[s].lookup == doneLookup) continue;
      bool applied = false;
      total += AdjustIn(s, left, right, applied);
      if (applied) doneLookup = subtables_[s].lookup;
    }
  } catch (const std::out_of_range&) {
    total = 0;
  }
  // A failed read is stored as 0 too, so it is not tried again for this pair.
  cache_.emplace(key, int16_t(total));
  return total;
}

}  // namespace engine
