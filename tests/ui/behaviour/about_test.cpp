// The About window's behaviour: a click on the address asks the system, once, for a message to the address
// (the one the program was configured with), encoded as a mailto URI, and leaves the window open.
#include "behaviour/about.h"
#include "configured_author.h"
#include "fake_front_end.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Undoes the percent-encoding of a URI's part, refusing any character a mailto address may not carry as
// it is and any escape that is not two capital hexadecimal digits.
std::optional<std::string> Decoded(std::string_view part) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    constexpr std::string_view kKept = "-._~!$'()*+:@";
    std::string decoded;
    for (std::size_t at = 0; at < part.size(); ++at) {
        const char c = part[at];
        const bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (alphanumeric || kKept.find(c) != std::string_view::npos) {
            decoded += c;
        } else if (c == '%' && at + 2 < part.size()) {
            const std::size_t high = kHex.find(part[at + 1]);
            const std::size_t low = kHex.find(part[at + 2]);
            if (high == std::string_view::npos || low == std::string_view::npos) {
                return std::nullopt;
            }
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            return std::nullopt;
        }
    }
    return decoded;
}

TEST(AboutTest, AddressAsksForOneEncodedMailRequest) {
    FakeFrontEnd frontEnd;
    About about(frontEnd.AboutWindow(), "Mike&family@example.org");
    about.Label5_Click();
    EXPECT_EQ(frontEnd.Calls(), std::vector<std::string>{"OpenAddress(mailto:Mike%26family@example.org)"});
}

TEST(AboutTest, AddressIsTheConfiguredAuthorsByDefault) {
    FakeFrontEnd frontEnd;
    About about(frontEnd.AboutWindow());
    about.Label5_Click();
    ASSERT_EQ(frontEnd.Calls().size(), 1u);  // the window stays
    std::string_view call = frontEnd.Calls()[0];
    constexpr std::string_view kPrefix = "OpenAddress(mailto:";
    ASSERT_TRUE(call.starts_with(kPrefix) && call.ends_with(")")) << call;
    call.remove_prefix(kPrefix.size());
    call.remove_suffix(1);
    EXPECT_EQ(Decoded(call), std::string(kConfiguredAuthorEmail)) << call;
}

}  // namespace
