// The TEXT driver: cells, pages, documents and its failure points.
#include "platform/device/text/text_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/device/builtin_drivers.h"
#include "support/temp_folder.h"

namespace lw::device {
namespace {

TextDeviceOptions Small(std::ostream& out) {
  TextDeviceOptions options;
  options.columns = 6;
  options.lines = 2;
  options.stream = &out;
  return options;
}

TEST(TextDeviceTest, TextLandsInTheCellUnderItsPosition) {
  std::ostringstream out;
  auto dc = CreateTextDevice(Small(out));
  dc->SetMapMode(MM_TWIPS);
  ASSERT_GT(dc->StartDoc("doc"), 0);
  dc->TextOut(144, -240, "abcdefgh");  // column 1, row 1, cut at the edge
  dc->TextOut(150, -10, "x");          // inside the cell of column 1, row 0
  ASSERT_GT(dc->NewFrame(), 0);
  dc->TextOut(0, 0, "p2");
  ASSERT_GT(dc->NewFrame(), 0);
  EXPECT_EQ(out.str(), "");  // nothing is written before ENDDOC
  ASSERT_GT(dc->EndDoc(), 0);
  EXPECT_EQ(out.str(), " x\n abcde\n\f\np2\n\n");
}

// Text is written as UTF-8: TextOut's bytes as Latin-1 characters, and
// TextOutCells's characters in their cells, a wide one in two, a mark with
// the character before it. What does not fit, or is overwritten in part,
// leaves no half character behind.
TEST(TextDeviceTest, WritesUtf8InCells) {
  std::ostringstream out;
  auto dc = CreateTextDevice(Small(out));
  ASSERT_GT(dc->StartDoc("doc"), 0);
  dc->TextOut(0, 0, "caf\xe9\xff");
  const std::uint8_t cells[] = {2, 1, 0, 2, 2};
  dc->TextOutCells(0, 1,
                   "\xe6\xbc\xa2"
                   "e\xcc\x81\xe5\xad\x97\xe5\xad\x97",
                   cells);
  dc->TextOut(4, 1, "x");  // over the second half of the first 字; the second does not fit
  ASSERT_GT(dc->NewFrame(), 0);
  ASSERT_GT(dc->EndDoc(), 0);
  EXPECT_EQ(out.str(),
            "caf\xc3\xa9\xc3\xbf\n\xe6\xbc\xa2"
            "e\xcc\x81 x\n");
}

TEST(TextDeviceTest, MetricsAreTheCell) {
  std::ostringstream out;
  auto dc = CreateTextDevice(Small(out));
  dc->SetMapMode(MM_TWIPS);
  TextMetrics metrics;
  dc->GetTextMetrics(metrics);
  EXPECT_EQ(metrics.tmHeight + metrics.tmExternalLeading, 240);
  EXPECT_EQ(metrics.tmAveCharWidth, 144);
  Point size{dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES)};
  dc->DPtoLP(std::span<Point>(&size, 1));
  EXPECT_EQ(size.x, 6 * 144);
  EXPECT_EQ(size.y, -2 * 240);
}

TEST(TextDeviceTest, OffersAScalableAndAFixedSizeFace) {
  std::ostringstream out;
  auto dc = CreateTextDevice(Small(out));
  std::vector<std::pair<std::string, int>> fonts;
  dc->EnumFonts(nullptr, [&](const LogFont& font, const TextMetrics&, int type) {
    EXPECT_EQ(type, DEVICE_FONTTYPE);
    EXPECT_EQ(font.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
    fonts.emplace_back(font.lfFaceName, font.lfHeight);
    return 1;
  });
  EXPECT_EQ(fonts, (std::vector<std::pair<std::string, int>>{{kTextScalableFace, 1440},
                                                             {kTextFixedFace, 240}}));
  LogFont other;
  other.lfFaceName = "Courier";
  EXPECT_EQ(dc->SelectFont(other), 0);
}

TEST(TextDeviceTest, AbortDocDropsTheDocumentAndLaterOnesStartANewSheet) {
  std::ostringstream out;
  auto dc = CreateTextDevice(Small(out));
  dc->StartDoc("one");
  dc->TextOut(0, 0, "one");
  dc->NewFrame();
  dc->AbortDoc();
  for (const char* text : {"two", "three"}) {
    dc->StartDoc(text);
    dc->TextOut(0, 0, text);
    dc->NewFrame();
    dc->EndDoc();
  }
  EXPECT_EQ(out.str(), "two\n\n\f\nthree\n\n");
}

TEST(TextDeviceTest, FailurePoints) {
  std::ostringstream out;
  TextDeviceOptions options = Small(out);
  options.fail_start_doc = true;
  EXPECT_LT(CreateTextDevice(options)->StartDoc("x"), 0);

  options = Small(out);
  options.fail_new_frame_at = 2;
  auto dc = CreateTextDevice(options);
  dc->StartDoc("x");
  EXPECT_GT(dc->NewFrame(), 0);
  EXPECT_EQ(dc->NewFrame(), SP_ERROR);

  options = Small(out);
  bool cancelled = false;
  int calls = 0;
  options.cancel_at = 2;
  options.before_abort = [&] { cancelled = true; };
  dc = CreateTextDevice(options);
  dc->SetAbortProc([&](int) {
    ++calls;
    return cancelled ? 0 : 1;
  });
  dc->StartDoc("x");
  EXPECT_GT(dc->NewFrame(), 0);
  EXPECT_EQ(dc->NewFrame(), SP_APPABORT);
  EXPECT_EQ(calls, 2);
  EXPECT_LT(dc->EndDoc(), 0);  // the abort procedure dropped the document
  EXPECT_EQ(out.str(), "");
}

TEST(TextDeviceTest, RegisteredDriverWritesToThePortFile) {
  const SettingsFiles files;
  DriverRegistry drivers;
  RegisterBuiltInDrivers(drivers, files);
  ::lw::testing::TempFolder folder;
  std::filesystem::path path = folder.path() / "preview.txt";
  auto dc = CreateDC(drivers, "text", "Preview", path.string());
  ASSERT_NE(dc, nullptr);
  EXPECT_TRUE(CreateIC(drivers, "TEXT", "Preview", path.string())->IsInformationContext());
  EXPECT_EQ(dc->GetDeviceCaps(HORZRES), 80);
  EXPECT_EQ(dc->GetDeviceCaps(VERTRES), 66);
  dc->StartDoc("x");
  dc->TextOut(0, 0, "hello");
  dc->NewFrame();
  dc->EndDoc();
  std::ifstream in(path);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "hello");
}

// --- Output to a named file. ---

namespace fs = std::filesystem;
using ::lw::testing::ReadFile;
using ::lw::testing::TempFolder;
using ::lw::testing::WriteFile;

TextDeviceOptions ToFile(const std::string& path) {
  TextDeviceOptions options;
  options.columns = 6;
  options.lines = 2;
  options.output_path = path;
  return options;
}

// The names in `folder` other than `except`, hidden ones included.
std::vector<std::string> OtherNames(const fs::path& folder, const std::string& except) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != except) names.push_back(entry.path().filename().string());
  }
  return names;
}

