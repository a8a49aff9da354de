// How a message box looks and what it asks: its icon, its buttons and whom
// it keeps waiting, and the answer the user gave.
#pragma once

namespace lw {

enum class MessageIcon { kNone, kError, kQuestion, kWarning, kInformation };

enum class MessageButtons { kOk, kOkCancel, kAbortRetryIgnore, kYesNoCancel, kYesNo, kRetryCancel };

// An application-modal box blocks the program's windows; a task-modal one
// blocks every window of the task, as a report about a failed step does.
enum class MessageModality { kApplication, kTask };

struct MessageStyle {
  MessageIcon icon = MessageIcon::kNone;
  MessageButtons buttons = MessageButtons::kOk;
  MessageModality modality = MessageModality::kApplication;

  friend bool operator==(const MessageStyle&, const MessageStyle&) = default;
};

// The task-modal style most reports take.
constexpr MessageStyle TaskModal(MessageIcon icon, MessageButtons buttons = MessageButtons::kOk) {
  return {icon, buttons, MessageModality::kTask};
}

enum class MessageAnswer { kOk, kCancel, kAbort, kRetry, kIgnore, kYes, kNo };

// The answer a sink that asks nobody gives: the negative choice of the
// style's buttons (No, Cancel), else OK.
constexpr MessageAnswer DefaultAnswer(MessageStyle style) {
  switch (style.buttons) {
    case MessageButtons::kYesNo:
      return MessageAnswer::kNo;
    case MessageButtons::kOkCancel:
    case MessageButtons::kYesNoCancel:
      return MessageAnswer::kCancel;
    default:
      return MessageAnswer::kOk;
  }
}

}  // namespace lw
