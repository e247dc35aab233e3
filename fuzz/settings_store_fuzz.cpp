// Reading the settings store: any bytes as the stored file give, for each of the eight values,
// a text without a zero character or the error "Invalid data type for '<name>'"; or the store
// is not opened and nothing is read. Texts read are written as the next exit writes them and
// read back unchanged from the file written.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "oracle.h"
#include "platform/settings_store.h"

namespace {

const char* const kNames[] = {"Amt",    "Rate",     "Payment", "Years",
                              "Period", "SolveFor", "Left",    "Top"};

// One folder for the whole run; every input gets a fresh store below it, so that no file
// cached by an earlier input is read.
QTemporaryDir* folders = nullptr;
long long inputs = 0;

using Values = std::array<std::optional<std::string>, 8>;

// Reads the values as the start-up does, stopping at the first error.
Values readAll(const plimsa::SettingsStore& store) {
    Values values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        try {
            values[i] = store.readString(kNames[i]);
        } catch (const plimsa::ERegistryException& error) {
            const std::string text = error.what();
            plimsa::fuzz::expect(text == std::string("Invalid data type for '") + kNames[i] + "'",
                                 "a read error of no defined kind: " + plimsa::fuzz::shown(text));
            break;
        }
        plimsa::fuzz::expect(values[i]->find('\0') == std::string::npos,
                             "a text read past its first zero");
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir folder;
    folders = &folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace plimsa;
    using namespace plimsa::fuzz;
    const QString root = folders->filePath(QString::number(++inputs));
    expect(QDir().mkpath(root + "/KestrinSoftware"), "a folder for the store");
    {
        QFile file(root + "/KestrinSoftware/Plimsa.ini");
        expect(file.open(QIODevice::WriteOnly) &&
                   file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                       static_cast<qint64>(size),
               "the stored file written");
    }
    SettingsStore::setFolder(SettingsStore::Scope::Machine, root);
    SettingsStore::setFolder(SettingsStore::Scope::User, root + "/user");
    Values values;
    if (auto store = SettingsStore::open(false)) {
        values = readAll(*store);
    }

    // The next exit writes the values read (the window keeps the others); the file written
    // holds them as strings.
    {
        auto store = SettingsStore::open(true);
        expect(store != nullptr, "the store opened for writing");
        for (std::size_t i = 0; i < values.size(); ++i) {
            store->writeString(kNames[i], values[i].value_or("kept"));
        }
        store->close();
    }
    {
        auto store = SettingsStore::open(false);
        expect(store != nullptr, "the written store opened again");
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::string again;
            try {
                again = store->readString(kNames[i]);
            } catch (const ERegistryException&) {
                finding("a written value reads back as another type");
            }
            expect(again == values[i].value_or("kept"),
                   std::string("a written value reads back changed: ") + kNames[i]);
        }
    }
    SettingsStore::setFolder(SettingsStore::Scope::Machine, {});
    SettingsStore::setFolder(SettingsStore::Scope::User, {});
    QDir(root).removeRecursively();
    return 0;
}