// A page of one line.
int PrintPage(DeviceContext& dc, const std::string& text) {
  dc.TextOut(0, 0, text);
  return dc.NewFrame();
}

TEST(TextFileOutputTest, PagesGoToATemporaryBesideTheFileAsTheyEndAndReplaceItAtEndDoc) {
  TempFolder folder;
  const std::string path = folder.file("preview.txt");
  WriteFile(path, "old contents\n");
  auto dc = CreateTextDevice(ToFile(path));
  ASSERT_EQ(dc->StartDoc("doc"), 1);
  ASSERT_EQ(PrintPage(*dc, "one"), 1);
  ASSERT_EQ(PrintPage(*dc, "two"), 1);

  // Both pages are on disk already, in a hidden temporary; the file is untouched.
  std::vector<std::string> others = OtherNames(folder.path(), "preview.txt");
  ASSERT_EQ(others.size(), 1u);
  EXPECT_TRUE(others[0].starts_with(".")) << others[0];
  EXPECT_EQ(ReadFile(folder.file(others[0])), "one\n\n\f\ntwo\n\n");
  EXPECT_EQ(ReadFile(path), "old contents\n");

  ASSERT_EQ(dc->EndDoc(), 1);
  EXPECT_EQ(ReadFile(path), "one\n\n\f\ntwo\n\n");
  EXPECT_THAT(OtherNames(folder.path(), "preview.txt"), ::testing::IsEmpty());
}

