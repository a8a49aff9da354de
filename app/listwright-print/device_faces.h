// The fixed-pitch faces a printer offers: its device fonts of fixed pitch
// and the modern family, each face once, in the printer's order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/device_context.h"

namespace lw::cli {

struct DeviceFace {
  std::string name;
  std::int32_t height = 0;  // twips, as first reported; 1440 or more: scalable
};

std::vector<DeviceFace> ListFixedPitchFaces(device::DeviceContext& dc);

// The size a face is printed in when none is asked for: 10 points for a
// scalable face, else the face's first size.
std::int32_t DefaultFaceHeight(const DeviceFace& face);

}  // namespace lw::cli
