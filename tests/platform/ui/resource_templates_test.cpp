// The resource scripts of res/: the one reader, the dialog templates, the
// menu and the accelerators, and the ids with the names the code takes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "platform/ascii_case.h"
#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/icon_images.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_script.h"
#include "platform/resources/resources.h"
#include "platform/resources/string_table.h"
#include "platform/resources/window_styles.h"

namespace lw {
namespace {

TEST(ResourceScript, WordsQuotesEscapesAndComments) {
  auto lines = ReadResourceScript(
      "# a comment\n"
      "\n"
      "  BUTTON 902 \"O\\\"K\\\\\" 1 2\r\n"
      "MENUITEM 1 \"a\\tb\\n\\bc\" \"\"\n");
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ((*lines)[0].number, 3);
  EXPECT_EQ((*lines)[0].words, (std::vector<std::string>{"BUTTON", "902", "O\"K\\", "1", "2"}));
  // Empty quotes give an empty word, not no word, so the fields after an empty caption keep their
  // places.
  EXPECT_EQ((*lines)[1].words, (std::vector<std::string>{"MENUITEM", "1", "a\tb\n\bc", ""}));
  // A quoted word must close on its own line. One that runs on makes the whole script fail, not
  // just that line.
  EXPECT_FALSE(ReadResourceScript("STATIC 1 \"open\n\"x\"\n"));
}

TEST(ResourceScript, Numbers) {
  EXPECT_EQ(ScriptNumber("1205"), 1205);
  // 0x80CA0000 is 2160721920, above the largest 32-bit signed value, so the result has to be wider
  // than that for a dialog style to come through positive.
  EXPECT_EQ(ScriptNumber("0x80CA0000"), 0x80CA0000LL);
  EXPECT_EQ(ScriptNumber("-1"), -1);
  // The whole word has to be a number: nothing may follow the digits, and 0x needs at least one
  // digit after it.
  for (const char* bad : {"", "0x", "12a", "x10", "1 2"}) EXPECT_FALSE(ScriptNumber(bad)) << bad;
}

// A control or menu item may carry the name the code knows it by.
TEST(ResourceScript, IdsWithTheirNames) {
  EXPECT_EQ(ScriptId("902"), 902);
  EXPECT_EQ(ScriptId("kIdOk=902"), 902);
  EXPECT_EQ(ScriptId("k_2=0x10"), 16);
  // What stands before the = must be formed like an identifier: not empty, no leading digit, no
  // hyphen. The number after it is required, since a bare name such as kIdOk is not looked up
  // anywhere.
  for (const char* bad : {"=902", "2k=902", "k-x=1", "kIdOk=", "kIdOk=x", "kIdOk"}) {
    EXPECT_FALSE(ScriptId(bad)) << bad;
  }
  // The dialog and menu parsers both take ids in this form, and the parsed template holds the
  // number.
  auto dialog = ParseDialogTemplate("T",
                                    "DIALOG \"\" 0 0 10 10 WS_POPUP\n"
                                    "BUTTON kIdOk=902 \"OK\" 0 0 5 5 BS_DEFPUSHBUTTON\n");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->controls.at(0).id, 902);
  auto menu = ParseMenuTemplate("POPUP \"x\"\nMENUITEM kCmdExit=10308 \"E&xit\"\n");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->popups.at(0).items.at(0).id, 10308);
}

TEST(DialogTemplate, ReadsHeadClassAndControlsInTabOrder) {
  auto dialog = ParseDialogTemplate("T",
                                    "DIALOG \"Cap\" 1 2 30 40 WS_POPUP|WS_CAPTION|0x80\n"
                                    "CLASS MOX_DLG\n"
                                    "EDIT 7 \"\" 3 4 5 6 ES_LOWERCASE|WS_TABSTOP\n"
                                    "COMBOBOX 8 \"x\" 0 0 9 9 CBS_DROPDOWN|CBS_SORT\n");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->caption, "Cap");
  EXPECT_EQ(dialog->class_name, "MOX_DLG");
  // Names and plain numbers mix in one style word and are joined with |. The 0x80 here is the bit
  // DS_MODALFRAME names, so the sum equals the 0x80C00080 that many of the program's dialogs have.
  EXPECT_EQ(dialog->style, WS_POPUP | WS_CAPTION | DS_MODALFRAME);
  EXPECT_EQ(dialog->cx, 30);
  // The CLASS line sets a property of the dialog and adds no control. The controls keep the order
  // of the script, which is the tab order.
  ASSERT_EQ(dialog->controls.size(), 2u);
  EXPECT_EQ(dialog->controls[0].kind, ControlKind::kEdit);
  EXPECT_EQ(dialog->controls[0].style, ES_LOWERCASE | WS_TABSTOP);
  EXPECT_EQ(dialog->controls[1].kind, ControlKind::kComboBox);
  EXPECT_EQ(dialog->controls[1].text, "x");
}

