// Device URIs as the program shows them: without any user name or password
// the URI carries, so that a printer's port never gives its credentials away.
#pragma once

#include <string>
#include <string_view>

namespace lw::device::cups {

// `uri` without the "user:password@" part of its authority; a URI without
// one comes back as it is.
std::string RemoveUriCredentials(std::string_view uri);

}  // namespace lw::device::cups
