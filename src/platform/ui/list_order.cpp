#include "platform/ui/list_order.h"

#include <algorithm>

#include "platform/ascii_case.h"

namespace lw::ui {
namespace {

unsigned char Fold(char ch) {
  return static_cast<unsigned char>(AsciiLower(ch));
}

}  // namespace

int CompareListText(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = Fold(a[i]);
    unsigned char y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

int SortedInsertRow(const std::vector<ListItem>& items, std::string_view text) {
  auto it = std::upper_bound(
      items.begin(), items.end(), text,
      [](std::string_view t, const ListItem& item) { return CompareListText(t, item.text) < 0; });
  return static_cast<int>(it - items.begin());
}

void SortListItems(std::vector<ListItem>& items) {
  std::stable_sort(items.begin(), items.end(), [](const ListItem& a, const ListItem& b) {
    return CompareListText(a.text, b.text) < 0;
  });
}

}  // namespace lw::ui
