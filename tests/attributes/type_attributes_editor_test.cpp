// The type attributes editor as a user drives it: Ctrl+T in the main
// window, then typing into the type box, choosing from its list, clicks,
// Enter, Save and Close in TYPE_ATTR_DLG.
#include "attributes/type_attributes_editor.h"

#include <QComboBox>
#include <filesystem>
#include <string>
#include <vector>

#include "attributes/attribute_dialog_fixture.h"
#include "attributes/table_growth.h"
#include "attributes/type_attributes_settings.h"
#include "platform/profile/file_paths.h"

namespace lw::testing {
namespace {

// The buttons are part of the style, so comparing with it also checks that the user is offered
// both Yes and No.
constexpr MessageStyle kQuestionStyle = TaskModal(MessageIcon::kQuestion, MessageButtons::kYesNo);
constexpr char kTabSizeMessage[] = "Tab size must be numeric,\nin the range 4 to 16";

// Builds a record from the defaults and changes only the values named, so the ranges cover the
// whole file and highlighting stays on. The hex bit is added to the default flags instead of
// replacing them.
ListingAttributes Type(std::int16_t numbers, std::int16_t headers, std::int16_t wrap,
                       std::int16_t tab, bool hex = false) {
  ListingAttributes a;
  SetDefaultAttributes(a);
  a.line_numbers = numbers;
  a.page_headers = headers;
  a.line_wrap = wrap;
  a.tab_size = tab;
  if (hex) a.flags |= ATTR_HEX_DUMP;
  return a;
}

// A copy of what the controls show at one moment. A step fills it while the dialog is open, and
// the test can then check it after Edit has returned.
struct Shown {
  std::string type, tab_size;
  bool hex = false, numbers = false, headers = false, wrap = false;
  bool text_options_enabled = false, headers_enabled = false;
};

Shown Read(ui::Window& d) {
  Shown s;
  s.type = d.GetItemText(kTypeAttrTypeBox);
  s.tab_size = d.GetItemText(kTypeAttrTabSize);
  s.hex = d.check(kTypeAttrHexDump).checked();
  // Hex dump and text listing exclude each other, so every reading checks that exactly one of the
  // two is on.
  EXPECT_NE(s.hex, d.check(kTypeAttrTextListing).checked());
  s.numbers = d.check(kTypeAttrLineNumbers).checked();
  s.headers = d.check(kTypeAttrPageHeaders).checked();
  s.wrap = d.check(kTypeAttrLineWrap).checked();
  // True only when all four controls are enabled. A false value therefore means that at least one
  // is gray, not that all of them are.
  s.text_options_enabled = d.IsItemEnabled(kTypeAttrLineNumbers) &&
                           d.IsItemEnabled(kTypeAttrLineWrap) &&
                           d.IsItemEnabled(kTypeAttrTabSize) && d.IsItemEnabled(kTypeAttrTabLabel);
  // Kept apart from the text options because page headers stay available in hex dump mode.
  s.headers_enabled = d.IsItemEnabled(kTypeAttrPageHeaders);
  return s;
}

bool IsOpen(ui::Window& d) {
  return Top(d)->isVisible();
}

class TypeAttributesEditor : public AttributeDialogTest {
 protected:
  // Refers to the context's own table, the one the editor works on, so tests see its changes
  // directly and can replace the table by assignment.
  TypeAttributesTable& table() { return context_.type_attributes; }
  // Puts an entry into the table without the dialog. This leaves formatting_changed at 0, so a
  // test that later finds 1 there knows that the editor set it.
  void Store(const std::string& key, const ListingAttributes& a) {
    StoreTypeAttributes(context_.sink, table(), key, a);
  }
  // Ctrl+T with `step` acting in the editor.
  void Edit(ModalSteps::Step step) {
    // The step is queued before the key is sent, because Ctrl+T opens a modal dialog and control
    // comes back only after it has closed. Each step must therefore close the dialog itself.
    ModalSteps steps;
    steps.Then(std::move(step));
    MenuKey(Qt::Key_T);
  }
  // Compares keys exactly, including case, and returns null when there is no such entry. The
  // pointer leads into the table, so look an entry up again after the table has changed.
  const ListingAttributes* Entry(const std::string& key) {
    for (const TypeEntry& entry : table().entries) {
      if (entry.key == key) return &entry.attributes;
    }
    return nullptr;
  }
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const TypeEntry& entry : table().entries) {
      // Deleting a type leaves its slot in the table with an empty key, and such slots are
      // skipped. The result is in slot order, while the list of the type box is sorted.
      if (!entry.key.empty()) keys.push_back(entry.key);
    }
    return keys;
  }
};

