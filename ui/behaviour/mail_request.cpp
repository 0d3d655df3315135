#include "behaviour/mail_request.h"

#include <array>

namespace {

// What a mailto address may hold as it is: the unreserved characters and the delimiters that mean
// nothing inside an address. "," would separate two addresses, "?" start the headers, "%" an escape, "#"
// a fragment, and "&", ";", "=" and "/" mean something to URI readers: they are encoded, as is every "@"
// but the one that ends the local part.
bool Plain(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    constexpr std::string_view kPlain = "-._~!$'()*+:";
    return kPlain.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string MailRequest(std::string_view address) {
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    // A domain holds no "@": the last one separates the two halves, any other belongs to a quoted local part.
    const std::size_t separator = address.rfind('@');
    std::string uri = "mailto:";
    for (std::size_t at = 0; at < address.size(); ++at) {
        const auto c = static_cast<unsigned char>(address[at]);
        if (Plain(c) || at == separator) {
            uri += address[at];
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0x0F];
        }
    }
    return uri;
}
