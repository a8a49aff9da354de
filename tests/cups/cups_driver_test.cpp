// Documents printed through the driver "CUPS" on the test server's queues,
// read back from the queue's output file with the poppler tools.
#include "platform/device/cups/cups_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "cups/cups_server.h"
#include "platform/device/builtin_drivers.h"
#include "platform/device/cups/cups_job.h"
#include "platform/device/cups/cups_media.h"
#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_test_support.h"

namespace lw::device::cups {
namespace {

using device::testing::Quote;
using device::testing::RunTool;
using testing::kA4Queue;
using testing::kLetterQueue;

const std::string kDocumentName = "MOX - /.../src/main.c";

class CupsDriverTest : public testing::CupsServerTest {
 protected:
  const SettingsFiles files_;  // no devices.ini: the PDF printer's default page
  DriverRegistry drivers_;
  void SetUp() override {
    CupsServerTest::SetUp();
    if (IsSkipped()) return;
    RegisterBuiltInDrivers(drivers_, files_);
    testing::RemoveLpoptions();
    for (const char* queue : {kA4Queue, kLetterQueue}) testing::EmptyOutput(queue);
  }
  void TearDown() override {
    if (!IsSkipped()) testing::RemoveLpoptions();
  }

  // Prints two pages with a line at the top left of the first; 1 when every
  // step succeeded.
  static int PrintTwoPages(DeviceContext& dc) {
    dc.SetMapMode(MM_TWIPS);
    if (dc.StartDoc(kDocumentName) != 1) return 0;
    if (dc.TextOut(0, 0, "first line") != 1 || dc.NewFrame() != 1) return 0;
    if (dc.TextOut(0, -2000, "page two") != 1 || dc.NewFrame() != 1) return 0;
    return dc.EndDoc() == 1 ? 1 : 0;
  }

  // The record of the newest job on `queue` once it has ended; none when
  // there is no job newer than `before`.
  static std::optional<testing::JobRecord> EndedJobAfter(const std::string& queue, int before) {
    int id = testing::LatestJobId(queue);
    if (id <= before) return std::nullopt;
    return testing::WaitForJobEnd(queue, id);
  }
};

struct QueueCase {
  const char* queue;
  const char* page_size;  // as pdfinfo gives it
};

class CupsDriverQueueTest : public CupsDriverTest,
                            public ::testing::WithParamInterface<QueueCase> {};

TEST_P(CupsDriverQueueTest, DocumentArrivesAsPdfOnTheQueuesDefaultMedia) {
  const QueueCase& c = GetParam();
  CupsMedia media = CupsDefaultMedia(c.queue);
  ASSERT_EQ(media.from_queue, 1);
  PrintableArea area = CupsPrintableArea(media);

  auto ic = CreateIC(drivers_, "CUPS", c.queue, "file:///printed");
  ASSERT_NE(ic, nullptr);
  EXPECT_TRUE(ic->IsInformationContext());
  EXPECT_EQ(ic->GetDeviceCaps(HORZRES), area.printable_width);
  EXPECT_EQ(ic->GetDeviceCaps(VERTRES), area.printable_height);

  int before = testing::LatestJobId(c.queue);
  auto dc = CreateDC(drivers_, "CUPS", c.queue, "file:///printed");
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetDeviceCaps(HORZRES), area.printable_width);
  EXPECT_EQ(dc->GetDeviceCaps(VERTRES), area.printable_height);
  ASSERT_EQ(PrintTwoPages(*dc), 1);

  std::optional<testing::JobRecord> job = EndedJobAfter(c.queue, before);
  ASSERT_TRUE(job.has_value());
  EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(job->title, kDocumentName);

