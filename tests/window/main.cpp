// GoogleTest main for the window tests: one QApplication on the offscreen platform for the
// whole run, with both settings stores kept in folders of the run's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/settings_store.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef Q_OS_WIN
    // On Windows the offscreen platform reads its fonts from QT_QPA_FONTDIR alone (by default
    // a folder beside Qt's libraries, which a static Qt does not have): the system's fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "/Fonts");
    }
#endif
    QApplication app(argc, argv);
    const QTemporaryDir folder;
    plimsa::SettingsStore::setFolder(plimsa::SettingsStore::Scope::Machine,
                                     folder.filePath(QStringLiteral("machine")));
    plimsa::SettingsStore::setFolder(plimsa::SettingsStore::Scope::User,
                                     folder.filePath(QStringLiteral("user")));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