TEST_F(TypeAttributesEditor, OpensWithTheDefaultsWhenThereIsNoTable) {
  Shown shown;
  std::vector<std::string> list;
  Edit([&](ui::Window& d) {
    EXPECT_EQ(d.GetTitle(), "Listing attributes for file types");
    shown = Read(d);
    list = ListTexts(d, kTypeAttrTypeBox);
    EXPECT_EQ(d.GetFocusItem(), kTypeAttrTypeBox);
    Click(d, kIdClose);
  });
  // With no types stored the box and its list are empty, but the other controls still show the
  // defaults: numbers and headers on, wrap off, tab size 8.
  EXPECT_EQ(shown.type, "");
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(shown.hex);
  EXPECT_TRUE(shown.numbers && shown.headers && !shown.wrap);
  EXPECT_EQ(shown.tab_size, "8");
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(table().formatting_changed, 0);
}

TEST_F(TypeAttributesEditor, OpensWithTheAlphabeticallyFirstType) {
  Store(".h", Type(1, 1, 0, 8));
  Store(".asm", Type(0, 1, 1, 4));
  Store(".C_", Type(1, 1, 1, 2));  // stored by other means in upper case
  Store(".c", Type(1, 0, 0, 3));
  Shown shown;
  std::vector<std::string> list;
  Edit([&](ui::Window& d) {
    shown = Read(d);
    list = ListTexts(d, kTypeAttrTypeBox);
    Click(d, kIdClose);
  });
  // The order ignores case and does not follow the slots. By character codes ".C_" would come
  // first, since C sorts before a; here it follows ".c", of which it is a longer form.
  EXPECT_EQ(list, (std::vector<std::string>{".asm", ".c", ".C_", ".h"}));
  EXPECT_EQ(shown.type, ".asm");
  EXPECT_TRUE(!shown.numbers && shown.headers && shown.wrap);
  EXPECT_EQ(shown.tab_size, "4");
}

TEST_F(TypeAttributesEditor, ChoosingATypeShowsItsValues) {
  Store(".c", Type(1, 0, 0, 3));
  Store(".dat", Type(0, 1, 0, 8, true));
  Shown c, dat;
  Edit([&](ui::Window& d) {
    // The hex type is chosen before the text type, so the second choice must also enable again the
    // options that the first one disabled.
    Choose(d, kTypeAttrTypeBox, ".dat");
    dat = Read(d);
    Choose(d, kTypeAttrTypeBox, ".c");
    c = Read(d);
    Click(d, kIdClose);
  });
  EXPECT_EQ(dat.type, ".dat");
  EXPECT_TRUE(dat.hex && dat.headers && !dat.numbers && !dat.wrap);
  EXPECT_FALSE(dat.text_options_enabled);
  EXPECT_EQ(c.type, ".c");
  EXPECT_TRUE(!c.hex && c.numbers && !c.headers);
  EXPECT_TRUE(c.text_options_enabled);
  EXPECT_EQ(c.tab_size, "3");
  EXPECT_TRUE(sink_.messages.empty());
}

// The way a new type is added: type it, Enter, set values, Close, Yes.
TEST_F(TypeAttributesEditor, NewTypeByEnterThenCloseAndYes) {
  Store(".c", Type(1, 0, 1, 4));
  Shown shown;
  sink_.answers = {MessageAnswer::kOk, MessageAnswer::kYes};  // message 9, then message 25
  Edit([&](ui::Window& d) {
    TypeInto(d, kTypeAttrTypeBox, ".pas");
    Key(d, Qt::Key_Return);
    // Read after Enter, this must show the defaults for the new type. The values of .c differ in
    // headers, wrap and tab size, so leftovers from it would be noticed.
    shown = Read(d);
    // Enter does not put the typed text into the list.
    EXPECT_EQ(ListTexts(d, kTypeAttrTypeBox), std::vector<std::string>{".c"});
    Click(d, kIdClose);
  });
  EXPECT_EQ(shown.type, ".pas");
  EXPECT_TRUE(!shown.hex && shown.numbers && shown.headers && !shown.wrap);
  EXPECT_EQ(shown.tab_size, "8");
  // An ASSERT, because the lines below index both messages and could not go on without them.
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[0].text, "No formatting defined\nfor file type '.pas'");
  EXPECT_EQ(sink_.messages[0].caption, "Warning");
  // Message 9 has the plain warning style without TaskModal, unlike the question that follows it.
  EXPECT_EQ(sink_.messages[0].style, MessageStyle{MessageIcon::kWarning});
  EXPECT_EQ(sink_.messages[1].text, "Use new values defined\nfor file type '.pas'?");
  EXPECT_EQ(sink_.messages[1].caption, "Attributes");
  EXPECT_EQ(sink_.messages[1].style, kQuestionStyle);
  // Message 9 comes without a beep, message 25 after one.
  EXPECT_EQ(sink_.events[0], "message:No formatting defined\nfor file type '.pas'");
  EXPECT_EQ(sink_.events[1], "beep");
  ASSERT_NE(Entry(".pas"), nullptr);
  EXPECT_EQ(Entry(".pas")->flags, 0);  // the editor's records carry ATTR_IN_USE clear
  EXPECT_EQ(Entry(".pas")->line_numbers, 1);
  EXPECT_EQ(Entry(".pas")->tab_size, 8);
  // The new type takes the next slot after .c.
  EXPECT_EQ(Keys(), (std::vector<std::string>{".c", ".pas"}));
  EXPECT_EQ(table().formatting_changed, 1);
}

