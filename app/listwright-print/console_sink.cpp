#include "console_sink.h"

namespace lw::cli {

int ConsoleMessageSink::ShowMessage(const std::string& text, const std::optional<std::string>&,
                                    unsigned style) {
  stream_.Message(text);
  return DefaultAnswer(style);
}

}  // namespace lw::cli
