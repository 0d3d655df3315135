#include "behaviour/about.h"

#include "behaviour/mail_request.h"

About::About(AboutView& view, std::string_view address) : view_(view), address_(address) {}

void About::CommandOK_Click() { view_.Close(); }

void About::Label5_Click() { view_.OpenAddress(MailRequest(address_)); }
