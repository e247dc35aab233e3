#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "app/mainform.h"
#include "window_fixture.h"

namespace plimsa {
namespace {

// Windows that read and write their settings in a folder of the test's own.
class SettingsTest : public test_support::WindowTest {
  protected:
    void TearDown() override {
#ifndef _WIN32
        if (mounted) {
            ::umount(folder.path().toLocal8Bit().constData());
        }
#endif
        WindowTest::TearDown();
    }

    QString file() const {
        return folder.filePath("KestrinSoftware/Plimsa.ini");
    }

    void store(const QByteArray& ini) {
        ASSERT_TRUE(QDir().mkpath(folder.filePath("KestrinSoftware")));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[General]\n" + ini);
    }

    QByteArray stored() const {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // A window as at start-up: created hidden, which reads the settings.
    std::unique_ptr<TForm1> start() {
        return std::make_unique<TForm1>(settings);
    }

#ifndef _WIN32
    // The folder as a file system of its own, when the test may mount one (root only).
    bool mountOwnFileSystem(const char* options) {
        mounted =
            ::mount("tmpfs", folder.path().toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
        return mounted;
    }
#endif

    QTemporaryDir& folder = settingsFolder;
    bool mounted = false;
    FormatSettings settings{"$", 0, 1, ",", ".", 2};
};

TEST_F(SettingsTest, EveryValueSurvivesAnExitAndAStart) {
    const QString texts[] = {
        "$1,234.50", " 7.5% ", "a \"quoted\" \\ text\rwith a return", "@Variant(\\0)", "Grüße €",
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        {
            auto window = start();
            const Ui::TForm1& ui = window->controls();
            ui.weeklyrb->setChecked(true);
            ui.intrb->setChecked(true);
            ui.amted->setText(text);
            ui.rateed->setText(text + "r");
            ui.payed->setText("p" + text);
            ui.yred->setText(text);
            window->move(-40, 3000);
        }
        auto window = start();
        const Ui::TForm1& ui = window->controls();
        EXPECT_EQ(ui.amted->text(), text);
        EXPECT_EQ(ui.rateed->text(), text + "r");
        EXPECT_EQ(ui.payed->text(), "p" + text);
        EXPECT_EQ(ui.yred->text(), text);
        EXPECT_TRUE(ui.weeklyrb->isChecked());
        EXPECT_EQ(ui.payrb->text(), "Weekly Payment");
        EXPECT_TRUE(ui.intrb->isChecked());
        EXPECT_EQ(window->pos(), QPoint(-40, 3000)) << "a position off the screen stays";
    }
    EXPECT_TRUE(captured.empty());
}

TEST_F(SettingsTest, WritesAllEightValuesAsStrings) {
    store("Rate=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nPeriod=2\n");
    { auto window = start(); }
    captured.clear();
    QSettings written(file(), QSettings::IniFormat);
    for (const char* name :
         {"Amt", "Rate", "Payment", "Years", "Period", "SolveFor", "Left", "Top"}) {
        EXPECT_EQ(written.value(name).typeId(), QMetaType::QString) << name;
    }
    EXPECT_EQ(written.value("Amt").toString(), "");
    EXPECT_EQ(written.value("Years").toString(), "30");
    EXPECT_EQ(written.value("SolveFor").toString(), "4") << "no choice is stored as years";
    EXPECT_EQ(written.value("Left").toString(), QString::number((1920 - 371) / 2));
#ifndef _WIN32
    // Windows gives a file its folder's access rules, which Qt's permissions do not show.
    EXPECT_EQ(QFile(file()).permissions() & (QFile::WriteOther | QFile::WriteGroup), 0);
    EXPECT_TRUE(QFile(file()).permissions() & QFile::ReadOther);
#endif
}

TEST_F(SettingsTest, StoredValuesGiveTheirChoices) {
    struct Row {
        const char* name;
        QByteArray ini;
        const char* frequency;
        const char* unknown;  // nullptr: none checked
    };
    const Row rows[] = {
        {"Period 1", "Period=1\n", "monthlyrb", nullptr},
        {"no Period", "Amt=5\n", "monthlyrb", nullptr},
        {"Period 2", "Period=2\n", "fortrb", nullptr},
        {"Period 3", "Period=3\n", "weeklyrb", nullptr},
        {"Period 0", "Period=0\n", "weeklyrb", nullptr},
        {"Period monthly", "Period=monthly\n", "weeklyrb", nullptr},
        {"Period 1 and a blank", "Period=\"1 \"\n", "weeklyrb", nullptr},
        {"SolveFor 12", "SolveFor=12\n", "monthlyrb", "loanrb"},
        {"SolveFor 2", "SolveFor=2\n", "monthlyrb", "intrb"},
        {"SolveFor 3", "SolveFor=3\n", "monthlyrb", "payrb"},
        {"SolveFor 4", "SolveFor=4\n", "monthlyrb", "yrrb"},
        {"SolveFor 9", "SolveFor=9\n", "monthlyrb", "yrrb"},
        {"SolveFor x", "SolveFor=x\n", "monthlyrb", "yrrb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        store(row.ini);
        auto window = start();
        const auto checked = [&](const char* name) {
            return window->findChild<QRadioButton*>(name)->isChecked();
        };
        EXPECT_TRUE(checked(row.frequency));
        for (const char* name : {"loanrb", "intrb", "payrb", "yrrb"}) {
            EXPECT_EQ(checked(name), row.unknown != nullptr && std::string(name) == row.unknown)
                << name;
        }
        window.reset();
        QFile::remove(file());
    }
    EXPECT_TRUE(captured.empty());
}

TEST_F(SettingsTest, StoredTextsAndPositions) {
    const int centredLeft = (1920 - 371) / 2;
    const int centredTop = (1080 - 490) / 2;
    struct Row {
        const char* name;
        QByteArray ini;
        QString amount, years;
        QPoint position;
    };
    const Row rows[] = {
        {"an empty Years keeps 30",
         "Amt=not a number\nYears=\n",
         "not a number",
         "30",
         {centredLeft, centredTop}},
        {"a stored string ends at its first zero",
         "Amt=12\\0 34\n",
         "12",
         "30",
         {centredLeft, centredTop}},
        {"both edges", "Left=10\nTop=$14\n", "", "30", {10, 20}},
        {"Left no integer: neither edge",
         "Left=abc\nTop=20\n",
         "",
         "30",
         {centredLeft, centredTop}},
        {"Top no integer: the left edge only", "Left=10\nTop=abc\n", "", "30", {10, centredTop}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        store(row.ini);
        auto window = start();
        EXPECT_EQ(window->controls().amted->text(), row.amount);
        EXPECT_EQ(window->controls().yred->text(), row.years);
        EXPECT_EQ(window->pos(), row.position);
        window.reset();
        QFile::remove(file());
    }
    EXPECT_TRUE(captured.empty());
}

TEST_F(SettingsTest, AValueOfAnotherTypeStopsTheStartAtThatValue) {
    setPrimaryScreenPixelsForTesting(QSize(2561, 1440));
    store("Amt=100\nRate=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nPayment=599\nPeriod=3\nLeft=5\n");
    scalefactor = 1.0;
    auto window = start();
    EXPECT_EQ(captured.errors(), QStringList{"Invalid data type for 'Rate'"});
    const Ui::TForm1& ui = window->controls();
    EXPECT_EQ(ui.amted->text(), "100");
    EXPECT_EQ(ui.payed->text(), "") << "the values after it are not read";
    EXPECT_TRUE(ui.monthlyrb->isChecked());
    EXPECT_EQ(ui.payrb->text(), "Monthly &Payment");
    EXPECT_EQ(window->size(), QSize(371, 490)) << "the window stays unscaled";
    EXPECT_EQ(scalefactor, 1.0);
    EXPECT_EQ(window->pos(), QPoint((2561 - 371) / 2, (1440 - 490) / 2));

    // A list and bytes are other types too.
    for (const QByteArray& value : {QByteArray("Rate=1,2\n"), QByteArray("Rate=@ByteArray(7)\n")}) {
        captured.clear();
        window.reset();
        store(value);
        window = start();
        EXPECT_EQ(captured.errors(), QStringList{"Invalid data type for 'Rate'"});
    }
}

TEST_F(SettingsTest, TheLastWindowToCloseWins) {
    auto first = start();
    auto second = start();
    first->controls().amted->setText("first");
    second->controls().amted->setText("second");
    first.reset();
    second.reset();
    EXPECT_EQ(start()->controls().amted->text(), "second");
}

TEST_F(SettingsTest, AFolderThatCannotBeCreatedReadsAndWritesNothing) {
    QFile blocker(folder.filePath("KestrinSoftware"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    {
        auto window = start();
        window->controls().amted->setText("5");
    }
    EXPECT_TRUE(QFileInfo(folder.filePath("KestrinSoftware")).isFile());
    EXPECT_TRUE(captured.empty());
}

#ifdef _WIN32
// Windows cannot take the right to write from a folder through its attributes; a file whose
// read-only attribute is set is the store that can only be read.
TEST_F(SettingsTest, AReadOnlyFileIsNotOpened) {
    store("Amt=stored\n");
    ASSERT_TRUE(QFile(file()).setPermissions(QFile::ReadOwner | QFile::ReadUser));
    {
        auto window = start();
        EXPECT_EQ(window->controls().amted->text(), "") << "nothing read";
        window->controls().amted->setText("5");
    }
    EXPECT_EQ(stored(), "[General]\nAmt=stored\n") << "nothing written";
    EXPECT_TRUE(captured.empty());
    QFile(file()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}
#endif

TEST_F(SettingsTest, AStoreThatCanOnlyBeReadIsNotOpened) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only attribute does not stop writing in it on Windows "
                    "(AReadOnlyFileIsNotOpened checks a read-only file instead)";
#else
    if (geteuid() == 0) {
        if (!mountOwnFileSystem("size=64k")) {
            GTEST_SKIP() << "running as root without a way to make the store read-only";
        }
    }
    store("Amt=stored\n");
    if (mounted) {
        ASSERT_EQ(::mount(nullptr, folder.path().toLocal8Bit().constData(), nullptr,
                          MS_REMOUNT | MS_RDONLY, nullptr),
                  0);
    } else {
        ASSERT_TRUE(QFile(folder.filePath("KestrinSoftware"))
                        .setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }
    {
        auto window = start();
        EXPECT_EQ(window->controls().amted->text(), "") << "nothing read";
        window->controls().amted->setText("5");
    }
    EXPECT_EQ(stored(), "[General]\nAmt=stored\n") << "nothing written";
    EXPECT_TRUE(captured.empty());
    QFile(folder.filePath("KestrinSoftware"))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a small file system of its own to fill up (Linux, as root)";
#else
    if (geteuid() != 0 || !mountOwnFileSystem("size=8k")) {
        GTEST_SKIP() << "needs a small file system of its own (root) to fill up";
    }
    store("Amt=old\n");
    const QByteArray before = stored();
    // Fill the file system so that the new file cannot be written beside the old one.
    QFile filler(folder.filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    {
        auto window = start();
        window->controls().amted->setText(QString(4000, 'n'));
    }
    EXPECT_EQ(captured.errors(), QStringList{"Failed to set data for 'Amt'"});
    EXPECT_EQ(stored(), before);
#endif
}

}  // namespace
}  // namespace plimsa
