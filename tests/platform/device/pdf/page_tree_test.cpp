// The page tree of documents of any number of pages: balanced, every node
// within its fan-out, the counts right, the pages in order; and a document
// of 100,000 pages that PDF readers take.
#include "platform/device/pdf/page_tree.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>

#include "pdf_test_support.h"

namespace lw::device::testing {
namespace {

// Keeps what is written in memory.
struct MemoryDestination final : PdfDestination {
  bool Begin(std::string_view, std::string_view) override { return true; }
  bool Write(std::span<const std::uint8_t> bytes) override {
    bytes_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
  }
  bool Reserve(std::uint64_t) override { return true; }
  bool Finish() override { return true; }
  void Abandon() override {}
  std::string bytes_;
};

struct Node {
  int parent = 0;
  std::vector<int> kids;
  long count = -1;  // -1 for a page
};

int Number(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The objects of `pdf` that are pages or page tree nodes, by number.
std::map<int, Node> ReadTree(const std::string& pdf) {
  std::map<int, Node> nodes;
  for (std::size_t at = pdf.find(" 0 obj\n"); at != std::string::npos;
       at = pdf.find(" 0 obj\n", at + 1)) {
    int number = Number(std::string_view(pdf).substr(pdf.rfind('\n', at) + 1));
    std::size_t end = pdf.find("endobj", at);
    std::string_view body(pdf.data() + at, end - at);
    if (body.find("/Type/Page") == std::string_view::npos) continue;
    Node node;
    if (std::size_t parent = body.find("/Parent "); parent != std::string_view::npos) {
      node.parent = Number(body.substr(parent + 8));
    }
    if (std::size_t kids = body.find("/Kids["); kids != std::string_view::npos) {
      std::string_view list = body.substr(kids + 6, body.find(']', kids) - kids - 6);
      for (std::size_t k = 0; k < list.size(); k = list.find(" R", k) + 2) {
        while (k < list.size() && list[k] == ' ') ++k;
        if (k >= list.size()) break;
        node.kids.push_back(Number(list.substr(k)));
      }
      node.count = Number(body.substr(body.find("/Count ") + 7));
    }
    nodes[number] = node;
  }
  return nodes;
}

// Walks the tree from `number`: gives the pages under it in order, checks
// each node, and notes the deepest level of nodes.
long Walk(const std::map<int, Node>& nodes, int number, int depth, std::vector<int>& pages,
          int& deepest) {
  const Node& node = nodes.at(number);
  if (node.count < 0) {
    pages.push_back(number);
    return 1;
  }
  deepest = std::max(deepest, depth);
  EXPECT_GE(node.kids.size(), 1u);
  EXPECT_LE(node.kids.size(), kPageTreeFanOut);
  long count = 0;
  for (int kid : node.kids) {
    EXPECT_EQ(nodes.at(kid).parent, number) << kid;
    count += Walk(nodes, kid, depth + 1, pages, deepest);
  }
  EXPECT_EQ(node.count, count) << number;
  return count;
}

class PageTreeTest : public ::testing::TestWithParam<int> {};

TEST_P(PageTreeTest, IsBalancedWithThePagesInOrder) {
  const int page_count = GetParam();
  MemoryDestination destination;
  PageTree tree;
  std::vector<int> written;
  {
    PdfWriter writer(destination);
    for (int i = 0; i < page_count; ++i) {
      int parent = tree.ParentOfNextPage(writer);
      int page = writer.NewObject();
      writer.BeginObject(page);
      writer.out() += "<</Type/Page/Parent " + std::to_string(parent) + " 0 R>>";
      writer.EndObject();
      tree.AddPage(page);
      written.push_back(page);
    }
    int root = tree.Write(writer);
    ASSERT_TRUE(writer.Finish(root, root));
    std::map<int, Node> nodes = ReadTree(destination.bytes_);
    EXPECT_EQ(nodes.at(root).parent, 0);
    std::vector<int> pages;
    int deepest = 0;
    EXPECT_EQ(Walk(nodes, root, 1, pages, deepest), page_count);
    EXPECT_EQ(pages, written);
    // As few levels as the fan-out allows.
    int levels = 1;
    for (long capacity = kPageTreeFanOut; capacity < page_count; capacity *= kPageTreeFanOut) {
      ++levels;
    }
    EXPECT_EQ(deepest, levels);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTreeTest, ::testing::Values(1, 31, 32, 33, 1024, 1025, 100000));

// More pages than one array of pages can hold in some writers (32,767).
TEST_F(PdfOutputTest, OneHundredThousandPagesMakeADocument) {
  auto dc = MakeDC();
  ASSERT_EQ(dc->StartDoc("MOX - /a/long.c"), 1);
  for (int page = 1; page <= 100000; ++page) {
    if (page % 25000 == 0) {
      ASSERT_EQ(dc->TextOut(0, 0, "page " + std::to_string(page)), 1);
    }
    ASSERT_EQ(dc->NewFrame(), 1) << page;
  }
  ASSERT_EQ(dc->EndDoc(), 1);
  std::string info = RunTool("pdfinfo " + Quote(Pdf("long.c.pdf")));
  EXPECT_NE(info.find("Pages:           100000\n"), std::string::npos) << info;
  std::string text = RunTool("pdftotext -f 75000 -l 75000 " + Quote(Pdf("long.c.pdf")) + " -");
  EXPECT_NE(text.find("page 75000"), std::string::npos) << text;
  // The fixture checks the document with qpdf.
}

}  // namespace
}  // namespace lw::device::testing
