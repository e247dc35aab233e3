#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariant>

namespace plimsa {

namespace {

constexpr const char* kOrganization = "KestrinSoftware";
constexpr const char* kApplication = "Plimsa";

#ifndef PLIMSA_SETTINGS_DIR
#define PLIMSA_SETTINGS_DIR ""
#endif

QString& folderSetting() {
    static QString folder = QStringLiteral(PLIMSA_SETTINGS_DIR);
    return folder;
}

[[noreturn]] void raise(const char* format, const QString& name) {
    throw ERegistryException(QString::fromLatin1(format).arg(name).toStdString());
}

// Full access to a file means reading it and replacing it: the save writes a temporary file
// beside it and renames it over the old one, so the folder must be writable too.
std::unique_ptr<QSettings> openFile(bool create) {
    const QFileInfo file(SettingsStore::location());
    const QString folder = file.absolutePath();
    if (!file.exists()) {
        if (!create || !QDir().mkpath(folder)) {
            return nullptr;
        }
    } else if (!file.isFile() || !file.isReadable() || !file.isWritable()) {
        return nullptr;
    }
    if (!QFileInfo(folder).isWritable()) {
        return nullptr;
    }
    auto settings = std::make_unique<QSettings>(file.filePath(), QSettings::IniFormat);
    if (settings->status() == QSettings::AccessError) {
        return nullptr;
    }
    return settings;
}

#ifdef Q_OS_WIN
constexpr const char* kKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\KestrinSoftware\\Plimsa";

// The registry key, unless a folder was set (tests, or the PLIMSA_SETTINGS_DIR build option):
// then the INI file there, as location() says.
std::unique_ptr<QSettings> openKey(bool create) {
    if (!folderSetting().isEmpty()) {
        return openFile(create);
    }
    if (!create) {
        const QSettings parent("HKEY_LOCAL_MACHINE\\SOFTWARE\\KestrinSoftware",
                               QSettings::NativeFormat);
        if (!parent.childGroups().contains(kApplication)) {
            return nullptr;
        }
    }
    auto settings = std::make_unique<QSettings>(kKey, QSettings::NativeFormat);
    if (!settings->isWritable() || settings->status() != QSettings::NoError) {
        return nullptr;
    }
    return settings;
}
#else
std::unique_ptr<QSettings> openKey(bool create) {
    return openFile(create);
}
#endif

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings, bool storedMalformed)
    : settings_(std::move(settings)), storedMalformed_(storedMalformed) {}

std::unique_ptr<SettingsStore> SettingsStore::open(bool create) {
    auto settings = openKey(create);
    if (settings == nullptr) {
        return nullptr;
    }
    // Every line is parsed now, so that a malformed file shows as a format error before
    // anything is written.
    settings->allKeys();
    const bool malformed = settings->status() == QSettings::FormatError;
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(settings), malformed));
}

QString SettingsStore::location() {
#ifdef Q_OS_WIN
    if (folderSetting().isEmpty()) {
        return QString::fromLatin1(kKey);
    }
#endif
    if (folderSetting().isEmpty()) {
        return QSettings(QSettings::IniFormat, QSettings::SystemScope, kOrganization, kApplication)
            .fileName();
    }
    return QDir(folderSetting())
        .filePath(QStringLiteral("%1/%2.ini").arg(kOrganization, kApplication));
}

void SettingsStore::setFolder(const QString& folder) {
    folderSetting() = folder;
}

std::string SettingsStore::readString(const QString& name) const {
    const QVariant value = settings_->value(name);
    if (!value.isValid()) {
        return {};
    }
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString();
        const auto zero = text.indexOf(QChar(u'\0'));
        if (zero >= 0) {
            text.truncate(zero);
        }
        return text.toStdString();
    }
    // A value of zero length reads as empty whatever its type.
    if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isEmpty()) {
        return {};
    }
    raise("Invalid data type for '%1'", name);
}

void SettingsStore::writeString(const QString& name, const std::string& value) {
    if (firstWritten_.isEmpty()) {
        firstWritten_ = name;
    }
    settings_->setValue(name, QString::fromStdString(value));
    written_.insert(name, QString::fromStdString(value));
}

void SettingsStore::close() {
    settings_->sync();
    bool saved = settings_->status() == QSettings::NoError;
    if (settings_->status() == QSettings::FormatError && storedMalformed_) {
        // Qt replaces a malformed file like any other but keeps reporting its format error,
        // which then hides whether the save failed: the file on disk tells.
        saved = savedAsWritten();
    }
    if (!saved && !firstWritten_.isEmpty()) {
        raise("Failed to set data for '%1'", firstWritten_);
    }
}

// Whether the file now holds every value written and nothing Qt cannot parse. A copy is read,
// because Qt answers for a path it has open from its cache, not from the disk.
bool SettingsStore::savedAsWritten() const {
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("saved.ini"));
    if (!scratch.isValid() || !QFile::copy(settings_->fileName(), copy)) {
        return false;
    }
    QSettings saved(copy, QSettings::IniFormat);
    saved.allKeys();
    if (saved.status() != QSettings::NoError) {
        return false;
    }
    for (auto value = written_.cbegin(); value != written_.cend(); ++value) {
        if (saved.value(value.key()) != QVariant(value.value())) {
            return false;
        }
    }
    return true;
}

}  // namespace plimsa
