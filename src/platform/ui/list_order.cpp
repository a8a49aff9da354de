#include "platform/ui/list_order.h"

#include <algorithm>

#include "platform/ascii_case.h"

namespace lw::ui {
namespace {

unsigned char Fold(char ch) {
  return static_cast<unsigned char>(AsciiLower(ch));
}

// The part of an entry that is ordered: a directory entry "[name]" without
// its closing bracket, which ends the name, so "[Listings]" goes before
// "[Listings2]" as "Listings" goes before "Listings2".
std::string_view OrderedPart(std::string_view text) {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text.remove_suffix(1);
  return text;
}

}  // namespace

int CompareListText(std::string_view a, std::string_view b) {
  const std::string_view x_text = OrderedPart(a), y_text = OrderedPart(b);
  std::size_t n = std::min(x_text.size(), y_text.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = Fold(x_text[i]);
    unsigned char y = Fold(y_text[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (x_text.size() != y_text.size()) return x_text.size() < y_text.size() ? -1 : 1;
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