TEST_F(TypeAttributesEditor, NewTypeAnsweredNoIsNotStored) {
  std::vector<std::string> list;
  Edit([&](ui::Window& d) {
    TypeInto(d, kTypeAttrTypeBox, ".pas");
    Key(d, Qt::Key_Return);
    Click(d, kIdClose);  // the sink answers No
  });
  EXPECT_EQ(sink_.messages.size(), 2u);
  // Enter alone stores nothing. The new type exists only in the dialog until Use is clicked or the
  // offer is answered Yes, so after a No it is gone.
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(table().formatting_changed, 0);
}

TEST_F(TypeAttributesEditor, NewTypeByUseIsListed) {
  std::vector<std::string> list;
  Edit([&](ui::Window& d) {
    TypeInto(d, kTypeAttrTypeBox, ".pas");
    Key(d, Qt::Key_Return);
    // This change sets the values apart from the defaults, so the line_wrap of 1 found later
    // proves that Use stored what the controls showed.
    Click(d, kTypeAttrLineWrap);
    Click(d, kTypeAttrUse);
    // Use puts the type into the list of the box, which Enter alone does not do.
    list = ListTexts(d, kTypeAttrTypeBox);
    Click(d, kIdClose);
  });
  EXPECT_EQ(list, std::vector<std::string>{".pas"});
  ASSERT_NE(Entry(".pas"), nullptr);
  EXPECT_EQ(Entry(".pas")->line_wrap, 1);
  // The values were used: Close asks nothing.
  EXPECT_EQ(sink_.texts(), std::vector<std::string>{"No formatting defined\nfor file type '.pas'"});
}

TEST_F(TypeAttributesEditor, KeysThatAreNoTypeAreRefused) {
  // pas has no dot; '.a=b' cannot stand as a key in the settings file.
  for (const char* key : {"pas", ".a=b", ".a.b", ". x", ""}) {
    // Each key gets a dialog run of its own, and the sink is emptied first because the whole list
    // of events is compared below.
    sink_.clear();
    int focus = 0;
    Edit([&](ui::Window& d) {
      TypeInto(d, kTypeAttrTypeBox, key);
      Key(d, Qt::Key_Return);
      focus = d.GetFocusItem();
      // Use refuses it too, and so does Delete.
      Click(d, kTypeAttrUse);
      Click(d, kTypeAttrDelete);
      Click(d, kIdClose);
    });
    const std::string message = "'" + std::string(key) + "' is not a valid\nfile type";
    // The three pairs belong to Enter, Use and Delete, in that order. Close adds none, so a
    // refused key does not keep the dialog open and is not offered for storing.
    EXPECT_EQ(sink_.events,
              (std::vector<std::string>{"beep", "message:" + message, "beep", "message:" + message,
                                        "beep", "message:" + message}))
        << key;
    EXPECT_EQ(sink_.messages.at(0).caption, std::nullopt);
    EXPECT_EQ(sink_.messages.at(0).style, TaskModal(MessageIcon::kInformation));
    // The focus was read after Enter and before the other clicks, so it shows that a refusal
    // leaves the user in the type box to correct the key.
    EXPECT_EQ(focus, kTypeAttrTypeBox) << key;
    EXPECT_TRUE(Keys().empty()) << key;
    EXPECT_EQ(table().formatting_changed, 0) << key;
  }
}

TEST_F(TypeAttributesEditor, EnterElsewhereOnlyBeeps) {
  Store(".c", Type(1, 0, 1, 4));
  Shown before, after;
  Edit([&](ui::Window& d) {
    before = Read(d);
    // Wrap is on for .c, so this click turns it off, and it is a change that Close will offer.
    Click(d, kTypeAttrLineWrap);
    Key(d, Qt::Key_Return);  // the focus is on the check box
    TypeInto(d, kTypeAttrTabSize, "6");
    Key(d, Qt::Key_Return);
    after = Read(d);
    Click(d, kIdClose);  // answered No
  });
  // The first two beeps come from the two Enter keys, which bring no message and do nothing else.
  // The third announces the offer made on Close.
  EXPECT_EQ(sink_.events,
            (std::vector<std::string>{"beep", "beep", "beep",
                                      "message:Use new values defined\nfor file type '.c'?"}));
  EXPECT_FALSE(after.wrap);
  EXPECT_EQ(after.tab_size, "6");
  // The offer was answered No, so the entry keeps its wrap although the control showed it off.
  EXPECT_EQ(Entry(".c")->line_wrap, 1);
}

