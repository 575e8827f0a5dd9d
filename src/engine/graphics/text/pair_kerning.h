#pragma once
// Kerning pairs from a font's glyph positioning table, for fonts (such as most recent
// Latin fonts) that keep their kerning there instead of in the old kerning table that
// FreeType reads. Only what kerning needs is read: the pair adjustments (single pairs and
// class pairs) of the lookups of the "kern" feature, summed across lookups.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class PairKerning {
 public:
  // From the raw table; empty (no pairs) when the table is missing or malformed.
  explicit PairKerning(std::vector<uint8_t> table);
  bool Empty() const { return subtables_.empty(); }
  // The horizontal advance adjustment for right following left, in font units.
  int Adjust(uint16_t left, uint16_t right) const;

 private:
  struct Subtable {
    size_t lookup;  // subtables of one lookup: only the first that covers left applies
    size_t offset;  // of the pair adjustment subtable in the table
  };
  int AdjustIn(size_t subtable, uint16_t left, uint16_t right, bool& applied) const;
  int CoverageIndex(size_t offset, uint16_t glyph) const;
  int GlyphClass(size_t offset, uint16_t glyph) const;
  uint16_t U16(size_t at) const;
  uint32_t U32(size_t at) const;

  std::vector<uint8_t> table_;
  std::vector<Subtable> subtables_;
  mutable std::unordered_map<uint32_t, int16_t> cache_;
};

}  // namespace engine
