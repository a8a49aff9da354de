// AttributesSource: where the print run takes a file's listing attributes
// from. The type attributes table and the file attributes table stand
// behind it.
#pragma once

#include <cstdint>
#include <string>

#include "attributes/listing_attributes.h"

namespace lw {

class AttributesSource {
 public:
  virtual ~AttributesSource() = default;

  // The attributes of file type `type_key` ('.c', '.'), or the defaults
  // (SetDefaultAttributes) when the type has none.
  virtual void LookupTypeAttributes(const std::string& type_key, ListingAttributes& attributes) = 0;
  // The per-file override held in `slot` (the low half of an entry's tag).
  virtual void GetFileOverride(std::uint16_t slot, ListingAttributes& attributes) = 0;
};

}  // namespace lw