TEST_F(TypeAttributesEditor, EscapeDoesNothingAndTheWindowManagersCloseAsksNothing) {
  Store(".c", Type(1, 0, 1, 4));
  bool open_after_escape = false;
  // Yes stands ready although no question is expected. If closing the window did make the offer,
  // the change would be stored and the checks of line_wrap and formatting_changed would fail.
  sink_.answers = {MessageAnswer::kYes};
  ModalSteps steps;
  steps.Then([&](ui::Window& d) {
    Click(d, kTypeAttrLineWrap);
    Key(d, Qt::Key_Escape);
    open_after_escape = IsOpen(d);
    Top(d)->close();
  });
  MenuKey(Qt::Key_T);
  EXPECT_TRUE(open_after_escape);
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(Entry(".c")->line_wrap, 1);
  EXPECT_EQ(table().formatting_changed, 0);

  // The procedure ends the dialog with 0 on the close, with 1 on Close.
  for (bool by_close_button : {false, true}) {
    // The procedure is run directly here instead of through Ctrl+T, because the result of the
    // dialog is visible only as the return value of RunDialog.
    TypeAttributesProcedure procedure(sink_, table(), files_);
    ModalSteps run;
    run.Then([&](ui::Window& d) {
      if (by_close_button) {
        Click(d, kIdClose);
      } else {
        Top(d)->close();
      }
    });
    EXPECT_EQ(ui::RunDialog(kStrTypeAttrDlg, main_, procedure), by_close_button ? 1 : 0);
  }
}

TEST_F(TypeAttributesEditor, HexDumpClearsAndDisablesTheTextOptions) {
  Store(".bin", Type(1, 1, 1, 5));
  Shown shown;
  Edit([&](ui::Window& d) {
    // All the text options of .bin are on before this click, so finding numbers and wrap off
    // afterwards shows that the switch cleared them.
    Click(d, kTypeAttrHexDump);
    shown = Read(d);
    Click(d, kTypeAttrUse);
    Click(d, kIdClose);
  });
  EXPECT_TRUE(shown.hex);
  EXPECT_FALSE(shown.numbers || shown.wrap);
  EXPECT_FALSE(shown.text_options_enabled);
  EXPECT_TRUE(shown.headers && shown.headers_enabled);
  const ListingAttributes* a = Entry(".bin");
  ASSERT_NE(a, nullptr);
  // The flags are exactly the hex bit: the editor adds no range bits and does not set ATTR_IN_USE.
  EXPECT_EQ(a->flags, ATTR_HEX_DUMP);
  EXPECT_EQ(a->line_numbers, 0);
  EXPECT_EQ(a->line_wrap, 0);
  EXPECT_EQ(a->page_headers, 1);
  // The tab size is disabled in hex dump mode but not cleared, so the 5 is stored again with the
  // entry.
  EXPECT_EQ(a->tab_size, 5);
  // The editor has no range fields in play here, and the stored entry keeps the default ranges
  // that cover the whole file.
  EXPECT_EQ(a->start_line, 1);
  EXPECT_EQ(a->end_line, -1);
  EXPECT_EQ(a->end_address, -1);
}

TEST_F(TypeAttributesEditor, UseRefusesTabSizesOutsideTwoToSixteen) {
  for (const char* tab : {"1", "17", "", "0", "x"}) {
    // Each round starts from an empty table with .c at tab size 8, so the checks for 8 and for an
    // unchanged table do not depend on the round before.
    table() = {};
    Store(".c", Type(1, 1, 0, 8));
    sink_.clear();
    int focus = 0;
    Edit([&](ui::Window& d) {
      TypeInto(d, kTypeAttrTabSize, tab);
      Click(d, kTypeAttrUse);
      focus = d.GetFocusItem();
      Click(d, kIdClose);  // the offer is answered No
    });
    // Only the first two events are fixed. The refused value is still an unused change, so Close
    // adds its own offer after them.
    ASSERT_GE(sink_.events.size(), 2u) << tab;
    EXPECT_EQ(sink_.events[0], "beep");
    EXPECT_EQ(sink_.events[1], std::string("message:") + kTabSizeMessage);
    // The same message as in the file dialog.
    EXPECT_EQ(sink_.messages.at(0).style, TaskModal(MessageIcon::kWarning));
    EXPECT_EQ(sink_.messages.at(0).caption, std::nullopt);
    // The focus goes to the field that was refused, as it does for an invalid type.
    EXPECT_EQ(focus, kTypeAttrTabSize) << tab;
    EXPECT_EQ(Entry(".c")->tab_size, 8) << tab;
    EXPECT_EQ(table().formatting_changed, 0) << tab;
  }
  // Continues with the table of the last round, in which .c still has tab size 8. The lower limit,
  // 2, must now be accepted without a message.
  sink_.clear();
  Edit([&](ui::Window& d) {
    TypeInto(d, kTypeAttrTabSize, "2");
    Click(d, kTypeAttrUse);
    Click(d, kIdClose);
  });
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(Entry(".c")->tab_size, 2);
  EXPECT_EQ(table().formatting_changed, 1);
}

