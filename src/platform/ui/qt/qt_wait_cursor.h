// The hourglass of the desktop program: the wait cursor over every window
// of the program until EndWait.
#pragma once

#include "platform/ui/wait_cursor.h"

namespace lw::ui::qt {

class QtWaitCursor final : public WaitCursor {
 public:
  void BeginWait() override;
  void EndWait() override;

 private:
  bool shown_ = false;
};

}  // namespace lw::ui::qt
