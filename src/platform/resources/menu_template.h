// Menus as data: res/menus/<NAME>.menu, one line per entry:
//   POPUP "text"            a top-level menu; the entries below belong to it
//   MENUITEM id "text" [GRAYED] [CHECKED]   (id: number or name=number)
//   SEPARATOR
// A tab in an item's text puts the rest at the right as its key; a popup
// whose text begins with a backspace stands at the right of the menu bar.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct MenuItemTemplate {
  int id = 0;
  std::string text;
  bool separator = false;
  bool grayed = false;
  bool checked = false;
};

struct PopupTemplate {
  std::string text;
  std::vector<MenuItemTemplate> items;
};

struct MenuTemplate {
  std::vector<PopupTemplate> popups;
};

// The menu written in `text`; none for a line not in the form above.
std::optional<MenuTemplate> ParseMenuTemplate(std::string_view text);

// The menu of res/menus/<name>.menu, or none.
std::optional<MenuTemplate> LoadMenuTemplate(std::string_view name);

}  // namespace lw
