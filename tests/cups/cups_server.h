// The throwaway CUPS server that run-cups-tests starts: its queues, their
// output files, the user's lpoptions, and a fixture that skips when there is no such server.
#pragma once

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace lw::device::cups::testing {

inline constexpr const char* kA4Queue = "Office_A4";          // the default
inline constexpr const char* kLetterQueue = "Office_Letter";  // Letter media
inline constexpr const char* kRefusingQueue = "Locked_Door";  // rejects jobs

// The file that a queue's output lands in.
inline std::string OutputFile(const std::string& queue) {
  return std::string(std::getenv("LW_CUPS_OUTPUT_DIR")) + "/" + queue + ".out";
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Empties a queue's output file, which must exist for the queue to write it.
inline void EmptyOutput(const std::string& queue) {
  std::ofstream(OutputFile(queue), std::ios::binary | std::ios::trunc);
}

// Where libcups may keep the user's lpoptions: under HOME, or for root in
// older versions beside the client configuration (CUPS_SERVERROOT). Both lie
// in the test server's folder.
inline std::filesystem::path HomeLpoptions() {
  return std::filesystem::path(std::getenv("HOME")) / ".cups" / "lpoptions";
}
inline std::filesystem::path RootLpoptions() {
  return std::filesystem::path(std::getenv("CUPS_SERVERROOT")) / "lpoptions";
}
inline std::filesystem::path LpoptionsFile() {
  return getuid() == 0 && std::filesystem::exists(RootLpoptions()) ? RootLpoptions()
                                                                   : HomeLpoptions();
}
inline void RemoveLpoptions() {
  std::filesystem::remove(HomeLpoptions());
  std::filesystem::remove(RootLpoptions());
}

// Stops the test server (SIGSTOP) for its lifetime, so that it takes
// connections and requests but answers nothing; resumes it at the end.
class StalledServer {
 public:
  StalledServer() : pid_(std::atoi(std::getenv("LW_CUPS_SERVER_PID"))) { kill(pid_, SIGSTOP); }
  ~StalledServer() { Resume(); }
  StalledServer(const StalledServer&) = delete;
  StalledServer& operator=(const StalledServer&) = delete;
  void Resume() {
    if (pid_ > 0) kill(pid_, SIGCONT);
    pid_ = 0;
  }

 private:
  pid_t pid_;
};

// Makes `queue` refuse new jobs for its lifetime (as cupsreject does), and
// take them again at the end.
class RejectingQueue {
 public:
  explicit RejectingQueue(std::string queue) : queue_(std::move(queue)) {
    Ask(IPP_OP_CUPS_REJECT_JOBS);
  }
  ~RejectingQueue() { Ask(IPP_OP_CUPS_ACCEPT_JOBS); }
  RejectingQueue(const RejectingQueue&) = delete;
  RejectingQueue& operator=(const RejectingQueue&) = delete;

 private:
  void Ask(ipp_op_t operation) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue_.c_str());
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    EXPECT_EQ(cupsLastError(), IPP_STATUS_OK) << cupsLastErrorString();
  }

  std::string queue_;
};

struct JobRecord {
  std::string title;
  ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// The server's record of job `id` on `queue`, finished or not.
inline std::optional<JobRecord> FindJob(const std::string& queue, int id) {
  cups_job_t* jobs = nullptr;
  int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  std::optional<JobRecord> found;
  for (int i = 0; i < count; ++i) {
    if (jobs[i].id == id) found = JobRecord{jobs[i].title, jobs[i].state};
  }
  cupsFreeJobs(count, jobs);
  return found;
}

// The newest job on `queue`, finished or not; 0 when it has had none.
inline int LatestJobId(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  int latest = 0;
  for (int i = 0; i < count; ++i) latest = std::max(latest, jobs[i].id);
  cupsFreeJobs(count, jobs);
  return latest;
}

// Waits until job `id` has left the server's active jobs, and gives its
// record then.
inline std::optional<JobRecord> WaitForJobEnd(const std::string& queue, int id) {
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    std::optional<JobRecord> job = FindJob(queue, id);
    if (!job || job->state >= IPP_JSTATE_STOPPED || std::chrono::steady_clock::now() > give_up) {
      return job;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// The user's lpoptions for `queue`: `options` in place of what they held.
inline void SetUserOptions(const std::string& queue,
                           const std::vector<std::pair<std::string, std::string>>& options) {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  if (cups_dest_t* dest = cupsGetDest(queue.c_str(), nullptr, count, dests)) {
    for (const auto& [name, value] : options) {
      dest->num_options =
          cupsAddOption(name.c_str(), value.c_str(), dest->num_options, &dest->options);
    }
  }
  EXPECT_EQ(cupsSetDests2(CUPS_HTTP_DEFAULT, count, dests), 0) << cupsLastErrorString();
  cupsFreeDests(count, dests);
}

// The attributes of job `id` as the server keeps them, each value as
// libcups writes it ("2", "two-sided-long-edge", "2-3").
inline std::map<std::string, std::string> JobAttributes(int id) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/jobs/%d", id);
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  std::map<std::string, std::string> attributes;
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
    if (ippGetName(a) == nullptr || ippGetGroupTag(a) != IPP_TAG_JOB) continue;
    char value[1024];
    ippAttributeString(a, value, sizeof value);
    attributes[ippGetName(a)] = value;
  }
  ippDelete(response);
  return attributes;
}

class CupsServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* reason = std::getenv("LW_CUPS_UNAVAILABLE")) {
      GTEST_SKIP() << "no test CUPS server: " << reason;
    }
    if (std::getenv("LW_CUPS_OUTPUT_DIR") == nullptr ||
        std::getenv("LW_CUPS_SERVER_PID") == nullptr) {
      GTEST_SKIP() << "no test CUPS server: these tests run through tests/cups/run-cups-tests "
                      "(CTest test cups_server)";
    }
  }
};

}  // namespace lw::device::cups::testing
