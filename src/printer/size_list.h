// The sizes the font dialog offers for a face of the printer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/device_context.h"

namespace lw {

// EnumFonts callback for one font of a face. Italic, underlined, struck-out
// and bold (weight above 400) fonts add nothing. A font below one inch
// (1440 twips) adds its height in points ("%d", truncated), in the order
// reported, equal sizes kept. A font of an inch or more is scalable: the
// list becomes 6, 8, 10, 12 and 14, a font_height of 0 becomes 200 (10
// points) and the enumeration stops (0). Else gives 1.
int ENUMFACEFUNC(const device::LogFont& font, const device::TextMetrics& metrics, int font_type,
                 std::vector<std::string>& sizes, std::int32_t& font_height);

// The sizes of `face` on `context` (in MM_TWIPS), through ENUMFACEFUNC.
std::vector<std::string> SizeList(device::DeviceContext& context, const std::string& face,
                                  std::int32_t& font_height);

}  // namespace lw
