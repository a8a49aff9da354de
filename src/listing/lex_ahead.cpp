#include "listing/lex_ahead.h"

#include <sched.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "listing/line_highlight.h"

namespace lw {
namespace {

// Lines in a batch, and bytes: a batch is handed over when either is full.
constexpr std::size_t kBatchLines = 256;
constexpr std::size_t kBatchBytes = 256 * 1024;
// Batches lexed and not yet taken: the thread waits when so many are.
constexpr std::size_t kBatchesAhead = 4;
// What the thread reads at a time.
constexpr std::size_t kReadBytes = 256 * 1024;

}  // namespace

LexAhead::LexAhead(files::SourceOpener opener, std::string path, std::int64_t start,
                   const LexerState& state, Language language, const SyntaxLexer& lexer)
    : opener_(std::move(opener)),
      path_(std::move(path)),
      start_(start),
      first_state_(state),
      language_(language),
      lexer_(lexer) {
  thread_ = std::thread([this] { Run(); });
}

LexAhead::~LexAhead() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool LexingAheadGains() {
  cpu_set_t set;
  CPU_ZERO(&set);
  return sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) >= 3;
}

LexAhead::Taken LexAhead::Take(std::int64_t start, const LexerState& state, std::string_view line,
                               LexerState& next, std::vector<StyleSpan>& spans) {
  for (;;) {
    if (next_line_ == current_.lines.size()) {
      if (ended_) return Taken::kDiffers;
      {
        std::lock_guard lock(mutex_);
        if (ready_.empty()) return Taken::kNotYet;
        free_.push_back(std::move(current_));
        current_ = std::move(ready_.front());
        ready_.pop_front();
      }
      changed_.notify_all();
      next_line_ = 0;
      ended_ = current_.last;
      continue;
    }
    const Line& lexed = current_.lines[next_line_];
    if (lexed.start < start) {
      ++next_line_;  // a line the listing lexed itself
      continue;
    }
    if (lexed.start > start) return Taken::kNotYet;
    ++next_line_;
    if (!(lexed.before == state) ||
        std::string_view(current_.bytes).substr(lexed.bytes_at, lexed.bytes_length) != line) {
      return Taken::kDiffers;
    }
    next = lexed.after;
    const auto first = current_.spans.begin() + lexed.spans_at;
    spans.assign(first, first + lexed.spans_count);
    return Taken::kLine;
  }
}

bool LexAhead::Publish(Batch& batch) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || ready_.size() < kBatchesAhead; });
  if (stopping_) return false;
  ready_.push_back(std::move(batch));
  lock.unlock();
  changed_.notify_all();
  return true;
}

LexAhead::Batch LexAhead::FreeBatch() {
  Batch batch;
  {
    std::lock_guard lock(mutex_);
    if (!free_.empty()) {
      batch = std::move(free_.back());
      free_.pop_back();
    }
  }
  batch.lines.clear();
  batch.bytes.clear();
  batch.spans.clear();
  batch.last = false;
  return batch;
}

// The lines are cut as the listing peeks them: from a line's start to its
// line feed or the file's end, at most kLexedLineBytes of it lexed; the
// next line starts after the line feed. A file that cannot be opened or
// read gives the last batch at once: the listing then lexes for itself.
void LexAhead::Run() {
  Batch batch = FreeBatch();
  files::OpenFailure failure;
  std::unique_ptr<files::SourceFile> file = opener_(path_, failure);
  if (!file || file->Seek(start_) != start_) {
    batch.last = true;
    Publish(batch);
    return;
  }
  std::vector<unsigned char> buffer(kReadBytes);
  std::string pending;  // the bytes read of the line not yet ended
  std::int64_t line_start = start_;
  LexerState state = first_state_;
  std::vector<SyntaxRun> runs;
  std::vector<StyleSpan> line_spans;
  bool skipping = false;  // past a long line's lexed bytes, to its line feed

  // Lexes the line in `pending` and adds it to the batch; hands a full one
  // over. False when the listing has stopped the thread.
  auto add_line = [&] {
    const std::string_view line = pending;
    runs.clear();
    const LexerState after = lexer_.lex_line(language_, state, line, runs);
    MakeStyleSpans(runs, line, line_spans);
    batch.lines.push_back({line_start, state, after, static_cast<std::uint32_t>(batch.bytes.size()),
                           static_cast<std::uint32_t>(line.size()),
                           static_cast<std::uint32_t>(batch.spans.size()),
                           static_cast<std::uint32_t>(line_spans.size())});
    batch.bytes.append(line);
    batch.spans.insert(batch.spans.end(), line_spans.begin(), line_spans.end());
    state = after;
    pending.clear();
    if (batch.lines.size() < kBatchLines && batch.bytes.size() < kBatchBytes) return true;
    if (!Publish(batch)) return false;
    batch = FreeBatch();
    return true;
  };

  std::int64_t position = start_;  // of the buffer's first byte
  for (;;) {
    // What is lexed goes over before a read that may keep the thread
    // waiting: the listing may have read as far.
    if (!batch.lines.empty()) {
      if (!Publish(batch)) return;
      batch = FreeBatch();
    }
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    const std::int64_t count = file->Read(buffer);
    if (count < 0) break;  // the listing sees the failure itself
    if (count == 0) {
      // The last line, ended by the file's end (empty after a final line
      // feed).
      if (!skipping && !add_line()) return;
      break;
    }
    std::size_t at = 0;
    const auto size = static_cast<std::size_t>(count);
    while (at < size) {
      const auto* feed =
          static_cast<const unsigned char*>(std::memchr(buffer.data() + at, '\n', size - at));
      const std::size_t end = feed ? static_cast<std::size_t>(feed - buffer.data()) : size;
      if (!skipping) {
        const std::size_t room = kLexedLineBytes - pending.size();
        pending.append(reinterpret_cast<const char*>(buffer.data() + at), std::min(room, end - at));
        // A line cut where the listing cuts it is lexed at once.
        if (pending.size() == kLexedLineBytes) {
          if (!add_line()) return;
          skipping = true;
        }
      }
      if (feed == nullptr) break;
      if (!skipping && !add_line()) return;
      skipping = false;
      line_start = position + static_cast<std::int64_t>(end) + 1;
      at = end + 1;
    }
    position += count;
  }
  batch.last = true;
  Publish(batch);
}

}  // namespace lw