TEST_F(TypeAttributesEditor, TheTabSizeIsCheckedInHexDumpModeToo) {
  Store(".c", Type(1, 1, 0, 8));
  Edit([&](ui::Window& d) {
    // Typed before the switch to hex dump, since the field is disabled in that mode.
    TypeInto(d, kTypeAttrTabSize, "1");
    Click(d, kTypeAttrHexDump);
    Click(d, kTypeAttrUse);
    // Going back to the text listing enables the tab size field again, so that 3 can be typed for
    // the second try.
    Click(d, kTypeAttrTextListing);
    TypeInto(d, kTypeAttrTabSize, "3");
    Click(d, kTypeAttrHexDump);
    Click(d, kTypeAttrUse);
    Click(d, kIdClose);
  });
  // A single message means that the first Use was refused in hex dump mode and the second one,
  // with 3, went through.
  EXPECT_EQ(sink_.texts(), std::vector<std::string>{kTabSizeMessage});
  EXPECT_EQ(Entry(".c")->flags, ATTR_HEX_DUMP);
  EXPECT_EQ(Entry(".c")->tab_size, 3);
}

TEST_F(TypeAttributesEditor, DeleteFreesTheTypeAndEmptiesTheBox) {
  Store(".asm", Type(0, 0, 1, 4));
  Store(".c", Type(1, 1, 0, 8));
  Shown after;
  std::vector<std::string> list;
  Edit([&](ui::Window& d) {
    // The editor opens on .asm, the first type in the alphabet, so that is the one deleted.
    Click(d, kTypeAttrDelete);
    after = Read(d);
    list = ListTexts(d, kTypeAttrTypeBox);
    Click(d, kIdClose);
  });
  // Delete asks for no confirmation, and Close makes no offer afterwards although the controls
  // still show values.
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(Keys(), std::vector<std::string>{".c"});
  EXPECT_EQ(list, std::vector<std::string>{".c"});
  EXPECT_EQ(after.type, "");
  // The controls keep showing the deleted type's values.
  EXPECT_TRUE(!after.numbers && !after.headers && after.wrap);
  EXPECT_EQ(after.tab_size, "4");
  EXPECT_EQ(table().formatting_changed, 1);

  // A type added next takes the freed slot.
  Store(".pas", Type(1, 1, 0, 8));
  // Slot 0 belonged to .asm. A freed slot is used again before the table gets longer, so slot
  // order is not always the order in which types were added.
  EXPECT_EQ(table().entries[0].key, ".pas");
}

TEST_F(TypeAttributesEditor, DeleteOfATypeWithoutEntryOnlyMarksTheTableChanged) {
  Store(".c", Type(1, 1, 0, 8));
  Shown after;
  std::vector<std::string> list;
  Edit([&](ui::Window& d) {
    // No Enter follows, so message 9 does not appear and Delete acts directly on the typed text.
    TypeInto(d, kTypeAttrTypeBox, ".pas");
    Click(d, kTypeAttrDelete);
    after = Read(d);
    list = ListTexts(d, kTypeAttrTypeBox);
    Click(d, kIdClose);
  });
  EXPECT_TRUE(sink_.messages.empty());
  // The typed text stays in the box, whereas deleting a type that has an entry empties it.
  EXPECT_EQ(after.type, ".pas");
  EXPECT_EQ(list, std::vector<std::string>{".c"});
  EXPECT_EQ(Keys(), std::vector<std::string>{".c"});
  EXPECT_EQ(table().formatting_changed, 1);
}

