// The page tree of a document: pages hang in order under leaf nodes of at
// most kPageTreeFanOut pages, and the nodes under parents of as many
// children, up to one root, so every page is a few steps from the root
// whatever the number of pages. A page is written before the tree, so it
// is told its leaf's object number when it is written; the nodes are
// written at the end.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/device/pdf/pdf_writer.h"

namespace lw::device {

inline constexpr std::size_t kPageTreeFanOut = 32;

class PageTree {
 public:
  // The object number of the leaf node that the next page goes under.
  int ParentOfNextPage(PdfWriter& writer);
  // The next page, under the leaf ParentOfNextPage gave.
  void AddPage(int page_object);
  std::size_t page_count() const { return pages_.size(); }
  // The object number of page `index`, from 0.
  int page_object(std::size_t index) const { return pages_[index]; }

  // Writes every node; gives the root's object number (0 with no pages).
  int Write(PdfWriter& writer) const;

 private:
  std::vector<int> pages_;   // page objects in order
  std::vector<int> leaves_;  // leaf node objects in order
};

}  // namespace lw::device
