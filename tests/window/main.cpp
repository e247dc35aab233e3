// GoogleTest main for the window tests: one QApplication on the offscreen platform for the
// whole run, with the settings kept in a folder of the run's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/settings_store.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QTemporaryDir settings;
    plimsa::SettingsStore::setFolder(settings.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
