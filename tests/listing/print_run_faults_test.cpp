// How printer faults, a failed seek, Cancel and set-up failures end a print
// run.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "common/local_heap.h"
#include "print_run_fixture.h"

namespace lw::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// --- Printer faults. ---

// Every printer failure drops the document, ends the run and says so once:
// a failed STARTDOC, a NEWFRAME that fails mid-file or on the last page, and
// a failed ENDDOC.
TEST_F(PrintRunTest, PrinterFailureDropsTheDocumentAndReportsPrintFailed) {
  struct Case {
    const char* name;
    std::function<void(device::TextDeviceOptions&)> fault;
  } cases[] = {
      {"start_doc", [](device::TextDeviceOptions& o) { o.fail_start_doc = true; }},
      {"new_frame_mid_file", [](device::TextDeviceOptions& o) { o.fail_new_frame_at = 2; }},
      {"new_frame_last_page", [](device::TextDeviceOptions& o) { o.fail_new_frame_at = 3; }},
      {"end_doc", [](device::TextDeviceOptions& o) { o.fail_end_doc = true; }},
  };
  for (const auto& c : cases) {
    device_options = {};
    device_options.columns = 40;
    device_options.lines = 12;
    c.fault(device_options);
    selection.entries.clear();
    sink.clear();
    AddThree();
    EXPECT_EQ(Print(), "") << c.name;
    ASSERT_EQ(sink.messages.size(), 1u) << c.name;
    EXPECT_EQ(sink.messages[0].text, "Print failed") << c.name;
    EXPECT_EQ(sink.messages[0].style, kInvalid) << c.name;
    EXPECT_EQ(Remaining(selection).size(), 3u) << c.name;
  }
}

// The report carries the printer's reason for a front end that shows it;
// the text stays the table's.
TEST_F(PrintRunTest, PrintFailedCarriesThePrintersReason) {
  device_options.fail_new_frame_at = 2;
  device_options.failure_reason = "no space left on device";
  AddThree();
  EXPECT_EQ(Print(), "");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Print failed");
  EXPECT_EQ(sink.messages[0].reason, "no space left on device");
}

// A run whose documents cannot be made durable at its end has printed
// nothing: it says why, and no file counts as printed.
TEST_F(PrintRunTest, FailureAtTheEndOfTheRunUndoesPrinted) {
  device_options.fail_finish_run = true;
  device_options.failure_reason = "cannot write /out: input/output error";
  AddThree();
  Print();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Print failed");
  EXPECT_EQ(sink.messages[0].reason, "cannot write /out: input/output error");
  EXPECT_THAT(outcome.files,
              ElementsAre(FileOutcome::kFailed, FileOutcome::kFailed, FileOutcome::kFailed));
  EXPECT_EQ(host.events.back(), "enable");
}

TEST_F(PrintRunTest, CancelInPrintingPassDropsTheDocumentAndRestoresTheWindow) {
  device_options.cancel_at = 2;
  AddThree();
  EXPECT_EQ(Print(), "");
  EXPECT_THAT(sink.texts(), IsEmpty());
  std::vector<std::string> expected = {"create", "title:Listwright - a.c", "cancel",
                                       "title:Listwright", "enable"};
  std::vector<std::string> tail(host.events.end() - 5, host.events.end());
  EXPECT_EQ(tail, expected);
  EXPECT_EQ(host.events.front(), "disable");
}

TEST_F(PrintRunTest, CancelInFormattingPassPrintsNothingOfTheFile) {
  settings.current_printer.reverse_order = 1;
  host.cancel_at_progress_pump = 1;
  AddThree();
  EXPECT_EQ(Print(), "");
  EXPECT_THAT(sink.texts(), IsEmpty());
  EXPECT_EQ(Remaining(selection).size(), 3u);
}

TEST_F(PrintRunTest, FailedSeekInReverseTextEndsTheDocumentWithItsPagesSoFar) {
  settings.current_printer.reverse_order = 1;
  seam.fail_seek_from = 2;  // the seek to page 2, after page 3
  AddFile("/src/a.c", Lines(1, 20));
  Select("/src/a.c");
  std::string output = Print();
  std::int64_t page2 = Lines(1, 9).size();
  EXPECT_THAT(sink.texts(), ElementsAre("File seek to " + std::to_string(page2) + " failed"));
  EXPECT_EQ(sink.messages[0].style, kError);
  ASSERT_EQ(Pages(output).size(), 1u);
  EXPECT_THAT(output, HasSubstr("Page    3"));
  EXPECT_THAT(Remaining(selection), IsEmpty());
}

// --- Files that change under the reader. ---

struct ShrinkCase {
  const char* name;
  bool hex;
  bool reverse;
  int shrink_at_read;  // 3: after the formatting pass of a text file, at its first page
  std::vector<std::string> shown;
  std::vector<std::string> not_shown;
};

