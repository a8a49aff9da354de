#include "platform/device/cups/cups_job.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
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
  EXPECT_EQ(job.CheckJob(), 1);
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
  const std::pair<const char*, const char*> cases[] = {
      {testing::kRefusingQueue, "refused by the queue"},
      {"No_Such_Queue", "no such queue on the print server"},
  };
  for (const auto& [queue, reason] : cases) {
    SCOPED_TRACE(queue);
    CupsJob job;
    EXPECT_EQ(job.Create(queue, kTitle), 0);
    EXPECT_EQ(job.failure_reason(), reason);
    EXPECT_EQ(job.CheckJob(), 0);
    EXPECT_EQ(job.Send(SamplePdf()), 0);
  }
}

// A job cancelled on the server (by its user, with `cancel`) is noticed at
// the first page end a check interval later, and by the check after
// sending.
TEST_F(CupsJobs, JobCancelledOnTheServerIsNoticed) {
  CupsJob job;
  ASSERT_EQ(job.Create(kA4Queue, kTitle), 1);
  EXPECT_EQ(job.ConfirmJob(), 1);
  ASSERT_EQ(cupsCancelJob2(CUPS_HTTP_DEFAULT, kA4Queue, job.job_id(), 0), IPP_STATUS_OK);
  std::this_thread::sleep_for(kJobCheckInterval);
  EXPECT_EQ(job.CheckJob(), 0);
  EXPECT_EQ(job.failure_reason(), "the job was cancelled on the print server");
  EXPECT_EQ(job.ConfirmJob(), 0);
  EXPECT_EQ(testing::ReadFile(testing::OutputFile(kA4Queue)), "");
}

// The server takes a document for a job cancelled on it: only asking after
// the job shows that nothing will print.
TEST_F(CupsJobs, DocumentOfAJobCancelledOnTheServerIsNotDelivered) {
  CupsJob job;
  ASSERT_EQ(job.Create(kA4Queue, kTitle), 1);
  ASSERT_EQ(cupsCancelJob2(CUPS_HTTP_DEFAULT, kA4Queue, job.job_id(), 0), IPP_STATUS_OK);
  job.Send(SamplePdf());
  EXPECT_EQ(job.ConfirmJob(), 0);
  EXPECT_EQ(job.failure_reason(), "the job was cancelled on the print server");
  EXPECT_EQ(testing::ReadFile(testing::OutputFile(kA4Queue)), "");
}

// Until the job is created its queue is asked after: a queue that stops
// taking jobs is noticed at the next check, and no job is made on it.
TEST_F(CupsJobs, QueueThatStopsTakingJobsBeforeTheJobIsCreatedIsNoticed) {
  const int before = testing::LatestJobId(kA4Queue);
  CupsJob job;
  ASSERT_EQ(job.Open(kA4Queue, kTitle), 1);
  EXPECT_EQ(testing::LatestJobId(kA4Queue), before);
  {
    testing::RejectingQueue rejecting(kA4Queue);
    std::this_thread::sleep_for(kJobCheckInterval);
    EXPECT_EQ(job.CheckJob(), 0);
    EXPECT_EQ(job.failure_reason(), "refused by the queue");
    EXPECT_EQ(job.Create(), 0);
  }
  EXPECT_EQ(testing::LatestJobId(kA4Queue), before);
}

// Between two checks the job is not asked after: a page end costs no round
// trip. A stalled server shows that: the checks inside the interval give 1
// at once.
TEST_F(CupsJobs, PageEndsWithinTheCheckIntervalDoNotAskTheServer) {
  CupsJob job;
  ASSERT_EQ(job.Create(kA4Queue, kTitle), 1);
  auto started = std::chrono::steady_clock::now();
  {
    testing::StalledServer stalled;
    while (std::chrono::steady_clock::now() - started < kJobCheckInterval / 2) {
      ASSERT_EQ(job.CheckJob(), 1);
    }
  }
  EXPECT_EQ(job.Cancel(), 1);
}

// A server that stops answering mid-job fails the job, and the cancel that
// follows reaches it, so that it drops the job once it answers again.
TEST_F(CupsJobs, ServerThatStopsAnsweringLeavesNoJobBehind) {
  CupsJob job;
  ASSERT_EQ(job.Create(kA4Queue, kTitle), 1);
  const int id = job.job_id();
  {
    testing::StalledServer stalled;
    std::this_thread::sleep_for(kJobCheckInterval);
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(job.CheckJob(), 0);
    EXPECT_EQ(job.failure_reason(), "the print server stopped answering");
    job.Cancel();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  }
  std::optional<testing::JobRecord> record = testing::WaitForJobEnd(kA4Queue, id);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->state, IPP_JSTATE_CANCELED);
}

}  // namespace
}  // namespace lw::device::cups
