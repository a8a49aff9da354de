/*
 * Turns script text into a list of accelerators. ReadResourceScript splits the text into lines of
 * words, and each line must match one of two forms, told apart by the number of words. A single
 * bad line makes the whole table none, while a text without lines gives an empty table.
 */
#include "platform/resources/accelerator_table.h"

#include <string>

#include "platform/resources/resource_script.h"
#include "platform/resources/resources.h"

namespace lw {
namespace {

// F1 to F12 by name.
std::optional<int> VirtualKey(std::string_view name) {
  if (!name.starts_with("VK_F")) return std::nullopt;
  auto number = ScriptNumber(name.substr(4));
  if (!number || *number < 1 || *number > 12) return std::nullopt;
  // "VK_F5" leaves 5 after the prefix and gives 0x70 + 5 - 1 = 0x74.
  return VK_F1 + static_cast<int>(*number) - 1;
}

}  // namespace

std::optional<std::vector<Accelerator>> ParseAcceleratorTable(std::string_view text) {
  auto lines = ReadResourceScript(text);
  if (!lines) return std::nullopt;
  std::vector<Accelerator> table;
  for (const ScriptLine& line : *lines) {
    const auto& words = line.words;
    // Both words must be there before either form is tried, as both begin with key and command.
    if (words.size() < 2) return std::nullopt;
    auto command = ScriptNumber(words[1]);
    if (!command) return std::nullopt;
    Accelerator accelerator;
    accelerator.command = static_cast<int>(*command);
    const std::string& key = words[0];
    if (words.size() == 3 && words[2] == "VIRTKEY") {
      auto code = VirtualKey(key);
      if (!code) return std::nullopt;
      accelerator.key = *code;
      accelerator.virtual_key = true;
    } else if (words.size() == 2 && key.size() == 2 && key[0] == '^' && key[1] >= 'A' &&
               key[1] <= 'Z') {
      // "^T" is stored as the letter 'T' with `control` set, not as a control character; "^t" is
      // refused.
      accelerator.key = key[1];
      accelerator.control = true;
    } else {
      return std::nullopt;
    }
    table.push_back(accelerator);
  }
  return table;
}

std::optional<std::vector<Accelerator>> LoadAcceleratorTable(std::string_view name) {
  auto text = FindResource("accelerators/" + std::string(name) + ".acc");
  if (!text) return std::nullopt;
  return ParseAcceleratorTable(*text);
}

}  // namespace lw
