#include "about.h"

#include "mail_request.h"

About::About(FrontEnd& frontEnd, std::string_view address) : frontEnd_(frontEnd), address_(address) {}

void About::CommandOK_Click() { frontEnd_.DestroyAbout(); }

void About::Label5_Click() { frontEnd_.OpenAddress(MailRequest(address_)); }
