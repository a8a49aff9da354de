/*
 * Builds the device font request for printing: height and face come from the chosen font, while
 * weight, quality and pitch are fixed.
 */
#include "printer/printing_font.h"

namespace lw {
namespace {

constexpr std::uint8_t kProofQuality = 2;

}  // namespace

device::LogFont PrintingFont(const PrintFont& font) {
  device::LogFont request;
  request.lfHeight = font.font_height;
  request.lfWeight = 400;
  request.lfQuality = kProofQuality;
  request.lfPitchAndFamily = device::FIXED_PITCH | device::FF_MODERN;
  request.lfFaceName = font.font_face;
  return request;
}

}  // namespace lw
