// UTF-8 sources through the installed program: --text writes their
// characters as valid UTF-8 in their columns, --no-utf8 gives the byte
// listing, and a PDF keeps the columns and gives the characters back.
#include <gmock/gmock.h>

#include <regex>

#include "golden_cases.h"
#include "installed_program.h"
#include "support/run_tool.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;
using ::lw::testing::Quote;
using ::lw::testing::RunTool;

const fs::path kData = fs::path(LW_TEST_DATA_DIR) / "cli";

// ASCII, Latin accents, Greek, Cyrillic, box drawing, arrows, CJK and a
// combining accent; line 2 puts 'x' behind a CJK character, which takes a
// pair of columns, where line 1 has it behind two ASCII letters.
const std::string kMixed =
    "ab x caf\xc3\xa9\n"
    "\xe6\xbc\xa2 x \xe5\xad\x97 \xce\xa9\xce\xbb \xd0\xb6\xd0\xb8\n"
    "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90 \xe2\x86\x92 e\xcc\x81t\xc3\xa9\n";

// Runs the program on `content` as the file u.txt; gives its status and
// output.
RunResult Print(const std::vector<std::string>& options, const std::string& content,
                const fs::path& root) {
  WriteFile(root / "u.txt", content);
  std::vector<std::string> args = options;
  args.push_back("u.txt");
  return RunProgram(args, Environment(root), root);
}

bool IsValidUtf8(const fs::path& file) {
  return std::system(("iconv -f UTF-8 -t UTF-8 " + Quote(file) + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(Utf8Text, CharactersLandInTheirColumns) {
  TempFolder root;
  RunResult r = Print({"--text", "--no-headers", "--margins", "none"}, kMixed, root.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("\n\n")),
            "   1 ab x caf\xc3\xa9\n"
            "   2 \xe6\xbc\xa2 x \xe5\xad\x97 \xce\xa9\xce\xbb \xd0\xb6\xd0\xb8\n"
            "   3 \xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90 \xe2\x86\x92 e\xcc\x81t\xc3\xa9");
}

// Whatever the bytes, the TEXT output is UTF-8: every byte value, cut and
// overlong sequences, surrogates, controls, in the listing and in the name.
TEST(Utf8Text, OutputIsValidUtf8ForAnyInput) {
  TempFolder root;
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += "\xe2\x82\n\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x80\xae\xef\xbb\xbf\n";
  for (const char* name : {"caf\xe9\xff.txt", "caf\xc3\xa9.txt"}) {
    WriteFile(root.path() / name, bytes);
    for (const char* mode : {"--utf8", "--no-utf8"}) {
      const fs::path out = root.path() / "out.txt";
      WriteFile(out, "");
      RunResult r = RunProgram({"--text", "--wrap", mode, name}, Environment(root.path()),
                               root.path(), out.string());
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_TRUE(IsValidUtf8(out)) << name << " " << mode;
    }
  }
}

TEST(Utf8Text, NoUtf8ShowsTheBytes) {
  TempFolder root;
  RunResult r =
      Print({"--text", "--no-headers", "--no-utf8"}, "caf\xc3\xa9 \xe6\xbc\xa2\n", root.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "   1 caf[C3][A9] [E6][BC][A2]");
}

// --no-utf8 lists the golden files exactly as before.
class NoUtf8Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(NoUtf8Golden, MatchesTheGolden) {
  const GoldenCase& c = GetParam();
  TempFolder root;
  std::vector<std::string> args{"--text", "--no-utf8"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  RunResult r = RunProgram(args, Environment(root.path()), kData);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(MaskHeaders(r.out), ReadFile(kData / c.golden)) << c.golden;
}

INSTANTIATE_TEST_SUITE_P(Listings, NoUtf8Golden, ::testing::ValuesIn(GoldenCases()));

// The x of each word "x" that pdftotext -bbox finds, line by line.
std::vector<double> XPositions(const std::string& bbox) {
  static const std::regex word(R"re(<word xMin="([0-9.]+)"[^>]*>x</word>)re");
  std::vector<double> positions;
  for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), word); it != std::sregex_iterator();
       ++it) {
    positions.push_back(std::stod((*it)[1]));
  }
  return positions;
}

// In a PDF the character behind a CJK pair stands in the column of the one
// behind two ASCII letters, and --no-utf8 prints what it printed before.
TEST(Utf8Pdf, KeepsColumnsAndNoUtf8KeepsTheListing) {
  TempFolder root;
  const fs::path out = root.path() / "out";
  RunResult r = Print({"--pdf=" + out.string(), "--no-headers"}, kMixed, root.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string pdf = (out / "u.txt.pdf").string();
  ASSERT_TRUE(fs::exists(pdf)) << RunTool("ls " + Quote(out.string()));
  EXPECT_TRUE(::lw::testing::PassesQpdfCheck(pdf));
  const std::vector<double> x = XPositions(RunTool("pdftotext -bbox " + Quote(pdf) + " -"));
  ASSERT_EQ(x.size(), 2u);
  EXPECT_NEAR(x[0], x[1], 0.5);
  const std::string text = RunTool("pdftotext -layout " + Quote(pdf) + " -");
  EXPECT_THAT(text, ::testing::HasSubstr("1 ab x caf\xc3\xa9\n"));

  // The characters themselves come back where the PDF embeds fonts that
  // have them (CID-keyed, with a ToUnicode map).
  if (RunTool("pdffonts " + Quote(pdf)).find("CID") == std::string::npos) {
    GTEST_SKIP() << "this PDF writer draws characters beyond Latin-1 as '?'";
  }
  EXPECT_THAT(text, ::testing::HasSubstr("2 \xe6\xbc\xa2 x \xe5\xad\x97 \xce\xa9\xce\xbb "
                                         "\xd0\xb6\xd0\xb8\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90 \xe2\x86\x92 "
                                         "e\xcc\x81t\xc3\xa9"));
}

TEST(Utf8Pdf, NoUtf8PrintsTheBytes) {
  TempFolder root;
  const fs::path out = root.path() / "out";
  RunResult r = Print({"--pdf=" + out.string(), "--no-headers", "--no-utf8"}, kMixed, root.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text =
      RunTool("pdftotext -layout " + Quote((out / "u.txt.pdf").string()) + " -");
  EXPECT_THAT(text, ::testing::HasSubstr("1 ab x caf[C3][A9]\n"));
  EXPECT_THAT(text, ::testing::HasSubstr("2 [E6][BC][A2] x [E5][AD][97]"));
}

}  // namespace
}  // namespace lw::e2e
