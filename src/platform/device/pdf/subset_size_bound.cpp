#include "platform/device/pdf/subset_size_bound.h"

#include <algorithm>
#include <optional>

namespace lw::device {
namespace {

constexpr std::uint32_t Tag(char a, char b, char c, char d) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d));
}

// Tables the subset cuts down to the glyphs it holds, or leaves out.
constexpr std::uint32_t kPerGlyphTables[] = {
    Tag('g', 'l', 'y', 'f'), Tag('l', 'o', 'c', 'a'), Tag('h', 'm', 't', 'x'),
    Tag('v', 'm', 't', 'x'), Tag('c', 'm', 'a', 'p'), Tag('p', 'o', 's', 't'),
    Tag('G', 'S', 'U', 'B'), Tag('G', 'P', 'O', 'S'), Tag('G', 'D', 'E', 'F'),
    Tag('B', 'A', 'S', 'E'), Tag('J', 'S', 'T', 'F'), Tag('k', 'e', 'r', 'n')};

// Per glyph beside its outline: its metrics (hmtx, vmtx), its place (loca),
// its character map entries, its PostScript name, and in the PDF its width,
// its ToUnicode entry and its CID's entry in the map to the subset's glyphs.
constexpr std::uint64_t kGlyphEntriesBound = 4 + 4 + 4 + 24 + 66 + 16 + 32 + 2;
// The headers of the tables cut down per glyph.
constexpr std::uint64_t kTableHeadersBound = 2048;
// Per glyph of the whole face: its entry in the map from CIDs to the
// subset's glyphs (TrueType), or the empty glyph and its offset that a CFF
// subset keeps in its place.
constexpr std::uint64_t kPerFontGlyphBoundTrueType = 2;
constexpr std::uint64_t kPerFontGlyphBoundCff = 5;
// Components deeper than this are counted as the whole outline table.
constexpr int kMaxComponentDepth = 8;

// Composite glyph flags.
constexpr std::uint16_t kArgsAreWords = 0x0001;
constexpr std::uint16_t kHaveScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHaveXYScale = 0x0040;
constexpr std::uint16_t kHaveTwoByTwo = 0x0080;

struct Reader {
  std::span<const std::uint8_t> bytes;
  std::optional<std::uint32_t> U32(std::uint64_t at) const {
    if (at + 4 > bytes.size()) return std::nullopt;
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
  }
  std::optional<std::uint16_t> U16(std::uint64_t at) const {
    if (at + 2 > bytes.size()) return std::nullopt;
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
  }
};

struct Table {
  std::uint32_t tag = 0;
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

}  // namespace

SubsetSizeBound::SubsetSizeBound(std::span<const std::uint8_t> bytes, unsigned index)
    : bytes_(bytes), fixed_(bytes.size()) {
  Reader r{bytes};
  std::uint64_t directory = 0;
  if (r.U32(0) == Tag('t', 't', 'c', 'f')) {
    auto count = r.U32(8);
    if (!count || index >= *count) return;
    auto offset = r.U32(12 + 4ull * index);
    if (!offset) return;
    directory = *offset;
  }
  auto count = r.U16(directory + 4);
  if (!count) return;

  std::vector<Table> tables;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::uint64_t record = directory + 12 + 16ull * i;
    auto tag = r.U32(record);
    auto offset = r.U32(record + 8);
    auto length = r.U32(record + 12);
    if (!tag || !offset || !length || *offset + std::uint64_t{*length} > bytes.size()) return;
    tables.push_back({*tag, *offset, *length});
  }
  auto find = [&](std::uint32_t tag) -> const Table* {
    auto it =
        std::find_if(tables.begin(), tables.end(), [&](const Table& t) { return t.tag == tag; });
    return it == tables.end() ? nullptr : &*it;
  };
  const Table* maxp = find(Tag('m', 'a', 'x', 'p'));
  auto glyphs = maxp ? r.U16(maxp->offset + 4) : std::nullopt;
  if (!glyphs) return;

  std::uint64_t fixed = 12 + 16ull * tables.size() + kTableHeadersBound;
  for (const Table& table : tables) {
    if (std::find(std::begin(kPerGlyphTables), std::end(kPerGlyphTables), table.tag) ==
        std::end(kPerGlyphTables)) {
      fixed += (table.length + 3) / 4 * 4;
    }
  }
  const Table* glyf = find(Tag('g', 'l', 'y', 'f'));
  const Table* loca = find(Tag('l', 'o', 'c', 'a'));
  const Table* head = find(Tag('h', 'e', 'a', 'd'));
  fixed += (glyf ? kPerFontGlyphBoundTrueType : kPerFontGlyphBoundCff) * *glyphs;
  if (glyf && loca && head) {
    auto format = r.U16(head->offset + 50);
    if (!format) return;
    std::vector<std::uint32_t> starts;
    starts.reserve(*glyphs + 1u);
    for (std::uint32_t i = 0; i <= *glyphs; ++i) {
      auto start =
          *format != 0
              ? r.U32(loca->offset + 4ull * i)
              : std::optional<std::uint32_t>(r.U16(loca->offset + 2ull * i).value_or(0xFFFF) * 2u);
      if (!start || *start > glyf->length || (i > 0 && *start < starts.back())) return;
      starts.push_back(*start);
    }
    glyf_ = glyf->offset;
    glyph_starts_ = std::move(starts);
  } else if (glyf) {
    fixed += glyf->length;
  }
  fixed_ = fixed;
}

std::uint64_t SubsetSizeBound::Outline(std::uint32_t glyph, int depth) const {
  if (glyph + 1 >= glyph_starts_.size()) return 0;
  const std::uint64_t start = glyf_ + glyph_starts_[glyph];
  const std::uint64_t end = glyf_ + glyph_starts_[glyph + 1];
  // Outlines are padded to four bytes.
  std::uint64_t size = (end - start + 3) / 4 * 4;
  Reader r{bytes_};
  auto contours = r.U16(start);
  if (end - start < 10 || !contours || *contours < 0x8000) return size;
  if (depth >= kMaxComponentDepth) return size + (glyph_starts_.back() - glyph_starts_.front());
  std::uint64_t at = start + 10;
  for (;;) {
    auto flags = r.U16(at);
    auto component = r.U16(at + 2);
    if (!flags || !component || at >= end) break;
    size += Outline(*component, depth + 1);
    at += 4 + ((*flags & kArgsAreWords) ? 4 : 2);
    if (*flags & kHaveScale) at += 2;
    if (*flags & kHaveXYScale) at += 4;
    if (*flags & kHaveTwoByTwo) at += 8;
    if (!(*flags & kMoreComponents)) break;
  }
  return size;
}

std::uint64_t SubsetSizeBound::Glyph(std::uint32_t glyph) const {
  return kGlyphEntriesBound + Outline(glyph, 0);
}

}  // namespace lw::device
