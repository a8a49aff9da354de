// The fixed-pitch faces as last found, for the drivers that draw with them.
// Finding the faces opens every font file, so they are kept while the
// configuration they were found in is fontconfig's current one and up to
// date; once it is out of date it is brought up to date and the faces are
// found again, as they are when anyone else has replaced it.
#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::fonts {

class FixedPitchFaceCache {
 public:
  // DiscoverFixedPitchFaces() as it was last found, or found again now.
  // Safe to call from any thread.
  std::vector<FixedPitchFace> Faces();

 private:
  struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
  };

  std::mutex mutex_;
  // The configuration the faces were found in, held so that no other takes
  // its address while it is compared with the current one.
  std::unique_ptr<FcConfig, ConfigRelease> config_;
  std::optional<std::vector<FixedPitchFace>> found_;
};

}  // namespace lw::fonts
