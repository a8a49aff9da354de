/*
 * Builds the list of drawable faces, starting with Courier and adding the monospace files that
 * fontconfig lists. ToFont first drops what the listed properties alone rule out, so that only the
 * remaining candidates have their files opened for metrics. FindFaces groups these by family name,
 * then drops each face without a regular variant and moves that variant to the front of the
 * others. When fontconfig cannot start, the result is Courier alone.
 */
#include "platform/fonts/fixed_pitch_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/ascii_case.h"
#include "platform/fonts/font_file_metrics.h"

namespace lw::fonts {

namespace {

// The standard Courier AFM (the metrics PDF readers draw the base font with):
// ascender 629, descender -157, every advance 600 of 1000 units. The line
// gap makes a line one em high, the usual spacing of Courier (six lines an
// inch at 12 points).
constexpr FontMetrics kCourierMetrics{1000, 629, 157, 214, 600};

}  // namespace

FixedPitchFace CourierFace() {
  FixedPitchFace face{"Courier", {}};
  struct Style {
    const char* base_font;
    bool bold;
    bool italic;
  };
  // The regular style must stay first: DiscoverFixedPitchFaces can return this face directly,
  // without OrderVariants having run on it.
  for (Style style :
       {Style{"Courier", false, false}, Style{"Courier-Bold", true, false},
        Style{"Courier-Oblique", false, true}, Style{"Courier-BoldOblique", true, true}}) {
    face.variants.push_back(FixedPitchFont{"Courier", "", style.base_font, FontFormat::kBaseFont,
                                           style.bold ? 700 : 400, style.bold, style.italic,
                                           kCourierMetrics});
  }
  return face;
}

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

bool EndsWith(const std::string& path, std::string_view suffix) {
  // The length is compared first because the subtraction would wrap around for a path shorter than
  // the suffix.
  return path.size() >= suffix.size() &&
         AsciiEqualIgnoringCase(std::string_view(path).substr(path.size() - suffix.size()), suffix);
}

// The format of a font file as fontconfig names it, when it is one that is
// embedded: TrueType in a .ttf file, CFF in an .otf file (not collections).
std::optional<FontFormat> EmbeddedFormat(const std::string& fc_format, const std::string& path) {
  if (fc_format == "TrueType" && EndsWith(path, ".ttf")) return FontFormat::kTrueType;
  if (fc_format == "CFF" && EndsWith(path, ".otf")) return FontFormat::kCff;
  return std::nullopt;
}

// One listed font as a variant, or none when it is not a plain OpenType file.
std::optional<FixedPitchFont> ToFont(FcPattern* pattern) {
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  FcChar8* format = nullptr;
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch ||
      FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
      FcPatternGetString(pattern, FC_FONTFORMAT, 0, &format) != FcResultMatch) {
    return std::nullopt;
  }
  int spacing = 0;
  int index = 0;
  FcBool variable = FcFalse;
  if (FcPatternGetInteger(pattern, FC_SPACING, 0, &spacing) != FcResultMatch ||
      spacing != FC_MONO) {
    return std::nullopt;
  }
  // A nonzero index means a later face of a collection or a named instance of a variable font; a
  // missing index counts as 0.
  if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) == FcResultMatch && index != 0) {
    return std::nullopt;
  }
  if (FcPatternGetBool(pattern, FC_VARIABLE, 0, &variable) == FcResultMatch && variable) {
    return std::nullopt;
  }
  // The strings belong to the pattern, which goes away with the font set, so the font keeps
  // copies.
  std::string path = reinterpret_cast<const char*>(file);
  std::optional<FontFormat> font_format =
      EmbeddedFormat(reinterpret_cast<const char*>(format), path);
  if (!font_format) return std::nullopt;
  int fc_weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  // The results are not checked: when a property cannot be read as an integer, the regular or
  // roman default set above stays.
  FcPatternGetInteger(pattern, FC_WEIGHT, 0, &fc_weight);
  FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);

  FixedPitchFont font;
  font.face_name = reinterpret_cast<const char*>(family);
  font.file_path = path;
  font.format = *font_format;
  // Fontconfig has its own weight scale, on which regular is 80 and bold 200; they become 400 and
  // 700 here. A medium font, 500, therefore counts as bold.
  font.weight = FcWeightToOpenType(fc_weight);
  font.bold = font.weight > 400;
  font.italic = slant != FC_SLANT_ROMAN;
  return font;
}

