/*
 * Opens a font from memory with FreeType and copies out what a descriptor needs, so that the
 * result does not depend on the face afterwards. Values the font leaves out get a fallback, while
 * an unreadable face or one without an em size gives no description at all.
 */
#include "platform/fonts/font_description.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <memory>

#include "platform/fonts/freetype_face.h"

namespace lw::fonts {

std::optional<FontDescription> ReadFontDescription(std::span<const std::uint8_t> bytes,
                                                   unsigned index,
                                                   std::span<const char32_t> characters) {
  FreeTypeFace face(bytes, index);
  if (!face.ok()) return std::nullopt;
  if (face->units_per_EM == 0) return std::nullopt;

  FontDescription description;
  const char* name = FT_Get_Postscript_Name(face.get());
  description.postscript_name = name ? name : "";
  description.units_per_em = face->units_per_EM;
  description.x_min = static_cast<std::int32_t>(face->bbox.xMin);
  description.y_min = static_cast<std::int32_t>(face->bbox.yMin);
  description.x_max = static_cast<std::int32_t>(face->bbox.xMax);
  description.y_max = static_cast<std::int32_t>(face->bbox.yMax);
  description.ascent = face->ascender;
  description.descent = face->descender;
  // The ascender stands in unless the OS/2 table gives a positive cap height, a field that exists
  // only from version 2 of the table.
  description.cap_height = face->ascender;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2));
  if (os2 && os2->version >= 2 && os2->sCapHeight > 0) description.cap_height = os2->sCapHeight;
  auto* post = static_cast<TT_Postscript*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_POST));
  // The angle is 16.16 fixed point: -786432 / 65536 gives -12 degrees.
  if (post) description.italic_angle = static_cast<double>(post->italicAngle) / 65536.0;

  // Sized before the check for names, so that entry i belongs to characters[i] even when all stay
  // empty.
  description.glyph_names.resize(characters.size());
  if (FT_HAS_GLYPH_NAMES(face.get())) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
      FT_UInt glyph = FT_Get_Char_Index(face.get(), characters[i]);
      char glyph_name[64];
      // Glyph 0 is the missing-glyph shape, so its name must not be given to a character the font
      // lacks.
      if (glyph != 0 && FT_Get_Glyph_Name(face.get(), glyph, glyph_name, sizeof glyph_name) == 0) {
        description.glyph_names[i] = glyph_name;
      }
    }
  }
  return description;
}

}  // namespace lw::fonts
