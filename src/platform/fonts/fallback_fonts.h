// The font files that can stand in for a character a listing's font lacks,
// in the order fontconfig offers them for a monospace text: monospace faces
// first, then the others it knows.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lw::fonts {

// Face `index` of the font file at `path`.
struct FallbackFont {
  std::string path;
  unsigned index = 0;
};

class FallbackFonts {
 public:
  FallbackFonts();
  ~FallbackFonts();
  FallbackFonts(const FallbackFonts&) = delete;
  FallbackFonts& operator=(const FallbackFonts&) = delete;

  // The `skip`th (from 0) face that has a glyph for `c`, by fontconfig's
  // account; none past the last. The faces are listed once, on first use.
  std::optional<FallbackFont> For(char32_t c, int skip);

 private:
  struct Listing;
  std::unique_ptr<Listing> listing_;
};

}  // namespace lw::fonts
