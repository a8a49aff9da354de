// Documents drawn through the PDF device context and read back with the
// poppler tools: text and columns, pages, page size, title, fonts, names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pdf_test_support.h"

namespace lw::device::testing {
namespace {

struct FontCase {
  const char* face;
  const char* pdf_font_name;  // as pdffonts names it
  bool embedded;
  const char* type;  // the font type pdffonts gives
};

class PdfFontDocumentTest : public PdfOutputTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(PdfFontDocumentTest, TwoPagesOfEightyColumnsLineUp) {
  const FontCase& c = GetParam();
  auto dc = MakeDC();
  dc->SetMapMode(MM_TWIPS);
  ASSERT_EQ(dc->SelectFont(Font(c.face, 200)), 1);
  TextMetrics tm;
  ASSERT_EQ(dc->GetTextMetrics(tm), 1);
  std::int32_t line_height = tm.tmHeight + tm.tmExternalLeading;
  // 10 points on A4 less its border fits 80 columns and more.
  ASSERT_GE(dc->GetDeviceCaps(HORZRES) / tm.tmAveCharWidth, 80);

  ASSERT_EQ(dc->StartDoc("MOX - /.../src/main.c"), 1);
  std::string digits;
  for (int i = 0; i < 8; ++i) digits += "0123456789";
  EXPECT_EQ(dc->TextOut(0, 0, digits), 1);
  // Cells drawn one by one land where a whole line puts them.
  EXPECT_EQ(dc->TextOut(0, -line_height, "x"), 1);
  EXPECT_EQ(dc->TextOut(79 * tm.tmAveCharWidth, -line_height, "y"), 1);
  std::string spaced;
  for (char ch = 'A'; ch <= 'T'; ++ch) spaced += std::string(1, ch) + " ";
  EXPECT_EQ(dc->TextOut(0, -2 * line_height, spaced), 1);
  ASSERT_EQ(dc->NewFrame(), 1);
  EXPECT_EQ(dc->TextOut(0, -5 * line_height, "page two"), 1);
  ASSERT_EQ(dc->NewFrame(), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  ASSERT_EQ(FolderEntries(), std::vector<std::string>{"main.c.pdf"});
  std::string pdf = Pdf("main.c.pdf");

  std::string text = RunTool("pdftotext -layout " + Quote(pdf) + " -");
  EXPECT_NE(text.find(digits + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("x" + std::string(78, ' ') + "y\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\fpage two"), std::string::npos) << text;

  std::string info = RunTool("pdfinfo " + Quote(pdf));
  EXPECT_NE(info.find("Title:           MOX - /.../src/main.c\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info;

  std::string fonts = RunTool("pdffonts " + Quote(pdf));
  std::string::size_type at = fonts.find(c.pdf_font_name);
  ASSERT_NE(at, std::string::npos) << fonts;
  std::string::size_type start = fonts.rfind('\n', at) + 1;
  std::string line = fonts.substr(start, fonts.find('\n', at) - start);
  // Embedded fonts are subsets (a tag before the name) with a ToUnicode map.
  EXPECT_TRUE(line.ends_with(c.embedded ? " yes yes yes      2  0" : " no  no  no       2  0"))
      << line;
  EXPECT_EQ(line.find('+') == 6, c.embedded) << line;
  EXPECT_NE(line.find(c.type), std::string::npos) << line;

  // Each character starts exactly one advance after the one before; the
  // top of the cell is where TextOut put it.
  std::vector<BoxWord> words = WordBoxes(pdf);
  int letters = 0;
  for (const BoxWord& w : words) {
    if (w.text.size() != 1 || w.text[0] < 'A' || w.text[0] > 'T') continue;
    int column = 2 * (w.text[0] - 'A');
    EXPECT_NEAR(w.x_min, (360.0 + column * tm.tmAveCharWidth) / 20, 0.01) << w.text;
    EXPECT_NEAR(w.y_min, (360.0 + 2 * line_height) / 20, 1.0) << w.text;
    ++letters;
  }
  EXPECT_EQ(letters, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, PdfFontDocumentTest,
    ::testing::Values(FontCase{"Courier", "Courier ", false, " Type 1 "},
                      FontCase{"DejaVu Sans Mono", "DejaVuSansMono", true, " TrueType "},
                      FontCase{"Liberation Mono", "LiberationMono", true, " TrueType "},
                      FontCase{"Nimbus Mono PS", "NimbusMonoPS-Regular", true, " Type 1C "}));

TEST_F(PdfOutputTest, NeverOverwritesAFile) {
  std::filesystem::create_directories(folder);
  std::ofstream(Pdf("main.c (2).pdf")) << "keep";
  for (int i = 0; i < 2; ++i) {
    auto dc = MakeDC();
    ASSERT_EQ(dc->StartDoc("MOX - /a/main.c"), 1);
    ASSERT_EQ(dc->NewFrame(), 1);
    ASSERT_EQ(dc->EndDoc(), 1);
  }
  EXPECT_EQ(FolderEntries(),
            (std::vector<std::string>{"main.c (2).pdf", "main.c (3).pdf", "main.c.pdf"}));
  std::ifstream kept(Pdf("main.c (2).pdf"));
  std::string content((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_EQ(content, "keep");
  // It is no PDF, so the fixture's check of the folder does not take it.
  std::filesystem::remove(Pdf("main.c (2).pdf"));
}

// A document's name too long to take ".pdf" (or " (2).pdf") is shortened to
// fit the folder's limit of 255 bytes, never inside a UTF-8 character.
TEST_F(PdfOutputTest, NamesTooLongForTheFolderAreShortened) {
  const std::string long_name(255, 'x');
  std::string accents;
  for (int i = 0; i < 127; ++i) accents += "\xc3\xa9";
  for (const std::string& name : {long_name, long_name, accents}) {
    auto dc = MakeDC();
    ASSERT_EQ(dc->StartDoc("MOX - /a/" + name), 1);
    ASSERT_EQ(dc->EndDoc(), 1) << dc->failure_reason();
  }
  std::string shortened_accents;
  for (int i = 0; i < 125; ++i) shortened_accents += "\xc3\xa9";
  EXPECT_EQ(FolderEntries(),
            (std::vector<std::string>{std::string(247, 'x') + " (2).pdf",
                                      std::string(251, 'x') + ".pdf", shortened_accents + ".pdf"}));
}

class LatinOneTest : public PdfOutputTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LatinOneTest, BytesPrintAsTheirCharacters) {
  auto dc = MakeDC();
  ASSERT_EQ(dc->SelectFont(Font(GetParam(), 200)), 1);
  ASSERT_EQ(dc->StartDoc("MOX - caf\xe9.txt"), 1);
  ASSERT_EQ(dc->TextOut(0, 0,
                        "Gr\xfc\xdf"
                        "e \xa9 caf\xe9"),
            1);
  ASSERT_EQ(dc->EndDoc(), 1);
  std::string text = RunTool("pdftotext -enc UTF-8 " + Quote(Pdf("MOX - caf\xe9.txt.pdf")) + " -");
  EXPECT_NE(text.find("Grüße © café"), std::string::npos) << text;
}

// The bytes a string escapes come back as themselves (a NUL as a space)
// wherever they fall: at each place of lines shorter and longer than the
// sixteen bytes the writer looks at in one go, at either end of a stretch
// of style or alone in one.
TEST_P(LatinOneTest, EscapedBytesComeBackWhereverTheyFall) {
  auto dc = MakeDC();
  dc->SetMapMode(MM_TWIPS);
  ASSERT_EQ(dc->SelectFont(Font(GetParam(), 200)), 1);
  TextMetrics tm;
  ASSERT_EQ(dc->GetTextMetrics(tm), 1);
  ASSERT_EQ(dc->StartDoc("MOX - /a/escapes.c"), 1);
  constexpr int kLinesPerPage = 50;
  constexpr char kEscaped[] = {'(', ')', '\\', '\0'};
  std::string expected;
  int drawn = 0;
  for (int length : {1, 2, 15, 16, 17, 31, 32, 33, 47}) {
    for (int at = 0; at < length; ++at) {
      std::string line;
      for (int i = 0; i < length; ++i) line += static_cast<char>('a' + (i + length) % 26);
      line[at] = kEscaped[(at + length) % 4];
      // Every other line in three stretches, the escaped byte alone in the
      // middle one; the others in one.
      const StyleRun styled[] = {{static_cast<std::uint32_t>(at), TextStyle::italic},
                                 {1, TextStyle::bold},
                                 {static_cast<std::uint32_t>(length - at - 1), TextStyle::regular}};
      const std::span<const StyleRun> styles =
          at % 2 == 0 ? std::span<const StyleRun>(styled) : std::span<const StyleRun>();
      if (drawn == kLinesPerPage) {
        ASSERT_EQ(dc->NewFrame(), 1);
        expected += '\f';
        drawn = 0;
      }
      ASSERT_EQ(dc->TextOut(0, -drawn * tm.tmHeight, line, styles), 1) << line;
      ++drawn;
      if (line[at] == '\0') line[at] = ' ';
      const std::size_t first = line.find_first_not_of(' ');
      expected += line.substr(first, line.find_last_not_of(' ') + 1 - first) + '\n';
    }
  }
  ASSERT_EQ(dc->EndDoc(), 1);
  const std::string text = RunTool("pdftotext -layout " + Quote(Pdf("escapes.c.pdf")) + " -");
  // Without the blank lines at the page ends, the last form feed, and the
  // spaces that pdftotext moves at either end of a line.
  std::string lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with('\f')) lines += '\f';
    const std::size_t first = line.find_first_not_of(" \f");
    if (first != std::string::npos) {
      lines += line.substr(first, line.find_last_not_of(' ') + 1 - first) + '\n';
    }
  }
  if (lines.ends_with('\f')) lines.pop_back();
  EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LatinOneTest,
                         ::testing::Values("Courier", "DejaVu Sans Mono", "Nimbus Mono PS"));

TEST_F(PdfOutputTest, TitleKeepsAUtf8Name) {
  auto dc = MakeDC();
  ASSERT_EQ(dc->StartDoc("MOX - /.../docs/caf\xc3\xa9.c"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  std::string info = RunTool("pdfinfo " + Quote(Pdf("caf\xc3\xa9.c.pdf")));
  EXPECT_NE(info.find("Title:           MOX - /.../docs/caf\xc3\xa9.c\n"), std::string::npos)
      << info;
}

// A title names the file, once; the document keeps its name as its title.
TEST_F(PdfOutputTest, TheFileIsNamedAfterTheTitleGiven) {
  auto dc = MakeDC();
  dc->SetDocumentTitle("(stdin)");
  ASSERT_EQ(dc->StartDoc("MOX - (stdin)"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  std::string info = RunTool("pdfinfo " + Quote(Pdf("(stdin).pdf")));
  EXPECT_NE(info.find("Title:           MOX - (stdin)\n"), std::string::npos) << info;
  ASSERT_EQ(dc->StartDoc("MOX - notes"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  EXPECT_TRUE(std::filesystem::exists(Pdf("MOX - notes.pdf")));
}

TEST_F(PdfOutputTest, CreatesTheOutputFolderAndKeepsAPageDrawnWithoutNewFrame) {
  ASSERT_FALSE(std::filesystem::exists(folder));
  auto dc = MakeDC();
  ASSERT_EQ(dc->StartDoc("MOX - notes"), 1);
  ASSERT_EQ(dc->TextOut(0, 0, "last page"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  std::string info = RunTool("pdfinfo " + Quote(Pdf("MOX - notes.pdf")));
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
}

TEST_F(PdfOutputTest, UsesThePageOfItsSettings) {
  auto dc = MakeDC({PaperSize::kLetter, Orientation::kLandscape, 720, std::nullopt});
  ASSERT_EQ(dc->StartDoc("MOX - /x/wide.txt"), 1);
  ASSERT_EQ(dc->NewFrame(), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  std::string info = RunTool("pdfinfo " + Quote(Pdf("wide.txt.pdf")));
  EXPECT_NE(info.find("Page size:       792 x 612 pts (letter)"), std::string::npos) << info;
}

}  // namespace
}  // namespace lw::device::testing
