// The message sink of the command-line front end: every message box is a
// line on standard error, with its reason after it where there is one
// ("Print failed: no space left on device"); every question is answered
// No, beeps are silent.
#pragma once

#include "console_stream.h"
#include "platform/messages/message_sink.h"

namespace lw::cli {

class ConsoleMessageSink final : public MessageSink {
 public:
  explicit ConsoleMessageSink(ConsoleStream& stream) : stream_(stream) {}

  MessageAnswer ShowMessage(const std::string& text, const std::optional<std::string>& caption,
                            MessageStyle style) override;
  MessageAnswer ShowMessageWithReason(const std::string& text, const std::string& reason,
                                      const std::optional<std::string>& caption,
                                      MessageStyle style) override;
  void Beep() override {}

 private:
  ConsoleStream& stream_;
};

}  // namespace lw::cli
