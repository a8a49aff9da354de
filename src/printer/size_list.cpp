/*
 * Gathers the point sizes to offer for a printer's face. SizeList enumerates the face's fonts and
 * hands each to ENUMFACEFUNC, which adds to one shared list or, at a scalable font, replaces it
 * and stops.
 */
#include "printer/size_list.h"

#include "common/message_format.h"
#include "platform/device/device_context.h"

namespace lw {
namespace {

constexpr std::int32_t kScalableHeight = 1440;  // one inch
constexpr std::int32_t kDefaultHeight = 200;    // 10 points

}  // namespace

int ENUMFACEFUNC(const device::LogFont& font, const device::TextMetrics&, int,
                 std::vector<std::string>& sizes, std::int32_t& font_height) {
  if (font.lfItalic || font.lfUnderline || font.lfStrikeOut || font.lfWeight > 400) return 1;
  if (font.lfHeight < kScalableHeight) {
    // Integer division drops the fraction: at 20 twips to the point, a height of 250 is listed as
    // 12.
    sizes.push_back(FormatMessageText("%d", font.lfHeight / device::kTwipsPerPoint));
    return 1;
  }
  // The assignment discards sizes gathered from earlier fonts.
  sizes = {"6", "8", "10", "12", "14"};
  if (font_height == 0) font_height = kDefaultHeight;
  return 0;
}

std::vector<std::string> SizeList(device::DeviceContext& context, const std::string& face,
                                  std::int32_t& font_height) {
  std::vector<std::string> sizes;
  context.EnumFonts(
      &face, [&](const device::LogFont& font, const device::TextMetrics& metrics, int font_type) {
        return ENUMFACEFUNC(font, metrics, font_type, sizes, font_height);
      });
  return sizes;
}

}  // namespace lw
