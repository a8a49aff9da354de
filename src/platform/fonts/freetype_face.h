// A font file opened with FreeType: the library and the face, released
// together. The face is only as valid as the object (and, for a face read
// from memory, as the bytes it was given).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

namespace lw::fonts {

class FreeTypeFace {
 public:
  // The first face of the file at `path`; check with ok().
  explicit FreeTypeFace(const std::string& path) {
    if (!Init()) return;
    FT_Face face = nullptr;
    if (FT_New_Face(library_.get(), path.c_str(), 0, &face) != 0) return;
    face_.reset(face);
  }
  // Face `index` of a font file's bytes, which must outlive the object.
  FreeTypeFace(std::span<const std::uint8_t> bytes, unsigned index) {
    if (!Init()) return;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library_.get(), bytes.data(), static_cast<FT_Long>(bytes.size()),
                           static_cast<FT_Long>(index), &face) != 0) {
      return;
    }
    face_.reset(face);
  }

  bool ok() const { return face_ != nullptr; }
  FT_Face get() const { return face_.get(); }
  FT_Face operator->() const { return face_.get(); }

 private:
  bool Init() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    library_.reset(library);
    return true;
  }
  struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  };
  struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
  };
  // Declared first so that the face goes before its library.
  std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter> library_;
  std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter> face_;
};

}  // namespace lw::fonts
