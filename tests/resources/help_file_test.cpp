// The help file against the program's own resources: every topic that the
// Help menu's commands ask the help window for is an anchor, every link lands on one, each
// dialog template has a section that names its caption and every caption of
// its controls, and every menu command is listed with its key.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/control_ids.h"
#include "help_document.h"
#include "platform/messages/standard_error_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resources.h"
#include "platform/resources/window_styles.h"
#include "shell/dispatch_command.h"
#include "shell/program_context.h"
#include "shell/subsystems.h"
#include "support/fake_window_system.h"
#include "support/qt_application.h"
#include "support/temp_folder.h"

namespace lw {
namespace {

using testing::HelpDocument;
using testing::HelpTableRow;

// The document is made on the first call and shared by the tests. The application has to exist
// before it, so TestApplication() comes first. A missing resource gives an empty document, which
// then fails the lookups.
const HelpDocument& Help() {
  testing::TestApplication();
  static const HelpDocument help(FindResource("mox.hlp").value_or(""));
  return help;
}

// A caption as the user reads it: '&' marks the mnemonic, "&&" is an '&'.
std::string Caption(std::string_view text) {
  std::string caption;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The pair is tested before the single '&', which is dropped: "A&&B &C" gives "A&B C". A '\b'
    // is dropped as well.
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') {
      caption += '&';
      ++i;
    } else if (text[i] != '&' && text[i] != '\b') {
      caption += text[i];
    }
  }
  return caption;
}

// Template texts that the program replaces before the dialog shows.
bool IsSetAtRunTime(const std::string& dialog, int id) {
  static const std::set<std::pair<std::string, int>> replaced = {{"ABOUT_DLG", kAboutVersion}};
  return replaced.contains({dialog, id});
}

