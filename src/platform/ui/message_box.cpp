/*
 * Routes messages and beeps to one program-wide sink. While current_sink is null, the
 * standard-error sink prints each message and answers through DefaultAnswer.
 */
#include "platform/ui/message_box.h"

#include <cstdio>

namespace lw {
namespace {

class StandardErrorSink final : public MessageSink {
 public:
  int ShowMessage(const std::string& text, const std::optional<std::string>& caption,
                  unsigned style) override {
    std::string line = text;
    // Line breaks become blanks so that each message stays on one line of output.
    for (char& ch : line) {
      if (ch == '\n') ch = ' ';
    }
    std::fprintf(stderr, "%s: %s\n", caption.value_or("listwright").c_str(), line.c_str());
    return DefaultAnswer(style);
  }
  int ShowMessageWithReason(const std::string& text, const std::string& reason,
                            const std::optional<std::string>& caption, unsigned style) override {
    return ShowMessage(text + ": " + reason, caption, style);
  }
  void Beep(unsigned) override {}
};

StandardErrorSink standard_error_sink;
MessageSink* current_sink = nullptr;

}  // namespace

MessageSink& CurrentMessageSink() {
  return current_sink ? *current_sink : standard_error_sink;
}

// The sink is not owned and must outlive its installation. The result is null when the fallback
// was in force, so passing it back restores that state.
MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = current_sink;
  current_sink = sink;
  return previous;
}

int DefaultAnswer(unsigned style) {
  // The mask drops icon and modality bits: MB_YESNO with MB_ICONQUESTION is 0x24, masked to 4, and
  // gives IDNO.
  switch (style & MB_TYPEMASK) {
    case MB_YESNO:
      return IDNO;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
      return IDCANCEL;
    default:
      return IDOK;
  }
}

void MessageBeep(unsigned type) {
  CurrentMessageSink().Beep(type);
}

}  // namespace lw
