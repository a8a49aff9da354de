// The program's standard error: one-line messages and, while it is a
// terminal, a status line redrawn in place below them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace lw::cli {

// `text` fit for one terminal line: line breaks become spaces, other control
// characters '?', so a file name cannot move the cursor or change the
// terminal's state.
std::string ConsoleText(std::string_view text);

class ConsoleStream {
 public:
  // `terminal`: whether the status line is drawn at all.
  ConsoleStream(std::FILE* out, bool terminal) : out_(out), terminal_(terminal) {}

  bool terminal() const { return terminal_; }

  // Writes "listwright-print: " and the text as one line, above the status
  // line, which is drawn again below it.
  void Message(std::string_view text);
  // Writes the text as one line of its own, above the status line.
  void Line(std::string_view text);
  // Replaces the status line (cut to the terminal's width).
  void Status(std::string_view text);
  // Removes the status line.
  void ClearStatus();

 private:
  void Draw();
  void Erase();

  std::FILE* out_;
  bool terminal_;
  std::string status_;
  bool drawn_ = false;
};

}  // namespace lw::cli
