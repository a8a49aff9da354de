// Accelerator tables as data: res/accelerators/<NAME>.acc, one key a line:
//   "^T" 10306              Ctrl with a letter (the ASCII control character)
//   VK_F1 20000 VIRTKEY     a virtual key (function keys F1 to F12)
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lw {

inline constexpr int VK_F1 = 0x70;

struct Accelerator {
  int key = 0;           // the upper-case letter, or the virtual key code
  bool control = false;  // Ctrl held with the letter
  bool virtual_key = false;
  int command = 0;
};

// The table written in `text`; none for a line not in the form above.
std::optional<std::vector<Accelerator>> ParseAcceleratorTable(std::string_view text);

// The table of res/accelerators/<name>.acc, or none.
std::optional<std::vector<Accelerator>> LoadAcceleratorTable(std::string_view name);

}  // namespace lw
