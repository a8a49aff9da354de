#include "platform/ui/qt/qt_message_sink.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "platform/files/display_name.h"
#include "platform/ui/qt/main_window_widget.h"

namespace lw::ui::qt {
namespace {

QMessageBox::Icon IconFor(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kError:
      return QMessageBox::Critical;
    case MessageIcon::kQuestion:
      return QMessageBox::Question;
    case MessageIcon::kWarning:
      return QMessageBox::Warning;
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

// The buttons of the style with the answer each gives.
std::vector<std::pair<QMessageBox::StandardButton, MessageAnswer>> ButtonsFor(
    MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kOkCancel:
      return {{QMessageBox::Ok, MessageAnswer::kOk}, {QMessageBox::Cancel, MessageAnswer::kCancel}};
    case MessageButtons::kAbortRetryIgnore:
      return {{QMessageBox::Abort, MessageAnswer::kAbort},
              {QMessageBox::Retry, MessageAnswer::kRetry},
              {QMessageBox::Ignore, MessageAnswer::kIgnore}};
    case MessageButtons::kYesNoCancel:
      return {{QMessageBox::Yes, MessageAnswer::kYes},
              {QMessageBox::No, MessageAnswer::kNo},
              {QMessageBox::Cancel, MessageAnswer::kCancel}};
    case MessageButtons::kYesNo:
      return {{QMessageBox::Yes, MessageAnswer::kYes}, {QMessageBox::No, MessageAnswer::kNo}};
    case MessageButtons::kRetryCancel:
      return {{QMessageBox::Retry, MessageAnswer::kRetry},
              {QMessageBox::Cancel, MessageAnswer::kCancel}};
    case MessageButtons::kOk:
      break;
  }
  return {{QMessageBox::Ok, MessageAnswer::kOk}};
}

// The window a message belongs to, which its box is centred on: the open
// modal dialog, else the active window, else the main window (no window is
// active while the program is in the background, or when a dialog has
// closed with no window manager to activate the main window again).
QWidget* OwnerWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && !top->isMinimized() && dynamic_cast<MainWindowWidget*>(top)) {
      return top;
    }
  }
  return nullptr;
}

}  // namespace

std::string QtMessageSink::ShownName(std::string_view raw) const {
  return files::DisplayName(raw);
}

MessageAnswer QtMessageSink::ShowMessage(const std::string& text,
                                         const std::optional<std::string>& caption,
                                         MessageStyle style) {
  return ShowMessageWithReason(text, {}, caption, style);
}

MessageAnswer QtMessageSink::ShowMessageWithReason(const std::string& text,
                                                   const std::string& reason,
                                                   const std::optional<std::string>& caption,
                                                   MessageStyle style) {
  QMessageBox box(OwnerWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  if (!reason.empty()) {
    box.setInformativeText(QString::fromStdString(reason));
    // Plain as the text is: a reason may quote a file name.
    for (QLabel* label : box.findChildren<QLabel*>("qt_msgbox_informativelabel")) {
      label->setTextFormat(Qt::PlainText);
    }
  }
  box.setWindowTitle(QString::fromStdString(caption.value_or(default_caption_)));
  box.setIcon(IconFor(style.icon));
  box.setWindowModality(Qt::ApplicationModal);
  auto buttons = ButtonsFor(style.buttons);
  for (const auto& [button, answer] : buttons) box.addButton(button);
  // A box shown inside a wait (a settings write that waits for a lock) is
  // answered with the ordinary pointer, not under the hourglass.
  const bool waiting = QApplication::overrideCursor() != nullptr;
  if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  if (waiting) QApplication::restoreOverrideCursor();
  QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const auto& [button, answer] : buttons) {
    if (button == pressed) return answer;
  }
  return DefaultAnswer(style);
}

void QtMessageSink::Beep() {
  QApplication::beep();
}

}  // namespace lw::ui::qt
