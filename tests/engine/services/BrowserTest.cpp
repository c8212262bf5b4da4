/*
 * Checks which addresses Browser opens and what it records for each. An accepted address returns
 * true and leaves one "url" event; a refused one returns false and leaves one "error" event. Every
 * address runs as a test of its own with fresh Events, so the count of 1 holds for that address
 * alone.
 */
#include "engine/core/Events.hpp"
#include "engine/services/Browser.hpp"

#include <gtest/gtest.h>
#include "CaseNames.hpp"

namespace hover {
namespace {

class BrowserTest : public ::testing::TestWithParam<const char*> {
 protected:
  Events events;
  Browser browser{events};
};

// Two empty classes, because a parameter list is bound to a fixture class: each gets its own list
// and its own tests.
class BrowserAccepts : public BrowserTest {};
class BrowserRefuses : public BrowserTest {};

TEST_P(BrowserAccepts, RecordsTheAddressAsAUrlEvent) {
  EXPECT_TRUE(browser.open(GetParam()));
  ASSERT_EQ(events.all().size(), 1u);
  EXPECT_EQ(events.all()[0].kind, "url");
  EXPECT_EQ(events.all()[0].arg, GetParam());
}

// Schemes match in any case, and a user, a port or a bracketed IPv6 host is allowed.
INSTANTIATE_TEST_SUITE_P(Pages, BrowserAccepts,
                         ::testing::Values("http://example.com", "https://example.com/privacy.html?lang=en#top",
                                           "HTTPS://Example.COM/", "market://details?id=com.studio.hover",
                                           "Market://search?q=pub:Studio", "http://127.0.0.1:8080/feed.xml",
                                           "https://[::1]:443/", "https://user@host.example/x"),
                         [](const auto& info) { return hover::test::caseName(info.index, info.param); });

TEST_P(BrowserRefuses, RecordsAnErrorAndOpensNothing) {
  EXPECT_FALSE(browser.open(GetParam()));
  ASSERT_EQ(events.all().size(), 1u);
  EXPECT_EQ(events.all()[0].kind, "error");
  EXPECT_EQ(events.all()[0].arg, "browser");
  // The quotes make the check count for the empty address too, which must appear as ''.
  EXPECT_NE(events.all()[0].detail.find(std::string("'") + GetParam() + "'"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Addresses, BrowserRefuses,
                         ::testing::Values("", "file:///etc/passwd", "javascript:alert(1)", "JavaScript://x%0aalert(1)",
                                           "data:text/html,<b>hi</b>", "garbage", "://example.com", "ftp://example.com",
                                           "http:example.com", "http://", "http:///path", "https://exa mple.com",
                                           "http://example.com\n", "http://example.com:99999/", "http://example.com:/",
                                           "http://[::1/", "http://ex<ample>.com", "market://", "1http://example.com"),
                         [](const auto& info) { return hover::test::caseName(info.index, info.param); });

}  // namespace
}  // namespace hover
