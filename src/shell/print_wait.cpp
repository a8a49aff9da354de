/*
 * Brackets a print run with BeginWait and EndWait; shown_ makes Stop act once, though the
 * destructor calls it again.
 */
#include "shell/print_wait.h"

#include "platform/ui/wait_cursor.h"

namespace lw {

PrintWait::PrintWait() : shown_(true) {
  BeginWait();
}

PrintWait::~PrintWait() {
  Stop();
}

void PrintWait::Stop() {
  if (!shown_) return;
  shown_ = false;
  EndWait();
}

PrintWait::Pause::Pause(PrintWait& wait) : wait_(wait), paused_(wait.shown_) {
  if (paused_) EndWait();
}

PrintWait::Pause::~Pause() {
  if (paused_) BeginWait();
}

}  // namespace lw
