#include "about.h"

#include "mail_request.h"
#include "program_identity.h"

About::About(FrontEnd& frontEnd) : frontEnd_(frontEnd) {}

void About::CommandOK_Click() { frontEnd_.DestroyAbout(); }

void About::Label5_Click() { frontEnd_.OpenAddress(MailRequest(kAuthorEmail)); }
