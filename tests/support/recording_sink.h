// A message sink for tests: records every message and beep, answers with
// what the test says next (else the style's negative answer), and installs
// itself for its own lifetime.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages/message_sink.h"

namespace lw::testing {

struct RecordedMessage {
  std::string text;
  std::optional<std::string> caption;
  MessageStyle style;
  std::string reason;  // why, where the report gave a reason
};

class RecordingSink final : public MessageSink {
 public:
  RecordingSink() = default;
  RecordingSink(const RecordingSink&) = delete;
  RecordingSink& operator=(const RecordingSink&) = delete;

  MessageAnswer ShowMessage(const std::string& text, const std::optional<std::string>& caption,
                            MessageStyle style) override {
    return Record({text, caption, style, {}});
  }
  MessageAnswer ShowMessageWithReason(const std::string& text, const std::string& reason,
                                      const std::optional<std::string>& caption,
                                      MessageStyle style) override {
    return Record({text, caption, style, reason});
  }
  void Beep() override {
    beeps.push_back(messages.size());
    events.push_back("beep");
  }

  // Texts of the messages shown, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }
  void clear() {
    messages.clear();
    beeps.clear();
    events.clear();
  }

  std::vector<RecordedMessage> messages;
  std::vector<std::size_t> beeps;     // per beep, the messages shown before it
  std::vector<std::string> events;    // "beep" and "message:<text>" in order
  std::deque<MessageAnswer> answers;  // the next answers to give
  // Runs while each message is shown, as the user's actions in other
  // windows do while a message box waits.
  std::function<void()> on_message;

 private:
  MessageAnswer Record(RecordedMessage message) {
    events.push_back("message:" + message.text);
    const MessageStyle style = message.style;
    messages.push_back(std::move(message));
    if (on_message) on_message();
    if (!answers.empty()) {
      MessageAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return DefaultAnswer(style);
  }
};

}  // namespace lw::testing
