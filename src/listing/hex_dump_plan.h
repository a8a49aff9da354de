// HexDumpPlan: how the hex dump of the current file falls into pages.
#pragma once

#include <cstdint>

namespace lw {

struct HexDumpPlan {
  std::int64_t hex_page_capacity = 0;  // bytes on one page
  std::int64_t hex_page_count = 0;
  std::int64_t hex_last_page_bytes = 0;
  std::int64_t first_byte = 0;
};

}  // namespace lw