TEST_F(TypeAttributesEditor, TypingOnAfterAChangeOffersTheOldType) {
  Store(".c", Type(1, 1, 0, 8));
  sink_.answers = {MessageAnswer::kYes};
  Shown after;
  Edit([&](ui::Window& d) {
    Choose(d, kTypeAttrTypeBox, ".c");
    Click(d, kTypeAttrLineWrap);
    // Adds to the text already there, so ".c" becomes ".cp". The box then names another type, and
    // the pending change has to be offered for .c before it is lost.
    TypeMore(d, kTypeAttrTypeBox, "p");
    after = Read(d);
    Click(d, kIdClose);
  });
  // There is one offer only. After the Yes nothing is left pending, so Close does not ask about
  // .cp.
  EXPECT_EQ(sink_.texts(), std::vector<std::string>{"Use new values defined\nfor file type '.c'?"});
  EXPECT_EQ(after.type, ".cp");
  EXPECT_TRUE(after.wrap);  // not refreshed while the user types
  // The answer stores the change under .c, the type it was made for, and nothing under the text
  // now in the box.
  EXPECT_EQ(Entry(".c")->line_wrap, 1);
  EXPECT_EQ(Entry(".cp"), nullptr);
  EXPECT_EQ(table().formatting_changed, 1);
}

// Typing a type and leaving the box shows nothing new: Use then stores the
// values shown under the typed type.
TEST_F(TypeAttributesEditor, LeavingTheTypeBoxKeepsTheValuesShown) {
  Store(".c", Type(0, 0, 1, 4));
  Store(".h", Type(1, 1, 0, 8));
  Shown shown;
  Edit([&](ui::Window& d) {
    TypeInto(d, kTypeAttrTypeBox, ".h");
    // Typing here moves the focus out of the type box without Enter, the case this test is about.
    TypeInto(d, kTypeAttrTabSize, "6");
    shown = Read(d);
    Click(d, kTypeAttrUse);
    Click(d, kIdClose);
  });
  // The entry for .h is replaced without a question or warning, even though its own values were
  // never shown.
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_TRUE(!shown.numbers && !shown.headers && shown.wrap);
  const ListingAttributes* h = Entry(".h");
  ASSERT_NE(h, nullptr);
  // Numbers, headers and wrap are those of .c, the type shown at opening, and only the 6 was typed
  // for .h.
  EXPECT_EQ(h->line_numbers, 0);
  EXPECT_EQ(h->page_headers, 0);
  EXPECT_EQ(h->line_wrap, 1);
  EXPECT_EQ(h->tab_size, 6);
}

// Highlight syntax shows each type's value; a click or its key (Alt+I) is a
// change that is offered and used like any other, and a hex dump clears and
// grays it with the other text options.
TEST_F(TypeAttributesEditor, HighlightSyntaxIsATextOptionOfEachType) {
  Store(".c", Type(1, 1, 0, 8));
  ListingAttributes plain = Type(1, 1, 0, 8);
  // The defaults have highlighting on, so one type needs it off for the test to see that the box
  // follows the chosen type.
  plain.highlight = 0;
  Store(".txt", plain);
  sink_.answers = {MessageAnswer::kOk, MessageAnswer::kYes};  // message 9, then message 25
  struct Seen {
    bool on = false, enabled = false;
  };
  auto seen = [](ui::Window& d) {
    // Reads the check mark and the enabled state together, because a hex dump must change both.
    return Seen{d.check(kTypeAttrHighlight).checked(), d.IsItemEnabled(kTypeAttrHighlight)};
  };
  Seen c, txt, hex;
  bool keyed = false;
  Edit([&](ui::Window& d) {
    c = seen(d);
    // A check box's key clicks it a moment later, after showing it pressed.
    Key(d, Qt::Key_I, Qt::AltModifier);
    // Waits until the delayed click has taken effect, or gives false when the time runs out.
    // Without the wait, Use could store the old value of .c.
    keyed = QTest::qWaitFor([&] { return !d.check(kTypeAttrHighlight).checked(); });
    Click(d, kTypeAttrUse);
    TypeInto(d, kTypeAttrTypeBox, ".bin");
    Key(d, Qt::Key_Return);  // message 9: the defaults, highlighted
    Click(d, kTypeAttrHexDump);
    hex = seen(d);
    // Stores .bin before the next choice, so that the only offer in this test is the one for .txt.
    Click(d, kTypeAttrUse);
    Choose(d, kTypeAttrTypeBox, ".txt");
    txt = seen(d);
    Click(d, kTypeAttrHighlight);
    Choose(d, kTypeAttrTypeBox, ".c");  // offers .txt: Yes
    Click(d, kIdClose);
  });
  EXPECT_TRUE(c.on && c.enabled);
  EXPECT_TRUE(keyed);
  EXPECT_TRUE(!hex.on && !hex.enabled);
  EXPECT_TRUE(!txt.on && txt.enabled);
  EXPECT_EQ(sink_.texts(),
            (std::vector<std::string>{"No formatting defined\nfor file type '.bin'",
                                      "Use new values defined\nfor file type '.txt'?"}));
  // The three entries got their values in three ways: .c from the key followed by Use, .bin from
  // the switch to hex dump, and .txt from a click followed by Yes to the offer.
  EXPECT_EQ(Entry(".c")->highlight, 0);
  ASSERT_NE(Entry(".bin"), nullptr);
  EXPECT_TRUE(IsHexDump(*Entry(".bin")));
  EXPECT_EQ(Entry(".bin")->highlight, 0);
  EXPECT_EQ(Entry(".txt")->highlight, 1);
}

