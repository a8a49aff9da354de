// Line ranges beyond 32767 and address ranges beyond 4 GiB through the
// installed program, and numbers too large for their option, which are
// refused rather than read as some other number.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>

#include "installed_program.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;

// The cast comes before the shift because shifting a 32-bit int by 32 is undefined. The result,
// 0x100000000, is the first address that needs nine hex digits.
constexpr std::int64_t kFourGiB = std::int64_t{1} << 32;

// The printed lines of --text output, without the blank lines that fill the
// last page.
std::vector<std::string> PrintedLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  // Blank lines in the middle of a listing survive this split; only the ones at the end are
  // dropped, so a test can compare exact line counts.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

class RangeNumbers : public ::testing::Test {
 protected:
  RangeNumbers() : env(root.path()), dir(root.path() / "files") { fs::create_directories(dir); }

  // Puts the fixed options ahead of the caller's. Without page headers, the first printed line is
  // already listing text.
  RunResult Text(std::vector<std::string> args) {
    args.insert(args.begin(), {"--text", "--no-headers"});
    return RunProgram(args, env, dir);
  }

  // A sparse file of 4 GiB and 256 bytes (it takes no disk space), zero
  // bytes but for "ABCDEFGHIJKLMNOP" at 0x1000000F0.
  void MakeBigFile() {
    const int fd = open((dir / "big.dat").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // Extending the empty file leaves a hole that reads as zeros. The extra 0x100 bytes make 16
    // dump rows above 4 GiB, and the marker written next fills the last of them. A failed ASSERT
    // here leaves only this helper, not the calling test.
    ASSERT_EQ(ftruncate(fd, kFourGiB + 0x100), 0);
    ASSERT_EQ(pwrite(fd, "ABCDEFGHIJKLMNOP", 16, kFourGiB + 0xF0), 16);
    close(fd);
  }

  // Must stay ahead of env and dir: members are initialised in declaration order, and both are
  // built from its path.
  TempFolder root;
  Environment env;
  fs::path dir;
};

const std::string kZeroBytes = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 |................|";
const std::string kMarkedLine =
    "1000000F0: 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 |ABCDEFGHIJKLMNOP|";

TEST_F(RangeNumbers, AddressesAbove4GiBDumpTheirOwnBytes) {
  MakeBigFile();
  // The end address is inclusive, so F0 to FF is 16 bytes, exactly one row.
  RunResult r = Text({"--addresses", "x1000000f0-x1000000ff", "big.dat"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(PrintedLines(r.out), std::vector<std::string>{kMarkedLine});

  r = Text({"--addresses", "x100000000-end", "big.dat"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = PrintedLines(r.out);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines.front(), "100000000: " + kZeroBytes);
  EXPECT_EQ(lines.back(), kMarkedLine);
}

TEST_F(RangeNumbers, AStartBelow4GiBRunsOnPastIt) {
  MakeBigFile();
  RunResult r = Text({"--addresses", "xFFFFFFF0-end", "big.dat"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = PrintedLines(r.out);
  // One row below 4 GiB plus the 16 above it. The address grows from eight digits to nine between
  // the first two rows, without padding.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "FFFFFFF0: " + kZeroBytes);
  EXPECT_EQ(lines[1], "100000000: " + kZeroBytes);
  EXPECT_EQ(lines.back(), kMarkedLine);
}

TEST_F(RangeNumbers, AStartPastTheEndOfABigFileNamesItsWholeAddress) {
  MakeBigFile();
  // The file's last byte is at 0x1000000FF, so this is the first address past it. Cut to 32 bits
  // it would be 0x100, which lies inside the file.
  RunResult r = Text({"--addresses", "x100000100-end", "big.dat"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "listwright-print: Specified start address 0x100000100 is past the end of the file\n");
  EXPECT_EQ(r.out, "");
}

TEST_F(RangeNumbers, LinesAbove32767AreListed) {
  std::string source;
  // Runs past 65536 so that a line number kept in 16 bits would show: 65537 would become 1 and
  // list the wrong line.
  for (int i = 1; i <= 65540; ++i) source += "line " + std::to_string(i) + "\n";
  WriteFile(dir / "long.txt", source);
  RunResult r = Text({"--lines", "65537-65538", "long.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Five digits fill the number column, so no space separates them from the text.
  EXPECT_EQ(PrintedLines(r.out), (std::vector<std::string>{"65537line 65537", "65538line 65538"}));

  r = Text({"--lines", "40000-end", "long.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = PrintedLines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "40000line 40000");
  EXPECT_EQ(lines.back(), "65540line 65540");

  r = Text({"--lines", "65542-end", "long.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "listwright-print: Specified start line 65542 is not in the file\n");
}

// The message is the bare reason; the loop adds the program name before it and the help hint after
// it.
struct TooLargeCase {
  std::vector<std::string> args;
  std::string message;
};

TEST_F(RangeNumbers, NumbersTooLargeForTheirOptionAreRefused) {
  WriteFile(dir / "a.c", "alpha\r\n");
  // Several values would look valid if cut short: 4294967297 becomes 1 and 4294967304 becomes 8 in
  // 32 bits, and 65546 becomes 10 in 16. Others sit just past a signed limit, such as 2147483648.
  const std::vector<TooLargeCase> cases = {
      {{"--lines", "2147483648-end"}, "Invalid line number specified"},
      {{"--lines", "1-4294967297"}, "Invalid line number specified"},
      {{"--lines", "1-100000000000000000000"}, "Invalid line number specified"},
      {{"--addresses", "x8000000000000000-end"}, "Invalid address specified"},
      {{"--addresses", "0-x10000000000000000"}, "Invalid address specified"},
      {{"--addresses", "0-99999999999999999999"}, "Invalid address specified"},
      {{"--tab-size", "65538"}, "Tab size must be numeric, in the range 4 to 16"},
      {{"--tab-size", "4294967304"}, "Tab size must be numeric, in the range 4 to 16"},
      {{"--size", "65546"}, "Font size is invalid"},
      {{"--size", "32768"}, "Font size is invalid"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("a.c");
    SCOPED_TRACE(args[1]);
    RunResult r = Text(args);
    // Status 2 marks a refused argument, unlike the 1 given above for a well-formed range that the
    // file does not contain.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "listwright-print: " + c.message + "\nTry 'listwright-print --help'.\n");
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace lw::e2e
