// Word tables: every word is found at every length a table holds, and a
// name that shares a word's length, first and last byte but differs in
// one byte between them is not, in either case mode.
#include "syntax/keyword_table.h"

#include <gtest/gtest.h>

#include <string>

namespace lw {
namespace {

// Words of 1 to 31 bytes: the lengths where the loads and compares change
// (2, 3, 4, 5, 7, 8, 9, 16, 17, 24, 25), words that share their first eight
// bytes, and the longest a table holds.
constexpr KeywordTable<64> kWords(
    "a ab abc abcd abcde abcdefg abcdefgh abcdefghi abcdefghijklmnop abcdefghijklmnopq "
    "abcdefghijklmnopqrstuvwx abcdefghijklmnopqrstuvwxy abcdefghijklmnopqrstuvwxyz01234",
    "x9 xyzzy_type");

TEST(KeywordTable, FindsEachWordAndNoNearMiss) {
  const std::string words[] = {"a",
                               "ab",
                               "abc",
                               "abcd",
                               "abcde",
                               "abcdefg",
                               "abcdefgh",
                               "abcdefghi",
                               "abcdefghijklmnop",
                               "abcdefghijklmnopq",
                               "abcdefghijklmnopqrstuvwx",
                               "abcdefghijklmnopqrstuvwxy",
                               "abcdefghijklmnopqrstuvwxyz01234"};
  for (const std::string& word : words) {
    EXPECT_EQ(kWords.Find(word), SyntaxClass::keyword) << word;
    EXPECT_EQ(kWords.set().FindIgnoringCase(word), SyntaxClass::keyword) << word;
    std::string upper = word;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    EXPECT_EQ(kWords.Find(upper), SyntaxClass::plain) << upper;
    EXPECT_EQ(kWords.set().FindIgnoringCase(upper), SyntaxClass::keyword) << upper;
    // Each byte between the first and the last changed in turn.
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
      std::string near = word;
      near[i] = '_';
      EXPECT_EQ(kWords.Find(near), SyntaxClass::plain) << near;
      EXPECT_EQ(kWords.set().FindIgnoringCase(near), SyntaxClass::plain) << near;
    }
    EXPECT_EQ(kWords.Find(word + "_"), SyntaxClass::plain) << word;
    EXPECT_EQ(kWords.Find(word.substr(1)), SyntaxClass::plain) << word;
  }
  EXPECT_EQ(kWords.Find("x9"), SyntaxClass::type);
  EXPECT_EQ(kWords.Find("xyzzy_type"), SyntaxClass::type);
  EXPECT_EQ(kWords.Find(""), SyntaxClass::plain);
  EXPECT_EQ(kWords.set().FindIgnoringCase(""), SyntaxClass::plain);
  EXPECT_EQ(kWords.Find(std::string(40, 'a')), SyntaxClass::plain);
}

}  // namespace
}  // namespace lw
