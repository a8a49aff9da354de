// Where message boxes and beeps go. The desktop program installs a sink that
// shows real message boxes, the command-line front end one that writes to
// standard error, and tests one that records and answers them.
#pragma once

#include <optional>
#include <string>

namespace lw {

// MessageBox styles and answers, with their Windows values.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_TASKMODAL = 0x2000;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
inline constexpr unsigned MB_ICONMASK = 0x00F0;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows `text` with `caption` (none: the default title) in the given style
  // and gives the answer (IDOK, IDYES, IDNO, ...).
  virtual int ShowMessage(const std::string& text, const std::optional<std::string>& caption,
                          unsigned style) = 0;
  // The same with `reason`, a few words on why it happened ("no space left
  // on device"). A sink with room for it (the command line) shows it after
  // the text; by default the text shows alone, as the string table has it.
  virtual int ShowMessageWithReason(const std::string& text, const std::string& /*reason*/,
                                    const std::optional<std::string>& caption, unsigned style) {
    return ShowMessage(text, caption, style);
  }
  virtual void Beep(unsigned type) = 0;
};

// The sink in force. Until one is installed, messages go to standard error
// and questions are answered with their negative button.
MessageSink& CurrentMessageSink();

// Installs `sink` (none: the standard-error sink again); gives the previous.
MessageSink* SetMessageSink(MessageSink* sink);

// Installs a sink for the life of a scope.
class ScopedMessageSink {
 public:
  explicit ScopedMessageSink(MessageSink& sink) : previous_(SetMessageSink(&sink)) {}
  ~ScopedMessageSink() { SetMessageSink(previous_); }
  ScopedMessageSink(const ScopedMessageSink&) = delete;
  ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

 private:
  MessageSink* previous_;
};

// The answer a sink that asks nobody gives: the negative choice of the
// style's buttons (No, Cancel), else OK.
int DefaultAnswer(unsigned style);

// MessageBeep through the sink in force.
void MessageBeep(unsigned type);

}  // namespace lw
