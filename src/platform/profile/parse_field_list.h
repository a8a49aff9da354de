// ParseFieldList: the field syntax of every settings value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct FieldList {
  std::vector<std::string> fields;  // at most highest_index + 1 fields

  int count() const { return static_cast<int>(fields.size()); }
  // Field `index` (from 0), or none beyond the count.
  const std::string* field(int index) const {
    return index >= 0 && index < count() ? &fields[static_cast<std::size_t>(index)] : nullptr;
  }
};

// Splits `text` into plain, "quoted" and (bracketed) fields with \ escapes,
// keeping at most highest_index + 1 of them.
FieldList ParseFieldList(std::string_view text, int highest_index = 16);

}  // namespace lw
