// The attributes of the command line's files: the type table read from
// mox.ini and the overrides the listing options made.
#pragma once

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"
#include "listing/attributes_source.h"

namespace lw::cli {

class CliAttributes final : public AttributesSource {
 public:
  CliAttributes(const TypeAttributesTable& types, const FileAttributesTable& overrides)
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

}  // namespace lw::cli
