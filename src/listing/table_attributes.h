// The print run's listing attributes from a type attributes table and a file
// attributes table: the desktop program passes its own, the command line
// the table read from mox.ini and the overrides its options made.
#pragma once

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"
#include "listing/attributes_source.h"

namespace lw {

class TableAttributes final : public AttributesSource {
 public:
  TableAttributes(const TypeAttributesTable& types, const FileAttributesTable& overrides)
      : types_(types), overrides_(overrides) {}

  void LookupTypeAttributes(const std::string& type_key, ListingAttributes& attributes) override {
    lw::LookupTypeAttributes(types_, type_key, attributes);
  }
  void GetFileOverride(std::uint16_t slot, ListingAttributes& attributes) override {
    lw::GetFileOverride(overrides_, slot, attributes);
  }

 private:
  const TypeAttributesTable& types_;
  const FileAttributesTable& overrides_;
};

}  // namespace lw
