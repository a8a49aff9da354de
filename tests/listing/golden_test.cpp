// Whole printed pages of the main listing cases, through the TEXT driver on
// a page of 40 x 12 cells unless a case says otherwise.
#include <functional>
#include <string>

#include "listing_fixture.h"

namespace lw::testing {
namespace {

// Lines "<stem> 1" to "<stem> n", each ended by CR LF.
std::string Lines(int first, int last, const std::string& stem = "line") {
  // Both ends are included, so Lines(18, 19) gives two lines, and a last below first gives an
  // empty string. The CR LF after the final line means a listing made from this ends with a line
  // break.
  std::string text;
  for (int i = first; i <= last; ++i) text += stem + " " + std::to_string(i) + "\r\n";
  return text;
}

// The values climb by 7 from 30 and wrap at 256: byte 32 is 254 and byte 33 is 261 - 256 = 5. As 7
// and 256 share no factor, no value repeats within 256 bytes, so a dumped byte that is lost or out
// of place shows in the golden page.
std::string Bytes(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>(i * 7 + 30);
  return text;
}

// The name serves twice, as the golden's key and as the test's name suffix, so it must be unique
// and hold only letters, digits and underscores, as GoogleTest demands. The path matters too,
// since the header cases differ mainly in its length.
struct GoldenCase {
  std::string name;
  std::string path;
  std::string content;
  std::function<void(ListingAttributes&, PrintSettings&, device::TextDeviceOptions&,
                     PrintableArea&)>
      setup;
};

// GoogleTest builds a new fixture for each case, so what one setup changes in the attributes,
// settings or page never reaches the next case.
class GoldenTest : public ListingTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenTest, PrintsPages) {
  const GoldenCase& c = GetParam();
  // A nullptr setup leaves the std::function empty, and calling it would throw. The changes have
  // to be made before PrintFile, which prints with them.
  if (c.setup) c.setup(attributes.type_attributes, settings, device_options, printer.area);
  std::string output = PrintFile(c.path, c.content);
  // No message may have reached the sink. This is an EXPECT, so the page is still compared when it
  // fails and both results are seen.
  EXPECT_EQ(sink.texts(), std::vector<std::string>{});
  ExpectGolden(c.name, output);
}

// Numbers stay on here, and their column takes 5 of the 40 cells, leaving 35 for text. In
// wrap_forms, 34 digits therefore leave one cell, too few for the two of ^A or the four of [8D].
void Wrap(ListingAttributes& a, PrintSettings&, device::TextDeviceOptions&, PrintableArea&) {
  a.line_wrap = 1;
}
void NoNumbers(ListingAttributes& a, PrintSettings&, device::TextDeviceOptions&, PrintableArea&) {
  a.line_numbers = 0;
}
// Under three header rows a page of 12 has nine for text, so 20 lines make pages of 9, 9 and 2,
// and the page of two lines is printed first. Nine lines fill one page exactly, which is the edge
// the last-slot cases test.
void Reverse(ListingAttributes&, PrintSettings& s, device::TextDeviceOptions&, PrintableArea&) {
  s.current_printer.reverse_order = 1;
}
void Hex(ListingAttributes& a, PrintSettings&, device::TextDeviceOptions&, PrintableArea&) {
  a.flags |= ATTR_HEX_DUMP;
}
// The device's cell count and the printer's area must change together. A cell is 144 by 240 twips,
// so 28 columns by 6 lines is an area of 4032 by 1440.
void Page(device::TextDeviceOptions& o, PrintableArea& area, int columns, int lines) {
  o.columns = columns;
  o.lines = lines;
  area = {columns * 144, lines * 240};
}
// The two line numbers need the flag beside them. Both ends are printed: 10 to 12 is three lines.
void Range(ListingAttributes& a, int start, int end) {
  a.flags |= ATTR_LINE_RANGE;
  a.start_line = start;
  a.end_line = end;
}

// These are 63 different characters, longer than a row with the number column (35) or without it
// (40), so the golden page shows exactly where a row was cut. Doubled to 126 they take four rows
// either way when wrapped.
const std::string kLong = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!";

INSTANTIATE_TEST_SUITE_P(
    Listing, GoldenTest,
    ::testing::Values(
        GoldenCase{"tabs", "/src/tabs.c", "a\tb\r\n\tx\r\nab\tc\td\r\n1234567\t8\r\n", nullptr},
        GoldenCase{"tabs_size_4", "/src/tabs.c", "a\tb\r\n\tx\r\nab\tc\td\r\n",
                   [](auto& a, auto&, auto&, auto&) { a.tab_size = 4; }},
        GoldenCase{"control_chars", "/src/ctl.c",
                   std::string("x\x01y\x1b\x1fz\r\n\x7f\x80\x8d\xff\r\n", 14) +
                       std::string("\0end\r\n", 6),
                   nullptr},
        GoldenCase{"cr_lf_rules", "/src/crlf.c", "x\ry\r\nx\ny\r\na\r\r\nb\r\nlast", nullptr},
        GoldenCase{"cut_numbers", "/src/cut.c", kLong + "\r\nshort\r\n", nullptr},
        GoldenCase{"cut_no_numbers", "/src/cut.c", kLong + "\r\nshort\r\n", NoNumbers},
        GoldenCase{"wrap_numbers", "/src/wrap.c", kLong + kLong + "\r\nshort\r\n", Wrap},
        GoldenCase{"wrap_no_numbers", "/src/wrap.c", kLong + kLong + "\r\nshort\r\n",
                   [](auto& a, auto&, auto&, auto&) {
                     a.line_wrap = 1;
                     a.line_numbers = 0;
                   }},
        // Visible forms and a tab meeting the edge of a wrapped line.
        GoldenCase{"wrap_forms", "/src/forms.c",
                   "0123456789012345678901234567890123\x8dZ\r\n"
                   "0123456789012345678901234567890123\x01Z\r\n"
                   "012345678901234567890123456789012\tZ\r\n",
                   Wrap},
        GoldenCase{"line_range", "/src/range.c", Lines(1, 30),
                   [](auto& a, auto&, auto&, auto&) { Range(a, 10, 12); }},
        GoldenCase{"line_number_10000", "/src/big.c", Lines(1, 10001, "x"),
                   [](auto& a, auto&, auto&, auto&) { Range(a, 9998, -1); }},
        GoldenCase{"header_short_path", "/src/main.c", "int main;\r\n", nullptr},
        GoldenCase{"header_shortened_path", "/home/user/projects/lister/src/main.c",
                   "int main;\r\n", nullptr},
        GoldenCase{"header_bare_name", "/home/user/projects/a_rather_long_folder/main.c",
                   "int main;\r\n", nullptr},
        GoldenCase{"header_columns_28", "/home/user/src/main.c", "int main;\r\n",
                   [](auto&, auto&, auto& o, auto& area) { Page(o, area, 28, 6); }},
        GoldenCase{"no_headers", "/src/main.c", Lines(1, 14),
                   [](auto& a, auto&, auto&, auto&) { a.page_headers = 0; }},
        GoldenCase{"margins", "/src/main.c", Lines(1, 5) + kLong + "\r\n",
                   [](auto&, auto& s, auto&, auto&) {
                     s.margins = {1, 1, 1, 1};
                   }},
        GoldenCase{"hex_cut", "/bin/data.bin", Bytes(20), Hex},
        GoldenCase{"hex_pages", "/bin/data.bin", Bytes(150),
                   [](auto& a, auto&, auto& o, auto& area) {
                     a.flags |= ATTR_HEX_DUMP;
                     Page(o, area, 80, 12);
                   }},
        GoldenCase{"hex_pages_reverse", "/bin/data.bin", Bytes(150),
                   [](auto& a, auto& s, auto& o, auto& area) {
                     a.flags |= ATTR_HEX_DUMP;
                     s.current_printer.reverse_order = 1;
                     Page(o, area, 80, 12);
                   }},
        GoldenCase{"hex_address_range", "/bin/data.bin", Bytes(100),
                   [](auto& a, auto&, auto& o, auto& area) {
                     a.flags |= ATTR_HEX_DUMP | ATTR_ADDRESS_RANGE;
                     // The range is bytes 28 to 58, inside the 100 of the file, and neither end is
                     // a multiple of 16.
                     a.start_address = 0x1C;
                     a.end_address = 0x3A;
                     Page(o, area, 80, 12);
                   }},
        GoldenCase{"forward", "/src/main.c", Lines(1, 20), nullptr},
        GoldenCase{"reverse", "/src/main.c", Lines(1, 20), Reverse},
        GoldenCase{"last_line_in_last_slot", "/src/main.c", Lines(1, 9), nullptr},
        GoldenCase{"last_line_in_last_slot_reverse", "/src/main.c", Lines(1, 9), Reverse},
        // Page 2 ends inside the wrapped line 17.
        GoldenCase{"reverse_wrap_page_end", "/src/main.c",
                   Lines(1, 16) + "line 17 " + kLong + "\r\n" + Lines(18, 19),
                   [](auto& a, auto& s, auto&, auto&) {
                     a.line_wrap = 1;
                     s.current_printer.reverse_order = 1;
                   }},
        GoldenCase{"reverse_line_range", "/src/main.c", Lines(1, 200),
                   [](auto& a, auto& s, auto& o, auto& area) {
                     Range(a, 100, 150);
                     s.current_printer.reverse_order = 1;
                     Page(o, area, 40, 30);
                   }},
        GoldenCase{"form_feeds", "/src/ff.c", "a\r\nb\fc\r\n\fd\r\n\f\fe\r\n", nullptr},
        GoldenCase{"form_feeds_reverse", "/src/ff.c", "a\r\nb\fc\r\n\fd\r\n\f\fe\r\n", Reverse},
        GoldenCase{"form_feeds_printed", "/src/ff.c", "a\r\nb\fc\r\n",
                   [](auto&, auto& s, auto&, auto&) { s.options.no_form_feed = 1; }}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lw::testing