// The first document abandoned leaves the old file; a later one, the
// documents finished before it.
TEST(TextFileOutputTest, AbandonedDocumentLeavesNothing) {
  TempFolder folder;
  const std::string path = folder.file("preview.txt");
  WriteFile(path, "old contents\n");
  auto dc = CreateTextDevice(ToFile(path));
  ASSERT_EQ(dc->StartDoc("dropped"), 1);
  ASSERT_EQ(PrintPage(*dc, "lost"), 1);
  dc->AbortDoc();
  EXPECT_EQ(ReadFile(path), "old contents\n");
  EXPECT_THAT(OtherNames(folder.path(), "preview.txt"), ::testing::IsEmpty());

  ASSERT_EQ(dc->StartDoc("kept"), 1);
  ASSERT_EQ(PrintPage(*dc, "kept"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  ASSERT_EQ(dc->StartDoc("dropped too"), 1);
  ASSERT_EQ(PrintPage(*dc, "lost"), 1);
  dc->SetAbortProc([](int) { return 0; });
  EXPECT_EQ(PrintPage(*dc, "lost"), SP_APPABORT);
  EXPECT_EQ(ReadFile(path), "kept\n\n");
  dc->SetAbortProc(nullptr);
  ASSERT_EQ(dc->StartDoc("last"), 1);
  ASSERT_EQ(PrintPage(*dc, "last"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  EXPECT_EQ(ReadFile(path), "kept\n\n\f\nlast\n\n");
  EXPECT_THAT(OtherNames(folder.path(), "preview.txt"), ::testing::IsEmpty());
}

// The file named is replaced, not what stands in its place: a link stays a
// link, permissions stay, and a device is written, never replaced.
TEST(TextFileOutputTest, ReplacesTheFileBehindALinkKeepsItsModeAndWritesDevicesDirectly) {
  TempFolder folder;
  const std::string real = folder.file("real.txt");
  const std::string link = folder.file("link.txt");
  WriteFile(real, "old\n");
  chmod(real.c_str(), 0640);
  fs::create_symlink(real, link);
  auto dc = CreateTextDevice(ToFile(link));
  ASSERT_EQ(dc->StartDoc("doc"), 1);
  ASSERT_EQ(PrintPage(*dc, "new"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "new\n\n");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  dc = CreateTextDevice(ToFile("/dev/null"));
  ASSERT_EQ(dc->StartDoc("doc"), 1);
  ASSERT_EQ(PrintPage(*dc, "gone"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

struct WriteFailureCase {
  const char* name;
  std::string path;
  bool fails_at_start;               // else at the first page end
  std::vector<std::string> reasons;  // the one given is one of these
};

// Each failure says why, and leaves nothing behind.
TEST(TextFileOutputTest, FailuresGiveTheirReason) {
  TempFolder folder;
  fs::create_directory(folder.path() / "locked");
  fs::permissions(folder.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  // Root writes in any folder whatever its mode; sysfs refuses new files to everyone.
  const std::string unwritable =
      geteuid() == 0 ? "/sys/listwright-test.txt" : folder.file("locked/preview.txt");
  const std::string fifo = folder.file("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const WriteFailureCase cases[] = {
      {"FIFO without a reader", fifo, true, {"no such device or address"}},
      {"name too long", folder.file(std::string(300, 'n') + ".txt"), true, {"file name too long"}},
      {"missing folder", folder.file("missing/preview.txt"), true, {"no such file or directory"}},
      {"unwritable folder", unwritable, true, {"permission denied", "read-only file system"}},
      {"full device", "/dev/full", false, {"no space left on device"}},
  };
  for (const WriteFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto dc = CreateTextDevice(ToFile(c.path));
    int result = dc->StartDoc("doc");
    if (!c.fails_at_start) {
      ASSERT_EQ(result, 1);
      result = PrintPage(*dc, "page");
    }
    EXPECT_LT(result, 0);
    EXPECT_THAT(c.reasons, ::testing::Contains(dc->failure_reason()));
    dc->AbortDoc();
  }
  fs::remove(fifo);
  EXPECT_THAT(OtherNames(folder.path(), "locked"), ::testing::IsEmpty());
}

// A file-size limit (ulimit -f) is a write failure like a full disk.
TEST(TextFileOutputTest, FileSizeLimitIsAFailedPageEnd) {
  TempFolder folder;
  const std::string path = folder.file("preview.txt");
  TextDeviceOptions options = ToFile(path);
  options.columns = 100;
  auto dc = CreateTextDevice(options);
  ASSERT_EQ(dc->StartDoc("doc"), 1);

  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  int result = 1;
  for (int page = 0; page < 20 && result == 1; ++page)
    result = PrintPage(*dc, std::string(100, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_LT(result, 0);
  EXPECT_EQ(dc->failure_reason(), "file too large");
  dc->AbortDoc();
  EXPECT_THAT(OtherNames(folder.path(), ""), ::testing::IsEmpty());
}

// A new document forgets why the last one failed; a test's failure point
// gives the reason the test chose.
TEST(TextDeviceTest, FailureReasonBelongsToTheLastEscape) {
  std::ostringstream out;
  TextDeviceOptions options = Small(out);
  options.fail_new_frame_at = 1;
  options.failure_reason = "refused for the test";
  auto dc = CreateTextDevice(options);
  ASSERT_EQ(dc->StartDoc("x"), 1);
  EXPECT_EQ(dc->NewFrame(), SP_ERROR);
  EXPECT_EQ(dc->failure_reason(), "refused for the test");
  dc->AbortDoc();
  ASSERT_EQ(dc->StartDoc("y"), 1);
  EXPECT_EQ(dc->failure_reason(), "");
}

}  // namespace
}  // namespace lw::device
