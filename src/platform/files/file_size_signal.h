// A file that reaches the process's file-size limit (ulimit -f) would end
// the process with SIGXFSZ, leaving what it was writing behind. With the
// signal ignored, the write fails with EFBIG instead, and the writer handles
// it as it handles a full disk.
#pragma once

namespace lw::files {

// Ignores SIGXFSZ for the whole process; the front ends call it at start.
void IgnoreFileSizeSignal();

}  // namespace lw::files
