// How much a subset of an OpenType face can add to a PDF file, read from
// the font's tables: the tables whose size does not grow with the glyphs
// count whole; the glyph tables count per glyph held, each TrueType glyph
// with its own outline and those of its components, so a page of a few
// glyphs of a large face needs little room.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lw::device {

class SubsetSizeBound {
 public:
  // For face `index` of the bytes, which must outlive the object. Bytes
  // that are no OpenType font count whole.
  SubsetSizeBound(std::span<const std::uint8_t> bytes, unsigned index);

  // What the subset takes whatever glyphs it holds.
  std::uint64_t fixed() const { return fixed_; }
  // What holding `glyph` can add to it.
  std::uint64_t Glyph(std::uint32_t glyph) const;

 private:
  std::uint64_t Outline(std::uint32_t glyph, int depth) const;

  std::span<const std::uint8_t> bytes_;
  std::uint64_t fixed_ = 0;
  std::uint64_t glyf_ = 0;                   // where the outlines start
  std::vector<std::uint32_t> glyph_starts_;  // glyph g: [g] to [g + 1]
};

}  // namespace lw::device
