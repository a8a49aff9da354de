/*
 * Collects page object numbers in order and writes the /Pages nodes above them. Leaf numbers are
 * reserved while pages arrive, because a page names its parent; ask for the parent before adding
 * the page. Write then builds the levels bottom up until one has a single node, the root.
 */
#include "platform/device/pdf/page_tree.h"

#include <algorithm>

#include "platform/device/pdf/pdf_syntax.h"

namespace lw::device {
namespace {

// One level of nodes above the pages: each node's children and the number
// of pages under it.
struct Level {
  std::vector<int> nodes;
  std::vector<std::int64_t> counts;
};

void WriteNode(PdfWriter& writer, int node, int parent, const int* kids, std::size_t kid_count,
               std::int64_t count) {
  writer.BeginObject(node);
  std::string& out = writer.out();
  out += "<</Type/Pages";
  // Object number 0 marks the root, which has no /Parent.
  if (parent != 0) {
    out += "/Parent ";
    AppendInteger(out, parent);
    out += " 0 R";
  }
  out += "/Kids[";
  for (std::size_t i = 0; i < kid_count; ++i) {
    if (i > 0) out += ' ';
    AppendInteger(out, kids[i]);
    out += " 0 R";
  }
  out += "]/Count ";
  AppendInteger(out, count);
  out += ">>";
  writer.EndObject();
}

}  // namespace

int PageTree::ParentOfNextPage(PdfWriter& writer) {
  // True when the leaves are full: with no pages, or with 32 pages and one leaf. Asking again
  // before AddPage gives the same leaf.
  if (leaves_.size() * kPageTreeFanOut <= pages_.size()) {
    leaves_.push_back(writer.NewObject());
  }
  return leaves_.back();
}

void PageTree::AddPage(int page_object) {
  pages_.push_back(page_object);
}

int PageTree::Write(PdfWriter& writer) const {
  if (pages_.empty()) return 0;
  // The levels from the leaves up: the parents of each level are numbered
  // before the level is written, since its nodes name them.
  Level level;
  level.nodes = leaves_;
  for (std::size_t i = 0; i < leaves_.size(); ++i) {
    std::size_t first = i * kPageTreeFanOut;
    level.counts.push_back(
        static_cast<std::int64_t>(std::min(kPageTreeFanOut, pages_.size() - first)));
  }
  const std::vector<int>* kids = &pages_;
  std::vector<int> below;
  while (true) {
    Level above;
    if (level.nodes.size() > 1) {
      for (std::size_t i = 0; i < level.nodes.size(); i += kPageTreeFanOut) {
        above.nodes.push_back(writer.NewObject());
        std::int64_t count = 0;
        for (std::size_t k = i; k < std::min(i + kPageTreeFanOut, level.nodes.size()); ++k) {
          count += level.counts[k];
        }
        above.counts.push_back(count);
      }
    }
    for (std::size_t i = 0; i < level.nodes.size(); ++i) {
      std::size_t first = i * kPageTreeFanOut;
      std::size_t kid_count = std::min(kPageTreeFanOut, kids->size() - first);
      // 1,100 pages make 35 leaves under two nodes that count 1,024 and 76 pages; leaf 34 goes
      // under node 34 / 32 = 1.
      int parent = above.nodes.empty() ? 0 : above.nodes[i / kPageTreeFanOut];
      WriteNode(writer, level.nodes[i], parent, kids->data() + first, kid_count, level.counts[i]);
      writer.FlushIfFull();
    }
    if (above.nodes.empty()) return level.nodes.front();
    // The nodes just written are the next level's kids. They are copied out because `level` is
    // replaced while `kids` still has to point at them.
    below = level.nodes;
    kids = &below;
    level = std::move(above);
  }
}

}  // namespace lw::device
