/*
 * Keeps a window's frame position and client size as four integer texts under its group in the
 * per-user store. Reading is all or nothing: a missing or non-integer entry, or a size that is not
 * positive, yields nothing. Writing first checks that the stored content parsed, and gives up
 * silently otherwise.
 */
#include "platform/window_geometry_store.h"

#include <QSettings>
#include <array>

#include "platform/settings_store.h"

namespace plimsa {

namespace {

// Both the read's structured binding and the write's array rely on this order.
constexpr std::array<const char*, 4> kKeys{"Left", "Top", "Width", "Height"};

QString keyIn(const QString& group, const char* key) {
    return group + u'/' + QLatin1String(key);
}

}  // namespace

std::optional<WindowGeometry> readWindowGeometry(const QString& group) {
    const auto settings = SettingsStore::openSettings(SettingsStore::Scope::User, false);
    if (settings == nullptr) {
        return std::nullopt;
    }
    std::array<int, kKeys.size()> values{};
    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        bool isInteger = false;
        // A value of another type (a list, bytes) reads as an empty text, which is no integer.
        values.at(index) =
            settings->value(keyIn(group, kKeys.at(index))).toString().toInt(&isInteger);
        if (!isInteger) {
            return std::nullopt;
        }
    }
    const auto [left, top, width, height] = values;
    // Left and top may be negative, as on a screen left of the primary one.
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return WindowGeometry{QPoint(left, top), QSize(width, height)};
}

std::unique_ptr<QSettings> openPerUserStoreToWrite() {
    auto settings = SettingsStore::openSettings(SettingsStore::Scope::User, true);
    if (settings == nullptr) {
        return nullptr;
    }
    // Qt parses INI sections lazily; listing all keys forces it, so that status() reports a
    // malformed line.
    settings->allKeys();
    if (settings->status() != QSettings::NoError) {
        return nullptr;
    }
    return settings;
}

void writeWindowGeometry(const QString& group, const WindowGeometry& geometry) {
    const auto settings = openPerUserStoreToWrite();
    if (settings == nullptr) {
        return;
    }
    const std::array<int, kKeys.size()> values{
        geometry.framePosition.x(), geometry.framePosition.y(), geometry.clientSize.width(),
        geometry.clientSize.height()};
    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        // Stored as texts, as the calculator's own values are.
        settings->setValue(keyIn(group, kKeys.at(index)), QString::number(values.at(index)));
    }
    settings->sync();
}

}  // namespace plimsa
