#pragma once

#include <string>
#include <string_view>

// The URI that asks for a new message to `address`, as RFC 6068 writes it: "mailto:" and the address,
// every character outside those a mailto address may carry as they are (and every "@" but the last, which
// separates the local part from the domain) percent-encoded as UTF-8 bytes, so that the system receives
// one argument that means exactly the address, whatever a mail program's command line does with blanks,
// quotes, "&", "?" or "%".
std::string MailRequest(std::string_view address);
