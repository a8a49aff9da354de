#include "listing/run_characters.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/shown_as_bytes.h"
#include "platform/unicode_width.h"

namespace lw {
namespace {

constexpr std::size_t kPlane = 0x10000;

// The Basic Multilingual Plane's widths, with kStopsRun for what a run
// leaves: ASCII that is not plain, the characters shown as bytes and the
// surrogates, which are no characters.
std::array<std::uint8_t, kPlane> MakeWidths() {
  std::array<std::uint8_t, kPlane> widths;
  std::memcpy(widths.data(), width_detail::PlaneWidths(), widths.size());
  for (char32_t code = 0; code < 0x80; ++code) {
    if (code < 32 || code > 126) widths[code] = kStopsRun;
  }
  for (char32_t code = 0x80; code < kPlane; ++code) {
    if (ShownAsBytes(code)) widths[code] = kStopsRun;
  }
  std::fill(widths.begin() + 0xD800, widths.begin() + 0xE000, kStopsRun);
  return widths;
}

std::array<std::uint8_t, kPlane> MakePairs(const std::array<std::uint8_t, kPlane>& widths) {
  std::array<std::uint8_t, kPlane> pairs;
  pairs.fill(kStopsRun);
  for (unsigned first = 0xC2; first <= 0xDF; ++first) {
    for (unsigned second = 0x80; second <= 0xBF; ++second) {
      const unsigned char bytes[2] = {static_cast<unsigned char>(first),
                                      static_cast<unsigned char>(second)};
      pairs[PairIndex(bytes)] = widths[(first & 0x1F) << 6 | (second & 0x3F)];
    }
  }
  return pairs;
}

struct Tables {
  std::array<std::uint8_t, kPlane> widths = MakeWidths();
  std::array<std::uint8_t, kPlane> pairs = MakePairs(widths);
  RunCharacterTables view{pairs.data(), widths.data()};
};

}  // namespace

const RunCharacterTables& RunTables() {
  static const Tables tables;
  return tables.view;
}

}  // namespace lw
