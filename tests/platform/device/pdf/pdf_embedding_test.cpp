// The font programs embedded in a document, taken back out of the PDF with
// qpdf and read with FreeType: subsets that hold the glyphs printed, and
// for CFF fonts an encoding whose names pick those glyphs.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "pdf_test_support.h"

namespace lw::device::testing {
namespace {

struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

// The text printed: Latin-1 bytes, and bytes the strings escape.
const std::string kPrinted =
    "Gr\xfc\xdf"
    "e (caf\xe9) 0\\1";

class PdfEmbeddingTest : public PdfOutputTest {
 protected:
  // Prints kPrinted in `face`; gives the document without object streams
  // or compression of its objects, as qpdf writes it for reading.
  std::string Print(const std::string& face) {
    auto dc = MakeDC();
    EXPECT_EQ(dc->SelectFont(Font(face, 200)), 1);
    EXPECT_EQ(dc->StartDoc("MOX - /a/fonts.c"), 1);
    EXPECT_EQ(dc->TextOut(0, 0, kPrinted), 1);
    EXPECT_EQ(dc->EndDoc(), 1);
    RunTool("qpdf --qdf --object-streams=disable " + Quote(Pdf("fonts.c.pdf")) + " " +
            Quote(Readable()));
    return RunTool("cat " + Quote(Readable()));
  }
  std::string Readable() const { return root + "/readable.pdf"; }

  // The stream of the object that `key` ("/FontFile2") refers to, decoded.
  std::string FontProgram(const std::string& document, const std::string& key) {
    std::smatch match;
    if (!std::regex_search(document, match, std::regex(key + " (\\d+) 0 R"))) return {};
    return RunTool("qpdf --show-object=" + match[1].str() + " --filtered-stream-data " +
                   Quote(Readable()));
  }

  FT_Face Load(const std::string& program) {
    program_ = program;
    FT_Library library = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    library_.reset(library);
    FT_Face face = nullptr;
    EXPECT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(program_.data()),
                                 static_cast<FT_Long>(program_.size()), 0, &face),
              0);
    face_.reset(face);
    return face;
  }

  std::string program_;
  std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter> library_;
  std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter> face_;
};

TEST_F(PdfEmbeddingTest, TrueTypeSubsetHoldsTheCharactersPrinted) {
  std::string document = Print("DejaVu Sans Mono");
  FT_Face face = Load(FontProgram(document, "/FontFile2"));
  ASSERT_NE(face, nullptr);
  for (char32_t c : {U'G', U'r', U'ü', U'ß', U'(', U'é', U'0', U'\\'}) {
    EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << static_cast<unsigned>(c);
  }
  EXPECT_EQ(FT_Get_Char_Index(face, U'Z'), 0u);
  // The full face has thousands of glyphs.
  EXPECT_LT(face->num_glyphs, 40);
}

// A Type 1C program's glyphs are picked by the names of the encoding: each
// code printed must name the glyph of its character, and the program must
// hold a glyph of that name.
TEST_F(PdfEmbeddingTest, CffSubsetHoldsTheGlyphsTheEncodingNames) {
  std::string document = Print("Nimbus Mono PS");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(document, match, std::regex(R"(/Differences \[([^\]]*)\])")));
  std::map<int, std::string> names;
  std::istringstream tokens(match[1].str());
  int code = 0;
  for (std::string token; tokens >> token;) {
    if (token[0] == '/') {
      names[code++] = token.substr(1);
    } else {
      code = std::stoi(token);
    }
  }
  const std::map<int, std::string> expected{
      {'G', "G"},          {0xFC, "udieresis"}, {0xDF, "germandbls"}, {' ', "space"},
      {'(', "parenleft"},  {')', "parenright"}, {0xE9, "eacute"},     {'0', "zero"},
      {'\\', "backslash"}, {'1', "one"}};
  for (const auto& [c, name] : expected) EXPECT_EQ(names[c], name) << c;

  FT_Face face = Load(FontProgram(document, "/FontFile3"));
  ASSERT_NE(face, nullptr);
  for (const auto& [c, name] : names) {
    EXPECT_NE(FT_Get_Name_Index(face, name.c_str()), 0u) << name;
  }
  EXPECT_LT(face->num_glyphs, 40);
}

}  // namespace
}  // namespace lw::device::testing
