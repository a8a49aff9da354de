// Growing the storage of the attribute tables. A failed growth leaves the
// table as it was; tests make a table's growth fail through
// ScopedTableGrowthFailure on the growth state the table holds.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "platform/scoped_override.h"

namespace lw {

// A table's growth state: growths left before an injected failure
// (negative: none injected).
struct TableGrowth {
  long growths_before_failure = -1;
};

namespace table_growth_detail {
// Gives true when the next growth may go ahead.
bool AdmitGrowth(TableGrowth& growth);
}  // namespace table_growth_detail

// Grows `slots` to `new_size` value-initialised (zero) entries; false, with
// `slots` unchanged, when there is no memory.
template <class T>
bool GrowTable(TableGrowth& growth, std::vector<T>& slots, std::size_t new_size) {
  if (!table_growth_detail::AdmitGrowth(growth)) return false;
  try {
    slots.resize(new_size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Makes the `n`th growth of the table holding `growth` from now (1 = the
// next) and every later one fail, for the life of the scope.
class ScopedTableGrowthFailure {
 public:
  ScopedTableGrowthFailure(TableGrowth& growth, long n);

 private:
  ScopedOverride<long> override_;
};

}  // namespace lw
