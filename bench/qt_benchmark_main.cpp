// The main of the Google Benchmark programs that draw Qt widgets: a QApplication on the offscreen
// platform unless QT_QPA_PLATFORM names another (e.g. xcb under Xvfb), then the benchmarks, with
// both settings stores kept in folders of the run's own, never the machine's or the user's.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/settings_store.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication application(argc, argv);
    const QTemporaryDir folder;
    plimsa::SettingsStore::setFolder(plimsa::SettingsStore::Scope::Machine,
                                     folder.filePath(QStringLiteral("machine")));
    plimsa::SettingsStore::setFolder(plimsa::SettingsStore::Scope::User,
                                     folder.filePath(QStringLiteral("user")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
