#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

namespace plimsa {

namespace {

// "www.example.org/page" has no scheme. Neither has "www.example.org:8080": a scheme holds no
// dot, while a host name usually does.
bool hasScheme(const QUrl& url) {
    return !url.scheme().isEmpty() && !url.scheme().contains(QLatin1Char('.'));
}

}  // namespace

void shellOpen(const QString& address) {
    if (address.isEmpty()) {
        return;
    }
    QUrl url(address, QUrl::TolerantMode);
    if (!hasScheme(url)) {
        url = QUrl(QStringLiteral("http://") + address, QUrl::TolerantMode);
    }
    // Whether a browser or mail program took it is not looked at.
    static_cast<void>(QDesktopServices::openUrl(url));
}

}  // namespace plimsa
