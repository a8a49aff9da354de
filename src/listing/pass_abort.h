// Abandoning a print pass from any depth: a page end that fails or is
// cancelled, or a failed seek, throws PassAbandoned; the pass catches it at
// its start and looks at the job's flags.
#pragma once

namespace lw {

struct PassAbandoned {};

[[noreturn]] inline void AbandonPass() {
  throw PassAbandoned{};
}

}  // namespace lw
