/*
 * Builds a fixed-size dialog from its template and leaves its behaviour to the QtWindow it owns.
 * Closing, showing and Escape are passed on to that object, and a close goes through only once it
 * reports the dialog as ended or destroyed.
 */
#include "platform/ui/qt/dialog_widget.h"

#include <QCloseEvent>
#include <QFrame>

#include "platform/resources/window_styles.h"
#include "platform/ui/control_event.h"
#include "platform/ui/qt/dialog_units.h"

namespace lw::ui::qt {
namespace {

Qt::WindowFlags FlagsFor(std::uint32_t style) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  // WS_CAPTION consists of two bits, one of them WS_BORDER, so a plain non-zero test would take a
  // bordered window for one with a caption.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  } else {
    flags |= Qt::FramelessWindowHint;
  }
  return flags;
}

}  // namespace

DialogWidget::DialogWidget(QtWindow::Kind kind, const DialogTemplate& dialog,
                           DialogProcedure& procedure, QWidget* owner)
    : QDialog(owner, FlagsFor(dialog.style)) {
  DialogUnits units(font());
  setFixedSize(units.X(dialog.cx), units.Y(dialog.cy));
  setWindowTitle(QString::fromStdString(dialog.caption));
  if ((dialog.style & WS_CAPTION) != WS_CAPTION) {
    // Without a caption the dialog frame is drawn here, behind the
    // controls made after it.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    frame->setGeometry(rect());
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QPoint origin(units.X(dialog.x), units.Y(dialog.y));
  // The template's place counts from the owner window's corner, inside its frame; without an owner
  // it is a screen position.
  if (owner) origin = owner->window()->geometry().topLeft() + origin;
  move(origin);
  window_ = std::make_unique<QtWindow>(kind, dialog, procedure, this, this);
}

DialogWidget::~DialogWidget() = default;

void DialogWidget::closeEvent(QCloseEvent* event) {
  if (window_->ended() || window_->destroyed()) {
    event->accept();
    return;
  }
  event->ignore();
  window_->RequestClose();
}

void DialogWidget::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  window_->OnShown();
}

void DialogWidget::reject() {
  // The base class is not called, as QDialog::reject would hide the dialog before its procedure
  // had a say.
  window_->Deliver(IDCANCEL_COMMAND, ControlEvent::kClicked);
}

}  // namespace lw::ui::qt
