#include "platform/device/cups/uri_credentials.h"

#include <gtest/gtest.h>

#include <string>

namespace lw::device::cups {
namespace {

struct UriCase {
  const char* uri;
  const char* shown;
};

class RemoveUriCredentialsTest : public ::testing::TestWithParam<UriCase> {};

TEST_P(RemoveUriCredentialsTest, ShowsTheUriWithoutUserOrPassword) {
  EXPECT_EQ(RemoveUriCredentials(GetParam().uri), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Uris, RemoveUriCredentialsTest,
    ::testing::Values(
        UriCase{"ipp://user:secret@printer.example:631/ipp/print",
                "ipp://printer.example:631/ipp/print"},
        UriCase{"smb://DOMAIN;user:pa@ss@server/queue", "smb://server/queue"},
        UriCase{"socket://user@10.0.0.5:9100", "socket://10.0.0.5:9100"},
        UriCase{"ipps://[fe80::1%25eth0]:631/ipp/print", "ipps://[fe80::1%25eth0]:631/ipp/print"},
        UriCase{"http://printer/path/with@sign?q=a@b", "http://printer/path/with@sign?q=a@b"},
        UriCase{"file:///tmp/out.pdf", "file:///tmp/out.pdf"},
        UriCase{"file:/dev/null", "file:/dev/null"},
        UriCase{"parallel:/dev/lp0", "parallel:/dev/lp0"}, UriCase{"", ""}));

}  // namespace
}  // namespace lw::device::cups
