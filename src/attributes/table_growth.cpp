#include "attributes/table_growth.h"

namespace lw {
namespace {
// Growths left before the injected failure; negative: none injected.
long growths_before_failure = -1;
}  // namespace

namespace table_growth_detail {

bool AdmitGrowth() {
  if (growths_before_failure == 0) return false;
  if (growths_before_failure > 0) --growths_before_failure;
  return true;
}

}  // namespace table_growth_detail

ScopedTableGrowthFailure::ScopedTableGrowthFailure(long n)
    : override_(growths_before_failure, n > 0 ? n - 1 : 0) {}

}  // namespace lw
