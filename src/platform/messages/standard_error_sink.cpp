/*
 * Prints a message as one line and answers at once from the style's buttons, after folding in the
 * reason, if there is one.
 */
#include "platform/messages/standard_error_sink.h"

#include <cstdio>

namespace lw {

MessageAnswer StandardErrorSink::ShowMessage(const std::string& text,
                                             const std::optional<std::string>& caption,
                                             MessageStyle style) {
  // Works on a copy: "Disk full\nRetry?" without a caption prints as "listwright: Disk full
  // Retry?".
  std::string line = text;
  for (char& ch : line) {
    if (ch == '\n') ch = ' ';
  }
  std::fprintf(stderr, "%s: %s\n", caption.value_or("listwright").c_str(), line.c_str());
  return DefaultAnswer(style);
}

MessageAnswer StandardErrorSink::ShowMessageWithReason(const std::string& text,
                                                       const std::string& reason,
                                                       const std::optional<std::string>& caption,
                                                       MessageStyle style) {
  // Joined before the call, so that newlines in the reason become blanks too.
  return ShowMessage(text + ": " + reason, caption, style);
}

}  // namespace lw
