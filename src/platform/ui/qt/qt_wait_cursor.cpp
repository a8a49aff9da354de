/*
 * Keeps at most one override cursor on Qt's stack: repeated begins and unmatched ends do nothing.
 */
#include "platform/ui/qt/qt_wait_cursor.h"

#include <QApplication>

namespace lw::ui::qt {

void QtWaitCursor::BeginWait() {
  if (shown_) return;
  shown_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtWaitCursor::EndWait() {
  if (!shown_) return;
  shown_ = false;
  QApplication::restoreOverrideCursor();
}

}  // namespace lw::ui::qt
