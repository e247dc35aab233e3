#pragma once

// Records what the program hands to the desktop instead of starting a browser or a mail
// program: QDesktopServices::openUrl passes these schemes to `open`. Tests may add their own
// entries to the same log to check the order of events.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace plimsa::test_support {

class OpenedLinks : public QObject {
    Q_OBJECT

  public:
    OpenedLinks() {
        for (const char* scheme : kSchemes) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~OpenedLinks() override {
        for (const char* scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    OpenedLinks(const OpenedLinks&) = delete;
    OpenedLinks& operator=(const OpenedLinks&) = delete;

    Q_INVOKABLE void open(const QUrl& url) { log.append(url.toString()); }

    QStringList log;

  private:
    static constexpr const char* kSchemes[] = {"http", "https", "mailto"};
};

}  // namespace plimsa::test_support
