/*
 * Forwards each attribute query to the free function of the same name, with the table that is
 * current at that call.
 */
#include "shell/program_attributes.h"

#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_table.h"

namespace lw {

void ProgramAttributes::LookupTypeAttributes(const std::string& type_key,
                                             ListingAttributes& attributes) {
  // Without lw:: the name finds this member, which takes no table.
  lw::LookupTypeAttributes(CurrentTypeAttributesTable(), type_key, attributes);
}

void ProgramAttributes::GetFileOverride(std::uint16_t slot, ListingAttributes& attributes) {
  lw::GetFileOverride(CurrentFileAttributesTable(), slot, attributes);
}

}  // namespace lw
