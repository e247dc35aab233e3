#pragma once

// The base of the window tests: each test keeps both settings stores, the machine-wide one and
// the per-user one, in fresh folders of its own, captures the message boxes, and sees a screen
// of the size it asks for (1920 x 1080 unless it says otherwise); all of it is put back after
// the test.
//
// A test fails when it leaves a message or error box it did not take (read from `captured`), or
// a real box still open: an error nobody expected never passes unseen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSize>
#include <QTemporaryDir>
#include <optional>

#include "platform/screen.h"
#include "platform/settings_store.h"
#include "tests/support/capture.h"
#include "tests/support/format_settings.h"

namespace plimsa::test_support {

// Fails the running test for every box shown and never taken, and for every real box left open
// (which it closes).
inline void expectEveryBoxTaken(const CapturedMessages& captured) {
    EXPECT_EQ(captured.untaken(), QStringList()) << "boxes the test did not expect";
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
            ADD_FAILURE() << "a box left open: " << box->text().toStdString();
            box->reject();
        }
    }
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousMachineFolder_ = SettingsStore::folder(SettingsStore::Scope::Machine);
        previousUserFolder_ = SettingsStore::folder(SettingsStore::Scope::User);
        ASSERT_TRUE(settingsFolder.isValid());
        ASSERT_TRUE(userSettingsFolder.isValid());
        SettingsStore::setFolder(SettingsStore::Scope::Machine, settingsFolder.path());
        SettingsStore::setFolder(SettingsStore::Scope::User, userSettingsFolder.path());
        setPrimaryScreenPixelsForTesting(QSize(1920, 1080));
    }
    void TearDown() override {
        expectEveryBoxTaken(captured);
        setPrimaryScreenPixelsForTesting(std::nullopt);
        SettingsStore::setFolder(SettingsStore::Scope::Machine, previousMachineFolder_);
        SettingsStore::setFolder(SettingsStore::Scope::User, previousUserFolder_);
    }

    // Makes the machine-wide store unusable for any user, root included: a file stands where
    // its folder would be, so the store can be neither opened nor created.
    void blockMachineWideStore() {
        ASSERT_TRUE(QDir(settingsFolder.filePath("KestrinSoftware")).removeRecursively());
        QFile blocker(settingsFolder.filePath("KestrinSoftware"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    // The regional formats every window of the tests is given.
    const FormatSettings settings = kUnitedStates;
    QTemporaryDir settingsFolder;  // the machine-wide store's
    QTemporaryDir userSettingsFolder;
    CapturedMessages captured;

  private:
    QString previousMachineFolder_;
    QString previousUserFolder_;
};

}  // namespace plimsa::test_support
