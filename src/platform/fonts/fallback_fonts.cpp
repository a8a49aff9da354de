#include "platform/fonts/fallback_fonts.h"

#include <fontconfig/fontconfig.h>

namespace lw::fonts {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

}  // namespace

struct FallbackFonts::Listing {
  std::unique_ptr<FcFontSet, FontSetDeleter> set;
};

FallbackFonts::FallbackFonts() = default;
FallbackFonts::~FallbackFonts() = default;

std::optional<FallbackFont> FallbackFonts::For(char32_t c, int skip) {
  if (!listing_) {
    listing_ = std::make_unique<Listing>();
    if (FcInit()) {
      std::unique_ptr<FcPattern, PatternDeleter> pattern(
          FcNameParse(reinterpret_cast<const FcChar8*>("monospace")));
      if (pattern && FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) {
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        // Untrimmed: every face, also those whose characters the ones before
        // them cover, since a face may turn out not to be embeddable.
        listing_->set.reset(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
      }
    }
  }
  if (!listing_->set) return std::nullopt;
  for (int i = 0; i < listing_->set->nfont; ++i) {
    FcPattern* font = listing_->set->fonts[i];
    FcCharSet* characters = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
        !FcCharSetHasChar(characters, c) ||
        FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
      continue;
    }
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // A named instance of a variable font (index above 0xFFFF) is drawn as
    // its default instance, which the face itself stands for.
    if (index < 0 || index > 0xFFFF) continue;
    if (skip-- > 0) continue;
    return FallbackFont{reinterpret_cast<const char*>(file), static_cast<unsigned>(index)};
  }
  return std::nullopt;
}

}  // namespace lw::fonts