TEST_F(TypeAttributesEditor, ChoosingAnotherTypeOffersTheChangedOne) {
  Store(".c", Type(1, 1, 0, 8));
  Store(".h", Type(1, 1, 0, 8));
  sink_.answers = {MessageAnswer::kYes};
  Shown h;
  Edit([&](ui::Window& d) {
    // The editor has opened on .c, so this change belongs to .c even though it was never chosen
    // from the list.
    TypeInto(d, kTypeAttrTabSize, "4");
    Choose(d, kTypeAttrTypeBox, ".h");
    h = Read(d);
    Click(d, kIdClose);
  });
  EXPECT_EQ(sink_.texts(), std::vector<std::string>{"Use new values defined\nfor file type '.c'?"});
  EXPECT_EQ(Entry(".c")->tab_size, 4);
  // The 4 is stored under .c before the controls are filled for .h, which must show its own 8.
  EXPECT_EQ(h.tab_size, "8");
}

// A key typed in upper case is the lower-case key: type keys come from
// lower-cased names, and keys in the settings file ignore case.
TEST_F(TypeAttributesEditor, UpperCaseKeysAreStoredInLowerCase) {
  Store(".c", Type(1, 1, 0, 8));
  std::vector<std::string> list;
  Shown shown;
  Edit([&](ui::Window& d) {
    TypeInto(d, kTypeAttrTypeBox, ".C");
    Key(d, Qt::Key_Return);
    shown = Read(d);
    // The box was given ".C", so storing this change in .c rather than in a second entry shows
    // that Use works with the lower-case key.
    Click(d, kTypeAttrLineWrap);
    Click(d, kTypeAttrUse);
    TypeInto(d, kTypeAttrTypeBox, ".PAS");
    Key(d, Qt::Key_Return);
    Click(d, kTypeAttrUse);
    list = ListTexts(d, kTypeAttrTypeBox);
    Click(d, kIdSave);
    Click(d, kIdClose);
  });
  EXPECT_EQ(shown.tab_size, "8");  // .c's own values, no message 9 for it
  EXPECT_EQ(sink_.texts(), std::vector<std::string>{"No formatting defined\nfor file type '.pas'"});
  EXPECT_EQ(Keys(), (std::vector<std::string>{".c", ".pas"}));
  EXPECT_EQ(list, (std::vector<std::string>{".c", ".pas"}));
  EXPECT_EQ(Entry(".c")->line_wrap, 1);
  // The fields of a line are numbers, headers, wrap, tab size, hex dump and highlight. For .c the
  // third is y because wrap was switched on before Use; for .pas all six are the defaults.
  EXPECT_EQ(Settings(), "[formatting]\n.c=y,y,y,8,n,y\n.pas=y,y,n,8,n,y\n");
}

TEST_F(TypeAttributesEditor, SaveWritesTheSectionAsSaveTypeAttributesDoes) {
  // The section to be replaced stands between others and holds a type that the table does not
  // have. It shows that the rest of the file is kept and that .old does not survive the save.
  const std::string before =
      "; kept\n[general]\nclear_after=y\n[formatting]\n.old=n,n,n,8,n\n[fonts]\nx=1\n";
  WriteSettings(before);
  Store(".h", Type(1, 1, 0, 8));
  Store(".asm", Type(0, 1, 1, 4));
  sink_.answers = {MessageAnswer::kOk, MessageAnswer::kYes};
  Edit([&](ui::Window& d) {
    TypeInto(d, kTypeAttrTypeBox, ".dat");
    Key(d, Qt::Key_Return);
    Click(d, kTypeAttrHexDump);
    Click(d, kIdSave);  // offers .dat first: Yes
    // After a save the user is back in the type box and the dialog stays open.
    EXPECT_EQ(d.GetFocusItem(), kTypeAttrTypeBox);
    Click(d, kIdClose);
  });
  EXPECT_EQ(sink_.texts(),
            (std::vector<std::string>{"No formatting defined\nfor file type '.dat'",
                                      "Use new values defined\nfor file type '.dat'?"}));
  // A successful save clears the changed mark.
  EXPECT_EQ(table().formatting_changed, 0);
  const std::string saved = Settings();
  // The section goes whole and comes back at the end, in slot order.
  EXPECT_EQ(saved,
            "; kept\n[general]\nclear_after=y\n[fonts]\nx=1\n\n[formatting]\n.h=y,y,n,8,n,y\n"
            ".asm=n,y,y,4,n,y\n.dat=n,y,n,8,y,n\n");
  // The file is set back to the same start, so that SaveTypeAttributes must produce the very text
  // that the Save button did. Without this the second save would work on an already saved file.
  WriteSettings(before);
  ASSERT_EQ(SaveTypeAttributes(files_, table()), 1);
  EXPECT_EQ(Settings(), saved);
}

