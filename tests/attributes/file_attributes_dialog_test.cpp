// The file listing attributes dialog as a user drives it from the main
// window: Ctrl+S or a double-click in the selection list, then clicks,
// typing and Enter in FILE_ATTR_DLG.
#include <string>
#include <vector>

#include "attributes/attribute_dialog_fixture.h"
#include "attributes/edit_selected_file_attributes.h"
#include "attributes/table_growth.h"
#include "common/local_heap.h"
#include "platform/ui/qt/path_label.h"

namespace lw::testing {
namespace {

// The style expected for a refused range or tab size.
constexpr MessageStyle kInvalidStyle = TaskModal(MessageIcon::kWarning);

ListingAttributes Defaults() {
  ListingAttributes a;
  SetDefaultAttributes(a);
  return a;
}

// Starts from the defaults, so the highlight flag and the range keep their default values. The
// arguments run numbers, headers, wrap, tab: TextType(0, 1, 1, 4) has no line numbers, has headers
// and wrapping, and a tab size of 4.
ListingAttributes TextType(std::int16_t numbers, std::int16_t headers, std::int16_t wrap,
                           std::int16_t tab) {
  ListingAttributes a = Defaults();
  a.line_numbers = numbers;
  a.page_headers = headers;
  a.line_wrap = wrap;
  a.tab_size = tab;
  return a;
}

// What the dialog shows, read from its controls.
struct Shown {
  bool hex = false;
  bool whole_file = false;
  std::string start, end, tab_size, range_title;
  bool numbers = false, headers = false, wrap = false;
  bool numbers_enabled = false, wrap_enabled = false, tab_enabled = false, headers_enabled = false;
  bool range_enabled = false;
};

// Call it inside a step, while the dialog is open. It copies plain values out, so a test can
// compare them after the dialog has closed, or compare two moments of the same dialog.
Shown Read(ui::Window& d) {
  Shown s;
  s.hex = d.check(kFileAttrHexDump).checked();
  // The two mode buttons must disagree at each read, so every test that calls Read also checks
  // that exactly one of them is on.
  EXPECT_NE(s.hex, d.check(kFileAttrTextListing).checked());
  s.whole_file = d.check(kFileAttrWholeFile).checked();
  s.start = d.GetItemText(kFileAttrStart);
  s.end = d.GetItemText(kFileAttrEnd);
  s.tab_size = d.GetItemText(kFileAttrTabSize);
  s.range_title = d.GetItemText(kFileAttrRangeGroup);
  s.numbers = d.check(kFileAttrLineNumbers).checked();
  s.headers = d.check(kFileAttrPageHeaders).checked();
  s.wrap = d.check(kFileAttrLineWrap).checked();
  s.numbers_enabled = d.IsItemEnabled(kFileAttrLineNumbers);
  s.wrap_enabled = d.IsItemEnabled(kFileAttrLineWrap);
  // True only if the field and its label are both enabled. A false value therefore means that at
  // least one of the two is gray, not necessarily both. range_enabled below works the same way
  // over four controls.
  s.tab_enabled = d.IsItemEnabled(kFileAttrTabSize) && d.IsItemEnabled(kFileAttrTabLabel);
  s.headers_enabled = d.IsItemEnabled(kFileAttrPageHeaders);
  s.range_enabled = d.IsItemEnabled(kFileAttrStart) && d.IsItemEnabled(kFileAttrEnd) &&
                    d.IsItemEnabled(kFileAttrStartLabel) && d.IsItemEnabled(kFileAttrEndLabel);
  return s;
}

class FileAttributesDialog : public AttributeDialogTest {
 protected:
  // One entry, selected, then Ctrl+S with `step` acting in the dialog.
  void EditOne(const std::string& path, ModalSteps::Step step) {
    AddEntry(path);
    // The new entry is the last row. With one entry added beforehand it is row 1, so a test must
    // then read Tag(1). SelectRows flips rows rather than replacing the selection, so an entry
    // selected earlier would stay selected and get a dialog of its own.
    SelectRows({Selection().GetCount() - 1});
    ModalSteps steps;
    steps.Then(std::move(step));
    MenuKey(Qt::Key_S);
  }
  // Ctrl+S again on the entries already selected.
  void EditAgain(ModalSteps::Step step) {
    // The step is queued before the key is sent, since the dialog runs while the key is being
    // handled. Locals that the step captures by reference are filled once MenuKey returns.
    ModalSteps steps;
    steps.Then(std::move(step));
    MenuKey(Qt::Key_S);
  }
  // Reads the record through the entry's tag: tag 0x10000 leads to slot 0. A missing override
  // fails the test but does not stop it, so the row in the message tells which entry was at fault.
  ListingAttributes Override(int row) {
    ListingAttributes a{};
    EXPECT_TRUE(HasOverride(Tag(row))) << "entry " << row << " has no override";
    GetFileOverride(context_.file_attributes, OverrideSlot(Tag(row)), a);
    return a;
  }
};

TEST_F(FileAttributesDialog, NothingSelectedShowsNothing) {
  AddEntry("/src/main.c");
  ModalSteps steps;
  // Called directly because the gray menu item would stop the key before it got here. This checks
  // the function's own handling of an empty selection; the key press below checks the menu's.
  EditSelectedFileAttributes(*main_, context_.sink, context_.browser.selection,
                             context_.file_attributes, context_.type_attributes, context_.heap);
  EXPECT_EQ(steps.shown(), 0);
  // The menu item is gray while nothing is selected: its key does nothing.
  MenuKey(Qt::Key_S);
  EXPECT_EQ(steps.shown(), 0);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(FileAttributesDialog, EachSelectedEntryGetsItsOwnRunInListOrder) {
  for (const char* path : {"/src/a.c", "/src/b.c", "/src/c.h", "/src/d.txt"}) AddEntry(path);
  // Picked out of order on purpose: the dialogs must come for rows 0, 2 and 3. Row 1 stays
  // unselected and must end without a tag.
  SelectRows({3, 0, 2});
  std::vector<std::string> paths;
  ModalSteps steps;
  steps.Then([&](ui::Window& d) {
    paths.push_back(d.GetItemText(kFileAttrPath));
    Click(d, kFileAttrHexDump);
    Click(d, kIdOk);
  });
  // Cancel in one run does not stop the next.
  steps.Then([&](ui::Window& d) {
    paths.push_back(d.GetItemText(kFileAttrPath));
    // A change is made before Cancel, so the zero tag checked for row 2 shows that the edit was
    // dropped.
    Click(d, kFileAttrHexDump);
    Click(d, kIdCancel);
  });
  steps.Then([&](ui::Window& d) {
    paths.push_back(d.GetItemText(kFileAttrPath));
    EXPECT_EQ(d.GetTitle(), "File Listing Attributes");
    Click(d, kIdOk);
  });
  MenuKey(Qt::Key_S);
  EXPECT_EQ(paths, (std::vector<std::string>{"/src/a.c", "/src/c.h", "/src/d.txt"}));
  EXPECT_TRUE(IsHexDump(Override(0)));
  EXPECT_EQ(Tag(1), 0u);
  EXPECT_EQ(Tag(2), 0u);  // cancelled
  // The two runs before this one had switched to hex dump, one stored and one cancelled. A text
  // record here shows that neither edit leaked into the next entry's dialog.
  EXPECT_FALSE(IsHexDump(Override(3)));
}

TEST_F(FileAttributesDialog, DoubleClickOpensTheDialogForTheSelectedEntries) {
  AddEntry("/src/a.c");
  AddEntry("/src/b.c");
  std::vector<std::string> paths;
  ModalSteps steps;
  steps.Then([&](ui::Window& d) {
    paths.push_back(d.GetItemText(kFileAttrPath));
    Click(d, kIdOk);
  });
  DoubleClickRow(1);
  EXPECT_EQ(paths, std::vector<std::string>{"/src/b.c"});
  EXPECT_EQ(Tag(0), 0u);
  // Slots are handed out in the order records are stored, not by row: row 1 is the first to be
  // stored, so it gets slot 0.
  EXPECT_EQ(Tag(1), MakeOverrideTag(0));
}

TEST_F(FileAttributesDialog, UnknownTypeOpensAsTheDefaults) {
  Shown shown;
  EditOne("/src/notes.xyz", [&](ui::Window& d) {
    shown = Read(d);
    EXPECT_EQ(d.GetFocusItem(), kIdOk);  // the first tab stop
    Click(d, kIdCancel);
  });
  EXPECT_FALSE(shown.hex);
  EXPECT_TRUE(shown.whole_file);
  EXPECT_TRUE(shown.numbers && shown.headers && !shown.wrap);
  EXPECT_EQ(shown.tab_size, "8");
  EXPECT_EQ(shown.start, "");
  EXPECT_EQ(shown.end, "");
  EXPECT_FALSE(shown.range_enabled);
  // The trailing spaces are part of the title and the comparison is exact.
  EXPECT_EQ(shown.range_title, "Line Range      ");
  EXPECT_EQ(Tag(0), 0u);
  // Cancel must not even create the table, which gets its first slots when an override is stored.
  EXPECT_TRUE(context_.file_attributes.slots.empty());
}

// A path wider than the dialog gives up the middle of its folders, so the
// file the dialog is about stays in sight.
TEST_F(FileAttributesDialog, ALongPathKeepsItsFileNameInSight) {
  const std::string path =
      "/home/alice/projects/listwright/src/attributes/more/folders/file_attributes_dialog.cpp";
  QString shown;
  int room = 0, needed = 0;
  std::string text;
  EditOne(path, [&](ui::Window& d) {
    auto* label = dynamic_cast<ui::qt::PathLabel*>(Control(d, kFileAttrPath));
    ASSERT_NE(label, nullptr);
    shown = label->ShownText();
    room = label->contentsRect().width();
    // Measured with the label's own font while the dialog is open, so the width can be compared
    // with the room the label really has.
    needed = label->fontMetrics().horizontalAdvance(shown);
    // The item text remains the full path; only what ShownText returns is shortened. Code that
    // reads the path back from the dialog is thus not affected by the ellipsis.
    text = d.GetItemText(kFileAttrPath);
    Click(d, kIdCancel);
  });
  EXPECT_EQ(text, path);
  EXPECT_LE(needed, room);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("\u2026"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("/file_attributes_dialog.cpp"))) << shown.toStdString();
}

TEST_F(FileAttributesDialog, OpensWithTheTypesAttributes) {
  // The type of MAIN.C is .c, from the lower-cased name.
  StoreTypeAttributes(context_.sink, context_.type_attributes, ".c", TextType(0, 1, 1, 4));
  Shown shown;
  EditOne("/src/MAIN.C", [&](ui::Window& d) {
    shown = Read(d);
    Click(d, kIdCancel);
  });
  EXPECT_TRUE(!shown.numbers && shown.headers && shown.wrap);
  EXPECT_EQ(shown.tab_size, "4");
}

// A name that is not UTF-8 shows as the list shows it, and its type comes
// from its bytes, as the print run takes it.
TEST_F(FileAttributesDialog, ANameThatIsNotUtf8TakesItsTypeFromItsBytes) {
  StoreTypeAttributes(context_.sink, context_.type_attributes, ".\xe9", TextType(1, 1, 0, 3));
  // The first name holds the raw byte E9, which is not valid UTF-8 by itself; the second is the
  // text to show, with U+FFFD in its place. Were the type taken from the shown text, it would miss
  // the record stored above and the tab size would be 8, not 3.
  AddEntry("/src/x.\xe9", "/src/x.\xef\xbf\xbd");
  SelectRows({0});
  Shown shown;
  std::string path;
  ModalSteps steps;
  steps.Then([&](ui::Window& d) {
    shown = Read(d);
    path = d.GetItemText(kFileAttrPath);
    // Use Default looks the type up again, so the stored tab size of 3 checks that this path uses
    // the bytes too, not just the opening of the dialog.
    Click(d, kFileAttrUseDefault);
    Click(d, kIdOk);
  });
  MenuKey(Qt::Key_S);
  EXPECT_EQ(path, "/src/x.\xef\xbf\xbd");
  EXPECT_EQ(shown.tab_size, "3");
  EXPECT_EQ(Override(0).tab_size, 3);
}

TEST_F(FileAttributesDialog, OkStoresTheEditedRecordAndTagsTheEntry) {
  EditOne("/src/main.c", [&](ui::Window& d) {
    // Each click flips a default: line numbers go from on to 0, wrapping from off to 1, page
    // headers from on to 0. All three stored values thus differ from what the dialog opened with.
    Click(d, kFileAttrLineNumbers);
    Click(d, kFileAttrLineWrap);
    Click(d, kFileAttrPageHeaders);
    TypeInto(d, kFileAttrTabSize, "4");
    // Unchecking Whole File enables the range fields, so it has to come before the typing.
    Click(d, kFileAttrWholeFile);
    TypeInto(d, kFileAttrStart, "10");
    TypeInto(d, kFileAttrEnd, "20");
    Click(d, kIdOk);
  });
  EXPECT_TRUE(sink_.messages.empty());
  // A tag has 1 in its high half and the slot in its low half, so 0x10000 is slot 0.
  EXPECT_EQ(Tag(0), 0x10000u);
  ListingAttributes a = Override(0);
  EXPECT_EQ(a.flags, ATTR_IN_USE | ATTR_LINE_RANGE);
  EXPECT_EQ(a.line_numbers, 0);
  EXPECT_EQ(a.line_wrap, 1);
  EXPECT_EQ(a.page_headers, 0);
  EXPECT_EQ(a.tab_size, 4);
  EXPECT_EQ(a.start_line, 10);
  EXPECT_EQ(a.end_line, 20);
  EXPECT_EQ(context_.file_attributes.used_count, 1);

  // Editing again rewrites the same slot.
  EditAgain([&](ui::Window& d) {
    Shown shown = Read(d);
    EXPECT_EQ(shown.start, "10");
    EXPECT_EQ(shown.end, "20");
    EXPECT_FALSE(shown.whole_file);
    // The word "end" is stored as line -1. The count of used slots must stay 1, which shows that
    // the second OK wrote over the old record instead of taking a new slot.
    TypeInto(d, kFileAttrEnd, "end");
    Key(d, Qt::Key_Return);  // Enter presses OK
  });
  EXPECT_EQ(Tag(0), 0x10000u);
  EXPECT_EQ(Override(0).end_line, -1);
  EXPECT_EQ(context_.file_attributes.used_count, 1);
}

TEST_F(FileAttributesDialog, SwitchingToHexDumpClearsAndDisablesTheTextOptions) {
  Shown before, after;
  EditOne("/src/main.c", [&](ui::Window& d) {
    // Wrapping is switched on first so that the change to hex dump has something to clear. Page
    // headers are switched off because they apply in both modes: the change must leave them off
    // and still enabled.
    Click(d, kFileAttrLineWrap);
    Click(d, kFileAttrPageHeaders);  // off
    before = Read(d);
    Click(d, kFileAttrHexDump);
    after = Read(d);
    Click(d, kIdOk);
  });
  EXPECT_TRUE(before.numbers_enabled && before.wrap_enabled && before.tab_enabled);
  EXPECT_EQ(after.range_title, "Address Range");
  EXPECT_FALSE(after.numbers || after.wrap);
  EXPECT_FALSE(after.numbers_enabled || after.wrap_enabled || after.tab_enabled);
  EXPECT_FALSE(after.headers);
  EXPECT_TRUE(after.headers_enabled);
  ListingAttributes a = Override(0);
  EXPECT_EQ(a.flags, ATTR_IN_USE | ATTR_HEX_DUMP);
  EXPECT_EQ(a.line_numbers, 0);
  EXPECT_EQ(a.line_wrap, 0);
  EXPECT_EQ(a.page_headers, 0);
  // The tab size is disabled in hex mode but not cleared, so the record still carries 8.
  EXPECT_EQ(a.tab_size, 8);
}

// Highlight syntax opens as the type has it, is flipped by a click or its
// key (Alt+I), and goes with the text options: a hex dump clears and grays
// it, Use Default brings the type's value back.
TEST_F(FileAttributesDialog, HighlightSyntaxFollowsTheTypeTheClickAndTheMode) {
  // The two entries open differently: .txt has a stored type with highlighting off, while .c has
  // none and opens with the default, on. One click or key press then flips each, so both end up
  // opposite to their type.
  ListingAttributes plain = TextType(1, 1, 0, 8);
  plain.highlight = 0;
  StoreTypeAttributes(context_.sink, context_.type_attributes, ".txt", plain);
  struct Seen {
    bool on = false, enabled = false;
  };
  auto seen = [](ui::Window& d) {
    return Seen{d.check(kFileAttrHighlight).checked(), d.IsItemEnabled(kFileAttrHighlight)};
  };
  AddEntry("/src/main.c");
  AddEntry("/src/notes.txt");
  SelectRows({0, 1});
  Seen opened_c, opened_txt, hex, text_again, by_default;
  bool keyed = false;
  {
    ModalSteps steps;
    steps.Then([&](ui::Window& d) {
      opened_c = seen(d);
      Click(d, kFileAttrHighlight);
      Click(d, kIdOk);
    });
    steps.Then([&](ui::Window& d) {
      opened_txt = seen(d);
      // A check box's key clicks it a moment later, after showing it pressed.
      Key(d, Qt::Key_I, Qt::AltModifier);
      keyed = QTest::qWaitFor([&] { return d.check(kFileAttrHighlight).checked(); });
      Click(d, kIdOk);
    });
    MenuKey(Qt::Key_S);
  }
  EXPECT_TRUE(opened_c.on && opened_c.enabled);
  EXPECT_EQ(Override(0).highlight, 0);
  EXPECT_TRUE(!opened_txt.on && opened_txt.enabled);
  EXPECT_TRUE(keyed);
  EXPECT_EQ(Override(1).highlight, 1);

  SelectRows({0});  // only notes.txt stays selected
  // The override of notes.txt has highlighting on at this point. Finding it off after going to hex
  // dump and back shows that the mode change cleared it and that returning to text does not
  // restore it.
  EditAgain([&](ui::Window& d) {
    Click(d, kFileAttrHexDump);
    hex = seen(d);
    Click(d, kFileAttrTextListing);
    text_again = seen(d);
    // Switched on again first, so that the off seen after Use Default can only come from the
    // type's record.
    Click(d, kFileAttrHighlight);
    Click(d, kFileAttrUseDefault);
    by_default = seen(d);
    Click(d, kIdOk);
  });
  EXPECT_TRUE(!hex.on && !hex.enabled);
  EXPECT_TRUE(!text_again.on && text_again.enabled);
  EXPECT_TRUE(!by_default.on && by_default.enabled);
  EXPECT_EQ(Override(1).highlight, 0);
  EXPECT_EQ(Override(0).highlight, 0);
}

TEST_F(FileAttributesDialog, LineRangeThenHexDumpStoresTheWholeFile) {
  EditOne("/src/main.c", [&](ui::Window& d) {
    Click(d, kFileAttrWholeFile);
    TypeInto(d, kFileAttrStart, "10");
    TypeInto(d, kFileAttrEnd, "20");
    // The change of mode drops the typed 10 to 20 and goes back to the whole file. The record must
    // hold 0 and -1, the whole range in addresses, without the address range flag, and no message
    // may appear.
    Click(d, kFileAttrHexDump);
    Click(d, kIdOk);
  });
  EXPECT_TRUE(sink_.messages.empty());
  ListingAttributes a = Override(0);
  EXPECT_TRUE(IsHexDump(a));
  EXPECT_FALSE(HasAddressRange(a));
  EXPECT_EQ(a.start_address, 0);
  EXPECT_EQ(a.end_address, -1);
}

TEST_F(FileAttributesDialog, UncheckingWholeFileShowsTheWholeRange) {
  Shown text, hex;
  EditOne("/src/main.c", [&](ui::Window& d) {
    Click(d, kFileAttrWholeFile);
    text = Read(d);
    Click(d, kFileAttrHexDump);
    // Clicked a second time because the switch to hex dump has checked Whole File again; this
    // click unchecks it and fills in the address form of the whole range, x0 to end.
    Click(d, kFileAttrWholeFile);
    hex = Read(d);
    Click(d, kIdCancel);
  });
  EXPECT_FALSE(text.whole_file);
  EXPECT_TRUE(text.range_enabled);
  EXPECT_EQ(text.start, "1");
  EXPECT_EQ(text.end, "end");
  EXPECT_EQ(hex.start, "x0");
  EXPECT_EQ(hex.end, "end");
  EXPECT_TRUE(hex.range_enabled);
}

TEST_F(FileAttributesDialog, AddressesReadInEveryForm) {
  struct Case {
    std::string start, end;
    std::int64_t start_address, end_address;
  };
  // A leading x or 0x in either case means hexadecimal, otherwise the digits are decimal: X1F is 1
  // * 16 + 15 = 31, while 256 stays 256. A lone x reads as 0. The last case, 2147483648, is one
  // more than a signed 32-bit number can hold, so it fails if an address is narrowed on the way.
  const Case cases[] = {
      {"start", "end", 0, -1},
      {"x100", "end", 256, -1},
      {"0x100", "x200", 256, 512},
      {"256", "512", 256, 512},
      {"X1F", "0XFF", 31, 255},
      {"x", "1", 0, 1},
      {"x80000000", "end", 0x80000000LL, -1},
  };
  for (const Case& c : cases) {
    // Table and list are both emptied so that each case starts with its entry at row 0, which is
    // the row read back below.
    context_.file_attributes = {};
    ClearEntries();
    EditOne("/src/image.bin", [&](ui::Window& d) {
      Click(d, kFileAttrHexDump);
      Click(d, kFileAttrWholeFile);
      TypeInto(d, kFileAttrStart, c.start);
      TypeInto(d, kFileAttrEnd, c.end);
      Click(d, kIdOk);
    });
    ListingAttributes a = Override(0);
    EXPECT_TRUE(HasAddressRange(a)) << c.start;
    EXPECT_EQ(a.start_address, c.start_address) << c.start;
    EXPECT_EQ(a.end_address, c.end_address) << c.end;
  }
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(FileAttributesDialog, AnAddressShowsAgainAsTyped) {
  EditOne("/src/image.bin", [&](ui::Window& d) {
    Click(d, kFileAttrHexDump);
    Click(d, kFileAttrWholeFile);
    // The value comes back, not the spelling: typed with 0x, it is shown with the plain x prefix.
    TypeInto(d, kFileAttrStart, "0x12345");
    Click(d, kIdOk);
  });
  Shown shown;
  EditAgain([&](ui::Window& d) {
    shown = Read(d);
    Click(d, kIdCancel);
  });
  EXPECT_TRUE(shown.hex);
  EXPECT_EQ(shown.start, "x12345");
  EXPECT_EQ(shown.end, "end");
}

// Each refusal: a beep, then the message with no caption in the invalid
// input style; the dialog stays open and the focus goes to the field at
// fault, or stays where it was for an end before the start.
TEST_F(FileAttributesDialog, RefusalsNameTheFaultAndMoveTheFocus) {
  struct Case {
    bool hex;
    std::string start, end;
    const char* message;
    int focus;  // 0: the focus stays on OK
  };
  // Equal addresses are refused, and x200 is 512, which lies after 256. The words are not
  // interchangeable: "end" is no start and "start" is no end. Lines count from 1, so 0 fails, and
  // 2147483648 is one past the largest signed 32-bit number. Trailing characters as in x1g or 12a
  // spoil the whole field.
  const Case cases[] = {
      {true, "x100", "x100", "The end address must be\nafter the start address", 0},
      {true, "x200", "256", "The end address must be\nafter the start address", 0},
      {true, "", "end", "Invalid address specified", kFileAttrStart},
      {true, "end", "end", "Invalid address specified", kFileAttrStart},
      {true, "0", "start", "Invalid address specified", kFileAttrEnd},
      {true, "x1g", "end", "Invalid address specified", kFileAttrStart},
      {false, "0", "end", "Invalid line number specified", kFileAttrStart},
      {false, "5", "", "Invalid line number specified", kFileAttrEnd},
      {false, "12a", "end", "Invalid line number specified", kFileAttrStart},
      {false, "2147483648", "end", "Invalid line number specified", kFileAttrStart},
      {false, "20", "10", "The end line must be after\nthe start line", 0},
  };
  for (const Case& c : cases) {
    context_.file_attributes = {};
    ClearEntries();
    sink_.clear();
    // Starts at a value no case expects, so a step that never ran cannot pass for a correct focus.
    int focus = -1;
    bool open = false;
    EditOne("/src/main.c", [&](ui::Window& d) {
      // The mode is chosen before Whole File is unchecked; the other way round, the switch would
      // check it again and gray the fields.
      if (c.hex) Click(d, kFileAttrHexDump);
      Click(d, kFileAttrWholeFile);
      TypeInto(d, kFileAttrStart, c.start);
      TypeInto(d, kFileAttrEnd, c.end);
      Click(d, kIdOk);
      focus = d.GetFocusItem();
      // Read before Cancel, which closes the dialog whatever the refusal did.
      open = Top(d)->isVisible();
      Click(d, kIdCancel);
    });
    EXPECT_TRUE(open) << c.start << " " << c.end;
    // The events are compared as one list, which checks the order of beep and message and also
    // that nothing else was reported.
    EXPECT_EQ(sink_.events, (std::vector<std::string>{"beep", std::string("message:") + c.message}))
        << c.start << " " << c.end;
    // Stops here if the count is wrong, since the next lines index the first message.
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].caption, std::nullopt);
    EXPECT_EQ(sink_.messages[0].style, kInvalidStyle);
    EXPECT_EQ(focus, c.focus ? c.focus : kIdOk) << c.start << " " << c.end;
    EXPECT_EQ(Tag(0), 0u);
  }
}

// Unlike addresses, where x100 to x100 is refused, a line range may start and end on the same
// line.
TEST_F(FileAttributesDialog, EqualLinesAreAccepted) {
  EditOne("/src/main.c", [&](ui::Window& d) {
    Click(d, kFileAttrWholeFile);
    TypeInto(d, kFileAttrStart, "5");
    TypeInto(d, kFileAttrEnd, "5");
    Click(d, kIdOk);
  });
  EXPECT_TRUE(sink_.messages.empty());
  ListingAttributes a = Override(0);
  EXPECT_EQ(a.start_line, 5);
  EXPECT_EQ(a.end_line, 5);
}

TEST_F(FileAttributesDialog, TabSizesOutsideTwoToSixteenAreRefused) {
  // 1 and 17 lie just outside the accepted range; the others are empty, zero and not a number. The
  // second loop takes 2 and 16, the outermost values that are accepted.
  for (const char* tab : {"1", "17", "", "0", "x"}) {
    ClearEntries();
    sink_.clear();
    int focus = 0;
    EditOne("/src/main.c", [&](ui::Window& d) {
      TypeInto(d, kFileAttrTabSize, tab);
      Click(d, kIdOk);
      focus = d.GetFocusItem();
      Click(d, kIdCancel);
    });
    EXPECT_EQ(sink_.events, (std::vector<std::string>{
                                "beep", "message:Tab size must be numeric,\nin the range 4 to 16"}))
        << tab;
    EXPECT_EQ(sink_.messages.at(0).style, kInvalidStyle);
    EXPECT_EQ(focus, kFileAttrTabSize) << tab;
  }
  for (const char* tab : {"2", "16"}) {
    ClearEntries();
    sink_.clear();
    EditOne("/src/main.c", [&](ui::Window& d) {
      TypeInto(d, kFileAttrTabSize, tab);
      Click(d, kIdOk);
    });
    EXPECT_TRUE(sink_.messages.empty()) << tab;
    EXPECT_EQ(Override(0).tab_size, std::stoi(tab));
  }
}

// Two characters at most can be typed into the tab size.
TEST_F(FileAttributesDialog, TabSizeTakesTwoCharacters) {
  EditOne("/src/main.c", [&](ui::Window& d) {
    // The third character is dropped as it is typed, so OK sees 12, which is within range, and
    // raises no complaint about 123.
    TypeInto(d, kFileAttrTabSize, "123");
    EXPECT_EQ(d.GetItemText(kFileAttrTabSize), "12");
    Click(d, kIdOk);
  });
  EXPECT_EQ(Override(0).tab_size, 12);
}

TEST_F(FileAttributesDialog, RangeFieldsFoldToLowerCase) {
  EditOne("/src/main.c", [&](ui::Window& d) {
    Click(d, kFileAttrWholeFile);
    TypeInto(d, kFileAttrEnd, "END");
    // The field itself changes to lower case before OK is pressed. The stored -1 then shows that
    // the word was recognised.
    EXPECT_EQ(d.GetItemText(kFileAttrEnd), "end");
    Click(d, kIdOk);
  });
  EXPECT_EQ(Override(0).end_line, -1);
}

TEST_F(FileAttributesDialog, EscapeDoesNothing) {
  bool open = false;
  EditOne("/src/main.c", [&](ui::Window& d) {
    // Changed before Escape is pressed, so the stored hex dump shows that Escape neither closed
    // the dialog nor undid the edit.
    Click(d, kFileAttrHexDump);
    Key(d, Qt::Key_Escape);
    open = Top(d)->isVisible();
    Click(d, kIdOk);
  });
  EXPECT_TRUE(open);
  EXPECT_TRUE(IsHexDump(Override(0)));
}

TEST_F(FileAttributesDialog, UseDefaultKeepsTheSlotWithTheTypesValues) {
  StoreTypeAttributes(context_.sink, context_.type_attributes, ".c", TextType(0, 0, 1, 4));
  // Added first so that main.c is row 1 but still gets slot 0. A mix-up of row and slot would show
  // in the checks below.
  AddEntry("/src/other.c");
  EditOne("/src/main.c", [&](ui::Window& d) {
    Click(d, kFileAttrHexDump);
    Click(d, kIdOk);
  });
  ASSERT_EQ(Tag(1), MakeOverrideTag(0));

  // Use Default shows the type's values; Cancel keeps the old override.
  Shown shown;
  EditAgain([&](ui::Window& d) {
    // Use Default changes only the controls. The override is written on OK, so after Cancel the
    // entry must still be a hex dump.
    Click(d, kFileAttrUseDefault);
    shown = Read(d);
    Click(d, kIdCancel);
  });
  EXPECT_FALSE(shown.hex);
  EXPECT_TRUE(!shown.numbers && !shown.headers && shown.wrap);
  EXPECT_EQ(shown.tab_size, "4");
  EXPECT_TRUE(IsHexDump(Override(1)));

  // OK keeps the slot with the type's values.
  EditAgain([&](ui::Window& d) {
    Click(d, kFileAttrUseDefault);
    Click(d, kIdOk);
  });
  EXPECT_EQ(Tag(1), MakeOverrideTag(0));
  ListingAttributes a = Override(1);
  EXPECT_FALSE(IsHexDump(a));
  // Only the in-use flag is left, so the hex dump flag has been cleared. The entry is not
  // released: it keeps its slot, now filled with the type's values, and the count stays at 1.
  EXPECT_EQ(a.flags, ATTR_IN_USE);
  EXPECT_EQ(a.line_wrap, 1);
  EXPECT_EQ(a.tab_size, 4);
  EXPECT_EQ(context_.file_attributes.used_count, 1);
}

TEST_F(FileAttributesDialog, EntriesTakeTheLowestFreeSlot) {
  for (const char* path : {"/a.c", "/b.c", "/c.c"}) AddEntry(path);
  SelectRows({0, 1, 2});
  ModalSteps steps;
  // One step for each selected entry, as each gets its own dialog. Three stores fit into the first
  // block of 32 slots, so the table grows just once.
  for (int i = 0; i < 3; ++i) steps.Then([](ui::Window& d) { Click(d, kIdOk); });
  MenuKey(Qt::Key_S);
  EXPECT_EQ(Tag(0), MakeOverrideTag(0));
  EXPECT_EQ(Tag(1), MakeOverrideTag(1));
  EXPECT_EQ(Tag(2), MakeOverrideTag(2));
  EXPECT_EQ(context_.file_attributes.capacity(), 32u);
}

TEST_F(FileAttributesDialog, NoSlotStillEndsTheDialogAndKeepsTheEntry) {
  EditOne("/src/main.c", [&](ui::Window& d) {
    // Set up inside the step, so it covers the click on OK, where the empty table has to grow for
    // its first slot. No Cancel follows: OK must close the dialog even though nothing could be
    // stored.
    ScopedTableGrowthFailure failure(context_.file_attributes.growth, 1);
    Click(d, kFileAttrHexDump);
    Click(d, kIdOk);
  });
  EXPECT_EQ(sink_.texts(),
            std::vector<std::string>{"Cannot allocate memory for\nFile Attributes Table"});
  EXPECT_EQ(Tag(0), 0u);
  EXPECT_TRUE(context_.file_attributes.slots.empty());
}

TEST_F(FileAttributesDialog, NoMemoryForTheWorkingRecordShowsNoDialog) {
  AddEntry("/src/main.c");
  SelectRows({0});
  ModalSteps steps;
  {
    // Limited to the key press, so the failure strikes while the dialog is being prepared. No step
    // is queued because no dialog may open.
    ScopedAllocFailure failure(context_.heap, 1);
    MenuKey(Qt::Key_S);
  }
  EXPECT_EQ(steps.shown(), 0);
  ASSERT_EQ(sink_.messages.size(), 1u);
  // rfind with position 0 can match only at the beginning, so this is a prefix test; the rest of
  // the message is left open.
  EXPECT_EQ(sink_.messages[0].text.rfind("Cannot allocate ", 0), 0u);
}

}  // namespace
}  // namespace lw::testing