  std::string pdf = testing::OutputFile(c.queue);
  std::string text = RunTool("pdftotext -layout " + Quote(pdf) + " -");
  EXPECT_NE(text.find("first line\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\fpage two\n"), std::string::npos) << text;
  std::string info = RunTool("pdfinfo " + Quote(pdf));
  EXPECT_NE(info.find("Title:           " + kDocumentName + "\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
  EXPECT_NE(info.find(std::string("Page size:       ") + c.page_size), std::string::npos) << info;

  // Device (0, 0) is the top left corner of the printable area.
  std::vector<device::testing::BoxWord> words = device::testing::WordBoxes(pdf);
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.front().text, "first");
  EXPECT_NEAR(words.front().x_min, media.left / 20.0, 0.01);
  EXPECT_NEAR(words.front().y_min, media.top / 20.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Queues, CupsDriverQueueTest,
                         ::testing::Values(QueueCase{kA4Queue, "595 x 842 pts (A4)"},
                                           QueueCase{kLetterQueue, "612 x 792 pts (letter)"}));

// An abandoned document, dropped by AbortDoc or by the abort procedure at
// a page end, prints nothing and leaves no job: the job is only made for a
// complete document.
TEST_F(CupsDriverTest, AbandonedDocumentLeavesNoJobAndPrintsNothing) {
  for (bool abort_proc : {false, true}) {
    SCOPED_TRACE(abort_proc ? "abort procedure" : "AbortDoc");
    int before = testing::LatestJobId(kA4Queue);
    auto dc = CreateDC(drivers_, "CUPS", kA4Queue, "");
    ASSERT_NE(dc, nullptr);
    if (abort_proc) dc->SetAbortProc([](int) { return 0; });
    ASSERT_EQ(dc->StartDoc(kDocumentName), 1);
    EXPECT_EQ(dc->TextOut(0, 0, "never printed"), 1);
    if (abort_proc) {
      EXPECT_EQ(dc->NewFrame(), SP_APPABORT);
    } else {
      EXPECT_EQ(dc->AbortDoc(), 1);
    }
    EXPECT_EQ(testing::LatestJobId(kA4Queue), before);
    EXPECT_EQ(testing::ReadFile(testing::OutputFile(kA4Queue)), "");
  }
}

// A queue that stops taking jobs while the pages are made fails the print:
// at a page end once the queue has been asked after, or at ENDDOC for a
// document that ends sooner. No job is left behind.
TEST_F(CupsDriverTest, QueueThatStopsTakingJobsMidDocumentFailsThePrint) {
  for (bool long_document : {true, false}) {
    SCOPED_TRACE(long_document ? "failed page end" : "failed ENDDOC");
    int before = testing::LatestJobId(kA4Queue);
    auto dc = CreateDC(drivers_, "CUPS", kA4Queue, "");
    ASSERT_NE(dc, nullptr);
    dc->SetMapMode(MM_TWIPS);
    ASSERT_EQ(dc->StartDoc(kDocumentName), 1);
    ASSERT_EQ(dc->TextOut(0, 0, "page one"), 1);
    ASSERT_EQ(dc->NewFrame(), 1);
    testing::RejectingQueue rejecting(kA4Queue);
    int result = 1;
    if (long_document) {
      auto give_up = std::chrono::steady_clock::now() + 3 * kJobCheckInterval;
      while (result == 1 && std::chrono::steady_clock::now() < give_up) {
        dc->TextOut(0, 0, "more");
        result = dc->NewFrame();
      }
    } else {
      result = dc->EndDoc();
    }
    EXPECT_LT(result, 0);
    EXPECT_EQ(dc->failure_reason(), "refused by the queue");
    EXPECT_EQ(testing::LatestJobId(kA4Queue), before);
    EXPECT_EQ(testing::ReadFile(testing::OutputFile(kA4Queue)), "");
  }
}

TEST_F(CupsDriverTest, QueueThatRefusesJobsFailsStartDoc) {
  auto dc = CreateDC(drivers_, "CUPS", testing::kRefusingQueue, "");
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->StartDoc(kDocumentName), SP_ERROR);
  EXPECT_EQ(dc->NewFrame(), SP_ERROR);
  EXPECT_EQ(dc->EndDoc(), SP_ERROR);
}

TEST_F(CupsDriverTest, UnknownQueueGivesNoContext) {
  EXPECT_EQ(CreateDC(drivers_, "CUPS", "No_Such_Queue", ""), nullptr);
  EXPECT_EQ(CreateIC(drivers_, "CUPS", "No_Such_Queue", ""), nullptr);
}

// The set-up through the driver's DEVICEMODE entry, with a stand-in for the
// desktop program's dialog.
TEST_F(CupsDriverTest, SavedLandscapeSetUpTurnsThePage) {
  const Driver* driver = nullptr;
  int error_code = 0;
  ASSERT_NE(driver = drivers_.Load("CUPS", error_code), nullptr);
  CupsMedia portrait = CupsDefaultMedia(kA4Queue);

  // No dialog (the command-line program): nothing changes.
  EXPECT_EQ(driver->device_mode(nullptr, kA4Queue, ""), 0);
  EXPECT_FALSE(std::filesystem::exists(testing::LpoptionsFile()));

  std::vector<std::string> shown;
  int answer = 0;
  CupsSetupHooks hooks;
  hooks.editor = [&](void*, const std::string& queue, CupsSetup& setup) {
    shown.push_back(queue + " " + setup.media);
    setup.orientation = kLandscape;
    return answer;
  };
  ScopedDriver with_dialog(drivers_, CupsDriver(fonts::DiscoverFixedPitchFaces, hooks));
  ASSERT_NE(driver = drivers_.Load("CUPS", error_code), nullptr);
  EXPECT_EQ(driver->device_mode(nullptr, kA4Queue, ""), 0);  // cancelled
  EXPECT_FALSE(std::filesystem::exists(testing::LpoptionsFile()));
  answer = 1;
  EXPECT_EQ(driver->device_mode(nullptr, kA4Queue, ""), 1);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Office_A4 iso_a4_210x297mm", "Office_A4 iso_a4_210x297mm"}));

  auto dc = CreateDC(drivers_, "CUPS", kA4Queue, "");
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->GetDeviceCaps(HORZRES), portrait.length - portrait.top - portrait.bottom);
  EXPECT_EQ(dc->GetDeviceCaps(VERTRES), portrait.width - portrait.left - portrait.right);
  int before = testing::LatestJobId(kA4Queue);
  ASSERT_EQ(PrintTwoPages(*dc), 1);
  std::optional<testing::JobRecord> job = EndedJobAfter(kA4Queue, before);
  ASSERT_TRUE(job.has_value());
  EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
  std::string pdf = testing::OutputFile(kA4Queue);
  std::string info = RunTool("pdfinfo " + Quote(pdf));
  EXPECT_NE(info.find("Page size:       842 x 595 pts"), std::string::npos) << info;
  std::vector<device::testing::BoxWord> words = device::testing::WordBoxes(pdf);
  ASSERT_FALSE(words.empty());
  EXPECT_NEAR(words.front().x_min, portrait.bottom / 20.0, 0.01);
  EXPECT_NEAR(words.front().y_min, portrait.left / 20.0, 1.0);
}

}  // namespace
}  // namespace lw::device::cups
