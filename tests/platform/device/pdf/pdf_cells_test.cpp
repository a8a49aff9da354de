// Text drawn in cells (TextOutCells) and read back with the poppler tools:
// every character comes back as itself, wide characters and characters of
// other faces keep the columns, Courier stays the base font for what
// WinAnsi holds, and a font file's face is embedded as a CID-keyed font.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "pdf_test_support.h"
#include "platform/utf8.h"

namespace lw::device::testing {
namespace {

// The cells the listing engine gives these characters: CJK takes two, the
// combining acute none, the others one.
std::vector<std::uint8_t> CellsOf(std::string_view text) {
  std::vector<std::uint8_t> cells;
  while (!text.empty()) {
    char32_t c = 0;
    std::size_t length = DecodeUtf8(text, c);
    if (length == 0) length = 1;
    cells.push_back(c == 0x0301 ? 0 : (c >= 0x3000 && c < 0xA000) ? 2 : 1);
    text.remove_prefix(length);
  }
  return cells;
}

// Lines with a word after two cells and after four, each way.
const std::vector<std::string> kLines = {
    "ab x ASCII",   "中 x CJK",   "abcd x",     "中文 x",      "café naïve € „Zitat“",
    "αβγ Ελληνικά", "Привет мир", "┌─┐│└┘ box", "←↑→↓ arrows", "e\xcc\x81t\xc3\xa9 combining",
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class CellsPrinter : public PdfOutputTest {
 protected:
  // Prints `lines` in `face`, one a line, each 240 twips below the last;
  // gives the PDF's path.
  std::string Print(const std::string& face, const std::vector<std::string>& lines,
                    const std::string& name = "cells.c") {
    auto dc = MakeDC();
    dc->SetMapMode(MM_TWIPS);
    EXPECT_EQ(dc->SelectFont(Font(face, 200)), 1);
    EXPECT_EQ(dc->StartDoc("MOX - /a/" + name), 1);
    std::int32_t y = 0;
    for (const std::string& line : lines) {
      std::vector<std::uint8_t> cells = CellsOf(line);
      EXPECT_EQ(dc->TextOutCells(0, y, line, cells), 1) << line;
      y -= 240;
    }
    EXPECT_EQ(dc->EndDoc(), 1) << dc->failure_reason();
    return Pdf(name + ".pdf");
  }

  // The qpdf form of the document, its objects readable.
  std::string Objects(const std::string& pdf) {
    const std::string readable = root + "/readable.pdf";
    RunTool("qpdf --qdf --object-streams=disable " + Quote(pdf) + " " + Quote(readable));
    return ReadAll(readable);
  }
};

class PdfCellsTest : public CellsPrinter, public ::testing::WithParamInterface<const char*> {};

TEST_P(PdfCellsTest, CharactersComeBackAsThemselvesInTheirColumns) {
  const std::string pdf = Print(GetParam(), kLines);
  std::string expected;
  for (const std::string& line : kLines) expected += line + "\n";
  EXPECT_EQ(RunTool("pdftotext " + Quote(pdf) + " -"), expected + "\n\f");

  // The word after a CJK character starts where the word after two ASCII
  // letters does, and the same after two CJK characters and four letters.
  std::vector<BoxWord> words = WordBoxes(pdf);
  auto word_at = [&](int line, int word) {
    std::vector<BoxWord> on_line;
    for (const BoxWord& w : words) {
      if (w.y_min > 12 * line + 10 && w.y_min < 12 * line + 22) on_line.push_back(w);
    }
    return word < static_cast<int>(on_line.size()) ? on_line[word] : BoxWord{-1, -1, "", -1};
  };
  auto x_of = [&](int line, int word) { return word_at(line, word).x_min; };
  ASSERT_GT(x_of(0, 1), 18);
  EXPECT_NEAR(x_of(1, 1), x_of(0, 1), 0.05);
  EXPECT_NEAR(x_of(1, 2), x_of(0, 2), 0.05);
  EXPECT_NEAR(x_of(3, 1), x_of(2, 1), 0.05);
  // The CJK characters are drawn across their two cells each, no wider.
  EXPECT_NEAR(word_at(1, 0).x_max, word_at(0, 0).x_max, 0.05);
  EXPECT_NEAR(word_at(3, 0).x_max, word_at(2, 0).x_max, 0.05);
  // The box line's word starts after six cells, the arrows' after four.
  EXPECT_NEAR(x_of(7, 1) - x_of(7, 0), 7 * (x_of(0, 1) - x_of(0, 0)) / 3, 0.05);
  EXPECT_NEAR(x_of(8, 1) - x_of(8, 0), 5 * (x_of(0, 1) - x_of(0, 0)) / 3, 0.05);
}

TEST_P(PdfCellsTest, ACharacterNoFaceHasIsDrawnAsItsBytesInItsCell) {
  const std::string pdf = Print(GetParam(), {"ab x", "\xf4\x8f\xbf\xbd x"});
  EXPECT_EQ(RunTool("pdftotext " + Quote(pdf) + " -"), "ab x\n[F4][8F][BF][BD] x\n\n\f");
  std::vector<BoxWord> words = WordBoxes(pdf);
  ASSERT_EQ(words.size(), 4u);
  // U+10FFFD takes one cell: the x after it stands a cell left of the x
  // after "ab".
  const double cell = (words[1].x_min - words[0].x_min) / 3;
  EXPECT_NEAR(words[3].x_min, words[1].x_min - cell, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Faces, PdfCellsTest,
                         ::testing::Values("Courier", "DejaVu Sans Mono", "Nimbus Mono PS"));

// Text in one face is drawn as one string, its glyphs placed by the
// advances a reader takes from the text state, not each moved to its cell.
using PdfCellRunsTest = CellsPrinter;

// The font selections in the page content of `objects` (a qpdf form).
int FontSelections(const std::string& objects) {
  int count = 0;
  for (std::size_t at = objects.find(" Tf\n"); at != std::string::npos;
       at = objects.find(" Tf\n", at + 1)) {
    ++count;
  }
  return count;
}

TEST_F(PdfCellRunsTest, AsciiBetweenCharactersOfAnotherFaceStaysInThatFace) {
  struct Case {
    const char* line;
    int selections;  // fonts set in turn
  };
  const Case cases[] = {
      // The comma and the spaces go on in the Cyrillic face.
      {"Привет, мир", 1},
      // Code before and after the text stays in Courier.
      {"s = \"Привет, мир\"; // ok", 3},
      // Between two other faces it goes with the text before it. The CJK
      // face's digits are not half as wide as its characters (they would
      // need another scale), so a digit between them stays in Courier.
      {"мир. 中文", 2},
      {"第2行", 3},
  };
  int number = 0;
  for (const Case& c : cases) {
    const std::string pdf = Print("Courier", {c.line}, "case" + std::to_string(++number) + ".c");
    EXPECT_EQ(RunTool("pdftotext " + Quote(pdf) + " -"), std::string(c.line) + "\n\n\f");
    EXPECT_EQ(FontSelections(Objects(pdf)), c.selections) << c.line;
  }
}

TEST_F(PdfCellRunsTest, ALongLineOfMixedFacesEndsInItsColumn) {
  // 80 cells of Cyrillic, ASCII and CJK, then a word: it starts where the
  // word after 80 ASCII cells does.
  std::string mixed;
  for (int i = 0; i < 10; ++i) mixed += "мир, 中 ";
  const std::string pdf = Print("Courier", {std::string(79, 'a') + " x", mixed + "x"});
  std::vector<BoxWord> words = WordBoxes(pdf);
  ASSERT_GE(words.size(), 3u);
  EXPECT_EQ(words[1].text, "x");
  EXPECT_EQ(words.back().text, "x");
  EXPECT_NEAR(words.back().x_min, words[1].x_min, 0.05);
}

TEST_F(PdfCellRunsTest, GlyphNumbersALiteralStringEscapesComeBackAsTheirCharacters) {
  // In DejaVu Sans Mono these glyph numbers hold the bytes of a line end,
  // parentheses and a backslash.
  const std::string line = "ŋ Ŧŧ ƚ Н ο";
  const std::string pdf = Print("Courier", {line});
  EXPECT_EQ(RunTool("pdftotext " + Quote(pdf) + " -"), line + "\n\n\f");
}

// In Courier, what WinAnsi holds is drawn exactly as TextOut draws its
// bytes, and only the other characters come from an embedded face.
using PdfCourierCellsTest = CellsPrinter;

TEST_F(PdfCourierCellsTest, DrawsWhatWinAnsiHoldsAsTextOutDoes) {
  const std::string line = "caf\xc3\xa9 \xe2\x82\xac 10";  // café € 10
  const std::string cells_pdf = Print("Courier", {line}, "cells.c");
  {
    auto dc = MakeDC();
    dc->SetMapMode(MM_TWIPS);
    ASSERT_EQ(dc->StartDoc("MOX - /a/bytes.c"), 1);
    ASSERT_EQ(dc->TextOut(0, 0, "caf\xe9 \x80 10"), 1);
    ASSERT_EQ(dc->EndDoc(), 1);
  }
  std::string with_cells = ReadAll(cells_pdf);
  std::string with_bytes = ReadAll(Pdf("bytes.c.pdf"));
  // The titles differ in their names' lengths; the rest is the same.
  const std::string title_cells = "MOX - /a/cells.c";
  const std::string title_bytes = "MOX - /a/bytes.c";
  ASSERT_NE(with_cells.find(title_cells), std::string::npos);
  with_cells.replace(with_cells.find(title_cells), title_cells.size(), title_bytes);
  EXPECT_EQ(with_cells, with_bytes);
  EXPECT_EQ(RunTool("pdffonts " + Quote(cells_pdf)).find("Identity-H"), std::string::npos);

  const std::string mixed = Print("Courier", {"caf\xc3\xa9 \xce\xb1\xce\xb2"}, "mixed.c");
  const std::string fonts = RunTool("pdffonts " + Quote(mixed));
  EXPECT_NE(
      fonts.find("Courier                              Type 1            WinAnsi          no"),
      std::string::npos)
      << fonts;
  EXPECT_NE(fonts.find("CID TrueType      Identity-H       yes yes yes"), std::string::npos)
      << fonts;
}

struct CidCase {
  const char* face;
  const char* descendant;  // the CIDFont's subtype
  const char* program;     // the key of its font program
};

class PdfCidFontTest : public CellsPrinter, public ::testing::WithParamInterface<CidCase> {};

TEST_P(PdfCidFontTest, AFontFileIsEmbeddedAsACidKeyedSubset) {
  const CidCase& c = GetParam();
  const std::string document = Objects(Print(c.face, {"Grüße αβ"}));
  for (const std::string key :
       {"/Subtype /Type0", "/Encoding /Identity-H", "/ToUnicode", "/W [", "/DW "}) {
    EXPECT_NE(document.find(key), std::string::npos) << key;
  }
  EXPECT_NE(document.find(std::string("/Subtype /") + c.descendant), std::string::npos);
  EXPECT_NE(document.find(c.program), std::string::npos);
  const std::string fonts = RunTool("pdffonts " + Quote(Pdf("cells.c.pdf")));
  // One embedded subset: the face has every character printed.
  EXPECT_EQ(fonts.find("+"), fonts.rfind("+")) << fonts;
}

INSTANTIATE_TEST_SUITE_P(
    Faces, PdfCidFontTest,
    ::testing::Values(CidCase{"DejaVu Sans Mono", "CIDFontType2", "/FontFile2"},
                      CidCase{"Nimbus Mono PS", "CIDFontType0", "/Subtype /CIDFontType0C"}));

}  // namespace
}  // namespace lw::device::testing
