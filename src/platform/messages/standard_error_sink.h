// A message sink that writes each message as one line to standard error and
// answers questions with their negative button: for programs and runs that
// have no one to ask.
#pragma once

#include "platform/messages/message_sink.h"

namespace lw {

class StandardErrorSink final : public MessageSink {
 public:
  MessageAnswer ShowMessage(const std::string& text, const std::optional<std::string>& caption,
                            MessageStyle style) override;
  MessageAnswer ShowMessageWithReason(const std::string& text, const std::string& reason,
                                      const std::optional<std::string>& caption,
                                      MessageStyle style) override;
  void Beep() override {}
};

}  // namespace lw