// A file that shrinks while it prints says so, names the file and is
// printed to where it now ends (not as a read error): nothing is printed
// beyond what it still holds, and a hex dump is not padded to the size the
// file had.
TEST_F(PrintRunTest, AFileThatShrinksWhilePrintingIsListedToWhereItEnds) {
  const std::string text = Lines(1, 300);
  const std::string bytes(1000, 'x');
  const ShrinkCase cases[] = {
      {"text_forward", false, false, 1, {" 100 line 100\n"}, {"line 101"}},
      {"text_reverse", false, true, 1, {" 100 line 100\n", "   1 line 1\n"}, {"line 101"}},
      {"text_reverse_between_passes", false, true, 3, {}, {"line"}},
      {"hex_forward", true, false, 1, {"\n000020: 78 78 78 78 78 78 78 78\n"}, {"000030:"}},
      {"hex_reverse", true, true, 1, {}, {"0000"}},
  };
  for (const ShrinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    sink.clear();
    attributes.type_attributes.flags = c.hex ? ATTR_HEX_DUMP : 0;
    settings.current_printer.reverse_order = c.reverse;
    seam.shrink_at_read = c.shrink_at_read;
    seam.shrink_to = c.hex ? 40 : static_cast<std::int64_t>(Lines(1, 100).size());
    const std::string output = PrintFile("/src/a.c", c.hex ? bytes : text);
    EXPECT_THAT(sink.texts(), ElementsAre("File /src/a.c\nshrank while it was printed"));
    EXPECT_EQ(sink.messages.at(0).style, TaskModal(MessageIcon::kWarning));
    EXPECT_THAT(outcome.files, ElementsAre(FileOutcome::kShrank));
    for (const std::string& shown : c.shown) EXPECT_THAT(output, HasSubstr(shown));
    for (const std::string& gone : c.not_shown) {
      EXPECT_THAT(output, ::testing::Not(HasSubstr(gone)));
    }
  }
}

// A file whose size the system gives as 0 but which has content, as files
// under /proc do, is listed to its end as any other file.
TEST_F(PrintRunTest, AFileReportedEmptyIsListedToItsEnd) {
  for (const bool hex : {false, true}) {
    for (const bool reverse : {false, true}) {
      SCOPED_TRACE(std::string(hex ? "hex" : "text") + (reverse ? " reverse" : " forward"));
      attributes.type_attributes.flags = hex ? ATTR_HEX_DUMP : 0;
      settings.current_printer.reverse_order = reverse;
      seam.size_reported_as_zero = false;
      const std::string expected = PrintFile("/proc/info", Lines(1, 30));
      seam.size_reported_as_zero = true;
      Select("/proc/info");
      EXPECT_EQ(Print(), expected);
      EXPECT_THAT(sink.texts(), IsEmpty());
      EXPECT_THAT(outcome.files, ElementsAre(FileOutcome::kPrinted));
    }
  }
}

// --- Run set-up failures. ---

TEST_F(PrintRunTest, SetUpFailuresStopTheRun) {
  AddThree();
  struct Case {
    std::function<void()> setup;
    std::vector<std::string> messages;
  };
  const PrintSettings saved = settings;
  const PrintableArea area = printer.area;
  std::vector<Case> cases = {
      {[&] { settings.current_printer.driver_name = "NONE"; },
       {"Cannot obtain printer\ndevice context"}},
      {[&] { settings.font.font_face = "Courier"; }, {"Selected font is not available"}},
      {[&] { settings.font.font_face.clear(); }, {}},
      {[&] { printer.area.printable_width = 27 * 144; }, {"Font size selected is too large"}},
      {[&] { printer.area.printable_height = 3 * 240; }, {"Font size selected is too large"}},
  };
  for (const Case& c : cases) {
    settings = saved;
    printer.area = area;
    sink.clear();
    c.setup();
    EXPECT_EQ(Print(), "");
    EXPECT_EQ(sink.texts(), c.messages);
    EXPECT_EQ(Remaining(selection).size(), 3u);
    // The run did not stay under way: the main window was never locked, or
    // given back.
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "disable"),
              std::count(host.events.begin(), host.events.end(), "enable"));
  }
}

TEST_F(PrintRunTest, NoMemoryForWorkBuffers) {
  AddThree();
  {
    ScopedAllocFailure failure(heap, 2);  // the job first, then the line buffer
    EXPECT_EQ(Print(), "");
  }
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_THAT(sink.messages[0].text, HasSubstr("local heap memory"));
  EXPECT_EQ(sink.messages[1].text, "Cannot allocate memory for\nwork buffer");
  EXPECT_EQ(sink.messages[1].style, kError);
}

}  // namespace
}  // namespace lw::testing