bool IsRegular(const FixedPitchFont& font) {
  return !font.italic && font.weight <= 400;
}

// Puts the regular variant first; false when the face has none.
bool OrderVariants(FixedPitchFace& face) {
  auto best = face.variants.end();
  for (auto it = face.variants.begin(); it != face.variants.end(); ++it) {
    // Of upright weights 300, 400 and 700 this picks 400; a face with only 300 and 700 gets 300.
    if (IsRegular(*it) && (best == face.variants.end() || it->weight > best->weight)) best = it;
  }
  if (best == face.variants.end()) return false;
  // Moves just the chosen variant and keeps the others in order: weights 700, 400, 900 become 400,
  // 700, 900.
  std::rotate(face.variants.begin(), best, best + 1);
  return true;
}

std::vector<FixedPitchFont> ListMonospaceFontFiles() {
  std::vector<FixedPitchFont> fonts;
  std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  if (!pattern) return fonts;
  FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
  // The listed patterns carry only the properties named here, so whatever ToFont reads must be
  // among them; without FC_FONTFORMAT, for instance, it would reject every font.
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_FONTFORMAT, FC_SPACING, FC_INDEX, FC_VARIABLE,
                       FC_WEIGHT, FC_SLANT, nullptr));
  if (!objects) return fonts;
  std::unique_ptr<FcFontSet, FontSetDeleter> set(FcFontList(nullptr, pattern.get(), objects.get()));
  if (!set) return fonts;
  for (int i = 0; i < set->nfont; ++i) {
    if (auto font = ToFont(set->fonts[i])) fonts.push_back(std::move(*font));
  }
  return fonts;
}

std::vector<FixedPitchFace> FindFaces() {
  std::vector<FixedPitchFace> faces{CourierFace()};
  for (FixedPitchFont& font : ListMonospaceFontFiles()) {
    // The length is counted in bytes, so a name with non-ASCII characters reaches the limit
    // sooner.
    if (font.face_name.size() > kMaxFaceNameLength) continue;
    auto face = std::find_if(faces.begin(), faces.end(), [&](const FixedPitchFace& f) {
      return f.face_name == font.face_name;
    });
    // An installed family named Courier is passed over, so that face holds the four base font
    // styles and nothing from a file.
    if (face != faces.end() && face->face_name == "Courier") continue;
    // The first usable font of a weight and slant wins. The test comes before the metrics are
    // read, which saves opening a duplicate's file; a font whose metrics failed was not added and
    // so does not block a later one.
    if (face != faces.end() &&
        std::any_of(face->variants.begin(), face->variants.end(), [&](const FixedPitchFont& v) {
          return v.weight == font.weight && v.italic == font.italic;
        })) {
      continue;
    }
    std::optional<FontMetrics> metrics = ReadFontFileMetrics(font.file_path, font.format);
    if (!metrics) continue;
    font.metrics = *metrics;
    // A face is created only once a font has proved usable, so none is left without variants. The
    // push may reallocate the vector, so the iterator is taken anew.
    if (face == faces.end()) {
      faces.push_back(FixedPitchFace{font.face_name, {}});
      face = faces.end() - 1;
    }
    face->variants.push_back(std::move(font));
  }
  // Courier passes this too, having an upright variant of weight 400, and so stays first in the
  // list.
  std::erase_if(faces, [](FixedPitchFace& face) { return !OrderVariants(face); });
  return faces;
}

}  // namespace

std::vector<FixedPitchFace> DiscoverFixedPitchFaces() {
  if (!FcInit()) return {CourierFace()};
  return FindFaces();
}

const FixedPitchFace* FindFace(const std::vector<FixedPitchFace>& faces,
                               const std::string& face_name) {
  auto it = std::find_if(faces.begin(), faces.end(),
                         [&](const FixedPitchFace& f) { return f.face_name == face_name; });
  // The pointer leads into the caller's vector and is good only as long as that vector is neither
  // changed nor destroyed.
  return it == faces.end() ? nullptr : &*it;
}

}  // namespace lw::fonts
