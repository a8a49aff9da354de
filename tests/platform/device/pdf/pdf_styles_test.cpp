// Text styles on the PDF device, read back with the poppler tools: each
// style draws in the same cells, in the face's own variant where it has
// one and made up from the regular face where it has none (stroked for
// bold, slanted for italic), as a rendering of the page shows.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "pdf_test_support.h"
#include "platform/device/pdf/folder_destination.h"
#include "platform/device/pdf/pdf_device_context.h"

namespace lw::device::testing {
namespace {

constexpr TextStyle kStyles[] = {TextStyle::regular, TextStyle::bold, TextStyle::italic,
                                 TextStyle::bold_italic};
constexpr std::int32_t kLineTwips = 480;

// The ink of one line band of a grey rendering: dark pixels, and the mean
// column of those in its upper and its lower half.
struct Ink {
  long dark = 0;
  double upper_x = 0;
  double lower_x = 0;
};

class PdfStylesTest : public PdfOutputTest {
 protected:
  // The faces fontconfig gives, that one cut down to its regular variant
  // when `regular_only`.
  static std::vector<fonts::FixedPitchFace> Faces(bool regular_only) {
    std::vector<fonts::FixedPitchFace> faces = fonts::DiscoverFixedPitchFaces();
    if (regular_only) {
      for (fonts::FixedPitchFace& face : faces) face.variants.resize(1);
    }
    return faces;
  }

  // Draws `word` once per style, one line each, and `plain` after it in
  // regular; gives the PDF's path.
  std::string Print(const std::string& face, bool regular_only, const std::string& name) {
    PdfDeviceContext dc(
        {}, [regular_only] { return Faces(regular_only); },
        std::make_unique<FolderDestination>(folder));
    dc.SetMapMode(MM_TWIPS);
    EXPECT_EQ(dc.SelectFont(Font(face, 400)), 1);
    EXPECT_EQ(dc.StartDoc("MOX - /a/" + name), 1);
    std::int32_t y = 0;
    for (TextStyle style : kStyles) {
      const StyleRun styled[] = {{8, style}};
      EXPECT_EQ(dc.TextOut(0, y, "Hillside", styled), 1);
      const std::vector<std::uint8_t> cells(6, 1);
      EXPECT_EQ(dc.TextOutCells(8 * 240, y, " \xce\xb1\xce\xb2 ok", cells, styled), 1);
      y -= kLineTwips;
    }
    EXPECT_EQ(dc.EndDoc(), 1) << dc.failure_reason();
    return Pdf(name + ".pdf");
  }

