#include "platform/ui/wait_cursor.h"

namespace lw {
namespace {
WaitCursor* installed_cursor = nullptr;
int depth = 0;  // BeginWait calls not yet matched by EndWait
}  // namespace

WaitCursor* SetWaitCursor(WaitCursor* cursor) {
  WaitCursor* previous = installed_cursor;
  installed_cursor = cursor;
  return previous;
}

void BeginWait() {
  if (depth++ == 0 && installed_cursor) installed_cursor->BeginWait();
}

void EndWait() {
  if (depth == 0) return;
  if (--depth == 0 && installed_cursor) installed_cursor->EndWait();
}

}  // namespace lw
