// The layout of a text listing on a thread of its own: the formatting pass
// of a job prepared for it, whose page records are handed over as each page
// ends, so that the pages laid out so far can be shown while the rest of the
// file is still being laid out.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "listing/page_record.h"

namespace lw {

struct PrintJob;
class MessageSink;

class BackgroundLayout {
 public:
  // How far the layout has come.
  struct State {
    std::int32_t pages = 0;    // pages whose records are complete
    bool done = false;         // the file is laid out; `pages` is its page count
    bool read_failed = false;  // a read failed: the layout stops short of the end
    bool shrank = false;       // the file ended before the size it had when opened
  };

  // Called on the layout's thread as each page has been handed over, with
  // its number (tests hold the layout there).
  using PageLaidOut = std::function<void(std::int32_t page)>;

  // Starts the formatting pass of `job`, whose file is open and positioned
  // where its listing begins (as the print run prepares it). The job is the
  // layout's alone from now on; its host and message sink are replaced, and
  // it shows no messages (the state tells what went wrong, for the caller to
  // report).
  explicit BackgroundLayout(std::unique_ptr<PrintJob> job, PageLaidOut page_laid_out = {});
  // Stops the pass at its next page end and waits for it.
  ~BackgroundLayout();
  BackgroundLayout(const BackgroundLayout&) = delete;
  BackgroundLayout& operator=(const BackgroundLayout&) = delete;

  State state() const;
  // The record of page `page`, from 1 to state().pages.
  PageRecord record(std::int32_t page) const;
  // Waits until `pages` pages are laid out or the layout is done, or until
  // `deadline`; gives the state then.
  State WaitFor(std::int32_t pages, std::chrono::steady_clock::time_point deadline) const;

 private:
  class Host;
  void Run();
  // Hands over the records of pages up to `complete`.
  void Publish(std::int32_t complete, bool done);

  std::unique_ptr<PrintJob> job_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<MessageSink> sink_;
  PageLaidOut page_laid_out_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<PageRecord> records_;  // entry k is page k + 1
  State state_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace lw
