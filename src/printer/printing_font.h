// The font request of a print run for the chosen font.
#pragma once

#include "platform/device/device_context.h"
#include "printer/print_settings.h"

namespace lw {

// Height font_height, width, escapement and orientation 0, weight 400,
// upright, character set 0, default precisions, proof quality (2), fixed
// pitch of the modern family (0x31), face font_face.
device::LogFont PrintingFont(const PrintFont& font);

}  // namespace lw
