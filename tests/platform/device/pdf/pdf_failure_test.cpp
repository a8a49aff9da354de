// Documents that do not finish leave nothing behind: cancelled, aborted,
// an unwritable folder, a full disk, a failed delivery, an information
// context.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "pdf_test_support.h"
#include "platform/device/pdf/pdf_device_context.h"

namespace lw::device::testing {
namespace {

using PdfFailureTest = PdfOutputTest;

TEST_F(PdfFailureTest, AbortProcedureStopsAtPageTwo) {
  auto dc = MakeDC();
  int page_ends = 0;
  std::vector<int> codes;
  dc->SetAbortProc([&](int code) {
    codes.push_back(code);
    return ++page_ends < 2 ? 1 : 0;
  });
  ASSERT_EQ(dc->StartDoc("MOX - /a/main.c"), 1);
  ASSERT_EQ(dc->TextOut(0, 0, "one"), 1);
  ASSERT_EQ(dc->NewFrame(), 1);
  ASSERT_EQ(dc->TextOut(0, 0, "two"), 1);
  EXPECT_EQ(dc->NewFrame(), SP_APPABORT);
  EXPECT_EQ(codes, (std::vector<int>{0, 0}));
  EXPECT_TRUE(FolderEntries().empty());
  // The document is gone: nothing more can be drawn or ended.
  EXPECT_EQ(dc->TextOut(0, 0, "three"), 0);
  EXPECT_EQ(dc->EndDoc(), SP_ERROR);
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(PdfFailureTest, AbortDocAndDeletingTheContextDropTheDocument) {
  {
    auto dc = MakeDC();
    ASSERT_EQ(dc->StartDoc("MOX - /a/main.c"), 1);
    ASSERT_EQ(dc->NewFrame(), 1);
    EXPECT_EQ(dc->AbortDoc(), 1);
    EXPECT_TRUE(FolderEntries().empty());
    // The context goes on with the next document.
    ASSERT_EQ(dc->StartDoc("MOX - /a/next.c"), 1);
    ASSERT_EQ(dc->EndDoc(), 1);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"next.c.pdf"});
  }
  {
    auto dc = MakeDC();
    ASSERT_EQ(dc->StartDoc("MOX - /a/main.c"), 1);
    ASSERT_EQ(dc->NewFrame(), 1);
  }
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"next.c.pdf"});
}

