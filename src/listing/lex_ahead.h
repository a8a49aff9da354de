// Lexing a highlighted file ahead of the listing on a thread of its own,
// where that gains time (LexingAheadGains): the thread reads the file
// through a handle of its own from where the listing starts and lexes it
// line after line into batches; the listing takes each line's result only
// when it is for the very line it stands at (same position, same bytes,
// same state at its start), so what is printed never depends on it. The
// listing never waits for the thread: a line not lexed yet it lexes
// itself. On a line that differs (the file changed under one of them) it
// stops the thread and lexes the rest itself.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "listing/style_span.h"
#include "listing/syntax_lexer.h"
#include "platform/files/source_file.h"
#include "syntax/lexer_state.h"

namespace lw {

class LexAhead {
 public:
  // Starts lexing `path` (opened with `opener`) from file position `start`,
  // whose line begins in `state`, in `language`.
  LexAhead(files::SourceOpener opener, std::string path, std::int64_t start,
           const LexerState& state, Language language, const SyntaxLexer& lexer);
  // Stops the thread.
  ~LexAhead();
  LexAhead(const LexAhead&) = delete;
  LexAhead& operator=(const LexAhead&) = delete;

  enum class Taken {
    kLine,     // the line as the thread lexed it
    kNotYet,   // the thread has not lexed it (yet, or the listing went back)
    kDiffers,  // the thread lexed other bytes there, or from another state, or ended
  };
  // The line `line` at file position `start` lexed from `state`, as the
  // thread lexed it: its end state in `next` and its stretches in `spans`.
  // Lines the thread lexed before `start` are dropped. After kNotYet the
  // caller lexes the line itself; after kDiffers it lexes the rest of the
  // file itself too.
  Taken Take(std::int64_t start, const LexerState& state, std::string_view line, LexerState& next,
             std::vector<StyleSpan>& spans);

 private:
  struct Line {
    std::int64_t start;
    LexerState before;
    LexerState after;
    std::uint32_t bytes_at, bytes_length;
    std::uint32_t spans_at, spans_count;
  };
  // Lines in order, their bytes and stretches one after another.
  struct Batch {
    std::vector<Line> lines;
    std::string bytes;
    std::vector<StyleSpan> spans;
    bool last = false;  // the thread gives no more after it
  };

  void Run();
  // Hands `batch` over; false when the listing has stopped the thread.
  bool Publish(Batch& batch);
  // A cleared batch to fill, reusing one the listing is done with.
  Batch FreeBatch();

  const files::SourceOpener opener_;
  const std::string path_;
  const std::int64_t start_;
  const LexerState first_state_;
  const Language language_;
  const SyntaxLexer lexer_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Batch> ready_;  // lexed, for the listing to take
  std::vector<Batch> free_;  // taken, for the thread to fill again
  bool stopping_ = false;

  // The listing's side.
  Batch current_;
  std::size_t next_line_ = 0;
  bool ended_ = false;

  std::thread thread_;
};

}  // namespace lw
