/*
 * Tables of inputs and expected results for small text helpers: decimal numbers, file type keys,
 * shortened paths, text placed in a fixed span, and the comma-separated field lists of the
 * profile. Many rows hold down unusual results that callers may depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/parse_decimal.h"
#include "common/place_text.h"
#include "common/shorten_path.h"
#include "common/type_key.h"
#include "platform/profile/parse_field_list.h"

namespace lw {
namespace {

// Empty text and text with anything but digits give -1. Values wrap to a signed 16-bit number:
// 65535 gives -1, 65536 gives 0 and 32768 gives -32768. A result of -1 alone therefore does not
// tell bad text from 65535.
TEST(ParseDecimal, Cases) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"", -1},     {"12a", -1},       {" 12", -1}, {"007", 7}, {"65535", -1},
      {"65536", 0}, {"32768", -32768}, {"-1", -1},  {"0", 0},   {"1440", 1440},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.expected) << c.text;
}

TEST(IsTypeKey, Cases) {
  struct Case {
    // A std::string and not a C string, so that one row can hold a zero byte.
    std::string text;
    // A key is a dot and at most three more characters. A tab is accepted between characters but
    // not at the end, while line breaks are refused in both places.
    int expected;
  } cases[] = {
      {".", 1},     {".abc", 1}, {".abcd", 0}, {"c", 0},      {". c", 0},
      {"..", 0},    {".*", 1},   {"", 0},      {".a=b", 0},   {".=", 0},
      {".a\n", 0},  {".\rb", 0}, {".a\t", 0},  {".\v", 0},    {".ab\f", 0},
      {".a\tb", 1}, {".[", 1},   {".;", 1},    {".\"a\"", 1}, {std::string(".a\0", 3), 0},
      {".\xff", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsTypeKey(c.text), c.expected) << ::testing::PrintToString(c.text);
}

// With a slash in the name, the key starts at the first dot of the last part, so /dir/a.b.c gives
// .b.c; without one it starts at the last dot, so a.b.c gives .c. Keys are in lower case, and a
// name without a dot gets ".".
TEST(FileTypeKey, Cases) {
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"makefile", "."},
      {"/src.old/makefile", "."},
      {"/src/main.c", ".c"},
      {"a.b.c", ".c"},
      {"/dir/a.b.c", ".b.c"},
      {"/src/MAIN.C", ".c"},
      {"/Src.D/Notes.TXT", ".txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileTypeKey(c.name), c.expected) << c.name;
}

// Keeps the last folder and the file name and puts "/.../" for what came before; a path with at
// most one folder stays as it is.
TEST(ShortenPath, Cases) {
  struct Case {
    const char* path;
    const char* shortened;
    const char* bare;
  } cases[] = {
      {"/a/file.txt", "/a/file.txt", "file.txt"},
      {"/a/b/c/file.txt", "/.../c/file.txt", "file.txt"},
      {"/a/b/f", "/.../b/f", "f"},
      {"/Home/User/Src/Main.C", "/.../Src/Main.C", "Main.C"},
      {"/file.txt", "/file.txt", "file.txt"},
      {"file.txt", "file.txt", "file.txt"},
  };
  for (const auto& c : cases) {
    std::string shortened, bare;
    ShortenPath(c.path, shortened, bare);
    EXPECT_EQ(shortened, c.shortened) << c.path;
    EXPECT_EQ(bare, c.bare) << c.path;
  }
}

TEST(PlaceText, CopiesWithoutTerminatorAndCutsAtTheEnd) {
  std::string line(10, '-');
  PlaceText(std::span<char>(line.data() + 2, 4), "Page");
  EXPECT_EQ(line, "--Page----");
  // Only two characters are left in the span, so "Updated" is cut to "Up".
  PlaceText(std::span<char>(line.data() + 8, 2), "Updated");
  EXPECT_EQ(line, "--Page--Up");
}

std::vector<std::string> Fields(const char* text) {
  return ParseFieldList(text, 16).fields;
}
using V = std::vector<std::string>;

// Spaces are skipped before a field but kept after it. A comma straight after a separator or a
// closing quote starts the next field: "a,,b" gives "a" and ",b". Brackets separate fields too. A
// backslash is dropped before a bracket, a quote or another backslash and kept elsewhere, as in
// /src\dir.
TEST(ParseFieldList, Cases) {
  struct Case {
    const char* text;
    V expected;
  } cases[] = {
      {"y,n,y,8,n", {"y", "n", "y", "8", "n"}},
      {" a , b", {"a ", "b"}},
      {"a,,b", {"a", ",b"}},
      {"a,", {"a"}},
      {"\"a,b\",c", {"a,b", ",c"}},
      {"abc(def)", {"abc", "def"}},
      {"x\\(y", {"x(y"}},
      {"/src\\dir", {"/src\\dir"}},
      {"a\\\\b", {"a\\b"}},
      {"\"unterminated, still", {"unterminated, still"}},
      {"PDF Printer,PDF,/home/u/Listings,y", {"PDF Printer", "PDF", "/home/u/Listings", "y"}},
      {"Laser \\\"A\\\" \\(2\\),CUPS,ipp://h/q,n", {"Laser \"A\" (2)", "CUPS", "ipp://h/q", "n"}},
      {"\t x", {"x"}},
      {"trailing\\", {"trailing\\"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Fields(c.text), c.expected) << c.text;
}

TEST(ParseFieldList, EmptyTextGivesNoFields) {
  FieldList list = ParseFieldList("", 16);
  EXPECT_EQ(list.count(), 0);
  // Reading past the last field gives null, so callers can ask for optional fields without
  // checking the count.
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(list.field(i), nullptr);
}

TEST(ParseFieldList, KeepsAtMostSeventeenFields) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += (i ? "," : "") + std::to_string(i);
  FieldList list = ParseFieldList(text, 16);
  // The argument 16 is the highest index, not the count: fields 0 to 16 are kept and the last
  // three of the 20 are dropped, not joined to field 16.
  ASSERT_EQ(list.count(), 17);
  EXPECT_EQ(*list.field(16), "16");
  EXPECT_EQ(list.field(17), nullptr);
}

}  // namespace
}  // namespace lw
