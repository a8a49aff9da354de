/*
 * Cuts the user name and password out of a URI by text search alone.
 */
#include "platform/device/cups/uri_credentials.h"

namespace lw::device::cups {

std::string RemoveUriCredentials(std::string_view uri) {
  std::size_t scheme_end = uri.find("://");
  if (scheme_end == std::string_view::npos) return std::string(uri);
  std::size_t authority = scheme_end + 3;
  std::size_t authority_end = uri.find_first_of("/?#", authority);
  if (authority_end == std::string_view::npos) authority_end = uri.size();
  std::size_t at = uri.substr(authority, authority_end - authority).rfind('@');
  if (at == std::string_view::npos) return std::string(uri);
  at += authority;
  std::string clean(uri.substr(0, authority));
  clean += uri.substr(at + 1);
  return clean;
}

}  // namespace lw::device::cups
