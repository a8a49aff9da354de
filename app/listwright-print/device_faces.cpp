/*
 * Collects a printer's own fixed-pitch faces by name and picks the height used for a face when
 * none is requested.
 */
#include "device_faces.h"

#include <algorithm>

namespace lw::cli {
namespace {

constexpr std::uint8_t kFixedModern = device::FIXED_PITCH | device::FF_MODERN;
constexpr std::int32_t kScalableHeight = 1440;
constexpr std::int32_t kDefaultHeight = 200;

}  // namespace

std::vector<DeviceFace> ListFixedPitchFaces(device::DeviceContext& dc) {
  std::vector<DeviceFace> faces;
  dc.EnumFonts(nullptr, [&](const device::LogFont& font, const device::TextMetrics&, int type) {
    if (!(type & device::DEVICE_FONTTYPE)) return 1;
    // Both parts of the mask must be present; a fixed-pitch face of another family is passed over.
    if ((font.lfPitchAndFamily & kFixedModern) != kFixedModern) return 1;
    auto same = [&](const DeviceFace& face) { return face.name == font.lfFaceName; };
    // A repeated name is dropped, so the height kept is the first one reported.
    if (std::none_of(faces.begin(), faces.end(), same)) {
      faces.push_back(DeviceFace{font.lfFaceName, font.lfHeight});
    }
    return 1;
  });
  return faces;
}

std::int32_t DefaultFaceHeight(const DeviceFace& face) {
  // Heights 1440 and 0 both give 200, while 240 is kept as it is.
  return face.height >= kScalableHeight || face.height <= 0 ? kDefaultHeight : face.height;
}

}  // namespace lw::cli
