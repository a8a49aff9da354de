/*
 * Builds the default record; clearing it whole first leaves no old flag or range behind when a
 * used record is passed in.
 */
#include "attributes/listing_attributes.h"

namespace lw {

void SetDefaultAttributes(ListingAttributes& attributes) {
  attributes = ListingAttributes{};
  attributes.flags = ATTR_IN_USE;
  attributes.start_address = 0;
  attributes.end_address = -1;
  attributes.start_line = 1;
  attributes.end_line = -1;
  attributes.line_numbers = 1;
  attributes.line_wrap = 0;
  attributes.page_headers = 1;
  attributes.tab_size = 8;
  attributes.highlight = 1;
}

}  // namespace lw
