/*
 * Writes each message to the console stream and answers at once, without asking the user. A
 * message with a reason is joined into one text and passed through ShowMessage, so both share one
 * path.
 */
#include "console_sink.h"

namespace lw::cli {

MessageAnswer ConsoleMessageSink::ShowMessage(const std::string& text,
                                              const std::optional<std::string>&,
                                              MessageStyle style) {
  stream_.Message(text);
  // The answer depends on the style alone.
  return DefaultAnswer(style);
}

MessageAnswer ConsoleMessageSink::ShowMessageWithReason(const std::string& text,
                                                        const std::string& reason,
                                                        const std::optional<std::string>& caption,
                                                        MessageStyle style) {
  return ShowMessage(text + ": " + reason, caption, style);
}

}  // namespace lw::cli