// A writer that died left its temporary behind; the next document removes
// it, but not one that a live writer holds, nor one just made.
TEST_F(PdfFailureTest, TemporariesOfDeadWritersAreRemoved) {
  const std::string stale = Pdf(".listwright-a1b2c3.pdf.part");
  const std::string live = Pdf(".listwright-d4e5f6.pdf.part");
  const std::string fresh = Pdf(".listwright-g7h8i9.pdf.part");
  std::filesystem::create_directories(folder);
  for (const std::string& path : {stale, live, fresh}) std::ofstream(path) << "%PDF-1.3";
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
  std::filesystem::last_write_time(stale, old);
  std::filesystem::last_write_time(live, old);
  int held = open(live.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  auto dc = MakeDC();
  ASSERT_EQ(dc->StartDoc("MOX - /a/main.c"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  close(held);
  EXPECT_EQ(FolderEntries(),
            (std::vector<std::string>{".listwright-d4e5f6.pdf.part", ".listwright-g7h8i9.pdf.part",
                                      "main.c.pdf"}));
}

TEST_F(PdfFailureTest, StartDocFailsWhereNoFileCanBeWritten) {
  // A folder under a regular file cannot be made, whoever runs the test.
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/plain") << "x";
  std::string bad_folder = folder + "/plain/Listings";
  auto dc = CreatePdfDeviceContext(bad_folder, false, {});
  EXPECT_EQ(dc->StartDoc("MOX - /a/main.c"), SP_ERROR);
  EXPECT_EQ(dc->NewFrame(), SP_ERROR);
  EXPECT_EQ(dc->EndDoc(), SP_ERROR);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plain"});
}

TEST_F(PdfFailureTest, InformationContextAnswersButPrintsNothing) {
  auto ic = CreatePdfDeviceContext(folder, true, {});
  EXPECT_TRUE(ic->IsInformationContext());
  EXPECT_EQ(ic->GetDeviceCaps(LOGPIXELSX), 1440);
  EXPECT_EQ(ic->SelectFont(Font("Courier", 240)), 1);
  TextMetrics tm;
  EXPECT_EQ(ic->GetTextMetrics(tm), 1);
  EXPECT_EQ(ic->StartDoc("MOX - /a/main.c"), SP_ERROR);
  EXPECT_EQ(ic->TextOut(0, 0, "x"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// Files of the process may not grow beyond `bytes` while it lives.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit saved_{};
  void (*previous_handler_)(int) = nullptr;
};

// Pages of text that does not compress well, until a page end fails;
// gives that page end's result.
int PrintUntilAPageEndFails(DeviceContext& dc) {
  std::uint32_t seed = 1;
  for (int page = 0; page < 2000; ++page) {
    for (int line = 0; line < 60; ++line) {
      std::string text;
      for (int column = 0; column < 80; ++column) {
        seed = seed * 1103515245 + 12345;
        text += static_cast<char>('!' + (seed >> 16) % 94);
      }
      if (dc.TextOut(0, line * 200, text) != 1) return 0;
    }
    if (int result = dc.NewFrame(); result != 1) return result;
  }
  return 1;
}

TEST_F(PdfFailureTest, NewFrameFailsWhenTheDiskIsFull) {
  auto dc = MakeDC();
  ASSERT_EQ(dc->SelectFont(Font("DejaVu Sans Mono", 200)), 1);
  ScopedFileSizeLimit limit(300 * 1024);
  ASSERT_EQ(dc->StartDoc("MOX - /a/main.c"), 1);
  EXPECT_EQ(PrintUntilAPageEndFails(*dc), SP_OUTOFDISK);
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(PdfFailureTest, StartDocFailsWhenTheDiskIsFull) {
  auto dc = MakeDC();
  ScopedFileSizeLimit limit(16 * 1024);
  EXPECT_EQ(dc->StartDoc("MOX - /a/main.c"), SP_ERROR);
  EXPECT_EQ(dc->failure_reason(), "file too large");
  EXPECT_TRUE(FolderEntries().empty());
}

// Each failed escape says why, in the system's words; a folder that takes
// no files is named.
TEST_F(PdfFailureTest, SaysWhyTheDocumentFailed) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/plain") << "x";
  const std::string gone = root + "/gone";
  std::filesystem::create_symlink(gone, folder + "/link");
  std::filesystem::create_directory(root + "/locked");
  std::filesystem::permissions(
      root + "/locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root writes in any folder whatever its mode; sysfs refuses new files to everyone.
  const std::string unwritable = geteuid() == 0 ? "/sys" : root + "/locked";
  const std::string long_name = folder + "/" + std::string(300, 'n');
  struct Case {
    std::string folder;
    std::string reason;
  };
  for (const Case& c : {
           Case{folder + "/plain/Listings",
                "cannot write " + folder + "/plain/Listings: not a directory"},
           Case{folder + "/plain", "cannot write " + folder + "/plain: not a directory"},
           Case{long_name, "cannot write " + long_name + ": file name too long"},
           Case{unwritable, "cannot write " + unwritable + ": permission denied"},
           Case{folder + "/link",
                "cannot write " + folder + "/link: broken symbolic link to " + gone},
           Case{folder + "/link/Listings", "cannot write " + folder + "/link/Listings: " + folder +
                                               "/link is a broken symbolic link to " + gone},
       }) {
    auto dc = CreatePdfDeviceContext(c.folder, false, {});
    EXPECT_EQ(dc->StartDoc("MOX - /a/main.c"), SP_ERROR) << c.folder;
    EXPECT_EQ(dc->failure_reason(), c.reason) << c.folder;
  }
  EXPECT_FALSE(std::filesystem::exists(gone));
  EXPECT_TRUE(std::filesystem::is_empty(root + "/locked"));
  std::filesystem::remove(folder + "/link");
  auto dc = MakeDC();
  ASSERT_EQ(dc->SelectFont(Font("DejaVu Sans Mono", 200)), 1);
  ScopedFileSizeLimit limit(300 * 1024);
  ASSERT_EQ(dc->StartDoc("MOX - /a/main.c"), 1);
  EXPECT_EQ(dc->failure_reason(), "");
  EXPECT_EQ(PrintUntilAPageEndFails(*dc), SP_OUTOFDISK);
  EXPECT_EQ(dc->failure_reason(), "file too large");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plain"});
}

// A destination that records what it is given, as a print job would.
struct RecordingDestination final : PdfDestination {
  struct Calls {
    std::vector<std::string> begun;
    std::vector<std::uint8_t> written;
    std::vector<std::uint8_t> finished;
    // Each reservation with the bytes written when it was asked for.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reserved;
    int abandoned = 0;
    bool finish_fails = false;
    bool finish_run_fails = false;
    // The threads the document was delivered and the run finished on.
    std::thread::id finished_on;
    std::thread::id finished_run_on;
  };
  explicit RecordingDestination(Calls& calls) : calls(calls) {}
  bool Begin(std::string_view name, std::string_view) override {
    calls.begun.emplace_back(name);
    calls.written.clear();
    return true;
  }
  bool Write(std::span<const std::uint8_t> bytes) override {
    calls.written.insert(calls.written.end(), bytes.begin(), bytes.end());
    return true;
  }
  bool Reserve(std::uint64_t bytes) override {
    calls.reserved.emplace_back(bytes, calls.written.size());
    return true;
  }
  bool Finish() override {
    if (calls.finish_fails) return false;
    calls.finished = calls.written;
    calls.finished_on = std::this_thread::get_id();
    return true;
  }
  void Abandon() override { ++calls.abandoned; }
  bool FinishRun() override {
    calls.finished_run_on = std::this_thread::get_id();
    if (!calls.finish_run_fails) return true;
    set_failure_reason("cannot write /out: input/output error");
    return false;
  }
  Calls& calls;
};

TEST(PdfDestinationTest, GetsTheNameAndTheFinishedBytes) {
  RecordingDestination::Calls calls;
  PdfDeviceContext dc({}, fonts::DiscoverFixedPitchFaces,
                      std::make_unique<RecordingDestination>(calls));
  ASSERT_EQ(dc.StartDoc("MOX - /a/job.c"), 1);
  ASSERT_EQ(dc.NewFrame(), 1);
  ASSERT_EQ(dc.EndDoc(), 1);
  EXPECT_EQ(calls.begun, std::vector<std::string>{"MOX - /a/job.c"});
  ASSERT_GT(calls.finished.size(), 5u);
  EXPECT_EQ(std::string(calls.finished.begin(), calls.finished.begin() + 5), "%PDF-");
  EXPECT_EQ(calls.abandoned, 0);

  ASSERT_EQ(dc.StartDoc("MOX - /a/cancelled.c"), 1);
  EXPECT_EQ(dc.AbortDoc(), 1);
  EXPECT_EQ(calls.abandoned, 1);
}

// A program with windows keeps them answered while a document's end is
// written and the run is made durable, on a helper thread; without, both
// take place on the calling thread, and the abort procedure is called at
// page ends only.
TEST(PdfDestinationTest, WaitsOnTheCallingThreadWithoutTheAbortProcedureWhenAsked) {
  for (const bool while_waiting : {true, false}) {
    RecordingDestination::Calls calls;
    PdfDeviceContext dc({}, fonts::DiscoverFixedPitchFaces,
                        std::make_unique<RecordingDestination>(calls));
    int calls_to_abort_proc = 0;
    dc.SetAbortProc([&](int) {
      ++calls_to_abort_proc;
      return 1;
    });
    dc.SetAbortProcWhileWaiting(while_waiting);
    ASSERT_EQ(dc.StartDoc("MOX - /a/job.c"), 1);
    ASSERT_EQ(dc.NewFrame(), 1);
    ASSERT_EQ(dc.EndDoc(), 1);
    ASSERT_TRUE(dc.FinishRun());
    const std::thread::id here = std::this_thread::get_id();
    EXPECT_EQ(calls.finished_on == here, !while_waiting) << while_waiting;
    EXPECT_EQ(calls.finished_run_on == here, !while_waiting) << while_waiting;
    if (!while_waiting) {
      EXPECT_EQ(calls_to_abort_proc, 1);
    }
  }
}

// Room on disk is asked for as pages are written: what the document has
// taken so far and a margin for its end, never a multiple of the final size.
TEST(PdfDestinationTest, ReservesWhatWasWrittenAndAMargin) {
  RecordingDestination::Calls calls;
  PdfDeviceContext dc({}, fonts::DiscoverFixedPitchFaces,
                      std::make_unique<RecordingDestination>(calls));
  ASSERT_EQ(dc.SelectFont(Font("DejaVu Sans Mono", 200)), 1);
  ASSERT_EQ(dc.StartDoc("MOX - /a/long.c"), 1);
  std::uint32_t seed = 1;
  for (int page = 0; page < 200; ++page) {
    for (int line = 0; line < 60; ++line) {
      std::string text;
      for (int column = 0; column < 80; ++column) {
        seed = seed * 1103515245 + 12345;
        text += static_cast<char>('a' + (seed >> 16) % 26);
      }
      ASSERT_EQ(dc.TextOut(0, line * 200, text), 1);
    }
    ASSERT_EQ(dc.NewFrame(), 1);
  }
  ASSERT_EQ(dc.EndDoc(), 1);
  ASSERT_GT(calls.finished.size(), 500'000u);
  ASSERT_EQ(calls.reserved.size(), 201u);
  // The margin: the font file (about 340 KB) and the end of the file.
  const std::uint64_t margin = 512 * 1024;
  for (auto [reserved, written] : calls.reserved) {
    EXPECT_GE(reserved, written);
    EXPECT_LE(reserved, written + margin);
  }
  EXPECT_GE(calls.reserved.back().first, calls.finished.size());
}

// What is reserved for an embedded face is what its subset can take, not
// its file: a page in DejaVu Sans Mono (a 340 KB file) or with CJK from a
// fallback face (several MB) asks for little room.
TEST(PdfDestinationTest, ReservesForTheGlyphsUsedNotTheFontFile) {
  struct Case {
    const char* face;
    std::string text;
    std::vector<std::uint8_t> cells;
  };
  const std::vector<Case> cases{
      {"DejaVu Sans Mono", "int main(void) { return 0; }", std::vector<std::uint8_t>(28, 1)},
      {"Courier", "\xe6\xbc\xa2\xe5\xad\x97 \xe4\xb8\xad\xe6\x96\x87", {2, 2, 1, 2, 2}},
  };
  for (const Case& c : cases) {
    RecordingDestination::Calls calls;
    PdfDeviceContext dc({}, fonts::DiscoverFixedPitchFaces,
                        std::make_unique<RecordingDestination>(calls));
    ASSERT_EQ(dc.SelectFont(Font(c.face, 200)), 1);
    ASSERT_EQ(dc.StartDoc("MOX - /a/short.c"), 1);
    for (int line = 0; line < 60; ++line) {
      ASSERT_EQ(dc.TextOutCells(0, line * 200, c.text, c.cells), 1) << c.face;
    }
    ASSERT_EQ(dc.NewFrame(), 1);
    ASSERT_EQ(dc.EndDoc(), 1);
    ASSERT_EQ(calls.reserved.size(), 2u);
    for (auto [reserved, written] : calls.reserved) {
      EXPECT_LE(reserved, written + 160 * 1024) << c.face;
    }
    EXPECT_GE(calls.reserved.back().first, calls.finished.size()) << c.face;
  }
}

TEST(PdfDestinationTest, EndDocFailsWhenTheDeliveryFails) {
  RecordingDestination::Calls calls;
  calls.finish_fails = true;
  PdfDeviceContext dc({}, fonts::DiscoverFixedPitchFaces,
                      std::make_unique<RecordingDestination>(calls));
  ASSERT_EQ(dc.StartDoc("MOX - /a/job.c"), 1);
  EXPECT_EQ(dc.EndDoc(), SP_ERROR);
  EXPECT_EQ(dc.StartDoc("MOX - /a/again.c"), 1);
}

// The end of the run is the destination's; its failure comes with its
// reason, after the abort procedure was called while it lasted.
TEST(PdfDestinationTest, FinishRunGivesTheDestinationsReason) {
  RecordingDestination::Calls calls;
  PdfDeviceContext dc({}, fonts::DiscoverFixedPitchFaces,
                      std::make_unique<RecordingDestination>(calls));
  ASSERT_EQ(dc.StartDoc("MOX - /a/job.c"), 1);
  ASSERT_EQ(dc.EndDoc(), 1);
  EXPECT_TRUE(dc.FinishRun());
  calls.finish_run_fails = true;
  dc.SetAbortProc([](int) { return 1; });
  EXPECT_FALSE(dc.FinishRun());
  EXPECT_EQ(dc.failure_reason(), "cannot write /out: input/output error");
}

}  // namespace
}  // namespace lw::device::testing
