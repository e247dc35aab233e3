#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace plimsa {

namespace {

using Scope = SettingsStore::Scope;

constexpr const char* kOrganization = "KestrinSoftware";
constexpr const char* kApplication = "Plimsa";

#ifndef PLIMSA_SETTINGS_DIR
#define PLIMSA_SETTINGS_DIR ""
#endif

QString& folderSetting(Scope scope) {
    static QString machine = QStringLiteral(PLIMSA_SETTINGS_DIR);
    static QString user;
    return scope == Scope::Machine ? machine : user;
}

[[noreturn]] void raise(const char* format, const QString& name) {
    throw ERegistryException(QString::fromLatin1(format).arg(name).toStdString());
}

// Full access to a file means reading it and replacing it: the save writes a temporary file
// beside it and renames it over the old one, so the folder must be writable too.
bool fullAccess(const QFileInfo& file) {
    return file.isFile() && file.isReadable() && file.isWritable() &&
           QFileInfo(file.absolutePath()).isWritable();
}

// A missing file can be created when the nearest folder on its path that exists is writable;
// a file on the way blocks it, for any user.
bool creatable(const QFileInfo& file) {
    QFileInfo existing(file.absolutePath());
    while (!existing.exists()) {
        const QString parent = existing.absolutePath();
        if (parent == existing.absoluteFilePath()) {
            return false;
        }
        existing = QFileInfo(parent);
    }
    return existing.isDir() && existing.isWritable();
}

std::unique_ptr<QSettings> openFile(const QString& path, bool create) {
    const QFileInfo file(path);
    if (file.exists()) {
        if (!fullAccess(file)) {
            return nullptr;
        }
    } else if (!create || !QDir().mkpath(file.absolutePath()) ||
               !QFileInfo(file.absolutePath()).isWritable()) {
        return nullptr;
    }
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (settings->status() == QSettings::AccessError) {
        return nullptr;
    }
    return settings;
}

bool fileUsable(const QString& path) {
    const QFileInfo file(path);
    return file.exists() ? fullAccess(file) : creatable(file);
}

#ifdef Q_OS_WIN
bool inRegistry(Scope scope) {
    return folderSetting(scope).isEmpty();
}

QString registryKey(Scope scope) {
    return QString::fromLatin1(scope == Scope::Machine ? "HKEY_LOCAL_MACHINE"
                                                       : "HKEY_CURRENT_USER") +
           QStringLiteral("\\SOFTWARE\\%1\\%2").arg(kOrganization, kApplication);
}

bool keyExists(Scope scope) {
    const QString key = registryKey(scope);
    const QSettings parent(key.left(key.lastIndexOf(u'\\')), QSettings::NativeFormat);
    return parent.childGroups().contains(kApplication);
}

std::unique_ptr<QSettings> openKey(Scope scope, bool create) {
    if (!create && !keyExists(scope)) {
        return nullptr;
    }
    // Qt opens the key for reading and writing, creating it when it is missing.
    auto settings = std::make_unique<QSettings>(registryKey(scope), QSettings::NativeFormat);
    if (!settings->isWritable() || settings->status() != QSettings::NoError) {
        return nullptr;
    }
    return settings;
}

// Whether the machine-wide key could be created, asked without creating anything: the nearest
// key on its path that exists must let this user add keys below it.
bool machineKeyCreatable() {
    for (const wchar_t* path : {L"SOFTWARE\\KestrinSoftware", L"SOFTWARE"}) {
        HKEY key = nullptr;
        const LSTATUS status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_CREATE_SUB_KEY, &key);
        if (status == ERROR_SUCCESS) {
            RegCloseKey(key);
            return true;
        }
        if (status != ERROR_FILE_NOT_FOUND) {
            return false;
        }
    }
    return false;
}
#endif

std::unique_ptr<QSettings> openScope(Scope scope, bool create) {
#ifdef Q_OS_WIN
    if (inRegistry(scope)) {
        return openKey(scope, create);
    }
#endif
    return openFile(SettingsStore::location(scope), create);
}

// The machine-wide store is usable when it opens with full access, or when it is missing and
// could be created.
bool machineUsable() {
#ifdef Q_OS_WIN
    if (inRegistry(Scope::Machine)) {
        return keyExists(Scope::Machine) ? openKey(Scope::Machine, false) != nullptr
                                         : machineKeyCreatable();
    }
#endif
    return fileUsable(SettingsStore::location(Scope::Machine));
}

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings, bool storedMalformed)
    : settings_(std::move(settings)), storedMalformed_(storedMalformed) {}

std::unique_ptr<SettingsStore> SettingsStore::open(bool create) {
    // The machine-wide store when it opens, or could be created; the per-user one otherwise.
    auto settings = openScope(Scope::Machine, create);
    if (settings == nullptr && !machineUsable()) {
        settings = openScope(Scope::User, create);
    }
    if (settings == nullptr) {
        return nullptr;
    }
    // Every line is parsed now, so that a malformed file shows as a format error before
    // anything is written.
    settings->allKeys();
    const bool malformed = settings->status() == QSettings::FormatError;
    return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(settings), malformed));
}

std::unique_ptr<QSettings> SettingsStore::openSettings(Scope scope, bool create) {
    return openScope(scope, create);
}

QString SettingsStore::location(Scope scope) {
#ifdef Q_OS_WIN
    if (inRegistry(scope)) {
        return registryKey(scope);
    }
#endif
    if (folderSetting(scope).isEmpty()) {
        return QSettings(QSettings::IniFormat,
                         scope == Scope::Machine ? QSettings::SystemScope : QSettings::UserScope,
                         kOrganization, kApplication)
            .fileName();
    }
    return QDir(folderSetting(scope))
        .filePath(QStringLiteral("%1/%2.ini").arg(kOrganization, kApplication));
}

void SettingsStore::setFolder(Scope scope, const QString& folder) {
    folderSetting(scope) = folder;
}

QString SettingsStore::folder(Scope scope) {
    return folderSetting(scope);
}

std::string SettingsStore::readString(const QString& name) const {
    const QVariant value = settings_->value(name);
    if (!value.isValid()) {
        return {};
    }
    QString text;
    if (value.typeId() == QMetaType::QString) {
        text = value.toString();
    } else if (value.typeId() == QMetaType::QStringList &&
               settings_->format() == QSettings::IniFormat) {
        // Qt reads a line with commas outside quotes as a list. Only a hand edit writes such a
        // line, meaning a text such as "$1,000.00" (the registry has no such line; its lists
        // are a type of their own).
        text = value.toStringList().join(u',');
    } else if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isEmpty()) {
        // A value of zero length reads as empty whatever its type.
        return {};
    } else {
        raise("Invalid data type for '%1'", name);
    }
    const auto zero = text.indexOf(QChar(u'\0'));
    if (zero >= 0) {
        text.truncate(zero);
    }
    return text.toStdString();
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

// Whether the file now holds every value written. Only our values are judged: Qt keeps the
// lines of the old file it could make sense of and writes them back, so junk may still fail to
// parse. A copy is read, because Qt answers for a path it has open from its cache, not from the
// disk.
bool SettingsStore::savedAsWritten() const {
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("saved.ini"));
    if (!scratch.isValid() || !QFile::copy(settings_->fileName(), copy)) {
        return false;
    }
    const QSettings saved(copy, QSettings::IniFormat);
    for (auto value = written_.cbegin(); value != written_.cend(); ++value) {
        if (saved.value(value.key()) != QVariant(value.value())) {
            return false;
        }
    }
    return true;
}

}  // namespace plimsa
