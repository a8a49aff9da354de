// Where the desktop program's print run takes listing attributes from: the
// program's type attributes table and its file attributes table.
#pragma once

#include "listing/attributes_source.h"

namespace lw {

class ProgramAttributes final : public AttributesSource {
 public:
  void LookupTypeAttributes(const std::string& type_key, ListingAttributes& attributes) override;
  void GetFileOverride(std::uint16_t slot, ListingAttributes& attributes) override;
};

}  // namespace lw
