/*
 * Counts nested waits at the shared install point and calls the installed cursor only when the
 * depth leaves 0 or returns to it.
 */
#include "platform/ui/wait_cursor.h"

#include "platform/ui/install_point.h"

namespace lw {

WaitCursor* SetWaitCursor(WaitCursor* cursor) {
  ui::InstallPoint& point = ui::TheInstallPoint();
  WaitCursor* previous = point.cursor;
  point.cursor = cursor;
  return previous;
}

void BeginWait() {
  ui::InstallPoint& point = ui::TheInstallPoint();
  if (point.wait_depth++ == 0 && point.cursor) point.cursor->BeginWait();
}

void EndWait() {
  ui::InstallPoint& point = ui::TheInstallPoint();
  // An unmatched EndWait is dropped, which keeps the depth from going below 0.
  if (point.wait_depth == 0) return;
  if (--point.wait_depth == 0 && point.cursor) point.cursor->EndWait();
}

}  // namespace lw
