#pragma once

// The base of the window tests: each test keeps both settings stores, the machine-wide one and
// the per-user one, in fresh folders of its own, captures the message boxes, and sees a screen
// of the size it asks for (1920 x 1080 unless it says otherwise).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <optional>

#include "capture.h"
#include "platform/screen.h"
#include "platform/settings_store.h"

namespace plimsa::test_support {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(settingsFolder.isValid());
        ASSERT_TRUE(userSettingsFolder.isValid());
        SettingsStore::setFolder(SettingsStore::Scope::Machine, settingsFolder.path());
        SettingsStore::setFolder(SettingsStore::Scope::User, userSettingsFolder.path());
        setPrimaryScreenPixelsForTesting(QSize(1920, 1080));
    }
    void TearDown() override { setPrimaryScreenPixelsForTesting(std::nullopt); }

    // Makes the machine-wide store unusable for any user, root included: a file stands where
    // its folder would be, so the store can be neither opened nor created.
    void blockMachineWideStore() {
        ASSERT_TRUE(QDir(settingsFolder.filePath("KestrinSoftware")).removeRecursively());
        QFile blocker(settingsFolder.filePath("KestrinSoftware"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    QTemporaryDir settingsFolder;  // the machine-wide store's
    QTemporaryDir userSettingsFolder;
    CapturedMessages captured;
};

}  // namespace plimsa::test_support
