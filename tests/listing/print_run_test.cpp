// The print run: which files print, in which order, what is reported, and
// what stays in the selection list.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "common/local_heap.h"
#include "common/message_format.h"
#include "print_run_fixture.h"
#include "support/temp_folder.h"

namespace lw::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// --- Files that are skipped, with their messages; the run goes on. ---

struct SkipCase {
  const char* name;
  std::function<void(PrintRunTest&)> setup;
  std::string message;
  MessageStyle style;
  bool beep;
};

class SkipTest : public PrintRunTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipTest, ReportsAndGoesOnWithTheNextFile) {
  const SkipCase& c = GetParam();
  c.setup(*this);
  AddFile("/src/next.c", "next\r\n");
  Select("/src/next.c");
  std::string output = Print();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, c.message);
  EXPECT_EQ(sink.messages[0].style, c.style);
  EXPECT_EQ(sink.beeps.size(), c.beep ? 1u : 0u);
  EXPECT_THAT(PrintedFiles(output), ElementsAre("/src/next.c"));
  EXPECT_THAT(Remaining(selection), IsEmpty());  // clear_after takes skipped files off too
  EXPECT_THAT(outcome.files, ElementsAre(FileOutcome::kSkipped, FileOutcome::kPrinted));
}

ListingAttributes HexRange(std::int32_t start, std::int32_t end) {
  ListingAttributes a;
  SetDefaultAttributes(a);
  a.flags |= ATTR_HEX_DUMP | ATTR_ADDRESS_RANGE;
  a.start_address = start;
  a.end_address = end;
  return a;
}

