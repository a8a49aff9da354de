/*
 * Overlays the command line's listing options on one attributes record. The mode switch comes
 * first, because it resets fields that the later options may set again. The first bad value ends
 * the work with 0, and changes made up to then stay in the record.
 */
#include "listing_override.h"

#include "attributes/range_fields.h"

namespace lw::cli {

int ApplyListingOptions(MessageSink& sink, const CliOptions& options, ListingAttributes& record) {
  record.flags |= ATTR_IN_USE;
  // Asking for the mode the record already has resets nothing, so its saved range and switches
  // survive.
  if (options.hex_dump.has_value() && *options.hex_dump != IsHexDump(record)) {
    // Switching mode resets that mode's range, as the attributes dialog does.
    if (*options.hex_dump) {
      record.flags =
          static_cast<std::uint16_t>((record.flags | ATTR_HEX_DUMP) & ~ATTR_ADDRESS_RANGE);
      record.start_address = 0;
      record.end_address = -1;
      // These are only the starting values of a hex dump; an explicit option below can still turn
      // each one on again.
      record.line_numbers = 0;
      record.line_wrap = 0;
      record.highlight = 0;
    } else {
      record.flags = static_cast<std::uint16_t>(record.flags & ~(ATTR_HEX_DUMP | ATTR_LINE_RANGE));
      record.start_line = 1;
      record.end_line = -1;
    }
  }
  if (options.line_numbers) record.line_numbers = *options.line_numbers ? 1 : 0;
  if (options.line_wrap) record.line_wrap = *options.line_wrap ? 1 : 0;
  if (options.page_headers) record.page_headers = *options.page_headers ? 1 : 0;
  if (options.highlight) record.highlight = *options.highlight ? 1 : 0;
  if (options.tab_size && !ReadTabSizeText(sink, *options.tab_size, record)) return 0;
  if (options.lines) {
    if (StoreLineRange(sink, options.lines->start, options.lines->end, record) !=
        RangeCheck::kStored) {
      return 0;
    }
    // The range flag is set only after the range was stored, so a refused range never becomes
    // active.
    record.flags |= ATTR_LINE_RANGE;
  }
  if (options.addresses) {
    if (StoreAddressRange(sink, options.addresses->start, options.addresses->end, record) !=
        RangeCheck::kStored) {
      return 0;
    }
    record.flags |= ATTR_ADDRESS_RANGE;
  }
  return 1;
}

}  // namespace lw::cli
