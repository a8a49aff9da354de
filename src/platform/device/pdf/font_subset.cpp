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
using BlobPtr = std::unique_ptr<hb_blob_t, BlobDeleter>;
using FacePtr = std::unique_ptr<hb_face_t, FaceDeleter>;
using InputPtr = std::unique_ptr<hb_subset_input_t, InputDeleter>;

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

}  // namespace

std::optional<std::vector<std::uint8_t>> SubsetFontProgram(const fonts::FixedPitchFont& font,
                                                           std::span<const char32_t> characters) {
  if (font.format == fonts::FontFormat::kBaseFont) return std::nullopt;
  BlobPtr file(hb_blob_create_from_file_or_fail(font.file_path.c_str()));
  if (!file) return std::nullopt;
  FacePtr face(hb_face_create(file.get(), 0));
  InputPtr input(hb_subset_input_create_or_fail());
  if (!face || !input) return std::nullopt;
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (char32_t c : characters) hb_set_add(unicodes, c);
  hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (hb_tag_t tag : kDroppedTables) hb_set_add(dropped, tag);

  FacePtr subset(hb_subset_or_fail(face.get(), input.get()));
  if (!subset) return std::nullopt;
  BlobPtr program(font.format == fonts::FontFormat::kCff
                      ? hb_face_reference_table(subset.get(), HB_TAG('C', 'F', 'F', ' '))
                      : hb_face_reference_blob(subset.get()));
  std::vector<std::uint8_t> bytes = BlobBytes(program.get());
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

}  // namespace lw::device
