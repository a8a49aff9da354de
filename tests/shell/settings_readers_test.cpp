/*
 * Writes small settings files into a temporary folder, runs the loaders and single-value readers
 * on them, and checks the records they fill. The fixture holds one destination record for each
 * part of the settings, so a test can put odd values in first and see which ones a load replaces.
 * The section loaders come first, then the readers of fields and printer entries, and last input
 * that is damaged or meets a failed allocation. The type filter is filled from two sections: its
 * keys from [select], its auto_refresh from [general].
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "attributes/type_attributes_settings.h"
#include "browser/type_filter_settings.h"
#include "common/local_heap.h"
#include "common/settings_fields.h"
#include "printer/printer_settings_readers.h"
#include "printer/printer_settings_writers.h"
#include "settings_fixture.h"
#include "shell/general_settings.h"
#include "support/recording_sink.h"

namespace lw {
namespace {

using testing::RecordingSink;
using testing::SettingsTest;

// The records live in the fixture, and GoogleTest builds a new fixture for each test, so nothing
// loaded by one test reaches the next. Within a test they keep their contents from load to load,
// so loops reset what must start afresh.
class SettingsReaders : public SettingsTest {
 protected:
  // Loads in the order that the start-up test sees: [select], then [general], then [formatting].
  // The first two calls share filter_, because LoadGeneralSettings writes auto_refresh into it.
  void LoadAll() {
    LoadTypeFilterSettings(files_, sink, heap_, filter_);
    LoadGeneralSettings(files_, settings_, filter_, general_);
    LoadFormattingSection(files_, sink, heap_, table_);
  }
  // Leaves out empty boxes, so the result gives the order of the keys but not their places. A test
  // about places has to look at filter_.entries itself.
  std::vector<std::string> FilterKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : filter_.entries) {
      if (!entry.key.empty()) keys.push_back(entry.key);
    }
    return keys;
  }

  PrintSettings settings_;
  TypeFilter filter_;
  GeneralSettings general_;
  TypeAttributesTable table_;
  RecordingSink sink;
};

TEST_F(SettingsReaders, WithoutAFileEverythingTakesItsDefault) {
  // These starting values differ from the defaults, so a field that the load failed to set would
  // show up below.
  settings_.options = {0, 1, 1};
  settings_.margins = {1, 1, 1, 1};
  filter_.auto_refresh = 0;
  general_.directory = "/old";
  LoadAll();
  EXPECT_EQ(filter_.show_all, 1);
  EXPECT_TRUE(FilterKeys().empty());
  EXPECT_EQ(filter_.auto_refresh, 1);
  EXPECT_EQ(general_.directory, std::nullopt);
  EXPECT_EQ(settings_.options.clear_after, 1);
  EXPECT_EQ(settings_.options.no_form_feed, 0);
  EXPECT_EQ(settings_.options.reset_dir, 0);
  EXPECT_EQ(settings_.margins.margin_left + settings_.margins.margin_right +
                settings_.margins.margin_top + settings_.margins.margin_bottom,
            0);
  EXPECT_EQ(table_.capacity(), 0u);
}

// A one-value key given several fields counts as absent: "clear_after=n,y" leaves the default 1.
// margins has no such rule: missing fields are off and a fifth is ignored, so "n,y,yes,Y,y" gives
// 0, 1, 1, 0. Only lower case counts as yes, hence the 0 for "Y". A bare parenthesis splits a
// value, so "/a(1)" needs backslashes to remain one directory.
TEST_F(SettingsReaders, GeneralValuesCountOnlyWithTheirFieldCount) {
  const std::string long_directory = "/" + std::string(200, 'd') + "/src";
  struct Case {
    std::string general;
    std::optional<std::string> directory;
    std::int16_t clear_after, auto_refresh, no_form_feed, reset_dir;
    std::int16_t left, right, top, bottom;
  } cases[] = {
      {"clear_after=n,y\n", std::nullopt, 1, 1, 0, 0, 0, 0, 0, 0},
      {"clear_after=n\nauto_refresh=no\nno_form_feed=yes\nreset_dir=y\n", std::nullopt, 0, 0, 1, 1,
       0, 0, 0, 0},
      {"no_form_feed=Y\nreset_dir=?y\nclear_after=\n", std::nullopt, 1, 1, 0, 0, 0, 0, 0, 0},
      {"margins=y\n", std::nullopt, 1, 1, 0, 0, 1, 0, 0, 0},
      {"margins=\n", std::nullopt, 1, 1, 0, 0, 0, 0, 0, 0},
      {"margins=n,y,yes,Y,y\n", std::nullopt, 1, 1, 0, 0, 0, 1, 1, 0},
      {"margins=y,y,y,y\n", std::nullopt, 1, 1, 0, 0, 1, 1, 1, 1},
      {"directory=/home/u/src\n", "/home/u/src", 1, 1, 0, 0, 0, 0, 0, 0},
      {"directory=" + long_directory + "\n", long_directory, 1, 1, 0, 0, 0, 0, 0, 0},
      {"directory=/a,b\n", std::nullopt, 1, 1, 0, 0, 0, 0, 0, 0},
      {"directory=/a\\(1\\)\n", "/a(1)", 1, 1, 0, 0, 0, 0, 0, 0},
      {"directory=/a(1)\n", std::nullopt, 1, 1, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    WriteSettings("[general]\n" + c.general);
    // general_ is not reset here. The case "/a,b" runs after one that set a directory and still
    // expects none, so the load itself has to clear the old value.
    settings_ = {};
    filter_ = {};
    LoadGeneralSettings(files_, settings_, filter_, general_);
    EXPECT_EQ(general_.directory, c.directory) << c.general;
    EXPECT_EQ(settings_.options.clear_after, c.clear_after) << c.general;
    EXPECT_EQ(filter_.auto_refresh, c.auto_refresh) << c.general;
    EXPECT_EQ(settings_.options.no_form_feed, c.no_form_feed) << c.general;
    EXPECT_EQ(settings_.options.reset_dir, c.reset_dir) << c.general;
    EXPECT_EQ(settings_.margins.margin_left, c.left) << c.general;
    EXPECT_EQ(settings_.margins.margin_right, c.right) << c.general;
    EXPECT_EQ(settings_.margins.margin_top, c.top) << c.general;
    EXPECT_EQ(settings_.margins.margin_bottom, c.bottom) << c.general;
  }
}

// Keys that are no type keys (.html, c) and values with two fields (.asm) take up no box. The
// eight boxes are then full at .g, so .x is dropped, but the star after it is still read.
TEST_F(SettingsReaders, SelectTakesEightTypeKeysAndStarAnywhere) {
  WriteSettings(
      "[select]\n.c=y\n.H=n\n.html=y\nc=y\n.asm=y,n\n.a=y\n.b=Y\n.d=y\n.e=n\n.f=y\n.g=y\n.x=y\n"
      "*=y\n");
  LoadTypeFilterSettings(files_, sink, heap_, filter_);
  EXPECT_EQ(FilterKeys(),
            (std::vector<std::string>{".c", ".h", ".a", ".b", ".d", ".e", ".f", ".g"}));
  EXPECT_EQ(filter_.entries[0].default_active, 1);
  EXPECT_EQ(filter_.entries[0].active, 1);
  EXPECT_EQ(filter_.entries[1].default_active, 0);
  // Entry 3 is .b, whose "Y" is not a yes: the key keeps its box but is switched off.
  EXPECT_EQ(filter_.entries[3].active, 0);
  EXPECT_EQ(filter_.show_all, 1);
}

// A star with two fields, or with a value that begins with a question mark, counts as no star. As
// soon as the section has any key, even that star alone, show_all becomes 0.
TEST_F(SettingsReaders, SelectWithKeysButNoUsableStarShowsOnlyTheTypes) {
  for (const char* section : {"[select]\n.c=y\n", "[select]\n.c=y\n*=y,y\n", "[select]\n*=?\n"}) {
    WriteSettings(section);
    filter_ = {};
    LoadTypeFilterSettings(files_, sink, heap_, filter_);
    EXPECT_EQ(filter_.show_all, 0) << section;
  }
  // A section holding only a comment has no keys and is treated like a missing one. show_all is
  // still 0 from the loop, so the load must set it to 1.
  WriteSettings("[select]\n; none\n[general]\n");
  LoadTypeFilterSettings(files_, sink, heap_, filter_);
  EXPECT_EQ(filter_.show_all, 1);
  EXPECT_TRUE(FilterKeys().empty());
}

// Each key takes the box type_boxes gives it; a list that does not fit the
// keys (another count, a box twice, none from 1 to 8) is not used, and the
// keys fill the first boxes as in a file without it.
TEST_F(SettingsReaders, SelectKeysTakeTheBoxesSavedForThem) {
  // Boxes count from 1 and follow the order of the keys in [select]. With "1,4,8" the second key,
  // .txt, goes to box 4, which is entries[3].
  const struct {
    const char* boxes;
    std::vector<std::string> keys;
  } cases[] = {
      {"1,4,8", {".c", "", "", ".txt", "", "", "", ".h"}},
      {"3,1,2", {".txt", ".h", ".c", "", "", "", "", ""}},
      {"1,4", {".c", ".txt", ".h", "", "", "", "", ""}},
      {"1,4,4", {".c", ".txt", ".h", "", "", "", "", ""}},
      {"0,4,5", {".c", ".txt", ".h", "", "", "", "", ""}},
      {"1,4,9", {".c", ".txt", ".h", "", "", "", "", ""}},
      {"1,x,3", {".c", ".txt", ".h", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes);
    WriteSettings("[select]\n.c=y\n.txt=n\n.h=y\n[general]\ntype_boxes=" + std::string(c.boxes) +
                  "\n");
    filter_ = {};
    LoadTypeFilterSettings(files_, sink, heap_, filter_);
    std::vector<std::string> keys;
    for (const auto& entry : filter_.entries) keys.push_back(entry.key);
    EXPECT_EQ(keys, c.keys);
    // The value must move with its key: .txt=n stays inactive in whichever box it lands.
    const int txt = FindTypeFilterEntry(filter_, ".txt");
    ASSERT_GE(txt, 0);
    EXPECT_EQ(filter_.entries[static_cast<std::size_t>(txt)].active, 0);
  }
}

// Tab sizes 2 and 16 are kept, while 1 and 20 fall back to 8. An empty value, or one that begins
// with a question mark, still makes an entry, with its flags off and tab size 8.
TEST_F(SettingsReaders, FormattingValuesGiveTheirAttributes) {
  WriteSettings(
      "[formatting]\n.a=y,y,y,20,n\n.b=y,y,y,1\n.c=\n.d=?y,y\n.e=n,y,n,4,y\n.f=y,n,y,16\n"
      ".G=y,y,y,2,n\n.html=y,y,y,4,n\nc=y\n");
  LoadFormattingSection(files_, sink, heap_, table_);
  struct Case {
    const char* key;
    std::int16_t line_numbers, page_headers, line_wrap, tab_size;
    bool hex;
  } cases[] = {
      {".a", 1, 1, 1, 8, false}, {".b", 1, 1, 1, 8, false}, {".c", 0, 0, 0, 8, false},
      {".d", 0, 0, 0, 8, false}, {".e", 0, 1, 0, 4, true},  {".f", 1, 0, 1, 16, false},
      {".g", 1, 1, 1, 2, false},
  };
  for (const auto& c : cases) {
    ListingAttributes a;
    ASSERT_EQ(LookupTypeAttributes(table_, c.key, a), 1) << c.key;
    EXPECT_EQ(a.line_numbers, c.line_numbers) << c.key;
    EXPECT_EQ(a.page_headers, c.page_headers) << c.key;
    EXPECT_EQ(a.line_wrap, c.line_wrap) << c.key;
    EXPECT_EQ(a.tab_size, c.tab_size) << c.key;
    EXPECT_EQ(a.flags, c.hex ? ATTR_IN_USE | ATTR_HEX_DUMP : ATTR_IN_USE) << c.key;
    // Addresses and lines have no field in the saved value, so each loaded entry gets these same
    // ranges.
    EXPECT_EQ(a.start_address, 0);
    EXPECT_EQ(a.end_address, -1);
    EXPECT_EQ(a.start_line, 1);
    EXPECT_EQ(a.end_line, -1);
  }
  ListingAttributes a;
  EXPECT_EQ(LookupTypeAttributes(table_, ".html", a), 0);
  // The loader stored .G as .g, and the lookup compares case exactly, so callers must pass the key
  // in lower case.
  EXPECT_EQ(LookupTypeAttributes(table_, ".G", a), 0);
  // Seven keys were stored; .html and c left no gap or entry behind them.
  EXPECT_EQ(table_.entries[7].key, "");
  // Loading must not count as a change, since closing the program asks about saving when this flag
  // is set.
  EXPECT_EQ(table_.formatting_changed, 0);
}

// The sixth field is the highlight flag. Values without one, as every value
// was written before it existed, highlight; a sixth field that is no 'y'
// is off, as any other flag field, and leaves the other fields alone.
TEST_F(SettingsReaders, FormattingHighlightIsTheSixthFieldAndOnWithoutIt) {
  // In .h a seventh field is ignored and the sixth still counts. In .i the trailing comma adds no
  // sixth field, so highlight stays on.
  WriteSettings(
      "[formatting]\n.a=n,y,n,4,y\n.b=y,y,y,8,n,n\n.c=n,n,n,2,n,y\n.d=n,y,n,4,y,Y\n"
      ".e=y,n,y,16,n,x\n.f=\n.g=y,y\n.h=y,y,y,8,n,y,n\n.i=y,y,y,8,n,\n");
  LoadFormattingSection(files_, sink, heap_, table_);
  struct Case {
    const char* key;
    std::int16_t highlight, line_numbers, tab_size;
    bool hex;
  } cases[] = {
      {".a", 1, 0, 4, true},  {".b", 0, 1, 8, false},  {".c", 1, 0, 2, false},
      {".d", 0, 0, 4, true},  {".e", 0, 1, 16, false}, {".f", 1, 0, 8, false},
      {".g", 1, 1, 8, false}, {".h", 1, 1, 8, false},  {".i", 1, 1, 8, false},
  };
  for (const auto& c : cases) {
    ListingAttributes a;
    ASSERT_EQ(LookupTypeAttributes(table_, c.key, a), 1) << c.key;
    EXPECT_EQ(a.highlight, c.highlight) << c.key;
    EXPECT_EQ(a.line_numbers, c.line_numbers) << c.key;
    EXPECT_EQ(a.tab_size, c.tab_size) << c.key;
    EXPECT_EQ(IsHexDump(a), c.hex) << c.key;
  }
}

// The 300 key names alone take 1090 bytes (20 + 270 + 800), more than the 1024 bytes requested for
// a key list in the out-of-memory test below, so one block of that size cannot hold them.
TEST_F(SettingsReaders, ReadsEveryKeyOfALongSection) {
  std::string section = "[formatting]\n";
  for (int i = 0; i < 300; ++i) section += "." + std::to_string(i) + "=y,n,n,4,n\n";
  WriteSettings(section);
  LoadFormattingSection(files_, sink, heap_, table_);
  ListingAttributes a;
  EXPECT_EQ(LookupTypeAttributes(table_, ".0", a), 1);
  EXPECT_EQ(LookupTypeAttributes(table_, ".299", a), 1);
  EXPECT_EQ(a.tab_size, 4);
  // The table makes room ahead of need: 300 entries leave it with 320 slots.
  EXPECT_EQ(table_.capacity(), 320u);
}

// The bytes this process has read from files so far.
long long BytesRead() {
  // Linux lists its counters here as a name with a colon and a number. rchar counts what read
  // calls returned, even when the data came from the page cache, so a second read of the settings
  // file would still be counted.
  std::ifstream io("/proc/self/io");
  std::string name;
  long long value = 0;
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return -1;
}

// Start-up reads many keys; the file is read once for all of them.
TEST_F(SettingsReaders, StartUpReadsTheFileOnce) {
  // The long comment line makes the file about 106,000 bytes. The small reads that BytesRead adds
  // are lost beside that, while a second read of the settings would break the limit of twice the
  // size.
  std::string text = "; " + std::string(100000, 'c') + "\n[general]\nclear_after=n\n[select]\n";
  for (int i = 0; i < 20; ++i) text += "." + std::to_string(i) + "=y\n";
  text += "[formatting]\n";
  for (int i = 0; i < 400; ++i) text += "." + std::to_string(i) + "=y,n,n,4,n\n";
  WriteSettings(text);
  const long long before = BytesRead();
  // Skipping ends the test here, so the checks on the loaded values do not run on such a system
  // either.
  if (before < 0) GTEST_SKIP() << "no /proc/self/io to count the bytes read";
  LoadAll();
  EXPECT_LT(BytesRead() - before, 2 * static_cast<long long>(text.size()));
  ListingAttributes a;
  EXPECT_EQ(LookupTypeAttributes(table_, ".399", a), 1);
  EXPECT_EQ(FilterKeys().size(), 8u);
  EXPECT_EQ(settings_.options.clear_after, 0);
}

// Each section fails by itself with a beep and a message, and the second load still runs after the
// first. The star is lost together with the keys, so show_all is 0 although the file says "*=y".
TEST_F(SettingsReaders, NoMemoryForAKeyListSkipsThatSection) {
  // Hides the fixture's sink of the same name; the loads below report to this one.
  RecordingSink sink;
  WriteSettings("[select]\n.c=y\n*=y\n[formatting]\n.c=y,y,y,4,n\n");
  {
    // Both loads have to run inside this scope, because the failure lasts only as long as the
    // object.
    ScopedAllocFailure failure(heap_, 1);
    LoadTypeFilterSettings(files_, sink, heap_, filter_);
    LoadFormattingSection(files_, sink, heap_, table_);
  }
  EXPECT_TRUE(FilterKeys().empty());
  EXPECT_EQ(filter_.show_all, 0);
  EXPECT_EQ(table_.capacity(), 0u);
  EXPECT_EQ(sink.events, (std::vector<std::string>{
                             "beep", "message:Cannot allocate 1024 bytes of\nlocal heap memory",
                             "beep", "message:Cannot allocate 1024 bytes of\nlocal heap memory"}));
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
}

// A result of -1 means a missing key or a value that begins with a question mark, and the caller's
// list is then unchanged. Otherwise the list is replaced and its length returned.
TEST_F(SettingsReaders, ReadSettingFieldsLeavesFieldsAloneWhenMissing) {
  WriteSettings("[s]\nq=?x\nv=a, \"b,c\" ,(d)\n");
  FieldList fields;
  fields.fields = {"kept"};
  EXPECT_EQ(ReadSettingFields(files_, "s", "q", fields), -1);
  EXPECT_EQ(ReadSettingFields(files_, "s", "none", fields), -1);
  EXPECT_EQ(fields.fields, std::vector<std::string>{"kept"});
  // Section and key names match in either case. The quotes keep "b,c" in one field, the comma
  // after the closing quote and space comes out as a field of its own, and the parentheses around
  // d are dropped.
  EXPECT_EQ(ReadSettingFields(files_, "S", "V", fields), 4);
  EXPECT_EQ(fields.fields, (std::vector<std::string>{"a", "b,c", ",", "d"}));
}

// A font size is multiplied by 20 to give the height: 12 becomes 240 and 9 becomes 180. Sizes of 0
// and -3 are replaced by 10, hence 200. A font entry without a size is refused and leaves the
// record as it was.
TEST_F(SettingsReaders, PrinterEntriesFollowTheirValueRules) {
  const std::string long_face(40, 'F');
  WriteSettings("[fonts]\nA=Courier New,12\nB=Courier,0\nC=Courier\nD=" + long_face +
                ",9\nE=Mono,-3\n[printable_area]\nA=12240,15840\nB=12240,8000\nC=12240\n"
                "[printers]\nA=y\nB=n,y\nC=\n[general]\nprinter=Laser (2),CUPS,ipp://h/q,y\n");
  struct FontCase {
    const char* device;
    int result;
    std::string face;
    std::int32_t height;
  } fonts[] = {
      {"A", 1, "Courier New", 240}, {"B", 1, "Courier", 200}, {"C", 0, "old", 99},
      {"D", 1, long_face, 180},     {"E", 1, "Mono", 200},    {"Z", 0, "old", 99},
  };
  for (const auto& c : fonts) {
    PrintFont font{"old", 99, 0};
    EXPECT_EQ(ReadPrinterFont(files_, c.device, font), c.result) << c.device;
    EXPECT_EQ(font.font_face, c.face) << c.device;
    EXPECT_EQ(font.font_height, c.height) << c.device;
  }
  PrintableArea area{1, 2};
  // B has both numbers and is refused all the same. The refused entries are read first so that the
  // starting width of 1 can show that they wrote nothing.
  EXPECT_EQ(ReadPrintableArea(files_, "B", area), 0);
  EXPECT_EQ(ReadPrintableArea(files_, "C", area), 0);
  EXPECT_EQ(area.printable_width, 1);
  EXPECT_EQ(ReadPrintableArea(files_, "A", area), 1);
  EXPECT_EQ(area.printable_width, 12240);
  EXPECT_EQ(area.printable_height, 15840);
  EXPECT_EQ(ReadPrinterReverseOrder(files_, "A"), 1);
  EXPECT_EQ(ReadPrinterReverseOrder(files_, "B"), 0);
  EXPECT_EQ(ReadPrinterReverseOrder(files_, "C"), 0);
  EXPECT_EQ(ReadPrinterReverseOrder(files_, "Z"), 0);
  // An unescaped parenthesis splits the device name into two fields.
  PrinterRecord printer;
  EXPECT_EQ(ReadPrinterChoice(files_, printer), 1);
  EXPECT_EQ(printer.device_name, "Laser ");
  EXPECT_EQ(printer.driver_name, "2");
}

TEST_F(SettingsReaders, AnyBytesGiveDefaultsWithoutHarm) {
  // The first string is given a length because it holds NUL bytes, which would otherwise end it.
  const std::string cases[] = {
      std::string("\0\0\0[select\0]\n\0=\0\n", 14),
      "[select]\n.c=" + std::string(1 << 20, 'y') + "\n",
      "[select]\r.c=y\r*=n\r[general]\rclear_after=n",
      "\xEF\xBB\xBF[select]\n.c=y\n*=n",
      "[formatting]\n.c=\"\n.h=(y,y\n.x=\\\n.z=y,y,y,99999999999999,y\n",
      std::string(3000, '['),
      std::string(3000, '='),
  };
  // No values are checked in this loop; a case passes when all three loads return.
  for (const auto& bytes : cases) {
    WriteSettings(bytes);
    filter_ = {};
    table_ = {};
    LoadAll();
  }
  // A lone carriage return ends a line too, so all the keys of this file are found.
  WriteSettings(cases[2]);
  LoadAll();
  EXPECT_EQ(FilterKeys(), std::vector<std::string>{".c"});
  EXPECT_EQ(filter_.show_all, 0);
  EXPECT_EQ(settings_.options.clear_after, 0);
  // The three bytes of a UTF-8 byte order mark before the first section must not hide it.
  WriteSettings(cases[3]);
  LoadAll();
  EXPECT_EQ(FilterKeys(), std::vector<std::string>{".c"});
}

}  // namespace
}  // namespace lw
