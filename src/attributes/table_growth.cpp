/*
 * Decides whether a table may grow, counting down to an injected failure; a negative count is
 * never lowered.
 */
#include "attributes/table_growth.h"

namespace lw {
namespace table_growth_detail {

bool AdmitGrowth(TableGrowth& growth) {
  if (growth.growths_before_failure == 0) return false;
  if (growth.growths_before_failure > 0) --growth.growths_before_failure;
  return true;
}

}  // namespace table_growth_detail

// With n = 3 the count becomes 2: two growths pass, then the third fails.
ScopedTableGrowthFailure::ScopedTableGrowthFailure(TableGrowth& growth, long n)
    : override_(growth.growths_before_failure, n > 0 ? n - 1 : 0) {}

}  // namespace lw
