#pragma once

// The base of the window tests: each test keeps its settings in a fresh folder of its own,
// captures the message boxes, and sees a screen of the size it asks for (1920 x 1080 unless it
// says otherwise).

#include <gtest/gtest.h>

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
        SettingsStore::setFolder(settingsFolder.path());
        setPrimaryScreenPixelsForTesting(QSize(1920, 1080));
    }
    void TearDown() override { setPrimaryScreenPixelsForTesting(std::nullopt); }

    QTemporaryDir settingsFolder;
    CapturedMessages captured;
};

}  // namespace plimsa::test_support