TEST_F(TypeAttributesEditor, SaveAfterEveryTypeIsDeletedDropsTheSection) {
  WriteSettings("[formatting]\n.c=y,y,n,8,n\n[fonts]\nx=1\n");
  // The table is filled from the file itself, so both hold the same single type before it is
  // deleted.
  LoadFormattingSection(files_, context_.sink, context_.heap, table());
  Edit([&](ui::Window& d) {
    Click(d, kTypeAttrDelete);
    Click(d, kIdSave);
    Click(d, kIdClose);
  });
  // The heading goes along with the entries: an empty table leaves no empty section behind.
  EXPECT_EQ(Settings(), "[fonts]\nx=1\n");
  EXPECT_EQ(table().formatting_changed, 0);
}

// A failed save names the settings file; the dialog stays open and the
// table stays marked as changed, so the offer at exit still comes.
TEST_F(TypeAttributesEditor, AFailedSaveIsReportedNamingTheSettingsFile) {
  // A plain file stands where the path needs a folder. The settings folder cannot be created below
  // it, so the save fails whatever rights the test runs with.
  const std::string blocker = folder_.file("blocker");
  WriteFile(blocker, "not a folder");
  ScopedEnvironment config("LISTWRIGHT_CONFIG_DIR", blocker + "/settings");
  // The paths have to be built again once the variable is set, so that the save goes to the
  // blocked place.
  context_.files = BuildFilePaths();
  Store(".c", Type(1, 1, 0, 8));
  bool open = false;
  int focus = 0;
  Edit([&](ui::Window& d) {
    Click(d, kTypeAttrLineWrap);
    Click(d, kTypeAttrUse);
    Click(d, kIdSave);
    open = IsOpen(d);
    focus = d.GetFocusItem();
    Click(d, kIdClose);
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(focus, kTypeAttrTypeBox);
  // The one message is that of the failed save. Close adds no offer, because Use had already put
  // the change into the table.
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.events.at(0), "beep");
  EXPECT_EQ(sink_.messages[0].text,
            "Cannot save the settings to\n" + blocker + "/settings/mox.ini");
  EXPECT_EQ(sink_.messages[0].style, TaskModal(MessageIcon::kError));
  EXPECT_EQ(table().formatting_changed, 1);
  EXPECT_EQ(ReadFile(blocker), "not a folder");
}

TEST_F(TypeAttributesEditor, NoMemoryForANewTypeStillListsIt) {
  // These entries take up the slots the table has, so that storing one more type makes it grow.
  for (int i = 0; i < 32; ++i) Store(".t" + std::to_string(i), Type(1, 1, 0, 8));
  std::vector<std::string> list;
  Edit([&](ui::Window& d) {
    // Set up inside the step, after the 32 entries are in, so that only the growth caused by Use
    // is made to fail.
    ScopedTableGrowthFailure failure(table().growth, 1);
    TypeInto(d, kTypeAttrTypeBox, ".new");
    Click(d, kTypeAttrUse);
    list = ListTexts(d, kTypeAttrTypeBox);
    Click(d, kIdClose);
  });
  EXPECT_EQ(sink_.texts(), std::vector<std::string>{"Cannot get memory\nfor formatting data"});
  EXPECT_EQ(Entry(".new"), nullptr);
  EXPECT_NE(std::find(list.begin(), list.end(), ".new"), list.end());
  EXPECT_EQ(table().formatting_changed, 1);
}

TEST_F(TypeAttributesEditor, TheTypeBoxTakesFourCharacters) {
  Edit([&](ui::Window& d) {
    // The widest keys show whole: their text, the edit's margins and the
    // cursor fit the box.
    QLineEdit* edit = EditOf(d, kTypeAttrTypeBox);
    for (const char* key : {".WWW", ".mmm", ".www"}) {
      EXPECT_LE(edit->fontMetrics().horizontalAdvance(key) + 5, edit->contentsRect().width())
          << key;
    }
    // The dot counts towards the four characters, so the fifth one typed is dropped and ".pas"
    // remains.
    TypeInto(d, kTypeAttrTypeBox, ".pasc");
    EXPECT_EQ(d.GetItemText(kTypeAttrTypeBox), ".pas");
    TypeInto(d, kTypeAttrTabSize, "123");
    // Two digits are enough for the largest tab size, 16, and a third is not taken.
    EXPECT_EQ(d.GetItemText(kTypeAttrTabSize), "12");
    Click(d, kIdClose);
  });
}

}  // namespace
}  // namespace lw::testing
