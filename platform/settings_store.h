#pragma once

// The machine-wide settings key: eight string values read once at start-up and written once at
// exit. On Windows it is the registry key HKEY_LOCAL_MACHINE\SOFTWARE\KestrinSoftware\Plimsa
// itself; elsewhere an INI file at Qt's system scope, KestrinSoftware/Plimsa.ini (by default
// /etc/xdg/KestrinSoftware/Plimsa.ini on Linux).

#include <QMap>
#include <QSettings>
#include <QString>
#include <memory>
#include <string>

#include "calc/errors.h"

namespace plimsa {

// "Invalid data type for '%s'", "Failed to get data for '%s'", "Failed to set data for '%s'".
class ERegistryException : public Exception {
  public:
    using Exception::Exception;
};

class SettingsStore {
  public:
    // Opens the key with full access: the program must be able to read it and to replace it.
    // With `create`, a missing key (and its folder) is created. Returns nothing when the key is
    // missing (without `create`) or cannot be opened with full access.
    static std::unique_ptr<SettingsStore> open(bool create);

    // A missing value reads as empty; a string is read up to its first zero character; a value
    // of any other type raises ERegistryException.
    std::string readString(const QString& name) const;
    // Writes a string, whatever type stood under the name before.
    void writeString(const QString& name, const std::string& value);
    // Saves what was written, atomically: a failure leaves the previous file as it was and
    // raises ERegistryException for the first value written.
    void close();

    // Where the INI file lies (also on Windows, where it is the registry key's path).
    static QString location();

    // Tests (and packagers, through the PLIMSA_SETTINGS_DIR build option) put the folder that
    // holds KestrinSoftware/Plimsa.ini elsewhere (on Windows too, in place of the registry
    // key). An empty folder restores Qt's system scope (on Windows, the registry key).
    static void setFolder(const QString& folder);

  private:
    SettingsStore(std::unique_ptr<QSettings> settings, bool storedMalformed);

    bool savedAsWritten() const;

    std::unique_ptr<QSettings> settings_;
    // Qt could not parse every line of the stored file; its format error then stays set.
    bool storedMalformed_;
    QString firstWritten_;
    QMap<QString, QString> written_;
};

}  // namespace plimsa
