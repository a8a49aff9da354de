/*
 * Writes lines to one stdio stream and keeps a status line below them when that stream is a
 * terminal. Each write first erases the drawn status, prints, draws the status again and flushes.
 * The text to show stays in status_, while drawn_ tells whether it is on the screen now, so an
 * erase without a draw does nothing. Caller text passes through ConsoleText before it is stored or
 * printed.
 */
#include "console_stream.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace lw::cli {
namespace {

constexpr std::size_t kDefaultWidth = 80;

std::size_t TerminalWidth(std::FILE* out) {
  winsize size{};
  if (ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultWidth;
}

// Cuts `text` to at most `width` bytes without splitting a UTF-8 sequence.
std::string Cut(std::string text, std::size_t width) {
  if (text.size() <= width) return text;
  // text[end] is the first byte dropped; while it is a continuation byte, the cut moves back to
  // its lead byte. For "aé" (3 bytes) and width 2, end goes from 2 to 1 and "a" remains.
  std::size_t end = width;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

std::string ConsoleText(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    const auto byte = static_cast<unsigned char>(ch);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (ch == '\n' || ch == '\r') {
      line += ' ';
    } else if (byte < 0x20 || byte == 0x7F) {
      line += '?';
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      // A C1 control in UTF-8 (U+0080 to U+009F; U+009B acts as CSI).
      line += '?';
      // The pair is one character, so its second byte is skipped and one '?' stands for both.
      ++i;
    } else {
      line += ch;
    }
  }
  return line;
}

void ConsoleStream::Message(std::string_view text) {
  Erase();
  std::fprintf(out_, "listwright-print: %s\n", ConsoleText(text).c_str());
  Draw();
  std::fflush(out_);
}

void ConsoleStream::Line(std::string_view text) {
  Erase();
  std::fprintf(out_, "%s\n", ConsoleText(text).c_str());
  Draw();
  std::fflush(out_);
}

void ConsoleStream::Status(std::string_view text) {
  if (!terminal_) return;
  std::string line = ConsoleText(text);
  if (drawn_ && line == status_) return;
  status_ = std::move(line);
  Erase();
  Draw();
  std::fflush(out_);
}

void ConsoleStream::ClearStatus() {
  Erase();
  status_.clear();
  std::fflush(out_);
}

void ConsoleStream::Draw() {
  if (!terminal_ || status_.empty()) return;
  const std::size_t width = TerminalWidth(out_);
  // The last column stays free (79 bytes at most on 80 columns) so that the cursor does not wrap
  // to the next row, where Erase would miss the text.
  std::fputs(Cut(status_, width > 1 ? width - 1 : width).c_str(), out_);
  drawn_ = true;
}

void ConsoleStream::Erase() {
  if (!drawn_) return;
  std::fputs("\r\033[K", out_);
  drawn_ = false;
}

}  // namespace lw::cli
