// Whether a printing font leaves room for a listing across the page.
#pragma once

#include <cstdint>

#include "platform/device/device_context.h"
#include "platform/profile/file_paths.h"
#include "printer/print_settings.h"

namespace lw {

// The fewest characters a listing line may hold.
inline constexpr std::int32_t kMinimumColumns = 28;

// False when `font`, selected into `context` (MM_TWIPS, on the current
// printer; `paths` give its printable_area entry), fits fewer than kMinimumColumns average
// characters across the printable width of `settings` less its margins. True also when the context
// cannot tell (the font cannot be selected or has no width): the print run then reports what it
// finds.
bool FontFitsPage(const SettingsFiles& paths, const PrintSettings& settings, const PrintFont& font,
                  device::DeviceContext& context);

}  // namespace lw
