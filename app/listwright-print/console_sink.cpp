#include "console_sink.h"

namespace lw::cli {

int ConsoleMessageSink::ShowMessage(const std::string& text, const std::optional<std::string>&,
                                    unsigned style) {
  stream_.Message(text);
  return DefaultAnswer(style);
}

int ConsoleMessageSink::ShowMessageWithReason(const std::string& text, const std::string& reason,
                                              const std::optional<std::string>& caption,
                                              unsigned style) {
  return ShowMessage(text + ": " + reason, caption, style);
}

}  // namespace lw::cli
