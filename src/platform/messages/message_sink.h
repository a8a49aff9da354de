// Where message boxes and beeps go. The desktop program makes a sink that
// shows real message boxes, the command-line front end one that writes to
// standard error, and tests one that records and answers them; each is
// passed down to the code that reports.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/messages/message_style.h"

namespace lw {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows `text` with `caption` (none: the default title) in the given style
  // and gives the answer.
  virtual MessageAnswer ShowMessage(const std::string& text,
                                    const std::optional<std::string>& caption,
                                    MessageStyle style) = 0;
  // The same with `reason`, a few words on why it happened ("no space left
  // on device"). A sink with room for it (the command line) shows it after
  // the text; by default the text shows alone, as the string table has it.
  virtual MessageAnswer ShowMessageWithReason(const std::string& text,
                                              const std::string& /*reason*/,
                                              const std::optional<std::string>& caption,
                                              MessageStyle style) {
    return ShowMessage(text, caption, style);
  }
  // A name (a file's path) as this sink shows it inside a message; by
  // default as it is, for a sink that makes its text safe as a whole.
  virtual std::string ShownName(std::string_view raw) const { return std::string(raw); }
  // MessageBeep: the default sound.
  virtual void Beep() = 0;
};

// MessageBeep through `sink`.
inline void MessageBeep(MessageSink& sink) {
  sink.Beep();
}

}  // namespace lw
