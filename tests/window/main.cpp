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
    QApplication app(argc, argv);
    const QTemporaryDir machine;
    const QTemporaryDir user;
    plimsa::SettingsStore::setFolder(plimsa::SettingsStore::Scope::Machine, machine.path());
    plimsa::SettingsStore::setFolder(plimsa::SettingsStore::Scope::User, user.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
