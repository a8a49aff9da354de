/*
 * Checks what the command-line program writes to a terminal and how it keeps its list of files.
 * Messages go from ReportMessage through a ConsoleMessageSink to a ConsoleStream, gaining the
 * program's name and losing their line breaks on the way; the print host draws progress on the
 * same stream's status line. The streams write into memory, so the tests compare exact bytes, and
 * a flag tells each whether to act as a terminal. The FileSelection tests share an override table
 * with the selection and check that an entry and its override leave together.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "absolute_path.h"
#include "common/report_message.h"
#include "console_host.h"
#include "console_sink.h"
#include "console_stream.h"
#include "file_selection.h"
#include "support/recording_sink.h"

namespace lw::cli {
namespace {

// A ConsoleStream writing into memory.
class MemoryStream {
 public:
  // The C library keeps the addresses of `data_` and `size_` and writes to them later, so the
  // object must stay where it was built.
  MemoryStream() : file_(open_memstream(&data_, &size_)) {}
  // Closing comes first because it updates the buffer pointer a last time. The buffer then belongs
  // to the caller and has to be freed.
  ~MemoryStream() {
    std::fclose(file_);
    std::free(data_);
  }
  std::FILE* file() { return file_; }
  // Everything written so far, not just the latest part. The flush brings `data_` and `size_` up
  // to date, and the result is a copy because later writing may move the buffer.
  std::string text() {
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  // Declared before `file_`, since members are initialised in that order: the null and the zero
  // must be in place before the stream takes the addresses.
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

TEST(ConsoleText, LineBreaksBecomeSpacesAndControlsAreShownSafely) {
  EXPECT_EQ(ConsoleText("File /a/b.c\nis empty"), "File /a/b.c is empty");
  // Carriage return and line feed each become a space, so a Windows line end gives two.
  EXPECT_EQ(ConsoleText("a\r\nb"), "a  b");
  // Only the control byte itself becomes '?'; the rest of an escape sequence stays as
  // harmless-looking plain text. The literal is split because the "de" of "del" would otherwise be
  // read as part of the hex escape.
  EXPECT_EQ(ConsoleText("esc\x1b[2Jbell\x07"
                        "del\x7f"),
            "esc?[2Jbell?del?");
  EXPECT_EQ(ConsoleText("caf\xc3\xa9 \xff"), "caf\xc3\xa9 \xff");
  EXPECT_EQ(ConsoleText("csi\xc2\x9b"
                        "2J \xc2\xa9"),
            "csi?2J \xc2\xa9");
}

TEST(ConsoleSink, MessagesAreLinesAndQuestionsAreAnsweredNo) {
  MemoryStream memory;
  ConsoleStream stream(memory.file(), false);
  ConsoleMessageSink sink(stream);
  EXPECT_EQ(ReportMessage(sink, nullptr, kMsgFileEmpty, nullptr,
                          TaskModal(MessageIcon::kInformation), "/tmp/x.c"),
            MessageAnswer::kOk);
  // A yes/no question gets No without any input being read. The caption does not appear in the
  // output.
  EXPECT_EQ(ReportMessage(sink, "Save?", kNoMessageId, "Listwright",
                          MessageStyle{MessageIcon::kQuestion, MessageButtons::kYesNo}),
            MessageAnswer::kNo);
  EXPECT_EQ(memory.text(), "listwright-print: File /tmp/x.c is empty\nlistwright-print: Save?\n");
}

TEST(ConsoleSink, AReasonFollowsTheMessage) {
  MemoryStream memory;
  ConsoleStream stream(memory.file(), false);
  ConsoleMessageSink sink(stream);
  ReportMessageWithReason(sink, "file too large", nullptr, kMsgPrintFailed, nullptr,
                          TaskModal(MessageIcon::kWarning));
  // An empty reason must leave out the colon and the space too.
  ReportMessageWithReason(sink, "", nullptr, kMsgPrintFailed, nullptr,
                          TaskModal(MessageIcon::kWarning));
  EXPECT_EQ(memory.text(),
            "listwright-print: Print failed: file too large\nlistwright-print: Print failed\n");
}

TEST(ConsoleStream, StatusLineOnlyOnATerminalAndMessagesAboveIt) {
  MemoryStream pipe_memory;
  ConsoleStream piped(pipe_memory.file(), false);
  piped.Status("main.c  Printing page 1");
  piped.ClearStatus();
  // Off a terminal not even the erase sequence may be written, or it would end up in a log.
  EXPECT_EQ(pipe_memory.text(), "");

  MemoryStream tty_memory;
  ConsoleStream tty(tty_memory.file(), true);
  tty.Status("page 1");
  tty.Status("page 1");
  tty.Message("oops");
  tty.ClearStatus();
  // The repeated status is drawn once. The message erases the status line, takes a line of its own
  // and draws the status again below it; the final erase comes from ClearStatus.
  EXPECT_EQ(tty_memory.text(), "page 1\r\033[Klistwright-print: oops\npage 1\r\033[K");
}

// Why a file cannot be opened follows its path, on the message's one line.
TEST(ConsoleSink, CannotOpenNamesThePathThenTheReason) {
  MemoryStream memory;
  ConsoleStream stream(memory.file(), false);
  ConsoleMessageSink sink(stream);
  ReportMessageWithReason(sink, "is a directory", nullptr, kMsgCannotOpen, nullptr,
                          TaskModal(MessageIcon::kInformation), "/tmp");
  // A line break within the path becomes a space as well, so a file name cannot split the message
  // in two.
  ReportMessageWithReason(sink, "", nullptr, kMsgCannotOpen, nullptr,
                          TaskModal(MessageIcon::kInformation), "/x\ny");
  EXPECT_EQ(memory.text(),
            "listwright-print: Cannot open /tmp: is a directory\n"
            "listwright-print: Cannot open /x y\n");
}

TEST(ConsolePrintHost, AnInterruptCancelsOnceAtAPump) {
  MemoryStream memory;
  ConsoleStream stream(memory.file(), true);
  int interrupted = 0;
  // The host asks this function for the flag, captured by reference, so setting `interrupted`
  // below acts like a signal arriving.
  ConsolePrintHost host(stream, [&] { return interrupted; });
  int cancels = 0;
  host.CreateProgressWindow([&] { ++cancels; });
  // The file name, the page text and the percentage come in separate events and are joined into
  // one status line. The bar has 20 cells, so 50% fills 10 of them.
  host.ShowProgress({ProgressEvent::Kind::kFileStarted, "/.../src/main.c"});
  host.ShowProgress({ProgressEvent::Kind::kPage, "Printing page 3", 3});
  host.ShowProgress({ProgressEvent::Kind::kPercent, "50%", 50});
  EXPECT_NE(memory.text().find("/.../src/main.c  Printing page 3  [##########..........] 50%"),
            std::string::npos)
      << memory.text();
  // A file that grew while it printed: the bar stays full.
  host.ShowProgress({ProgressEvent::Kind::kPercent, "104%", 104});
  EXPECT_TRUE(memory.text().ends_with("[####################] 104%")) << memory.text();
  host.PumpMessages();
  EXPECT_EQ(cancels, 0);
  interrupted = 1;
  // The flag is still set at the second pump, yet the cancel callback must have run only once.
  host.PumpProgressMessage();
  host.PumpMessages();
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(host.cancelled());
  EXPECT_TRUE(memory.text().ends_with("\r\033[K"));
}

TEST(AbsolutePath, MadeAbsoluteWithoutResolvingAnything) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const std::string here = cwd;
  EXPECT_EQ(AbsolutePath("Main.C"), here + "/Main.C");
  EXPECT_EQ(AbsolutePath("./src//a.c"), here + "/src/a.c");
  // A ".." stays because b may be a symbolic link, and dropping "b/.." could then name another
  // file.
  EXPECT_EQ(AbsolutePath("/a/./b/../C.h"), "/a/b/../C.h");
  EXPECT_EQ(AbsolutePath("/"), "/");
}

TEST(FileSelection, RemovingAnEntryReleasesItsOverride) {
  testing::RecordingSink sink;
  FileAttributesTable overrides;
  ListingAttributes record;
  SetDefaultAttributes(record);
  const int slot = PutFileOverride(sink, overrides, -1, record);
  ASSERT_GE(slot, 0);
  // The tag made from the slot ties the first entry to its override; a tag of 0 means that an
  // entry has none.
  FileSelection selection({{"/a.c", MakeOverrideTag(slot), {}}, {"/b.c", 0, {}}}, overrides);
  std::string text;
  ASSERT_EQ(selection.GetText(1, text), 1);
  EXPECT_EQ(text, "/b.c");
  // An index equal to the count gives 0, which callers can use to end a loop.
  EXPECT_EQ(selection.GetText(2, text), 0);
  EXPECT_EQ(selection.GetOverrideTag(0), MakeOverrideTag(slot));
  selection.RemoveEntry(0);
  EXPECT_EQ(overrides.used_count, 0);
  ASSERT_EQ(selection.Count(), 1);
  EXPECT_EQ(selection.GetOverrideTag(0), 0u);
}

// Entries leave from the front (a run in list order), the back (reverse
// order) or between, and the others keep their order and overrides.
TEST(FileSelection, RemovedEntriesLeaveTheOthersInOrder) {
  testing::RecordingSink sink;
  FileAttributesTable overrides;
  ListingAttributes record;
  SetDefaultAttributes(record);
  const int slot = PutFileOverride(sink, overrides, -1, record);
  ASSERT_GE(slot, 0);
  FileSelection selection({{"/a.c", 0, {}},
                           {"/b.c", 0, {}},
                           {"/c.c", MakeOverrideTag(slot), {}},
                           {"/d.c", 0, {}},
                           {"/e.c", 0, {}}},
                          overrides);
  const auto texts = [&] {
    std::vector<std::string> out;
    std::string text;
    for (int i = 0; selection.GetText(i, text) == 1; ++i) out.push_back(text);
    return out;
  };
  selection.RemoveEntry(0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"/b.c", "/c.c", "/d.c", "/e.c"}));
  EXPECT_EQ(selection.GetOverrideTag(1), MakeOverrideTag(slot));
  // Removes /e.c from the back, then /c.c from the middle; the second removal is the one that
  // frees the override.
  selection.RemoveEntry(3);
  selection.RemoveEntry(1);
  EXPECT_EQ(overrides.used_count, 0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"/b.c", "/d.c"}));
  // Only indexes 0 and 1 are left, so this call must change nothing.
  selection.RemoveEntry(2);
  EXPECT_EQ(selection.Count(), 2);
  selection.RemoveEntry(0);
  selection.RemoveEntry(0);
  EXPECT_EQ(selection.Count(), 0);
  EXPECT_TRUE(texts().empty());
}

// A name shown in place of the path (standard input's, a title) stays with
// its entry when the entries before it leave.
TEST(FileSelection, ShownNamesStayWithTheirEntries) {
  FileAttributesTable overrides;
  FileSelection selection({{"/a.c", 0, {}}, {"/proc/self/fd/4", 0, "(stdin)"}}, overrides);
  std::string name;
  EXPECT_FALSE(selection.GetDisplayName(0, name));
  ASSERT_TRUE(selection.GetDisplayName(1, name));
  EXPECT_EQ(name, "(stdin)");
  selection.RemoveEntry(0);
  // Emptied so that the name read earlier cannot satisfy the check below.
  name.clear();
  ASSERT_TRUE(selection.GetDisplayName(0, name));
  EXPECT_EQ(name, "(stdin)");
  EXPECT_FALSE(selection.GetDisplayName(1, name));
}

}  // namespace
}  // namespace lw::cli
