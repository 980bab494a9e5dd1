/*
 * Runs a table of addresses against the static web-address check, and sends two requests through
 * openUrl to see each one logged under "url" as given, the empty one included, with no error line.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

namespace {

TEST(Device, OnlyPlainWebAddressesMayGoToTheDesktop) {
    struct Case {
        const char* address;
        bool web;
    };
    // Letter case in the scheme does not matter, but something must follow it, and a dash ahead of
    // it rules the address out.
    const Case cases[] = {
        {"https://example.org/app?id=1", true},
        {"HTTP://example.org", true},
        {"", false},
        {"https://", false},
        {"market://details?id=com.x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Device::isWebAddress(c.address), c.web) << c.address;
}

TEST(Device, EveryRequestIsATranscriptLine) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    platform::device().openUrl("");
    platform::device().openUrl("market://details?id=x");
    EXPECT_EQ(log.texts("url"), (std::vector<std::string>{"", "market://details?id=x"}));
    EXPECT_TRUE(log.texts("error").empty());
}

}  // namespace
