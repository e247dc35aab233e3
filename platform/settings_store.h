#pragma once

// The settings key: eight string values read once at start-up and written once at exit.
//
// The machine-wide store is the registry key HKEY_LOCAL_MACHINE\SOFTWARE\KestrinSoftware\Plimsa
// on Windows, and elsewhere an INI file at Qt's system scope, KestrinSoftware/Plimsa.ini (by
// default /etc/xdg/KestrinSoftware/Plimsa.ini on Linux). A user who may not open it with full
// access (a standard user on an installed program) keeps the same values in a per-user store
// instead, as Windows itself does for programs that write the machine-wide key:
// HKEY_CURRENT_USER\SOFTWARE\KestrinSoftware\Plimsa, or the INI file at Qt's user scope
// ($XDG_CONFIG_HOME/KestrinSoftware/Plimsa.ini, by default under ~/.config). While the
// machine-wide store is usable the per-user one is never touched for the eight values (a
// window's own place may be kept there: window_geometry_store.h).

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
    enum class Scope { Machine, User };

    // Opens the key with full access: the program must be able to read it and to replace it.
    // The machine-wide key when it is usable (it opens with full access, or it is missing and
    // could be created), the per-user key otherwise. With `create`, a missing key (and its
    // folder) is created. Returns nothing when the key chosen is missing (without `create`) or
    // cannot be opened with full access.
    static std::unique_ptr<SettingsStore> open(bool create);

    // A missing value reads as empty; a string is read up to its first zero character; a value
    // of any other type raises ERegistryException. In an INI file a hand-written line with
    // commas outside quotes ("Amt=$1,000.00") is a text too, read as its parts joined by commas.
    std::string readString(const QString& name) const;
    // Writes a string, whatever type stood under the name before.
    void writeString(const QString& name, const std::string& value);
    // Saves what was written, atomically: a failure leaves the previous file as it was and
    // raises ERegistryException for the first value written.
    void close();

    // One scope's store as Qt's settings, for what the program keeps apart from the eight
    // values; nothing when it is missing (without `create`) or cannot be opened with full access.
    static std::unique_ptr<QSettings> openSettings(Scope scope, bool create);

    // Where the store of a scope lies: the INI file, or on Windows the registry key's path.
    static QString location(Scope scope = Scope::Machine);

    // Tests (and packagers, through the PLIMSA_SETTINGS_DIR build option, for the machine-wide
    // store) put the folder that holds a scope's KestrinSoftware/Plimsa.ini elsewhere; on
    // Windows this makes that scope an INI file too. An empty folder restores Qt's own.
    static void setFolder(Scope scope, const QString& folder);
    // The folder set for a scope; empty for Qt's own.
    static QString folder(Scope scope);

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