// A file of `content` selected with a line range from `start_line` on.
std::function<void(PrintRunTest&)> StartLineOf(std::string content, std::int32_t start_line) {
  return [content, start_line](PrintRunTest& t) {
    t.AddFile("/src/lines.c", content);
    t.Select("/src/lines.c", 0x10001);
    ListingAttributes a;
    SetDefaultAttributes(a);
    a.flags |= ATTR_LINE_RANGE;
    a.start_line = start_line;
    t.attributes.overrides[1] = a;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Files, SkipTest,
    ::testing::Values(SkipCase{"empty",
                               [](PrintRunTest& t) {
                                 t.AddFile("/src/empty.c", "");
                                 t.Select("/src/empty.c");
                               },
                               "File /src/empty.c\nis empty", kNote, true},
                      SkipCase{"missing", [](PrintRunTest& t) { t.Select("/src/missing.c"); },
                               "Cannot open /src/missing.c", kInvalid, false},
                      SkipCase{"start_line_past_end", StartLineOf("one\r\ntwo\r\n", 4),
                               "Specified start line 4\nis not in the file", kError, true},
                      // Past the line end of the last line there is no line 3.
                      SkipCase{"start_line_one_past_the_last", StartLineOf("one\r\ntwo\r\n", 3),
                               "Specified start line 3\nis not in the file", kError, true},
                      // Lines ended by bare line feeds count as lines too: three here.
                      SkipCase{"start_line_past_unix_lines", StartLineOf("one\ntwo\nthree\n", 5),
                               "Specified start line 5\nis not in the file", kError, true},
                      SkipCase{"start_address_at_size",
                               [](PrintRunTest& t) {
                                 t.AddFile("/bin/x.bin", std::string(0x2A, 'x'));
                                 t.Select("/bin/x.bin", 0x10002);
                                 t.attributes.overrides[2] = HexRange(0x2A, -1);
                               },
                               "Specified start address 0x2A\nis past the end of the file", kError,
                               true},
                      SkipCase{"end_address_past_end",
                               [](PrintRunTest& t) {
                                 t.AddFile("/bin/x.bin", std::string(0x2A, 'x'));
                                 t.Select("/bin/x.bin", 0x10002);
                                 t.attributes.overrides[2] = HexRange(0, 0x2A);
                               },
                               "The end address for the hex dump\nis past the end of the file",
                               kError, true}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return info.param.name; });

TEST_F(PrintRunTest, RefusesFifosAndDirectoriesWithoutWaiting) {
  TempFolder folder;
  std::filesystem::path fifo = folder.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  files::OpenFailure failure;
  EXPECT_EQ(files::OpenRegularFile(fifo.string(), failure), nullptr);
  EXPECT_EQ(files::OpenRegularFile(folder.path().string(), failure), nullptr);
}

// A file that another program holds open for writing is refused where the
// file system can tell (a read lease); the run goes on with the next file.
TEST_F(PrintRunTest, AFileOpenForWritingIsSkipped) {
  TempFolder folder;
  const std::string held = folder.file("held.c"), free = folder.file("free.c");
  WriteFile(held, "held\r\n");
  WriteFile(free, "free\r\n");
  {
    int fd = ::open(free.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const bool leases = ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
    ::close(fd);
    if (!leases) GTEST_SKIP() << "no read leases on " << folder.path();
  }
  std::ofstream writer(held, std::ios::app);
  opener = files::OpenRegularFile;
  Select(held);
  Select(free);
  std::string output = Print();
  EXPECT_THAT(sink.texts(), ElementsAre("Cannot open " + held));
  EXPECT_EQ(sink.messages[0].style, kInvalid);
  EXPECT_EQ(sink.messages[0].reason, "held open for writing");
  EXPECT_THAT(output, HasSubstr("   1 free"));
  EXPECT_THAT(output, ::testing::Not(HasSubstr("   1 held")));
}

// Message 1 keeps the string table's text; why the file could not be
// opened travels beside it, for a front end that shows it.
TEST_F(PrintRunTest, CannotOpenCarriesItsReason) {
  TempFolder folder;
  const std::filesystem::path fifo = folder.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  opener = files::OpenRegularFile;
  for (const std::string& path : {folder.path().string(), fifo.string(), folder.file("none.c")}) {
    Select(path);
  }
  EXPECT_EQ(Print(), "");
  EXPECT_THAT(sink.texts(),
              ElementsAre("Cannot open " + folder.path().string(), "Cannot open " + fifo.string(),
                          "Cannot open " + folder.file("none.c")));
  std::vector<std::string> reasons;
  for (const RecordedMessage& m : sink.messages) reasons.push_back(m.reason);
  EXPECT_THAT(reasons, ElementsAre("is a directory", "not a regular file", "no such file"));
}

TEST_F(PrintRunTest, ReadErrorEndsTheListingThere) {
  seam.fail_read_after = 12;
  std::string output = PrintFile("/src/a.c", Lines(1, 5));
  EXPECT_THAT(sink.texts(), ElementsAre("Error reading file /src/a.c"));
  EXPECT_THAT(output, HasSubstr("   2 line"));
  EXPECT_THAT(output, ::testing::Not(HasSubstr("   3 ")));
  EXPECT_THAT(outcome.files, ElementsAre(FileOutcome::kCutShort));
}

TEST_F(PrintRunTest, LastByteOfAHexDumpRange) {
  AddFile("/bin/x.bin", "ABC");
  Select("/bin/x.bin", 0x10002);
  attributes.overrides[2] = HexRange(2, -1);
  std::string output = Print();
  EXPECT_THAT(sink.texts(), IsEmpty());
  EXPECT_THAT(output, HasSubstr("000002: 43"));
}

// --- What is left in the selection list, and the order of files. ---

struct OrderCase {
  const char* name;
  bool clear_after;
  bool reverse;
  bool cancel_in_second;
  std::vector<std::string> printed;
  std::vector<std::string> remaining;
};

class OrderTest : public PrintRunTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderTest, SelectionEndsAsTheRunLeftIt) {
  const OrderCase& c = GetParam();
  settings.options.clear_after = c.clear_after;
  settings.current_printer.reverse_order = c.reverse;
  AddThree();
  // Each file has three pages; the fourth page end is in the second file.
  if (c.cancel_in_second) {
    if (c.reverse) {
      host.cancel_at_progress_pump = 3;  // formatting pass of the second file
    } else {
      device_options.cancel_at = 4;
    }
  }
  std::string output = Print();
  EXPECT_EQ(PrintedFiles(output), c.printed);
  EXPECT_EQ(Remaining(selection), c.remaining);
  EXPECT_THAT(sink.texts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Selection, OrderTest,
    ::testing::Values(
        OrderCase{"clear_forward", true, false, false, {"/src/a.c", "/src/b.c", "/src/c.c"}, {}},
        OrderCase{"clear_reverse", true, true, false, {"/src/c.c", "/src/b.c", "/src/a.c"}, {}},
        OrderCase{"keep_forward",
                  false,
                  false,
                  false,
                  {"/src/a.c", "/src/b.c", "/src/c.c"},
                  {"/src/a.c", "/src/b.c", "/src/c.c"}},
        OrderCase{"keep_reverse",
                  false,
                  true,
                  false,
                  {"/src/c.c", "/src/b.c", "/src/a.c"},
                  {"/src/a.c", "/src/b.c", "/src/c.c"}},
        OrderCase{
            "clear_forward_cancel", true, false, true, {"/src/a.c"}, {"/src/b.c", "/src/c.c"}},
        OrderCase{"clear_reverse_cancel", true, true, true, {"/src/c.c"}, {"/src/a.c", "/src/b.c"}},
        OrderCase{"keep_forward_cancel",
                  false,
                  false,
                  true,
                  {"/src/a.c"},
                  {"/src/a.c", "/src/b.c", "/src/c.c"}},
        OrderCase{"keep_reverse_cancel",
                  false,
                  true,
                  true,
                  {"/src/c.c"},
                  {"/src/a.c", "/src/b.c", "/src/c.c"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// The outcome of each entry, in the list's order as it was when the run
// began, whatever the printing order and whether entries leave the list.
struct OutcomeCase {
  const char* name;
  bool clear_after;
  bool reverse;
  int cancel_at;  // page end; each file has three pages
  int fail_at;
  std::vector<FileOutcome> files;
};

class OutcomeTest : public PrintRunTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTest, OnePerEntryInListOrder) {
  const OutcomeCase& c = GetParam();
  settings.options.clear_after = c.clear_after;
  settings.current_printer.reverse_order = c.reverse;
  device_options.cancel_at = c.cancel_at;
  device_options.fail_new_frame_at = c.fail_at;
  AddThree();
  Print();
  EXPECT_EQ(outcome.started, 1);
  EXPECT_EQ(outcome.files, c.files);
}

using enum FileOutcome;
INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeTest,
    ::testing::Values(
        OutcomeCase{"all", true, false, 0, 0, {kPrinted, kPrinted, kPrinted}},
        OutcomeCase{"cancel_forward", true, false, 4, 0, {kPrinted, kCancelled, kNotReached}},
        OutcomeCase{"cancel_reverse_kept", false, true, 4, 0, {kNotReached, kCancelled, kPrinted}},
        OutcomeCase{"fail_forward_kept", false, false, 0, 7, {kPrinted, kPrinted, kFailed}}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

// A Cancel pressed while a skipped file's message is up starts no further
// file.
TEST_F(PrintRunTest, CancelDuringASkippedFilesMessageEndsTheRun) {
  AddFile("/src/empty.c", "");
  Select("/src/empty.c");
  AddThree();
  sink.on_message = [this] { host.Cancel(); };
  std::string output = Print();
  EXPECT_THAT(sink.texts(), ElementsAre("File /src/empty.c\nis empty"));
  EXPECT_EQ(output, "");
  EXPECT_THAT(outcome.files, ElementsAre(FileOutcome::kSkipped, FileOutcome::kNotReached,
                                         FileOutcome::kNotReached, FileOutcome::kNotReached));
}

TEST_F(PrintRunTest, NoOutcomeStartsWithoutAPrinterContext) {
  settings.current_printer = {"Nowhere", "NOSUCH", "-", 0};
  AddThree();
  Print();
  EXPECT_EQ(outcome.started, 0);
  EXPECT_EQ(outcome.files, std::vector<FileOutcome>(3, FileOutcome::kNotReached));
}

// --- The progress window and the title. ---

TEST_F(PrintRunTest, ProgressTextsAndTitle) {
  AddFile("/home/user/src/main.c", Lines(1, 30));
  Select("/home/user/src/main.c");
  Print();
  EXPECT_THAT(host.texts["printer"], ElementsAre("Preview on -"));
  EXPECT_THAT(host.texts["file"], ElementsAre("/.../src/main.c"));
  EXPECT_THAT(host.texts["status"],
              ElementsAre("Line numbers on, Page headers on\nLine wrap off, Tab size 8\n"
                          "(Page size 12 x 40)"));
  EXPECT_THAT(host.texts["page"], ElementsAre("Printing page 1", "Printing page 2",
                                              "Printing page 3", "Printing page 4"));
  // Every tenth output line, only when the percentage changed.
  EXPECT_THAT(host.texts["count"], ElementsAre("27%", "62%", "96%"));
  EXPECT_THAT(host.percents, ElementsAre(27, 62, 96));
  EXPECT_THAT(host.events, ElementsAre("disable", "create", "title:Listwright - main.c", "destroy",
                                       "title:Listwright", "enable"));
}

TEST_F(PrintRunTest, APassOfFewerThanTenLinesShowsNoProgress) {
  PrintFile("/src/a.c", Lines(1, 9));
  EXPECT_THAT(host.texts["count"], IsEmpty());
}

TEST_F(PrintRunTest, ProgressOfALineRangeAndOfAFormattingPass) {
  settings.current_printer.reverse_order = 1;
  attributes.type_attributes.flags |= ATTR_LINE_RANGE;
  AddFile("/src/a.c", Lines(1, 25));
  Select("/src/a.c");
  Print();
  EXPECT_THAT(host.texts["page"],
              ElementsAre("Formatting page 1", "Formatting page 2", "Formatting page 3",
                          "Printing page 3", "Printing page 2", "Printing page 1"));
  EXPECT_THAT(host.texts["count"], ElementsAre("Line 11", "Line 21", "Line 13", "Line 5"));
}

TEST_F(PrintRunTest, WithoutAProgressWindowTheListingGoesOnAndSaysSoOnce) {
  host.window_made = 0;
  AddFile("/src/b.c", Lines(1, 12));
  Select("/src/b.c");
  std::string output = PrintFile("/src/a.c", Lines(1, 12));
  EXPECT_THAT(sink.texts(), ElementsAre("Null handle for page number"));
  EXPECT_EQ(sink.messages[0].style, kNote);
  EXPECT_EQ(Pages(output).size(), 4u);
  EXPECT_THAT(host.events, ::testing::Not(::testing::Contains("destroy")));
}

// The 130-line file on a page of 60 slots: pages of 57, 57 and 16 lines,
// printed last first, each with its own number and first line.
TEST_F(PrintRunTest, ReverseOrderOf130Lines) {
  settings.current_printer.reverse_order = 1;
  device_options.columns = 80;
  device_options.lines = 60;
  printer.area = {80 * 144, 60 * 240};
  std::vector<std::string> pages = Pages(PrintFile("/src/a.c", Lines(1, 130)));
  ASSERT_EQ(pages.size(), 3u);
  const int first[] = {115, 58, 1};
  const int last[] = {130, 114, 57};
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(pages[i], HasSubstr("Page    " + std::to_string(3 - i)));
    EXPECT_THAT(pages[i], HasSubstr(FormatMessageText("\n%4d line %d\n", first[i], first[i])));
    EXPECT_THAT(pages[i], HasSubstr(FormatMessageText("\n%4d line %d\n", last[i], last[i])));
    EXPECT_THAT(pages[i], ::testing::Not(HasSubstr(FormatMessageText("\n%4d line", last[i] + 1))));
  }
}

TEST_F(PrintRunTest, ReverseOrderBeyond255Pages) {
  settings.current_printer.reverse_order = 1;
  attributes.type_attributes.page_headers = 0;
  std::vector<std::string> pages = Pages(PrintFile("/src/a.c", Lines(1, 300 * 12)));
  ASSERT_EQ(pages.size(), 300u);
  EXPECT_THAT(pages.front(), ::testing::StartsWith("3589 line 3589\n"));
  EXPECT_THAT(pages.back(), ::testing::StartsWith("   1 line 1\n"));
}

// Without a printer the run asks for one first; when none is chosen, no
// device context can be made and the run does not start. Without a face
// the font dialog is asked for, and the run ends quietly when it gives none.
TEST_F(PrintRunTest, AsksForAPrinterAndAFontWhenNoneIsChosen) {
  AddThree();
  settings.current_printer = {};
  EXPECT_EQ(Print(), "");
  EXPECT_THAT(printer.calls, ElementsAre("setup", "area"));
  EXPECT_THAT(sink.texts(), ElementsAre("Cannot obtain printer\ndevice context"));
  EXPECT_EQ(sink.messages[0].style, MessageStyle{MessageIcon::kError});

  settings.current_printer = {"Preview", "TEXT", "-", 0};
  settings.font = {};
  printer.calls.clear();
  sink.clear();
  EXPECT_EQ(Print(), "");
  EXPECT_THAT(printer.calls, ElementsAre("area", "check", "font"));
  EXPECT_THAT(sink.texts(), IsEmpty());
  EXPECT_EQ(Remaining(selection).size(), 3u);
}

TEST_F(PrintRunTest, DocumentsAreNamedByTheShortenedPath) {
  AddFile("/src/main.c", "x\r\n");
  Select("/src/main.c");
  AddFile("/a/b/c/x.c", "x\r\n");
  Select("/a/b/c/x.c");
  Print();
  EXPECT_THAT(document_names, ElementsAre("MOX - /src/main.c", "MOX - /.../c/x.c"));
}

}  // namespace
}  // namespace lw::testing
