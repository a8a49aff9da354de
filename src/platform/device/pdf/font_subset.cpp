#include "platform/device/pdf/font_subset.h"

#include <hb-subset.h>
#include <hb.h>

#include <memory>

namespace lw::device {
namespace {

struct BlobDeleter {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceDeleter {
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct InputDeleter {
  void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};
struct PlanDeleter {
  void operator()(hb_subset_plan_t* plan) const { hb_subset_plan_destroy(plan); }
};
using BlobPtr = std::unique_ptr<hb_blob_t, BlobDeleter>;
using FacePtr = std::unique_ptr<hb_face_t, FaceDeleter>;
using InputPtr = std::unique_ptr<hb_subset_input_t, InputDeleter>;
using PlanPtr = std::unique_ptr<hb_subset_plan_t, PlanDeleter>;

// Tables a PDF reader never reads: the layout tables would also pull in the
// glyphs of ligatures and alternates that a listing does not print.
constexpr hb_tag_t kDroppedTables[] = {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'),
                                       HB_TAG('G', 'D', 'E', 'F'), HB_TAG('B', 'A', 'S', 'E'),
                                       HB_TAG('J', 'S', 'T', 'F'), HB_TAG('k', 'e', 'r', 'n')};

std::vector<std::uint8_t> BlobBytes(hb_blob_t* blob) {
  unsigned int length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  if (!data || length == 0) return {};
  return std::vector<std::uint8_t>(data, data + length);
}

InputPtr NewInput() {
  InputPtr input(hb_subset_input_create_or_fail());
  if (!input) return input;
  hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (hb_tag_t tag : kDroppedTables) hb_set_add(dropped, tag);
  return input;
}

// The program a PDF holds of a subset face: the CFF table of a CFF font,
// else the whole font file.
std::vector<std::uint8_t> Program(const PdfFace& face, hb_face_t* subset) {
  BlobPtr program(face.font().format == fonts::FontFormat::kCff
                      ? hb_face_reference_table(subset, HB_TAG('C', 'F', 'F', ' '))
                      : hb_face_reference_blob(subset));
  return BlobBytes(program.get());
}

}  // namespace

std::optional<std::vector<std::uint8_t>> SubsetFontProgram(const PdfFace& face,
                                                           std::span<const char32_t> characters) {
  if (!face.embedded() || !face.hb_face()) return std::nullopt;
  InputPtr input = NewInput();
  if (!input) return std::nullopt;
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (char32_t c : characters) hb_set_add(unicodes, c);
  FacePtr subset(hb_subset_or_fail(face.hb_face(), input.get()));
  if (!subset) return std::nullopt;
  std::vector<std::uint8_t> bytes = Program(face, subset.get());
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

namespace {

// The plan of a subset of `face` that keeps `glyphs`, found from the
// characters they were drawn for where each of those leads to its glyph.
PlanPtr GlyphPlan(const PdfFace& face, std::span<const std::uint32_t> glyphs,
                  std::span<const char32_t> characters) {
  // The character codes of a CFF CID font are its glyph numbers, which the
  // pages were written with: they must stay.
  const bool cff = face.font().format == fonts::FontFormat::kCff;
  for (const bool by_characters : {true, false}) {
    if (by_characters && characters.size() != glyphs.size()) continue;
    InputPtr input = NewInput();
    if (!input) return nullptr;
    if (cff) hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS);
    if (by_characters) {
      hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
      for (char32_t c : characters) hb_set_add(unicodes, c);
    } else {
      hb_set_t* glyph_set = hb_subset_input_glyph_set(input.get());
      for (std::uint32_t glyph : glyphs) hb_set_add(glyph_set, glyph);
    }
    PlanPtr plan(hb_subset_plan_create_or_fail(face.hb_face(), input.get()));
    if (!plan) return nullptr;
    if (!by_characters) return plan;
    const hb_map_t* old_to_new = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    bool kept = true;
    for (std::uint32_t glyph : glyphs)
      kept = kept && hb_map_get(old_to_new, glyph) != HB_MAP_VALUE_INVALID;
    if (kept) return plan;
  }
  return nullptr;
}

}  // namespace

std::optional<GlyphSubset> SubsetGlyphs(const PdfFace& face, std::span<const std::uint32_t> glyphs,
                                        std::span<const char32_t> characters) {
  if (!face.embedded() || !face.hb_face()) return std::nullopt;
  PlanPtr plan = GlyphPlan(face, glyphs, characters);
  if (!plan) return std::nullopt;
  FacePtr subset(hb_subset_plan_execute_or_fail(plan.get()));
  if (!subset) return std::nullopt;
  GlyphSubset result;
  result.program = Program(face, subset.get());
  if (result.program.empty()) return std::nullopt;
  const hb_map_t* old_to_new = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
  for (std::uint32_t glyph : glyphs) {
    hb_codepoint_t mapped = hb_map_get(old_to_new, glyph);
    result.new_glyphs.push_back(mapped == HB_MAP_VALUE_INVALID ? 0 : mapped);
  }
  return result;
}

}  // namespace lw::device