// Push buttons, check boxes, radio buttons, group boxes and static labels
// with a text of their own (an icon's text names the icon).
bool HasFixedText(const std::string& dialog, const ControlTemplate& control) {
  if (control.text.empty() || IsSetAtRunTime(dialog, control.id)) return false;
  if (control.kind == ControlKind::kButton) return true;
  // The static types are numbered values that share one field of the style, not single bits, so
  // the field is masked out and compared whole.
  return control.kind == ControlKind::kStatic && (control.style & SS_TYPEMASK) != SS_ICON;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Spells a key as the help and the menu do: Control with 'P' gives "Ctrl+P", and VK_F1 + 4 gives
// "F5". A key without Control is taken to be a function key; any other would give a meaningless
// number.
std::string KeyName(const Accelerator& accelerator) {
  if (accelerator.control) return "Ctrl+" + std::string(1, static_cast<char>(accelerator.key));
  return "F" + std::to_string(accelerator.key - VK_F1 + 1);
}

// The row of the Command Reference whose first cell is `caption`.
const HelpTableRow* CommandRow(const std::string& caption) {
  const HelpDocument& help = Help();
  // at() throws when the anchor is absent, so a help file without the Command Reference fails the
  // calling test here.
  const int from = help.anchors().at(std::to_string(kCmdHelpCommands));
  const int to = help.SectionEnd(std::to_string(kCmdHelpCommands));
  for (const HelpTableRow& row : help.rows()) {
    // The bounds keep out a row with the same first cell in another section. Rows of fewer than
    // two cells are passed over because callers read cells[1] unchecked.
    if (row.position > from && row.position < to && row.cells.size() >= 2 &&
        row.cells[0] == caption) {
      // Points into the shared static document, so it stays valid after the return.
      return &row;
    }
  }
  return nullptr;
}

// A main window that only holds the commands dispatched to it.
class Idle final : public ui::MainWindowProcedure {
 public:
  bool command(ui::Window&, int, ui::ControlEvent) override { return 1; }
  void activate(ui::Window&) override {}
  void query_end_session(ui::Window&) override {}
  void devmode_change(ui::Window&) override {}
  void font_change(ui::Window&) override {}
};

// Runs the commands of the Help menu against a fake window system, which records the help calls,
// and then looks up each recorded topic among the anchors.
TEST(HelpFile, EveryTopicThatTheHelpMenuOpensIsAnAnchor) {
  testing::TempFolder folder;
  testing::WriteFile(folder.file("mox.hlp"), std::string(FindResource("mox.hlp").value_or("")));
  testing::FakeWindowSystem system;
  for (const auto& [file, text] : ResourcesUnder("dialogs")) {
    // A dialog that a command opens is closed at once, so the test does not wait for a user.
    system.OnDialog(std::string(file.substr(0, file.find('.'))),
                    [](testing::FakeWindow& dialog) { dialog.EndDialog(0); });
  }
  auto client = LoadDialogTemplate("MAIN_DLG");
  auto menu = LoadMenuTemplate("MAIN_MENU");
  auto accelerators = LoadAcceleratorTable("MAIN_ACCEL");
  ASSERT_TRUE(client && menu && accelerators);
  Idle procedure;
  StandardErrorSink sink;
  ProgramContext context{sink};
  Subsystems subsystems(context);
  context.files.help_path = folder.file("mox.hlp");
  ui::Window* window =
      system.CreateMainWindow({*client, *menu, *accelerators, "MAIN_ICON"}, procedure);
  ASSERT_NE(window, nullptr);
  // The popup is found by the id of its index item, so its title and its place in the menu bar may
  // change.
  auto help_popup = std::find_if(menu->popups.begin(), menu->popups.end(), [](const auto& popup) {
    return std::any_of(popup.items.begin(), popup.items.end(),
                       [](const auto& item) { return item.id == kCmdHelpIndex; });
  });
  ASSERT_NE(help_popup, menu->popups.end());
  for (const MenuItemTemplate& item : help_popup->items) {
    // Goes straight to DispatchCommand, since the Idle procedure of this window does nothing with
    // a command.
    if (!item.separator) DispatchCommand(subsystems, *window, item.id, ui::ControlEvent::kClicked);
  }
  std::set<std::string> topics;
  for (const testing::HelpCall& call : system.help_calls) {
    // Topics take the form of the anchor names: the word "index", or the context number in
    // decimal.
    if (call.command == ui::HelpCommand::kIndex) topics.insert("index");
    if (call.command == ui::HelpCommand::kContext) topics.insert(std::to_string(call.context));
  }
  // The index and the three contexts at least, so the commands did reach
  // the help window.
  for (int context : {kCmdHelpUsing, kCmdHelpCommands, kCmdHelpDialogs}) {
    EXPECT_TRUE(topics.contains(std::to_string(context))) << context;
  }
  EXPECT_TRUE(topics.contains("index"));
  for (const std::string& topic : topics) {
    EXPECT_TRUE(Help().anchors().contains(topic)) << topic;
  }
  window->Destroy();
}

TEST(HelpFile, EveryLinkLandsOnAnAnchorOfTheFile) {
  ASSERT_FALSE(Help().links().empty());
  for (const std::string& link : Help().links()) {
    // Must hold before the first character is cut off: "#index" is looked up as "index". A link to
    // another file or a web page stops the test here.
    ASSERT_TRUE(link.starts_with('#')) << link << " leaves the help file";
    EXPECT_TRUE(Help().anchors().contains(link.substr(1))) << link;
  }
}

TEST(HelpFile, EachDialogsSectionNamesItsCaptionAndEveryControlWithText) {
  auto dialogs = ResourcesUnder("dialogs");
  ASSERT_FALSE(dialogs.empty());
  for (const auto& [file, text] : dialogs) {
    // The file name up to its first dot is both the template's name and the anchor of its section.
    const std::string name(file.substr(0, file.find('.')));
    SCOPED_TRACE(name);
    auto dialog = ParseDialogTemplate(name, text);
    ASSERT_TRUE(dialog);
    const std::string section = Help().Section(name);
    // Section() gives empty text for an unknown anchor; stopping here gives one clear failure in
    // place of one for each caption.
    ASSERT_FALSE(section.empty()) << "no section anchored " << name;
    std::vector<std::string> missing;
    if (!dialog->caption.empty() && !Contains(section, Caption(dialog->caption))) {
      missing.push_back(Caption(dialog->caption));
    }
    for (const ControlTemplate& control : dialog->controls) {
      if (!HasFixedText(name, control)) continue;
      if (!Contains(section, Caption(control.text))) missing.push_back(Caption(control.text));
    }
    for (const std::string& caption : missing) ADD_FAILURE() << "\"" << caption << "\" missing";
  }
}

// Checks in two passes. The first goes from menu items to help rows and notes the caption of each
// command; the second goes from accelerators through those captions to the same rows. Menu text,
// help and accelerator table must therefore agree on a key.
TEST(HelpFile, EveryMenuCommandIsListedWithTheKeyOfItsMenuItemAndOfTheAccelerators) {
  auto menu = LoadMenuTemplate("MAIN_MENU");
  auto accelerators = LoadAcceleratorTable("MAIN_ACCEL");
  ASSERT_TRUE(menu && accelerators);
  const std::string section = Help().Section(std::to_string(kCmdHelpCommands));
  std::map<int, std::string> caption_of;
  for (const PopupTemplate& popup : menu->popups) {
    EXPECT_TRUE(Contains(section, Caption(popup.text) + " menu")) << Caption(popup.text);
    for (const MenuItemTemplate& item : popup.items) {
      if (item.separator) continue;
      // "&Print\tCtrl+P" gives the caption "Print" and the key "Ctrl+P". Without a tab, find
      // returns npos, so substr takes the whole text and the key is empty; the help cell must then
      // be empty too.
      const std::size_t tab = item.text.find('\t');
      const std::string caption = Caption(item.text.substr(0, tab));
      const std::string key = tab == std::string::npos ? "" : item.text.substr(tab + 1);
      // Noted before the row is looked up, so the second pass knows the command even when its row
      // is missing.
      caption_of[item.id] = caption;
      const HelpTableRow* row = CommandRow(caption);
      if (!row) {
        ADD_FAILURE() << "no row for \"" << caption << "\"";
        // Goes on to the next item, so one run names all the missing rows.
        continue;
      }
      EXPECT_EQ(row->cells[1], key) << caption;
      EXPECT_TRUE(row->cells.size() >= 3 && !row->cells[2].empty())
          << caption << ": no description";
    }
  }
  for (const Accelerator& accelerator : *accelerators) {
    // Asserted first because operator[] below would quietly add an empty caption for an unknown
    // command.
    ASSERT_TRUE(caption_of.contains(accelerator.command)) << accelerator.command;
    const HelpTableRow* row = CommandRow(caption_of[accelerator.command]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cells[1], KeyName(accelerator)) << caption_of[accelerator.command];
  }
}

}  // namespace
}  // namespace lw