  // The ink of each line, rendered at 144 pixels an inch (a line is 48).
  std::vector<Ink> LineInk(const std::string& pdf) {
    const std::string base = root + "/page";
    RunTool("pdftoppm -r 144 -gray -f 1 -l 1 -singlefile " + Quote(pdf) + " " + Quote(base));
    std::ifstream in(base + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, top = 0;
    in >> magic >> width >> height >> top;
    in.get();
    std::vector<unsigned char> pixels((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(magic, "P5");
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(width) * height);
    std::vector<Ink> lines(std::size(kStyles));
    // The printable area starts 1/4 inch in: 36 pixels.
    for (std::size_t line = 0; line < lines.size(); ++line) {
      long upper = 0, lower = 0;
      double upper_sum = 0, lower_sum = 0;
      const int first = 36 + static_cast<int>(line) * 48;
      for (int row = first; row < first + 48 && row < height; ++row) {
        // Only "Hillside": its eight cells of 12 pixels.
        for (int column = 36; column < 36 + 96 && column < width; ++column) {
          if (pixels[static_cast<std::size_t>(row) * width + column] >= 128) continue;
          ++lines[line].dark;
          (row < first + 24 ? upper : lower) += 1;
          (row < first + 24 ? upper_sum : lower_sum) += column;
        }
      }
      lines[line].upper_x = upper ? upper_sum / upper : 0;
      lines[line].lower_x = lower ? lower_sum / lower : 0;
    }
    return lines;
  }
};

TEST_F(PdfStylesTest, StylesKeepTheCellsAndShowOnThePage) {
  struct Case {
    const char* face;
    bool regular_only;
    std::vector<std::string> fonts;  // what pdffonts names
  };
  const Case cases[] = {
      {"Courier", false, {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"}},
      {"DejaVu Sans Mono",
       false,
       {"DejaVuSansMono", "DejaVuSansMono-Bold", "DejaVuSansMono-Oblique",
        "DejaVuSansMono-BoldOblique"}},
      {"DejaVu Sans Mono", true, {"DejaVuSansMono"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.face) + (c.regular_only ? " alone" : ""));
    const std::string pdf = Print(c.face, c.regular_only, "styles" + std::to_string(&c - cases));
    // Every style's words start in the same cells.
    std::vector<BoxWord> words = WordBoxes(pdf);
    ASSERT_EQ(words.size(), 3 * std::size(kStyles));
    for (std::size_t i = 0; i < words.size(); ++i) {
      const BoxWord& first = words[i % 3];
      EXPECT_EQ(words[i].text, first.text);
      EXPECT_NEAR(words[i].x_min, first.x_min, 0.3) << words[i].text << " line " << i / 3;
    }
    const std::string fonts = RunTool("pdffonts " + Quote(pdf));
    std::set<std::string> names;
    std::istringstream rows(fonts);
    for (std::string row; std::getline(rows, row);) {
      const std::string name = row.substr(0, row.find(' '));
      const std::size_t plus = name.find('+');
      names.insert(plus == 6 ? name.substr(7) : name);
    }
    for (const std::string& font : c.fonts) EXPECT_EQ(names.count(font), 1u) << fonts;
    EXPECT_EQ(names.count("DejaVuSansMono-Bold"), c.fonts.size() > 1 && c.face[0] == 'D');

    // Bold has more ink than regular; italic leans: its upper half stands
    // further right of its lower half than upright text does.
    const std::vector<Ink> ink = LineInk(pdf);
    const double lean = ink[0].upper_x - ink[0].lower_x;
    EXPECT_GT(ink[1].dark, ink[0].dark * 1.15);
    EXPECT_GT(ink[3].dark, ink[2].dark * 1.15);
    EXPECT_GT(ink[2].upper_x - ink[2].lower_x, lean + 1.5);
    EXPECT_GT(ink[3].upper_x - ink[3].lower_x, lean + 1.5);
    EXPECT_LT(ink[1].upper_x - ink[1].lower_x, lean + 1.0);
  }
}

// A line drawn in one call with a stretch of each style puts every word in
// the cells it has drawn all regular, in the faces of its styles, whether
// they are the face's variants or made up.
TEST_F(PdfStylesTest, OneCallsStretchesOfStyleKeepTheirCells) {
  const std::string text = "int main /* see */ x";
  const StyleRun text_styles[] = {{4, TextStyle::bold},
                                  {5, TextStyle::regular},
                                  {9, TextStyle::italic},
                                  {2, TextStyle::bold_italic}};
  const std::string utf8 = "\xce\xb1\xce\xb2 /* \xce\xb3 */ ok";
  const StyleRun utf8_styles[] = {{5, TextStyle::bold}, {8, TextStyle::italic}};
  const std::vector<std::uint8_t> cells(13, 1);
  const struct {
    const char* face;
    bool regular_only;
  } cases[] = {{"Courier", false}, {"DejaVu Sans Mono", false}, {"DejaVu Sans Mono", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.face) + (c.regular_only ? " alone" : ""));
    PdfDeviceContext dc(
        {}, [&c] { return Faces(c.regular_only); }, std::make_unique<FolderDestination>(folder));
    dc.SetMapMode(MM_TWIPS);
    ASSERT_EQ(dc.SelectFont(Font(c.face, 400)), 1);
    const std::string name = "stretches" + std::to_string(&c - cases);
    ASSERT_EQ(dc.StartDoc("MOX - /a/" + name), 1);
    EXPECT_EQ(dc.TextOut(0, 0, text), 1);
    EXPECT_EQ(dc.TextOut(0, -kLineTwips, text, text_styles), 1);
    EXPECT_EQ(dc.TextOutCells(0, -2 * kLineTwips, utf8, cells), 1);
    EXPECT_EQ(dc.TextOutCells(0, -3 * kLineTwips, utf8, cells, utf8_styles), 1);
    ASSERT_EQ(dc.EndDoc(), 1) << dc.failure_reason();
    const std::string pdf = Pdf(name + ".pdf");
    const std::vector<BoxWord> words = WordBoxes(pdf);
    // int main /* see */ x, twice; then αβ /* γ */ ok, twice.
    ASSERT_EQ(words.size(), 22u);
    for (std::size_t i : {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16}) {
      const std::size_t styled = i + (i < 12 ? 6 : 5);
      EXPECT_EQ(words[styled].text, words[i].text);
      EXPECT_NEAR(words[styled].x_min, words[i].x_min, 0.3) << words[i].text;
    }
    const std::string fonts = RunTool("pdffonts " + Quote(pdf));
    if (!c.regular_only) {
      EXPECT_NE(fonts.find(c.face[0] == 'C' ? "Courier-BoldOblique" : "DejaVuSansMono-BoldOblique"),
                std::string::npos)
          << fonts;
    }
  }
}

}  // namespace
}  // namespace lw::device::testing
