#pragma once

// Handing an address to the desktop, as the Windows shell's open service does.

#include <QString>

namespace plimsa {

// Opens `address` with the desktop's default handler: a "mailto:" text starts a new e-mail
// message, exactly as given; a web address opens in the default browser, as http when it comes
// without a scheme (the shell takes "www.example.org" to the browser too). An empty address
// opens nothing, and a failure (no browser, no mail program) is ignored.
void shellOpen(const QString& address);

}  // namespace plimsa
