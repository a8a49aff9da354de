#include "listing/background_layout.h"

#include "listing/print_host.h"
#include "listing/print_job.h"
#include "listing/print_passes.h"
#include "listing/print_run.h"
#include "listing/source_reader.h"
#include "platform/messages/message_sink.h"

namespace lw {
namespace {

// The layout's messages: none reaches a window from its thread. The reader
// and the missing progress window are set to say nothing; what the reader
// records is in the state for the caller to report.
class Unshown final : public MessageSink {
 public:
  MessageAnswer ShowMessage(const std::string&, const std::optional<std::string>&,
                            MessageStyle style) override {
    return DefaultAnswer(style);
  }
  void Beep() override {}
};

}  // namespace

// The pass's host: at each page end (after the page's record is complete)
// it hands the records over and tells the pass to stop when asked to.
class BackgroundLayout::Host final : public QuietPrintHost {
 public:
  explicit Host(BackgroundLayout& layout) : layout_(layout) {}
  void PumpProgressMessage() override {
    PrintJob& job = *layout_.job_;
    layout_.Publish(job.page_number, false);
    if (layout_.page_laid_out_) layout_.page_laid_out_(job.page_number);
    std::lock_guard lock(layout_.mutex_);
    if (layout_.stop_) job.cancelled = 1;
  }

 private:
  BackgroundLayout& layout_;
};

BackgroundLayout::BackgroundLayout(std::unique_ptr<PrintJob> job, PageLaidOut page_laid_out)
    : job_(std::move(job)),
      host_(std::make_unique<Host>(*this)),
      sink_(std::make_unique<Unshown>()),
      page_laid_out_(std::move(page_laid_out)) {
  job_->host = host_.get();
  job_->sink = sink_.get();
  job_->reader.sink = sink_.get();
  // No progress window, and none missed: the pass reports nothing.
  job_->progress_dialog = 0;
  job_->null_handle_reported = 1;
  job_->reader.read_reported = 1;
  job_->page_number = 1;
  job_->cancelled = 0;
  thread_ = std::thread([this] { Run(); });
}

BackgroundLayout::~BackgroundLayout() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  thread_.join();
  CloseSource(job_->reader);
  FreeWorkBuffers(*job_);
}

void BackgroundLayout::Run() {
  PrintJob& job = *job_;
  const bool whole = FormattingPass(job) != 0;
  // Cancelled: the layout was given up, and nobody looks any more.
  if (!whole) return;
  Publish(job.page_number, true);
}

void BackgroundLayout::Publish(std::int32_t complete, bool done) {
  const PrintJob& job = *job_;
  std::lock_guard lock(mutex_);
  for (std::int32_t page = static_cast<std::int32_t>(records_.size()) + 1; page <= complete;
       ++page) {
    records_.push_back(job.pages[static_cast<std::size_t>(page)]);
  }
  state_.pages = static_cast<std::int32_t>(records_.size());
  if (done) {
    state_.done = true;
    state_.read_failed = job.reader.read_failed != 0;
    state_.shrank = job.reader.shrank != 0;
  }
  changed_.notify_all();
}

BackgroundLayout::State BackgroundLayout::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

PageRecord BackgroundLayout::record(std::int32_t page) const {
  std::lock_guard lock(mutex_);
  return records_.at(static_cast<std::size_t>(page - 1));
}

BackgroundLayout::State BackgroundLayout::WaitFor(
    std::int32_t pages, std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock lock(mutex_);
  changed_.wait_until(lock, deadline, [&] { return state_.done || state_.pages >= pages; });
  return state_;
}

}  // namespace lw
