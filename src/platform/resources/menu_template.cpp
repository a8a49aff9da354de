/*
 * Builds a menu from script lines: POPUP opens a popup, and the items and separators after it go
 * into the popup opened last. Any line that fits no form makes the whole menu none.
 */
#include "platform/resources/menu_template.h"

#include "platform/resources/resource_script.h"
#include "platform/resources/resources.h"

namespace lw {

std::optional<MenuTemplate> ParseMenuTemplate(std::string_view text) {
  auto lines = ReadResourceScript(text);
  if (!lines) return std::nullopt;
  MenuTemplate menu;
  for (const ScriptLine& line : *lines) {
    const auto& words = line.words;
    if (words[0] == "POPUP" && words.size() == 2) {
      menu.popups.push_back({words[1], {}});
      continue;
    }
    // An item before the first POPUP has nowhere to go, and back() must not be called on an empty
    // vector.
    if (menu.popups.empty()) return std::nullopt;
    // Taken anew for each line, since adding a popup can move the earlier ones and leave an old
    // reference dangling.
    auto& items = menu.popups.back().items;
    if (words[0] == "SEPARATOR" && words.size() == 1) {
      MenuItemTemplate separator;
      separator.separator = true;
      items.push_back(separator);
      continue;
    }
    if (words[0] != "MENUITEM" || words.size() < 3) return std::nullopt;
    auto id = ScriptId(words[1]);
    if (!id) return std::nullopt;
    MenuItemTemplate item;
    item.id = static_cast<int>(*id);
    item.text = words[2];
    // The flags may stand in either order or together; any other word refuses the menu.
    for (std::size_t i = 3; i < words.size(); ++i) {
      if (words[i] == "GRAYED") {
        item.grayed = true;
      } else if (words[i] == "CHECKED") {
        item.checked = true;
      } else {
        return std::nullopt;
      }
    }
    items.push_back(item);
  }
  return menu;
}

std::optional<MenuTemplate> LoadMenuTemplate(std::string_view name) {
  auto text = FindResource("menus/" + std::string(name) + ".menu");
  if (!text) return std::nullopt;
  return ParseMenuTemplate(*text);
}

}  // namespace lw
