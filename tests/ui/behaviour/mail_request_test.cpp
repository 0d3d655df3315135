// The mail request against addresses encoded by hand as a mailto URI requires (RFC 6068): the unreserved
// characters and the delimiters that mean nothing inside an address stay, everything else goes as the
// percent-encoded bytes of its UTF-8 form, in capital hexadecimal. The rows taken from RFC 6068's own
// examples say so.
#include "behaviour/mail_request.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Address {
    const char* name;
    std::string address;
    std::string uri;
};

void PrintTo(const Address& row, std::ostream* out) { *out << row.name; }

class MailRequestTest : public testing::TestWithParam<Address> {};

TEST_P(MailRequestTest, IsOneUriThatMeansExactlyTheAddress) {
    EXPECT_EQ(MailRequest(GetParam().address), GetParam().uri);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, MailRequestTest,
    testing::Values(
        Address{"Plain", "contact@orvelin.example", "mailto:contact@orvelin.example"},
        Address{"Plus", "bill+ietf@example.org", "mailto:bill+ietf@example.org"},  // RFC 6068
        Address{"Hyphen", "jeanne@exemple-courrier.fr", "mailto:jeanne@exemple-courrier.fr"},
        Address{"Dots", "jeanne.martin@mail.example.org", "mailto:jeanne.martin@mail.example.org"},
        Address{"Apostrophe", "o'brien@example.org", "mailto:o'brien@example.org"},
        Address{"Quote", "\"jeanne\"@example.org", "mailto:%22jeanne%22@example.org"},
        Address{"Blank", "jeanne martin@example.org", "mailto:jeanne%20martin@example.org"},
        Address{"Ampersand", "Mike&family@example.org", "mailto:Mike%26family@example.org"},               // RFC 6068
        Address{"QuestionMark", "unlikely?address@example.com", "mailto:unlikely%3Faddress@example.com"},  // RFC 6068
        Address{"Percent", "gorby%kremvax@example.com", "mailto:gorby%25kremvax@example.com"},             // RFC 6068
        Address{"Comma", "a,b@example.org", "mailto:a%2Cb@example.org"},
        Address{"Hash", "a#b@example.org", "mailto:a%23b@example.org"},
        Address{"SemicolonEqualsSlash", "a;b=c/d@example.org", "mailto:a%3Bb%3Dc%2Fd@example.org"},
        Address{"AnglesAndBrackets", "<a>[b]@example.org", "mailto:%3Ca%3E%5Bb%5D@example.org"},
        Address{"LineBreakAndTab", "a\r\n\tb@example.org", "mailto:a%0D%0A%09b@example.org"},
        // RFC 6068's complicated addresses: an "@" inside a quoted local part, backslashes.
        Address{"QuotedAt", "\"not@me\"@example.org", "mailto:%22not%40me%22@example.org"},
        Address{"Backslashes", R"("oh\\no"@example.org)", "mailto:%22oh%5C%5Cno%22@example.org"},
        Address{"Ugly", R"("\\\"it's\ ugly\\\""@example.org)",
                "mailto:%22%5C%5C%5C%22it's%5C%20ugly%5C%5C%5C%22%22@example.org"},
        // é is C3 A9 in UTF-8; 納豆 (U+7D0D U+8C46) is E7 B4 8D E8 B1 86, as in RFC 6068.
        Address{"AccentedLocalPart", "élodie@exemple.fr", "mailto:%C3%A9lodie@exemple.fr"},
        Address{"InternationalDomain", "user@納豆.example.org", "mailto:user@%E7%B4%8D%E8%B1%86.example.org"},
        Address{"Empty", "", "mailto:"}),
    [](const testing::TestParamInfo<Address>& row) { return std::string(row.param.name); });

}  // namespace
