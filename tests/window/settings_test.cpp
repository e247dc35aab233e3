/*
 * Checks how TForm1 keeps its entries between runs, by going through real INI files in temporary
 * folders. A test puts a file in place or leaves it out, creates a window, which reads the
 * entries, and destroys it, which writes them back; a second window or the raw file then shows
 * what was kept. Because destruction is the save, the blocks and reset() calls that end a window
 * are steps of the tests, not tidiness. Error messages gather in captured across the windows of a
 * test. PerUserSettingsTest adds blocked and locked folders to show which store is chosen: the
 * machine-wide one, else the per-user one, else none.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "app/mainform.h"
#include "tests/support/window_fixture.h"
#ifndef _WIN32
#include "unprivileged.h"
#endif

namespace plimsa {
namespace {

// Windows that read and write their settings in a folder of the test's own.
class SettingsTest : public test_support::WindowTest {
  protected:
    // The unmount comes first because a folder that is still a mount point cannot be removed.
    void TearDown() override {
#ifndef _WIN32
        if (mounted) {
            ::umount(folder.path().toLocal8Bit().constData());
        }
#endif
        WindowTest::TearDown();
    }

    using Scope = SettingsStore::Scope;

    // The path comes from SettingsStore itself, so the tests work on the very file the window
    // opens.
    static QString file(Scope scope = Scope::Machine) {
        return SettingsStore::location(scope);
    }

    // Writes the raw bytes without QSettings, so a test can give text QSettings would not write
    // itself. Callers pass complete lines without a section header; keys under [General] are the
    // ones QSettings finds by their bare names. Older contents are replaced. A failed ASSERT
    // leaves this function only, and the calling test goes on.
    static void store(const QByteArray& ini, Scope scope = Scope::Machine) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file(scope)).absolutePath()));
        QFile out(file(scope));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("[General]\n" + ini);
    }

    // A missing or unreadable file gives the same empty array as an empty one.
    static QByteArray stored(Scope scope = Scope::Machine) {
        QFile in(file(scope));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // A window as at start-up: created hidden, which reads the settings.
    std::unique_ptr<TForm1> start() {
        // The caller owns the window and decides with it when the entries are saved. A temporary,
        // as in start()->controls(), lives to the end of its full expression and then saves as
        // well.
        return std::make_unique<TForm1>(settings);
    }

    // The folder as a file system of its own, when the test may mount one (root on Linux).
    bool mountOwnFileSystem([[maybe_unused]] const char* options) {
#ifndef _WIN32
        // Must run before store(), since the new file system hides whatever the folder held.
        // mounted becomes true only on success, so TearDown() never unmounts something this test
        // did not mount.
        mounted =
            ::mount("tmpfs", folder.path().toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
#endif
        return mounted;
    }

    // The machine-wide store lies below this folder; the per-user one has userSettingsFolder.
    QTemporaryDir& folder = settingsFolder;
    bool mounted = false;
};

TEST_F(SettingsTest, EveryValueSurvivesAnExitAndAStart) {
    // Each text holds something the INI format treats specially: a comma separates list items,
    // blanks at the ends are trimmed, quotes and backslashes are syntax, a return ends a line, a
    // leading @ marks a typed value, and the last needs an encoding beyond ASCII.
    const QString texts[] = {
        "$1,234.50", " 7.5% ", "a \"quoted\" \\ text\rwith a return", "@Variant(\\0)", "Grüße €",
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        {
            // This window has to be gone before the next one starts, or there would be nothing
            // saved to read.
            auto window = start();
            const Ui::TForm1& ui = window->controls();
            ui.weeklyrb->setChecked(true);
            ui.intrb->setChecked(true);
            ui.amted->setText(text);
            // The added letters make rate and payment differ from the other edits, so values
            // stored under each other's names would be noticed.
            ui.rateed->setText(text + "r");
            ui.payed->setText("p" + text);
            ui.yred->setText(text);
            // With a window of 371 x 490 on a screen of 1920 x 1080, 371 - 40 = 331 by 1080 - 1000
            // = 80 pixels stay visible, enough for the position to be kept.
            window->move(-40, 1000);
        }
        auto window = start();
        const Ui::TForm1& ui = window->controls();
        EXPECT_EQ(ui.amted->text(), text);
        EXPECT_EQ(ui.rateed->text(), text + "r");
        EXPECT_EQ(ui.payed->text(), "p" + text);
        EXPECT_EQ(ui.yred->text(), text);
        EXPECT_TRUE(ui.weeklyrb->isChecked());
        // The caption follows the frequency, so restoring the choice has to update the text as
        // well as the button.
        EXPECT_EQ(ui.payrb->text(), "Weekly Payment");
        EXPECT_TRUE(ui.intrb->isChecked());
        EXPECT_EQ(window->pos(), QPoint(-40, 1000)) << "a position partly off the screen stays";
    }
    EXPECT_TRUE(captured.empty());
}

TEST_F(SettingsTest, WritesAllEightValuesAsStrings) {
    // Rate starts out as something other than a string, so the check below also shows that saving
    // replaces the type and not just the value.
    store("Rate=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nPeriod=2\n");
    { auto window = start(); }
    // The start reports the type of Rate; that message has a test of its own and does not matter
    // here.
    captured.clear();
    QSettings written(file(), QSettings::IniFormat);
    for (const char* name :
         {"Amt", "Rate", "Payment", "Years", "Period", "SolveFor", "Left", "Top"}) {
        // A missing key has no valid type, so this also proves that the name was written at all.
        EXPECT_EQ(written.value(name).typeId(), QMetaType::QString) << name;
    }
    EXPECT_EQ(written.value("Amt").toString(), "");
    EXPECT_EQ(written.value("Years").toString(), "30");
    EXPECT_EQ(written.value("SolveFor").toString(), "4") << "no choice is stored as years";
    // 1549 / 2 is cut to 774: a window that was never moved stores its centred position.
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
    // Period is compared as exact text: 1 or no entry means monthly, 2 the fortrb button, and the
    // other values here, even 0 or "1 ", mean weekly. The quotes in that row keep the blank, which
    // would otherwise be trimmed. An absent SolveFor checks no button, whereas 9 and x fall to
    // yrrb just as 4 does.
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
        // Looks the button up by object name, so the names in the table must match the form's
        // exactly; an unknown one would give a null pointer here.
        const auto checked = [&](const char* name) {
            return window->findChild<QRadioButton*>(name)->isChecked();
        };
        EXPECT_TRUE(checked(row.frequency));
        for (const char* name : {"loanrb", "intrb", "payrb", "yrrb"}) {
            // The null test has to come first, as comparing a std::string with a null pointer is
            // undefined. For "SolveFor 2" this expects true for intrb and false for the other
            // three.
            EXPECT_EQ(checked(name), row.unknown != nullptr && std::string(name) == row.unknown)
                << name;
        }
        // Closing writes the file, so removing it first would let it come back.
        window.reset();
        QFile::remove(file());
    }
    EXPECT_TRUE(captured.empty());
}

TEST_F(SettingsTest, StoredTextsAndPositions) {
    // Centred means (774, 295) for the unscaled window of 371 x 490.
    const int centredLeft = (1920 - 371) / 2;
    const int centredTop = (1080 - 490) / 2;
    struct Row {
        const char* name;
        QByteArray ini;
        QString amount, years;
        QPoint position;
    };
    // Numbers may be hexadecimal with a leading $, so $14 is 20. Left is read before Top, which is
    // why a bad Left leaves both edges alone and a bad Top only its own. At Left=1871 just 1920 -
    // 1871 = 49 columns would show, so the window is centred; 1870 and 1060 leave exactly 50 x 20
    // and are kept. At -300 and -100, 71 x 390 pixels remain.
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
        // Where not even 50 x 20 pixels of the window would lie on the screen it opens centred.
        {"wholly off below the right",
         "Left=2500\nTop=1500\n",
         "",
         "30",
         {centredLeft, centredTop}},
        {"wholly off to the left", "Left=-400\nTop=20\n", "", "30", {centredLeft, centredTop}},
        {"wholly off above", "Left=10\nTop=-600\n", "", "30", {centredLeft, centredTop}},
        {"49 pixels on at the right", "Left=1871\nTop=20\n", "", "30", {centredLeft, centredTop}},
        {"50 x 20 pixels on at the bottom right", "Left=1870\nTop=1060\n", "", "30", {1870, 1060}},
        {"partly off to the left", "Left=-300\nTop=-100\n", "", "30", {-300, -100}},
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
    // Has to precede start(), which takes the screen's size for centring and scaling.
    setPrimaryScreenPixelsForTesting(QSize(2561, 1440));
    // Amt stands before the value of the wrong type and the other three after it, so the checks
    // can tell what was read before the stop from what was not.
    store("Amt=100\nRate=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nPayment=599\nPeriod=3\nLeft=5\n");
    // Given a known value beforehand, so that the later check shows the start left it alone.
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
    // The stored Left=5 is ignored; the window is centred on the larger screen at (1095, 475).
    EXPECT_EQ(window->pos(), QPoint((2561 - 371) / 2, (1440 - 490) / 2));

    // Bytes are another type too.
    captured.clear();
    // Closing saves, so it must happen before store() writes the next contents. As captured is
    // already cleared, a message from the closing would make the comparison below fail.
    window.reset();
    store("Rate=@ByteArray(7)\n");
    window = start();
    EXPECT_EQ(captured.errors(), QStringList{"Invalid data type for 'Rate'"});
}

// Qt reads an unquoted line with commas as a list; in the file it can only be a hand-written
// text, read as the parts joined by commas (the blanks around a comma go, as around any value).
TEST_F(SettingsTest, AHandWrittenLineWithCommasIsReadAsItsTextInEitherStore) {
    for (const Scope scope : {Scope::Machine, Scope::User}) {
        SCOPED_TRACE(scope == Scope::Machine ? "machine-wide" : "per-user");
        // A usable machine-wide store wins over the per-user one, so the second round needs it out
        // of the way.
        if (scope == Scope::User) {
            blockMachineWideStore();
        }
        // Qt splits the amount into "$1" and "000.00", and joining them with a comma restores it.
        // "1," becomes "1" and an empty part, so its final comma survives too.
        store("Amt=$1,000.00\nRate=7.5%\nPayment=1,\nYears= 2 , 5\nPeriod=2\nTop=7\n", scope);
        {
            auto window = start();
            const Ui::TForm1& ui = window->controls();
            EXPECT_EQ(ui.amted->text(), "$1,000.00");
            EXPECT_EQ(ui.rateed->text(), "7.5%") << "the values after it are read";
            EXPECT_EQ(ui.payed->text(), "1,");
            EXPECT_EQ(ui.yred->text(), "2,5");
            EXPECT_TRUE(ui.fortrb->isChecked());
            EXPECT_EQ(window->y(), 7);
        }
        EXPECT_TRUE(captured.empty()) << captured.errors().join(", ").toStdString();
        const QSettings written(file(scope), QSettings::IniFormat);
        // Had the comma been written unquoted, QSettings would give a list here instead of a
        // string.
        EXPECT_EQ(written.value("Amt"), QVariant(QString("$1,000.00"))) << "written as one text";
    }
}

#ifdef _WIN32
// Windows cannot take the right to write from a folder through its attributes; a file whose
// read-only attribute is set is a machine-wide store that can only be read: it is neither read
// nor written, and the entries go to the per-user store.
TEST_F(SettingsTest, AReadOnlyMachineWideFileIsLeftAlone) {
    store("Amt=stored\n");
    ASSERT_TRUE(QFile(file()).setPermissions(QFile::ReadOwner | QFile::ReadUser));
    {
        auto window = start();
        EXPECT_EQ(window->controls().amted->text(), "") << "nothing read";
        window->controls().amted->setText("5");
    }
    EXPECT_EQ(stored(), "[General]\nAmt=stored\n") << "nothing written";
    EXPECT_EQ(start()->controls().amted->text(), "5") << "kept in the per-user store";
    EXPECT_TRUE(captured.empty());
    // Windows does not delete a file with the read-only attribute, so it is cleared before the
    // folder is removed.
    QFile(file()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}
#endif

// Both windows start before either has saved. Each writes its own entries on closing without
// merging the other's, so the order of the two reset() calls decides the result.
TEST_F(SettingsTest, TheLastWindowToCloseWins) {
    auto first = start();
    auto second = start();
    first->controls().amted->setText("first");
    second->controls().amted->setText("second");
    first.reset();
    second.reset();
    EXPECT_EQ(start()->controls().amted->text(), "second");
}

// The per-user store: used when the machine-wide one cannot be opened with full access, and
// only then.
class PerUserSettingsTest : public SettingsTest {
  protected:
    void TearDown() override {
        // Writable again, so that the folders can be removed whoever runs the tests.
        for (const Scope scope : {Scope::Machine, Scope::User}) {
            // The result is ignored because a test may never have created one of these folders.
            QFile(QFileInfo(file(scope)).absolutePath())
                .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        SettingsTest::TearDown();
    }

    // Both folders open to every user, the per-user one owned by nobody, the user the tests
    // become when they run as root.
    void prepareForNobody() {
        // QTemporaryDir creates its folder for the owner alone, so another user could not even
        // enter it without these rights.
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther;
        ASSERT_TRUE(QFile(folder.path()).setPermissions(open));
        ASSERT_TRUE(QFile(userSettingsFolder.path()).setPermissions(open));
#ifndef _WIN32
        // Only root can give a folder away. Any other user runs the tests as themselves and
        // already owns it.
        if (geteuid() == 0) {
            ASSERT_EQ(::chown(userSettingsFolder.path().toLocal8Bit().constData(),
                              test_support::Unprivileged::nobody(),
                              test_support::Unprivileged::nobodyGroup()),
                      0);
        }
#endif
    }

    // A stored file that every user may read and nobody but root may replace: its folder is
    // writable by no one.
    static void storeReadOnly(const QByteArray& ini, Scope scope) {
        // The file is written while its folder still allows it; the rights are taken away
        // afterwards.
        store(ini, scope);
        const QString storeFolder = QFileInfo(file(scope)).absolutePath();
        ASSERT_TRUE(QFile(file(scope))
                        .setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The execute rights stay, as without them nobody could reach the file inside, and the
        // store would be unreachable instead of read-only.
        ASSERT_TRUE(QFile(storeFolder)
                        .setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    }

    // What a new run shows: the texts, the frequency and the position.
    static void expectEntries(const TForm1& window, const QString& amount, const char* frequency,
                              QPoint position) {
        // Callers may pass *start(): that window lives until this call returns and then saves what
        // it shows.
        EXPECT_EQ(window.controls().amted->text(), amount);
        EXPECT_TRUE(window.findChild<QRadioButton*>(frequency)->isChecked()) << frequency;
        EXPECT_EQ(window.pos(), position);
    }

    const QPoint centred{(1920 - 371) / 2, (1080 - 490) / 2};
};

TEST_F(PerUserSettingsTest, AUserWhoMayNotCreateTheMachineWideStoreGetsEntriesBackFromTheirOwn) {
    blockMachineWideStore();
    {
        auto window = start();
        expectEntries(*window, "", "monthlyrb", centred);
        window->controls().amted->setText("$1,000.00");
        window->controls().weeklyrb->setChecked(true);
        window->move(12, 34);
    }
    EXPECT_TRUE(captured.empty());
    EXPECT_TRUE(QFileInfo(folder.filePath("KestrinSoftware")).isFile()) << "left as it was";
    expectEntries(*start(), "$1,000.00", "weeklyrb", {12, 34});
    // All eight entries go to the per-user file, not just the ones that were changed.
    EXPECT_EQ(QSettings(file(Scope::User), QSettings::IniFormat).allKeys().size(), 8);
}

TEST_F(PerUserSettingsTest, AUserWhoMayOnlyReadTheMachineWideStoreGetsEntriesBackFromTheirOwn) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no user to become here, and folder attributes do not stop "
                    "writing (the registry tests cover the store on Windows)";
#else
    prepareForNobody();
    storeReadOnly("Amt=machine\nPeriod=2\n", Scope::Machine);
    // Taken before any window runs, to compare byte for byte at the end.
    const QByteArray machineWide = stored(Scope::Machine);
    {
        // The change of user lasts until the end of this block, so the windows must be created and
        // destroyed inside it.
        const test_support::Unprivileged asAUser;
        if (!asAUser.active()) {
            GTEST_SKIP() << "running as root without the right to become another user";
        }
        {
            auto window = start();
            // Reading the machine-wide file would have shown "machine" and the fortrb button;
            // being readable is not enough for a store to be used.
            expectEntries(*window, "", "monthlyrb", centred);
            window->controls().amted->setText("mine");
            window->controls().weeklyrb->setChecked(true);
            window->move(12, 34);
        }
        // Still as the other user: root could write the machine-wide store, which would then be
        // chosen.
        expectEntries(*start(), "mine", "weeklyrb", {12, 34});
    }
    EXPECT_TRUE(captured.empty());
    EXPECT_EQ(stored(Scope::Machine), machineWide) << "left as it was";
#endif
}

TEST_F(PerUserSettingsTest, AUsableMachineWideStoreWinsAndThePerUserOneIsNotTouched) {
    // No machine-wide file exists yet, but one can be created, and that already counts as usable.
    // The first window therefore shows defaults and not "mine".
    store("Amt=mine\nPeriod=3\n", Scope::User);
    const QByteArray perUser = stored(Scope::User);
    {
        auto window = start();
        expectEntries(*window, "", "monthlyrb", centred);  // a first run: nothing read
        window->controls().amted->setText("machine");
    }
    expectEntries(*start(), "machine", "monthlyrb", centred);
    store("Amt=stored\nPeriod=2\n", Scope::Machine);
    expectEntries(*start(), "stored", "fortrb", centred);
    EXPECT_EQ(stored(Scope::User), perUser);
    EXPECT_TRUE(captured.empty());
}

TEST_F(PerUserSettingsTest, WithNeitherStoreUsableTheProgramStartsWithItsDefaultsAndLosesNothing) {
    // A file where the machine-wide store's folder should be, a folder where the per-user file
    // should be; then the other way round.
    const QString machineFolder = QFileInfo(file(Scope::Machine)).absolutePath();
    const QString userFolder = QFileInfo(file(Scope::User)).absolutePath();
    // blockingFile takes the path of a store's folder, so the folder cannot be created;
    // blockingFolder takes the path of a settings file, so the file cannot be opened.
    const struct {
        const char* name;
        QString blockingFile, blockingFolder;
    } rows[] = {
        {"machine folder a file, per-user file a folder", machineFolder, file(Scope::User)},
        {"machine file a folder, per-user folder a file", userFolder, file(Scope::Machine)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile blockingFile(row.blockingFile);
        ASSERT_TRUE(blockingFile.open(QIODevice::WriteOnly));
        ASSERT_EQ(blockingFile.write("kept"), 4);
        blockingFile.close();
        ASSERT_TRUE(QDir().mkpath(row.blockingFolder));
        {
            auto window = start();
            expectEntries(*window, "", "monthlyrb", centred);
            EXPECT_EQ(window->controls().yred->text(), "30");
            window->controls().amted->setText("5");
        }
        // Having nowhere to save is no error: the new amount is dropped without a message.
        EXPECT_TRUE(captured.empty());
        ASSERT_TRUE(blockingFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(blockingFile.readAll(), "kept");
        blockingFile.close();
        EXPECT_TRUE(QDir(row.blockingFolder).isEmpty());
        ASSERT_TRUE(QFile::remove(row.blockingFile));
        // Clears both places for the next row, which swaps their roles. One of the two paths was
        // the blocking file and is already gone; removeRecursively() returns true for a missing
        // folder.
        ASSERT_TRUE(QDir(machineFolder).removeRecursively());
        ASSERT_TRUE(QDir(userFolder).removeRecursively());
    }
}

TEST_F(PerUserSettingsTest, WithBothStoresReadOnlyNeitherIsReadNorWritten) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no user to become here, and folder attributes do not stop "
                    "writing (the registry tests cover the store on Windows)";
#else
    prepareForNobody();
    storeReadOnly("Amt=machine\n", Scope::Machine);
    storeReadOnly("Amt=mine\n", Scope::User);
    {
        const test_support::Unprivileged asAUser;
        if (!asAUser.active()) {
            GTEST_SKIP() << "running as root without the right to become another user";
        }
        // Declared after asAUser and so destroyed before it, which makes the save on closing run
        // without root's rights too.
        auto window = start();
        expectEntries(*window, "", "monthlyrb", centred);
        window->controls().amted->setText("5");
    }
    EXPECT_TRUE(captured.empty());
    EXPECT_EQ(stored(Scope::Machine), "[General]\nAmt=machine\n");
    EXPECT_EQ(stored(Scope::User), "[General]\nAmt=mine\n");
#endif
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a small file system of its own to fill up, which only Linux gives";
#else
    // The user is checked first, so the mount is attempted only as root; if it fails as well, the
    // test is skipped.
    if (geteuid() != 0 || !mountOwnFileSystem("size=8k")) {
        GTEST_SKIP() << "needs a small file system of its own (root) to fill up";
    }
    store("Amt=old\n");
    const QByteArray before = stored();
    // Fill the file system so that the new file cannot be written beside the old one.
    QFile filler(folder.filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    // flush() hands each block of 1024 bytes to the file system, so a full one is noticed at once.
    // The loop ends at the first block that does not fit.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    {
        auto window = start();
        // The long text makes the new contents far larger than the old file.
        window->controls().amted->setText(QString(4000, 'n'));
    }
    // Exactly one message is expected, naming the first entry, rather than one for each of the
    // eight.
    EXPECT_EQ(captured.errors(), QStringList{"Failed to set data for 'Amt'"});
    EXPECT_EQ(stored(), before);
#endif
}

}  // namespace
}  // namespace plimsa
