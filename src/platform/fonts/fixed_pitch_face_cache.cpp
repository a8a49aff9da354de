/*
 * Returns a copy of the kept faces under a lock, or Courier alone when fontconfig cannot start.
 */
#include "platform/fonts/fixed_pitch_face_cache.h"

namespace lw::fonts {

std::vector<FixedPitchFace> FixedPitchFaceCache::Faces() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!FcInit()) return {CourierFace()};
  if (found_ && config_.get() == FcConfigGetCurrent()) {
    if (FcConfigUptoDate(nullptr)) return *found_;
    FcInitBringUptoDate();
  }
  // Taken after any refresh, so that the configuration remembered is the one searched next.
  config_.reset(FcConfigReference(nullptr));
  found_ = DiscoverFixedPitchFaces();
  return *found_;
}

}  // namespace lw::fonts
