/*
 * Saves settings through the writers, compares the whole file text with the expected bytes, and in
 * many tests loads the file again to see that the values survive. A save replaces its own sections
 * or keys and leaves the rest of the file in place, so several tests begin with unrelated lines
 * that must still be there. A recording wait cursor notes the file's contents when a wait begins
 * and ends, which shows both which writers use the hourglass and that the new text is in place
 * before it goes. The last test covers a folder that does not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/type_attributes_settings.h"
#include "browser/type_filter_settings.h"
#include "common/type_key.h"
#include "platform/ui/wait_cursor.h"
#include "printer/printer_settings_readers.h"
#include "printer/printer_settings_writers.h"
#include "settings_fixture.h"
#include "shell/general_settings.h"
#include "support/recording_sink.h"

namespace lw {
namespace {

using testing::SettingsTest;

// Records the hourglass and the file as it stood when it went up and down.
class RecordingCursor final : public WaitCursor {
 public:
  // Installs itself for its own lifetime and puts the earlier cursor back at the end. Only waits
  // that begin after this point are recorded, so a test creates it just before the saves it wants
  // to watch.
  explicit RecordingCursor(const std::string& ini) : ini_(ini) { previous_ = SetWaitCursor(this); }
  ~RecordingCursor() override { SetWaitCursor(previous_); }
  // The file is read at the moment of the call, so the entry holds the text from before the write,
  // and the one from EndWait the text after it.
  void BeginWait() override { events.push_back("begin:" + testing::ReadFile(ini_)); }
  void EndWait() override { events.push_back("end:" + testing::ReadFile(ini_)); }

  std::vector<std::string> events;

 private:
  std::string ini_;
  WaitCursor* previous_;
};

// Starts from the defaults, so highlight is on unless a test clears it. The address range flag and
// the start address of 16 have no field in the file; they are set to show that a save drops them.
ListingAttributes Attributes(std::int16_t numbers, std::int16_t headers, std::int16_t wrap,
                             std::int16_t tab_size, bool hex) {
  ListingAttributes a;
  SetDefaultAttributes(a);
  a.line_numbers = numbers;
  a.page_headers = headers;
  a.line_wrap = wrap;
  a.tab_size = tab_size;
  if (hex) a.flags |= ATTR_HEX_DUMP | ATTR_ADDRESS_RANGE;
  a.start_address = 16;
  return a;
}

class SettingsWriters : public SettingsTest {
 protected:
  testing::RecordingSink sink;
};

// Every type key that IsTypeKey accepts, made of the characters that the
// settings file treats specially, is saved and read back as itself.
TEST_F(SettingsWriters, EveryAcceptedTypeKeyReadsBackAsItself) {
  // The explicit length of 23 is needed because the alphabet contains a NUL byte.
  const std::string alphabet("a= \t\v\f\r\n\0[];\"'(),\\?*#\x80\xff", 23);
  std::vector<std::string> keys = {"."};
  // Each round appends every character to the keys of the round before, which lie between begin
  // and end. Starting from the single dot, the rounds add 23, 529 and 12,167 keys. Indexes are
  // used because the vector moves its elements as it grows.
  for (std::size_t begin = 0, end = 1, length = 1; length <= 3; ++length) {
    for (std::size_t i = begin; i < end; ++i) {
      for (char ch : alphabet) keys.push_back(keys[i] + ch);
    }
    begin = end;
    end = keys.size();
  }
  TypeAttributesTable saved;
  std::vector<std::string> accepted;
  for (const std::string& key : keys) {
    if (!IsTypeKey(key)) continue;
    // Cycles through 2 to 16, the tab sizes a load keeps: the first key gets 2, the fifteenth 16,
    // the sixteenth 2 again. Neighbouring keys differ, so a value read back under the wrong key is
    // likely to show.
    const auto tab_size = static_cast<std::int16_t>(2 + accepted.size() % 15);
    StoreTypeAttributes(sink, saved, key, Attributes(1, 0, 1, tab_size, false));
    accepted.push_back(key);
  }
  // Guards the test itself: if IsTypeKey refused nearly everything, the checks below would pass
  // without proving much.
  ASSERT_GT(accepted.size(), 5000u);
  ASSERT_EQ(SaveTypeAttributes(files_, saved), 1);
  TypeAttributesTable read;
  LoadFormattingSection(files_, sink, heap_, read);
  std::size_t entries = 0;
  for (const auto& entry : read.entries) entries += entry.key.empty() ? 0 : 1;
  // The count catches additional entries, such as a key broken in two, which the lookups alone
  // would miss.
  EXPECT_EQ(entries, accepted.size());
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    ListingAttributes a;
    ASSERT_EQ(LookupTypeAttributes(read, accepted[i], a), 1)
        << ::testing::PrintToString(accepted[i]);
    // The index i equals the size of accepted when this key was stored, so the formula gives the
    // same tab size.
    EXPECT_EQ(a.tab_size, static_cast<std::int16_t>(2 + i % 15));
  }
}

TEST_F(SettingsWriters, TypeAttributesReplaceTheWholeSectionUnderTheHourglass) {
  WriteSettings("; mine\n[formatting]\n.old=y,y,y,8,n\n.c=n,n,n,2,n\n[general]\nreset_dir=y\n");
  TypeAttributesTable table;
  StoreTypeAttributes(sink, table, ".c", Attributes(1, 0, 1, 4, false));
  StoreTypeAttributes(sink, table, ".BIN", Attributes(0, 1, 0, 8, true));
  StoreTypeAttributes(sink, table, ".h", Attributes(1, 1, 0, 16, false));
  // Deleting .BIN frees the second slot and .asm takes it, which is why .asm is saved between .c
  // and .h. The old section is removed and the new one added at the end of the file.
  DeleteTypeAttributes(table, ".BIN");
  StoreTypeAttributes(sink, table, ".asm", Attributes(0, 0, 0, 2, true));
  table.formatting_changed = 1;

  RecordingCursor cursor(ini());
  EXPECT_EQ(SaveTypeAttributes(files_, table), 1);
  const std::string saved =
      "; mine\n[general]\nreset_dir=y\n\n[formatting]\n.c=y,n,y,4,n,y\n.asm=n,n,n,2,y,y\n"
      ".h=y,y,n,16,n,y\n";
  EXPECT_EQ(Settings(), saved);
  // The save leaves this flag as it was, so clearing it is up to the caller.
  EXPECT_EQ(table.formatting_changed, 1);
  EXPECT_EQ(cursor.events.size(), 2u);
  EXPECT_TRUE(cursor.events[0].starts_with("begin:; mine\n[formatting]"));
  EXPECT_EQ(cursor.events[1], "end:" + saved);

  TypeAttributesTable loaded;
  LoadFormattingSection(files_, sink, heap_, loaded);
  ListingAttributes a;
  ASSERT_EQ(LookupTypeAttributes(loaded, ".asm", a), 1);
  // The address range flag that Attributes added is gone; only the hex dump flag has a field.
  EXPECT_EQ(a.flags, ATTR_IN_USE | ATTR_HEX_DUMP);
  EXPECT_EQ(a.tab_size, 2);
  EXPECT_EQ(loaded.entries[0].key, ".c");
}

// Every value is written with its sixth field, the highlight flag, and
// reads back as it was saved.
TEST_F(SettingsWriters, HighlightIsSavedAsTheSixthFieldAndReadBack) {
  // The three entries pair highlight on without a dump, off without a dump and off with one, so
  // the fifth and sixth fields cannot be mixed up unnoticed.
  TypeAttributesTable table;
  ListingAttributes plain = Attributes(1, 1, 0, 8, false);
  plain.highlight = 0;
  ListingAttributes dump = Attributes(0, 1, 0, 4, true);
  dump.highlight = 0;
  StoreTypeAttributes(sink, table, ".c", Attributes(1, 0, 1, 4, false));
  StoreTypeAttributes(sink, table, ".txt", plain);
  StoreTypeAttributes(sink, table, ".bin", dump);
  ASSERT_EQ(SaveTypeAttributes(files_, table), 1);
  EXPECT_EQ(Settings(), "[formatting]\n.c=y,n,y,4,n,y\n.txt=y,y,n,8,n,n\n.bin=n,y,n,4,y,n\n");

  TypeAttributesTable loaded;
  LoadFormattingSection(files_, sink, heap_, loaded);
  for (const char* key : {".c", ".txt", ".bin"}) {
    ListingAttributes saved, read;
    LookupTypeAttributes(table, key, saved);
    ASSERT_EQ(LookupTypeAttributes(loaded, key, read), 1) << key;
    EXPECT_EQ(read.highlight, saved.highlight) << key;
    EXPECT_EQ(read.line_numbers, saved.line_numbers) << key;
    EXPECT_EQ(read.line_wrap, saved.line_wrap) << key;
    EXPECT_EQ(read.page_headers, saved.page_headers) << key;
    EXPECT_EQ(read.tab_size, saved.tab_size) << key;
    EXPECT_EQ(IsHexDump(read), IsHexDump(saved)) << key;
  }
}

TEST_F(SettingsWriters, SavingNoTypesLeavesNoFormattingSection) {
  // Covers a table that never held a type and one whose only type was deleted. Both must remove
  // the old section and its heading, and count as a successful save.
  for (bool made : {false, true}) {
    WriteSettings("[formatting]\n.c=y,y,y,8,n\n[general]\nreset_dir=y\n");
    TypeAttributesTable table;
    if (made) {
      StoreTypeAttributes(sink, table, ".c", Attributes(1, 1, 1, 8, false));
      DeleteTypeAttributes(table, ".c");
    }
    EXPECT_EQ(SaveTypeAttributes(files_, table), 1);
    EXPECT_EQ(Settings(), "[general]\nreset_dir=y\n");
  }
}

TEST_F(SettingsWriters, ReplacingATypeKeepsItsPlaceInTheSection) {
  TypeAttributesTable table;
  StoreTypeAttributes(sink, table, ".a", Attributes(1, 1, 1, 8, false));
  StoreTypeAttributes(sink, table, ".b", Attributes(1, 1, 1, 8, false));
  StoreTypeAttributes(sink, table, ".a", Attributes(0, 0, 0, 4, true));
  EXPECT_EQ(SaveTypeAttributes(files_, table), 1);
  EXPECT_EQ(Settings(), "[formatting]\n.a=n,n,n,4,y,y\n.b=y,y,y,8,n,y\n");
}

// What loading dropped is gone after the next save; keys in upper case
// come back in lower case.
TEST_F(SettingsWriters, SavingAfterLoadingWritesOnlyValidLowerCaseKeys) {
  // The loaded values have five fields. The save writes a sixth, y, because a missing highlight
  // flag is read as on.
  WriteSettings("[formatting]\n.C=y,n,y,4,n\nc=y\n.html=y,y,y,8,n\n.h=n,y,n,2,y\n");
  TypeAttributesTable table;
  LoadFormattingSection(files_, sink, heap_, table);
  EXPECT_EQ(SaveTypeAttributes(files_, table), 1);
  EXPECT_EQ(Settings(), "[formatting]\n.c=y,n,y,4,n,y\n.h=n,y,n,2,y,y\n");
}

// The first of an entry's two flags is the one saved: .c has 1 and 0 and is written as y. Empty
// boxes are skipped in [select], so type_boxes records the places: entries 0, 2 and 7 become
// 1,3,8.
TEST_F(SettingsWriters, TypeFilterWritesItsEntriesThenStarThenAutoRefresh) {
  WriteSettings("[select]\n.old=y\n*=n\n[general]\nclear_after=n\n");
  TypeFilter working;
  working.entries[0] = {".c", 1, 0};
  working.entries[2] = {".h", 0, 1};
  working.entries[7] = {".", 1, 1};
  working.show_all = 1;
  working.auto_refresh = 0;
  RecordingCursor cursor(ini());
  EXPECT_EQ(SaveTypeFilterSettings(files_, working), 1);
  EXPECT_EQ(Settings(),
            "[general]\nclear_after=n\ntype_boxes=1,3,8\nauto_refresh=n\n\n[select]\n.c=y\n.h=n\n"
            ".=y\n*=y\n");
  // Two sections change but there is only one wait, with its begin and end.
  EXPECT_EQ(cursor.events.size(), 2u);

  // Each type comes back in its own box.
  TypeFilter loaded;
  LoadTypeFilterSettings(files_, sink, heap_, loaded);
  EXPECT_EQ(loaded.entries[0].key, ".c");
  EXPECT_EQ(loaded.entries[1].key, "");
  EXPECT_EQ(loaded.entries[2].key, ".h");
  EXPECT_EQ(loaded.entries[2].active, 0);
  EXPECT_EQ(loaded.entries[7].key, ".");
  EXPECT_EQ(loaded.show_all, 1);
}

// The later .c changes the value of the first one and adds no line. No type_boxes is written here,
// so a load puts .c and .h in the first two boxes.
TEST_F(SettingsWriters, ARepeatedTypeKeyKeepsItsFirstPlaceAndLastValue) {
  TypeFilter working;
  working.entries[0] = {".c", 1, 1};
  working.entries[1] = {".h", 1, 1};
  working.entries[2] = {".c", 0, 0};
  EXPECT_EQ(SaveTypeFilterSettings(files_, working), 1);
  EXPECT_EQ(Settings(), "[select]\n.c=n\n.h=y\n*=n\n\n[general]\nauto_refresh=y\n");
}

// The margin flags are written in the order left, right, top, bottom, all under one key, while
// each option has a key of its own.
TEST_F(SettingsWriters, MarginsAndOptionsWriteTheirFlags) {
  RecordingCursor cursor(ini());
  EXPECT_EQ(SaveMargins(files_, {1, 0, 0, 1}), 1);
  EXPECT_EQ(SaveOptions(files_, {0, 1, 1, 0}), 1);
  EXPECT_EQ(Settings(),
            "[general]\nmargins=y,n,n,y\nclear_after=n\nno_form_feed=y\nreset_dir=y\nutf8=n\n");
  // Two saves with a begin and an end each. The second event shows that the margins were already
  // in the file before the options were saved.
  EXPECT_EQ(cursor.events.size(), 4u);
  EXPECT_EQ(cursor.events[1], "end:[general]\nmargins=y,n,n,y\n");
}

// Choosing a printer writes two places: the full choice under [general], and the reverse order
// flag under the device's name in [printers], where ReadPrinterReverseOrder finds it. The font
// size is saved as given, without the factor of 20 that reading applies.
TEST_F(SettingsWriters, PrinterChoiceAndFontWithoutTheHourglass) {
  RecordingCursor cursor(ini());
  EXPECT_EQ(SavePrinterChoice(files_, {"PDF Printer", "PDF", "/home/u/Listings", 1}), 1);
  EXPECT_EQ(SavePrinterFont(files_, "PDF Printer", "DejaVu Sans Mono", 10), 1);
  EXPECT_EQ(SaveCurrentDirectory(files_, "/home/u/src"), 1);
  EXPECT_EQ(Settings(),
            "[general]\nprinter=PDF Printer,PDF,/home/u/Listings,y\ndirectory=/home/u/src\n\n"
            "[printers]\nPDF Printer=y\n\n[fonts]\nPDF Printer=DejaVu Sans Mono,10\n");
  EXPECT_TRUE(cursor.events.empty());
}

TEST_F(SettingsWriters, NamesWithQuotesAndParenthesesReadBackWhole) {
  // The port has a backslash before a parenthesis and another at its end. In the file the first is
  // doubled and the parenthesis escaped, while the last stays single and the comma after it still
  // separates. The device name is escaped as a value but written unchanged as a key in [printers].
  const PrinterRecord printer{"Laser \"A\" (2nd)", "CUPS", "/out/a\\(b)\\", 0};
  EXPECT_EQ(SavePrinterChoice(files_, printer), 1);
  EXPECT_EQ(SaveCurrentDirectory(files_, "/src/(old) \"x\""), 1);
  EXPECT_EQ(Settings(),
            "[general]\nprinter=Laser \\\"A\\\" \\(2nd\\),CUPS,/out/a\\\\\\(b\\)\\,n\n"
            "directory=/src/\\(old\\) \\\"x\\\"\n\n[printers]\nLaser \"A\" (2nd)=n\n");
  PrinterRecord loaded;
  ASSERT_EQ(ReadPrinterChoice(files_, loaded), 1);
  EXPECT_EQ(loaded.device_name, printer.device_name);
  EXPECT_EQ(loaded.driver_name, "CUPS");
  EXPECT_EQ(loaded.port_name, printer.port_name);
  EXPECT_EQ(loaded.reverse_order, 0);
  EXPECT_EQ(ReadPrinterReverseOrder(files_, printer.device_name), 0);

  PrintSettings settings;
  TypeFilter filter;
  GeneralSettings general;
  LoadGeneralSettings(files_, settings, filter, general);
  EXPECT_EQ(general.directory, "/src/(old) \"x\"");
}

TEST_F(SettingsWriters, ALongFontFaceIsKeptWhole) {
  const std::string face = "Very Long Monospace Font Family Name Regular";
  EXPECT_EQ(SavePrinterFont(files_, "P", face, 12), 1);
  PrintFont font;
  EXPECT_EQ(ReadPrinterFont(files_, "P", font), 1);
  EXPECT_EQ(font.font_face, face);
  EXPECT_EQ(font.font_height, 240);
}

TEST_F(SettingsWriters, AnUnwritableFolderFailsQuietlyAndTouchesNothing) {
  // The folder "gone" is never created, so nothing can be written at this path. The save must
  // return 0 without making the folder or leaving a lock or temporary file behind, which the check
  // for an empty folder would reveal.
  files_.settings_path = folder_.file("gone/mox.ini");
  EXPECT_EQ(SaveMargins(files_, {1, 1, 1, 1}), 0);
  EXPECT_EQ(SaveTypeFilterSettings(files_, TypeFilter{}), 0);
  EXPECT_EQ(SavePrinterChoice(files_, {"P", "PDF", "/x", 0}), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

}  // namespace
}  // namespace lw
