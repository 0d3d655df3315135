#include "mail_request.h"

#include <array>

namespace {

// What a mailto address may hold as it is: the unreserved characters, "@" between its two halves, and
// the delimiters that mean nothing inside an address. "," would separate two addresses, "?" start the
// headers, "%" an escape, and "&", "=", "#", "/" mean something to URI readers: they are encoded.
bool Plain(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    constexpr std::string_view kPlain = "-._~!$'()*+;:@";
    return kPlain.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string MailRequest(std::string_view address) {
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string uri = "mailto:";
    for (const char character : address) {
        const auto c = static_cast<unsigned char>(character);
        if (Plain(c)) {
            uri += character;
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0x0F];
        }
    }
    return uri;
}
