/*
 * Gives drivers the parts they can share: cell-measured UTF-8 reduced to single bytes for TextOut,
 * and conversion between pixels and twips. The conversions depend on the map mode kept here and on
 * the resolution the driver reports through GetDeviceCaps.
 */
#include "platform/device/device_context.h"

#include <vector>

#include "platform/utf8.h"

namespace lw::device {
namespace {

constexpr std::int64_t kTwipsPerInch = 1440;

// Rounds a / b to the nearest integer, halves away from zero.
std::int32_t DivRound(std::int64_t a, std::int64_t b) {
  if (b == 0) return 0;
  // Half the divisor is added away from zero before the division truncates: 5 / 2 gives 3 and -5 /
  // 2 gives -3.
  std::int64_t q = (a >= 0) == (b > 0) ? (a + b / 2) / b : (a - b / 2) / b;
  return static_cast<std::int32_t>(q);
}

}  // namespace

int DeviceContext::TextOutCells(std::int32_t x, std::int32_t y, std::string_view utf8,
                                std::span<const std::uint8_t> cells,
                                std::span<const StyleRun> styles) {
  std::string bytes;
  // The stretches in bytes of what is drawn: a character's go with the
  // stretch its first byte is in.
  std::vector<StyleRun> drawn(styles.begin(), styles.end());
  // The styles are kept but the lengths counted afresh, since input and output bytes differ: a
  // three-byte character of two cells adds 2 to its stretch.
  for (StyleRun& run : drawn) run.length = 0;
  std::size_t run = 0;
  std::size_t run_end = styles.empty() ? 0 : styles[0].length;
  std::size_t offset = 0;
  std::size_t index = 0;
  while (!utf8.empty()) {
    char32_t code = 0;
    std::size_t length = DecodeUtf8(utf8, code);
    if (length == 0) {
      code = U'?';
      // A byte that does not decode is used up alone, so the loop moves on.
      length = 1;
    }
    // A loop rather than a single step, so that stretches of length 0 are passed over.
    while (run < styles.size() && offset >= run_end) {
      if (++run < styles.size()) run_end += styles[run].length;
    }
    const std::size_t before = bytes.size();
    const std::uint8_t width = index < cells.size() ? cells[index] : 1;
    if (code <= 0xFF && width == 1) {
      bytes.push_back(static_cast<char>(code));
    } else {
      // A character of 0 cells adds nothing here.
      bytes.append(width, '?');
    }
    if (run < drawn.size()) drawn[run].length += static_cast<std::uint32_t>(bytes.size() - before);
    utf8.remove_prefix(length);
    offset += length;
    ++index;
  }
  return TextOut(x, y, bytes, drawn);
}

int DeviceContext::SetMapMode(int mode) {
  // An unknown mode leaves the current one in place; 0 is neither mode's value, so it can stand
  // for failure.
  if (mode != MM_TEXT && mode != MM_TWIPS) return 0;
  int previous = map_mode_;
  map_mode_ = mode;
  return previous;
}

int DeviceContext::DPtoLP(std::span<Point> points) const {
  if (map_mode_ == MM_TEXT) return 1;
  std::int64_t dpi_x = GetDeviceCaps(LOGPIXELSX);
  std::int64_t dpi_y = GetDeviceCaps(LOGPIXELSY);
  if (dpi_x <= 0 || dpi_y <= 0) return 0;
  for (Point& p : points) {
    p.x = DivRound(p.x * kTwipsPerInch, dpi_x);
    // Widened before the sign change, so the lowest 32-bit value does not overflow. At 600 pixels
    // per inch, y = 300 becomes -720.
    p.y = DivRound(-static_cast<std::int64_t>(p.y) * kTwipsPerInch, dpi_y);
  }
  return 1;
}

int DeviceContext::LPtoDP(std::span<Point> points) const {
  if (map_mode_ == MM_TEXT) return 1;
  std::int64_t dpi_x = GetDeviceCaps(LOGPIXELSX);
  std::int64_t dpi_y = GetDeviceCaps(LOGPIXELSY);
  if (dpi_x <= 0 || dpi_y <= 0) return 0;
  for (Point& p : points) {
    p.x = DivRound(p.x * dpi_x, kTwipsPerInch);
    // The reverse of DPtoLP, apart from rounding: at 600 pixels per inch, y = -720 becomes 300.
    p.y = DivRound(-static_cast<std::int64_t>(p.y) * dpi_y, kTwipsPerInch);
  }
  return 1;
}

}  // namespace lw::device
