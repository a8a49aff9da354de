#include "platform/ui/qt/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace lw::ui::qt {
namespace {

constexpr unsigned kAbortRetryIgnore = 0x0002;
constexpr unsigned kRetryCancel = 0x0005;
constexpr int kIdAbort = 3;
constexpr int kIdRetry = 4;
constexpr int kIdIgnore = 5;

QMessageBox::Icon IconFor(unsigned style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// The buttons of the style with the answer each gives.
std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsFor(unsigned style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case kAbortRetryIgnore:
      return {{QMessageBox::Abort, kIdAbort},
              {QMessageBox::Retry, kIdRetry},
              {QMessageBox::Ignore, kIdIgnore}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case kRetryCancel:
      return {{QMessageBox::Retry, kIdRetry}, {QMessageBox::Cancel, IDCANCEL}};
    default:
      return {{QMessageBox::Ok, IDOK}};
  }
}

}  // namespace

int QtMessageSink::ShowMessage(const std::string& text, const std::optional<std::string>& caption,
                               unsigned style) {
  QMessageBox box(QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  box.setWindowTitle(QString::fromStdString(caption.value_or(default_caption_)));
  box.setIcon(IconFor(style));
  box.setWindowModality(Qt::ApplicationModal);
  auto buttons = ButtonsFor(style);
  for (const auto& [button, answer] : buttons) box.addButton(button);
  box.exec();
  QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const auto& [button, answer] : buttons) {
    if (button == pressed) return answer;
  }
  return DefaultAnswer(style);
}

void QtMessageSink::Beep(unsigned) {
  QApplication::beep();
}

}  // namespace lw::ui::qt
