/*
 * Checks the values that a listing and the print settings start from, and which flag bits count in
 * which mode. A record goes through SetDefaultAttributes first, and the predicates IsHexDump,
 * HasAddressRange and HasLineRange are then asked about its flags. The print settings are read
 * straight after construction, with no setup call in between.
 */
#include "attributes/listing_attributes.h"

#include <gtest/gtest.h>

#include "printer/print_settings.h"

namespace lw {
namespace {

TEST(SetDefaultAttributes, TextListingOfTheWholeFile) {
  ListingAttributes a{};
  // The flags and the start line begin with other values, so the checks prove that both are
  // overwritten: 0xF and 50 must each come back as 1.
  a.flags = 0xF;
  a.start_line = 50;
  SetDefaultAttributes(a);
  EXPECT_EQ(a.flags, 1);
  EXPECT_EQ(a.start_address, 0);
  EXPECT_EQ(a.end_address, -1);
  EXPECT_EQ(a.start_line, 1);
  EXPECT_EQ(a.end_line, -1);
  EXPECT_EQ(a.line_numbers, 1);
  EXPECT_EQ(a.line_wrap, 0);
  EXPECT_EQ(a.page_headers, 1);
  EXPECT_EQ(a.tab_size, 8);
  EXPECT_FALSE(IsHexDump(a));
  EXPECT_FALSE(HasLineRange(a));
}

TEST(ListingAttributes, RangeBitsCountOnlyInTheirMode) {
  struct Case {
    std::uint16_t flags;
    bool hex, address_range, line_range;
  } cases[] = {
      {ATTR_IN_USE | ATTR_HEX_DUMP | ATTR_LINE_RANGE, true, false, false},
      {ATTR_IN_USE | ATTR_ADDRESS_RANGE, false, false, false},
      {ATTR_IN_USE | ATTR_ADDRESS_RANGE | ATTR_LINE_RANGE, false, false, true},
      {ATTR_HEX_DUMP | ATTR_ADDRESS_RANGE, true, true, false},
  };
  for (const auto& c : cases) {
    ListingAttributes a{};
    SetDefaultAttributes(a);
    // The flags are replaced whole, so the last case has no ATTR_IN_USE and must still count as a
    // hex dump with an address range.
    a.flags = c.flags;
    EXPECT_EQ(IsHexDump(a), c.hex) << c.flags;
    EXPECT_EQ(HasAddressRange(a), c.address_range) << c.flags;
    EXPECT_EQ(HasLineRange(a), c.line_range) << c.flags;
  }
}

TEST(PrintSettings, StartValues) {
  PrintSettings s;
  EXPECT_FALSE(HasPrinter(s.current_printer));
  EXPECT_EQ(s.current_printer.reverse_order, 0);
  EXPECT_EQ(s.area.printable_width, 0);
  EXPECT_EQ(s.area.printable_height, 0);
  EXPECT_TRUE(s.font.font_face.empty());
  EXPECT_EQ(s.font.font_height, 0);
  EXPECT_EQ(s.font.font_checked, 0);
  EXPECT_EQ(s.margins.margin_left + s.margins.margin_right + s.margins.margin_top +
                s.margins.margin_bottom,
            0);
  EXPECT_EQ(s.options.clear_after, 1);
  EXPECT_EQ(s.options.no_form_feed, 0);
  EXPECT_EQ(s.options.reset_dir, 0);
  PrinterRecord only_port{"", "PDF", "/tmp", 1};
  EXPECT_FALSE(HasPrinter(only_port));
}

}  // namespace
}  // namespace lw