TEST(DialogTemplate, RefusesMalformedLines) {
  // A valid head, so that a refusal below can only come from the line added to it.
  const char* head = "DIALOG \"\" 0 0 10 10 WS_POPUP\n";
  // In turn: an unknown kind of control, a line one field short, an id that is no number, an
  // unknown style name, and a CLASS line with a word too many.
  for (const char* line :
       {"KNOB 1 \"\" 0 0 1 1 0", "STATIC 1 \"\" 0 0 1 0", "STATIC x \"\" 0 0 1 1 0",
        "STATIC 1 \"\" 0 0 1 1 SS_NOSUCH", "CLASS A B"}) {
    EXPECT_FALSE(ParseDialogTemplate("T", std::string(head) + line + "\n")) << line;
  }
  // A control needs a DIALOG line before it, and a script without that line, even an empty one,
  // gives no template.
  EXPECT_FALSE(ParseDialogTemplate("T", "STATIC 1 \"\" 0 0 1 1 0\n"));
  EXPECT_FALSE(ParseDialogTemplate("T", ""));
}

TEST(DialogTemplate, StretchRulesFollowTheirControls) {
  const std::string head =
      "DIALOG \"\" 0 0 10 10 WS_POPUP\n"
      "LISTBOX kList=5 \"\" 0 0 5 5 0\n";
  // After the id come the values for x, y, cx and cy. The id may carry its name here as well, and
  // is matched to the control by number.
  auto dialog = ParseDialogTemplate("T", head + "STRETCH kList=5 0 10 50 100\n");
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->stretch.size(), 1u);
  EXPECT_EQ(dialog->stretch[0].id, 5);
  EXPECT_EQ(dialog->stretch[0].y, 10);
  EXPECT_EQ(dialog->stretch[0].cx, 50);
  EXPECT_EQ(dialog->stretch[0].cy, 100);
  // In turn: a rule for an id no control has, a value over 100, a rule one value short, and a
  // control after the first STRETCH line. Such a mistake fails the whole template.
  for (const char* tail : {"STRETCH 6 0 0 0 0\n", "STRETCH 5 0 0 101 0\n", "STRETCH 5 0 0 0\n",
                           "STRETCH 5 0 0 0 0\nSTATIC 7 \"\" 0 0 1 1 0\n"}) {
    EXPECT_FALSE(ParseDialogTemplate("T", head + tail)) << tail;
  }
}

// The templates the string table names, each readable, with the sizes and
// styles the program's windows have.
TEST(DialogTemplate, EveryNamedTemplateLoads) {
  struct Case {
    MessageId name;
    int cx, cy;
    std::uint32_t style;
  } cases[] = {
      {kStrMainDlg, 274, 146, 0x80CA0000},     {kStrAboutDlg, 144, 92, 0x80400000},
      {kStrFileAttrDlg, 153, 144, 0x80C00080}, {kStrTypeAttrDlg, 157, 110, 0x80C00080},
      {kStrTypeListDlg, 152, 91, 0x80C00080},  {kStrPrintDlg, 146, 101, 0x90C00080},
      {kStrFontDlg, 200, 74, 0x80C80080},      {kStrMarginsDlg, 152, 84, 0x80C00080},
      {kStrOptionsDlg, 176, 90, 0x80C00080},   {kStrPrtSetupDlg, 222, 120, 0x80C00080},
      {kStrPdfSetupDlg, 212, 128, 0x80C00080}, {kStrCupsSetupDlg, 212, 120, 0x80C00080},
      {kStrPreviewDlg, 400, 300, 0x80C80080},
  };
  // Goes the way the program does: the message id gives a string, and that string is the name of
  // the template.
  for (const Case& c : cases) {
    auto name = LoadString(c.name);
    ASSERT_TRUE(name) << c.name;
    auto dialog = LoadDialogTemplate(*name);
    ASSERT_TRUE(dialog) << *name;
    EXPECT_EQ(dialog->cx, c.cx) << *name;
    EXPECT_EQ(dialog->cy, c.cy) << *name;
    EXPECT_EQ(dialog->style, c.style) << *name;
  }
  // Keeps the table complete: a dialog added to the resources without a row above makes the counts
  // differ.
  EXPECT_EQ(ResourcesUnder("dialogs").size(), std::size(cases));
}

// No template gives two controls one id (the statics' shared id aside).
TEST(DialogTemplate, NoIdTwiceInATemplate) {
  // Walks the resources themselves, not a list of names, so a new dialog is covered without a
  // change here.
  for (const auto& [file, text] : ResourcesUnder("dialogs")) {
    // The template's name is the file name up to its first dot.
    const std::string name(file.substr(0, file.find('.')));
    auto dialog = LoadDialogTemplate(name);
    ASSERT_TRUE(dialog) << name;
    std::set<int> ids;
    for (const ControlTemplate& control : dialog->controls) {
      if (control.id != kIdStatic) {
        // insert() reports false in second when the id is already in the set, which is how the
        // repeat is found.
        EXPECT_TRUE(ids.insert(control.id).second) << name << " has " << control.id << " twice";
      }
    }
  }
}

