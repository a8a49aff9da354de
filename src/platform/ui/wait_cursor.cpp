#include "platform/ui/wait_cursor.h"

namespace lw {
namespace {
WaitCursor* installed_cursor = nullptr;
}  // namespace

WaitCursor* SetWaitCursor(WaitCursor* cursor) {
  WaitCursor* previous = installed_cursor;
  installed_cursor = cursor;
  return previous;
}

void BeginWait() {
  if (installed_cursor) installed_cursor->BeginWait();
}

void EndWait() {
  if (installed_cursor) installed_cursor->EndWait();
}

}  // namespace lw
