// One entry of the list of files selected for printing: what the print run
// reads, while the list widget only shows `text`.
#pragma once

#include <cstdint>
#include <string>

namespace lw {

struct SelectionEntry {
  std::string path;       // the file's path as the file system spells it
  std::string text;       // the entry's text, as the list shows it
  std::uint32_t tag = 0;  // its override tag; 0 for none
};

}  // namespace lw
