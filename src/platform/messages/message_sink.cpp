#include "platform/messages/message_sink.h"

#include <cstdio>

namespace lw {
namespace {

class StandardErrorSink final : public MessageSink {
 public:
  MessageAnswer ShowMessage(const std::string& text, const std::optional<std::string>& caption,
                            MessageStyle style) override {
    std::string line = text;
    for (char& ch : line) {
      if (ch == '\n') ch = ' ';
    }
    std::fprintf(stderr, "%s: %s\n", caption.value_or("listwright").c_str(), line.c_str());
    return DefaultAnswer(style);
  }
  MessageAnswer ShowMessageWithReason(const std::string& text, const std::string& reason,
                                      const std::optional<std::string>& caption,
                                      MessageStyle style) override {
    return ShowMessage(text + ": " + reason, caption, style);
  }
  void Beep() override {}
};

StandardErrorSink standard_error_sink;
MessageSink* current_sink = nullptr;

}  // namespace

MessageSink& CurrentMessageSink() {
  return current_sink ? *current_sink : standard_error_sink;
}

MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = current_sink;
  current_sink = sink;
  return previous;
}

void MessageBeep() {
  CurrentMessageSink().Beep();
}

}  // namespace lw