// No template gives two controls one Alt key: the second could never be
// reached from the keyboard.
TEST(DialogTemplate, NoMnemonicTwiceInATemplate) {
  for (const auto& [file, text] : ResourcesUnder("dialogs")) {
    const std::string name(file.substr(0, file.find('.')));
    auto dialog = LoadDialogTemplate(name);
    ASSERT_TRUE(dialog) << name;
    std::set<char> keys;
    for (const ControlTemplate& control : dialog->controls) {
      const std::string& caption = control.text;
      // Compares i + 1 with the size because size() - 1 would wrap around on an empty caption. An
      // & at the very end marks no letter and is passed over.
      for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // && stands for a plain ampersand. Both characters are skipped, otherwise the second &
        // would be taken for a marker: in "A && &B" the key is b.
        if (caption[i + 1] == '&') {
          ++i;
          continue;
        }
        // Lower case, because Alt+S and Alt+s are the same key and must collide in the set.
        const char key = AsciiLower(caption[i + 1]);
        EXPECT_TRUE(keys.insert(key).second) << name << ": Alt+" << key << " twice";
        // A caption counts with its first marked letter only.
        break;
      }
    }
  }
}

TEST(MenuTemplate, MainMenuHasEveryCommandInItsPopup) {
  auto menu = LoadMenuTemplate("MAIN_MENU");
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->popups.size(), 4u);
  EXPECT_EQ(menu->popups[0].text, "&File");
  EXPECT_EQ(menu->popups[1].text, "Pri&nter");
  EXPECT_EQ(menu->popups[2].text, "&Options");
  // The template keeps the \b in front of the title just as the script gives it.
  EXPECT_EQ(menu->popups[3].text, "\b&Help");
  std::vector<int> ids;
  for (const PopupTemplate& popup : menu->popups) {
    for (const MenuItemTemplate& item : popup.items) {
      // Separators carry no command. The ids that remain are compared in menu order, so moving an
      // item fails the test as well as losing one.
      if (!item.separator) ids.push_back(item.id);
    }
  }
  EXPECT_EQ(ids,
            (std::vector<int>{10306, 10307, 10301, 10302, 10305, 10320, 10321, 10304, 10308, 10201,
                              10202, 10203, 10101, 20000, 20001, 20002, 20003, 20098, 20099}));
  const MenuItemTemplate& set_for_file = menu->popups[0].items[1];
  // The text after the tab is only the label of the shortcut. The key itself comes from the
  // accelerator table, where Ctrl+S sends 10307, so the two have to be changed together.
  EXPECT_EQ(set_for_file.text, "&Set attributes for selected file...\tCtrl+S");
  EXPECT_TRUE(set_for_file.grayed);
  // An item needs a POPUP line before it, and an unknown word after the caption refuses the menu.
  EXPECT_FALSE(ParseMenuTemplate("MENUITEM 1 \"orphan\"\n"));
  EXPECT_FALSE(ParseMenuTemplate("POPUP \"x\"\nMENUITEM 1 \"a\" BOLD\n"));
}

TEST(AcceleratorTable, MainKeys) {
  auto keys = LoadAcceleratorTable("MAIN_ACCEL");
  ASSERT_TRUE(keys);
  std::vector<std::pair<char, int>> control_keys;
  for (const Accelerator& key : *keys) {
    // For Ctrl keys the key field holds the letter itself, so it can be compared as a character.
    if (key.control) control_keys.emplace_back(static_cast<char>(key.key), key.command);
  }
  EXPECT_EQ(control_keys, (std::vector<std::pair<char, int>>{{'T', 10306},
                                                             {'S', 10307},
                                                             {'E', 10301},
                                                             {'A', 10302},
                                                             {'R', 10305},
                                                             {'V', 10320},
                                                             {'F', 10201},
                                                             {'P', 10202},
                                                             {'O', 10101},
                                                             {'X', 10308}}));
  // Ten Ctrl letters and F1. The check has to stop the test on failure, since back() below needs a
  // table that is not empty.
  ASSERT_EQ(keys->size(), 11u);
  EXPECT_TRUE(keys->back().virtual_key);
  EXPECT_EQ(keys->back().key, VK_F1);
  EXPECT_EQ(keys->back().command, 20000);
  // In turn: ^ before something other than a letter, an unknown key name, a missing command, and a
  // command that is no number.
  for (const char* bad : {"\"^1\" 5", "VK_F13 5 VIRTKEY", "\"^T\"", "\"^T\" x"}) {
    EXPECT_FALSE(ParseAcceleratorTable(bad)) << bad;
  }
}

TEST(IconImages, MainIconInTheUsualSizes) {
  std::vector<int> sizes;
  for (const IconImage& image : LoadIconImages("MAIN_ICON")) {
    sizes.push_back(image.size);
    // The eight bytes that open every PNG file. None of them is zero, so the literal reaches
    // starts_with whole.
    EXPECT_TRUE(image.png.starts_with("\x89PNG\r\n\x1a\n")) << image.size;
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
  // An unknown name gives an empty list, so a caller has no separate failure to handle.
  EXPECT_TRUE(LoadIconImages("NO_ICON").empty());
}

}  // namespace
}  // namespace lw
