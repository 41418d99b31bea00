// Addresses handed to the desktop: only web pages and mail addresses, and the
// caller learns whether the desktop took them.
#include <gtest/gtest.h>
#include <vector>

#include "platform/MsgBox.h"
#include "platform/Seams.h"

namespace {
// Each row gives the test's name suffix, the address passed to ShowURL, and whether that address
// must reach the desktop handler, which is also what ShowURL must return while the desktop accepts
// it.
struct AddressCase {
  const char* Name;
  const char* Address;
  bool Handed;
};

class ShowURLTest : public ::testing::TestWithParam<AddressCase> {
protected:
  void SetUp() override {
    // The seam stands in for the desktop, so no real browser or mail program starts; the handler
    // records each address it receives and answers with desktopOpens_, which a test may switch
    // off.
    Seams::SetShowURLHandler([this](const String& url) {
      handed_.push_back(url);
      return desktopOpens_;
    });
  }
  // Clearing the handler after each row drops a capture of this fixture's `this`, which ends with
  // the test.
  void TearDown() override { Seams::SetShowURLHandler({}); }

  std::vector<String> handed_;
  bool desktopOpens_ = true;
};

// A handed address gets two calls: the first, with the desktop accepting, must return true and
// record exactly that address; the second, with the desktop refusing, must return false. A refused
// address gets one call and must never reach the handler.
TEST_P(ShowURLTest, OnlyWebAndMailAddressesReachTheDesktop) {
  const AddressCase& c = GetParam();
  EXPECT_EQ(ShowURL(c.Address), c.Handed);
  EXPECT_EQ(handed_, c.Handed ? std::vector<String>{c.Address} : std::vector<String>{});
  if (!c.Handed) return;
  desktopOpens_ = false;  // no browser, no mail program
  EXPECT_FALSE(ShowURL(c.Address));
}

// Each row's Name becomes the test name's suffix, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ShowURLTest,
    ::testing::Values(AddressCase{"https", "https://www.orvalis.example/index.html", true},
                      AddressCase{"http", "http://www.orvalis.example/Contents/Orvalis/MacHelpOrvalisEnglish.pdf",
                                  true},
                      AddressCase{"mailto", "mailto:contact@orvalis.example", true},
                      AddressCase{"upper_case_scheme", "HTTPS://www.orvalis.example/", true},
                      AddressCase{"file", "file:///etc/passwd", false},
                      AddressCase{"plain_path", "/usr/bin/xterm", false},
                      AddressCase{"javascript", "javascript:alert(1)", false},
                      AddressCase{"desktop_entry", "application://xterm.desktop", false},
                      AddressCase{"ftp", "ftp://www.orvalis.example/", false},
                      AddressCase{"web_without_host", "https:///index.html", false},
                      AddressCase{"empty_mail", "mailto:", false}, AddressCase{"empty", "", false}),
    [](const ::testing::TestParamInfo<AddressCase>& row) { return std::string(row.param.Name); });
}  // namespace
