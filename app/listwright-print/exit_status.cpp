/*
 * Folds the file outcomes into one status: a skipped or shrunk file only lowers it, because a
 * later failure must still win.
 */
#include "exit_status.h"

namespace lw::cli {

int ExitStatus(const PrintOutcome& outcome) {
  if (!outcome.started) return kExitFailed;
  int status = kExitPrinted;
  for (FileOutcome file : outcome.files) {
    if (file == FileOutcome::kSkipped || file == FileOutcome::kShrank) {
      status = kExitSkipped;
    } else if (file != FileOutcome::kPrinted) {
      return kExitFailed;
    }
  }
  return status;
}

}  // namespace lw::cli
