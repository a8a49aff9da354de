#include "platform/device/cups/cups_job.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cups/cups_server.h"

namespace lw::device::cups {
namespace {

using testing::CupsServerTest;
using testing::kA4Queue;

const std::string kSamplePdf = LW_TEST_DATA_DIR "/cups/one-page.pdf";

std::vector<std::uint8_t> SamplePdf() {
  std::string bytes = testing::ReadFile(kSamplePdf);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
const std::string kTitle = "MOX - /.../cups/sample.c";

class CupsJobs : public CupsServerTest {
 protected:
  void SetUp() override {
    CupsServerTest::SetUp();
    if (IsSkipped()) return;
    testing::EmptyOutput(kA4Queue);
  }
};

TEST_F(CupsJobs, SentPdfArrivesUnchangedUnderTheDocumentTitle) {
  CupsJob job;
  ASSERT_EQ(job.Create(kA4Queue, kTitle), 1);
  EXPECT_EQ(job.CheckConnection(), 1);
  ASSERT_EQ(job.Send(SamplePdf()), 1);

  std::optional<testing::JobRecord> record = testing::WaitForJobEnd(kA4Queue, job.job_id());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->state, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(record->title, kTitle);
  EXPECT_EQ(testing::ReadFile(testing::OutputFile(kA4Queue)), testing::ReadFile(kSamplePdf));
}

// An abandoned document: cancelled outright, or dropped with its job.
TEST_F(CupsJobs, AbandonedJobLeavesNoJobAndNoOutput) {
  for (bool explicit_cancel : {true, false}) {
    SCOPED_TRACE(explicit_cancel ? "Cancel" : "destroyed unsent");
    int id = 0;
    {
      CupsJob job;
      ASSERT_EQ(job.Create(kA4Queue, kTitle), 1);
      id = job.job_id();
      if (explicit_cancel) {
        EXPECT_EQ(job.Cancel(), 1);
      }
    }
    std::optional<testing::JobRecord> record = testing::WaitForJobEnd(kA4Queue, id);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->state, IPP_JSTATE_CANCELED);
    EXPECT_EQ(testing::ReadFile(testing::OutputFile(kA4Queue)), "");
  }
}

TEST_F(CupsJobs, QueueThatRefusesJobsOrDoesNotExistGivesNoJob) {
  for (const char* queue : {testing::kRefusingQueue, "No_Such_Queue"}) {
    SCOPED_TRACE(queue);
    CupsJob job;
    EXPECT_EQ(job.Create(queue, kTitle), 0);
    EXPECT_EQ(job.CheckConnection(), 0);
    EXPECT_EQ(job.Send(SamplePdf()), 0);
  }
}

}  // namespace
}  // namespace lw::device::cups
