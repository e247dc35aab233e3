// Very large and hostile input: pasted texts of a million characters, and settings files (in
// either store) that are huge, hold huge values, are folders, unreadable or full of zero or
// random bytes. The window keeps the whole text, gives the outcome it gives for any other text,
// and writes valid settings at exit wherever it may write at all.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/mainform.h"
#include "platform/message_box.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

constexpr int kMillion = 1'000'000;

class HostileInputTest : public test_support::WindowTest {
  protected:
    // The store the program uses: the machine-wide one unless a test blocks it.
    QString file() const { return SettingsStore::location(scope); }

    void store(const QByteArray& contents) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(contents), contents.size());
    }

    std::unique_ptr<TForm1> start() { return std::make_unique<TForm1>(settings); }

    // A started window, shown, solving for the payment.
    std::unique_ptr<TForm1> openForThePayment() {
        auto window = start();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->controls().payrb->setChecked(true);
        return window;
    }

    static void paste(QLineEdit* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        field->setFocus();
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Paste);
    }

    // The eight values read from the file as a new run reads them: all strings.
    void expectValidSettings(const QString& amount) {
        QSettings written(file(), QSettings::IniFormat);
        for (const char* name :
             {"Amt", "Rate", "Payment", "Years", "Period", "SolveFor", "Left", "Top"}) {
            EXPECT_EQ(written.value(name).typeId(), QMetaType::QString) << name;
        }
        EXPECT_EQ(written.value("Amt").toString(), amount);
        EXPECT_EQ(start()->controls().amted->text(), amount);
    }

    SettingsStore::Scope scope = SettingsStore::Scope::Machine;
};

TEST_F(HostileInputTest, APastedMillionCharactersAreKeptWholeAndReadAsAnyText) {
    const QString filler(kMillion, QChar(u'x'));
    struct Row {
        const char* name;
        QString amount;
        QString amountAfter;  // after Calculate
        QString payment;
        QStringList errors;
    };
    const Row rows[] = {
        // Digits at both ends: cut to the field's usual 32767 characters, this would read as
        // 100000.
        {"digits at both ends", "100000" + filler + "5", "$1,000,005.00", "$5,995.54", {}},
        {"no digit at all", filler, filler, "", {"'' is not a valid floating point value."}},
        {"a million digits, past the extended range",
         QString(kMillion, QChar(u'9')),
         QString(kMillion, QChar(u'9')),
         "",
         {"'" + QString(kMillion, QChar(u'9')) + "' is not a valid floating point value."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        captured.clear();
        auto window = openForThePayment();
        const Ui::TForm1& ui = window->controls();
        ui.rateed->setText("6");
        paste(ui.amted, row.amount);
        EXPECT_EQ(ui.amted->text().size(), row.amount.size());
        QTest::mouseClick(ui.calcbutton, Qt::LeftButton);
        EXPECT_EQ(ui.amted->text(), row.amountAfter);
        EXPECT_EQ(ui.payed->text(), row.payment);
        EXPECT_EQ(captured.errors(), row.errors);
        EXPECT_TRUE(captured.messages().isEmpty());
    }
}

TEST_F(HostileInputTest, AMillionTrailingSpacesAfterTheYearsAreSpaces) {
    auto window = openForThePayment();
    const Ui::TForm1& ui = window->controls();
    ui.amted->setText("100000");
    ui.rateed->setText("6");
    paste(ui.yred, "30" + QString(kMillion, QChar(u' ')));
    QTest::mouseClick(ui.calcbutton, Qt::LeftButton);
    EXPECT_EQ(ui.payed->text(), "$599.55");
    EXPECT_TRUE(captured.empty());
}

TEST_F(HostileInputTest, HugeStoredFilesAndValuesComeBackWholeAndAreWrittenBack) {
    const QByteArray million(kMillion, 'a');
    struct Row {
        const char* name;
        QByteArray contents;
        QString amount;   // read at start-up, and written back at exit
        bool perUserToo;  // the malformed files again in the per-user store; the huge ones once
    };
    QByteArray manyLines;
    for (int i = 0; i < 100'000; ++i) {
        manyLines += "Other" + QByteArray::number(i) + "=" + QByteArray(40, 'v') + "\n";
    }
    QByteArray randomBytes(1 << 20, '\0');
    // Qt's seeded generator, not a std::mt19937 of our own: in the static Windows program the
    // linker would keep one copy of the engine's refill, and Qt's code, compiled knowing which
    // registers its own copy leaves alone, crashes with ours (GCC's interprocedural register
    // allocation across a template both instantiate).
    QRandomGenerator random(11);
    std::generate(randomBytes.begin(), randomBytes.end(),
                  [&] { return static_cast<char>(random.generate() & 0xff); });
    const Row rows[] = {
        {"a value of a million characters", "[General]\nAmt=" + million + "\n", million, false},
        {"ten megabytes of other values, one line Qt cannot parse",
         "[General]\nAmt=$5.00\n" + manyLines + "[Other]\n" + manyLines + "\\x5)\n", "$5.00",
         false},
        {"a line Qt cannot parse", "[General]\nAmt=7\n[Other]\n\\x5)\n", "7", true},
        {"a megabyte of zero bytes", QByteArray(1 << 20, '\0'), "", true},
        {"a megabyte of random bytes", randomBytes, "", true},
    };
    for (const auto usedScope : {SettingsStore::Scope::Machine, SettingsStore::Scope::User}) {
        scope = usedScope;
        if (scope == SettingsStore::Scope::User) {
            blockMachineWideStore();
        }
        for (const Row& row : rows) {
            if (scope == SettingsStore::Scope::User && !row.perUserToo) {
                continue;
            }
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(scope == SettingsStore::Scope::Machine ? "machine-wide" : "per-user");
            captured.clear();
            store(row.contents);
            {
                auto window = start();
                EXPECT_EQ(window->controls().amted->text(), row.amount);
            }
            EXPECT_TRUE(captured.empty()) << captured.errors().join(", ").toStdString();
            expectValidSettings(row.amount);
            QFile::remove(file());
        }
    }
}

TEST_F(HostileInputTest, AStoreThatIsAFolderOrUnreadableIsNeitherReadNorWritten) {
    ASSERT_TRUE(QDir().mkpath(file()));  // a folder where the file should be
    {
        auto window = start();
        EXPECT_EQ(window->controls().yred->text(), "30");
        window->controls().amted->setText("5");
    }
    EXPECT_TRUE(QFileInfo(file()).isDir());
    EXPECT_TRUE(QDir(file()).isEmpty());
    ASSERT_TRUE(QDir(file()).removeRecursively());

#ifndef _WIN32
    // On Windows Qt's permissions are only the read-only attribute: no file is unreadable.
    if (geteuid() != 0) {  // root reads any file
        store("[General]\nAmt=stored\n");
        ASSERT_TRUE(QFile(file()).setPermissions(QFile::WriteOwner));
        {
            auto window = start();
            EXPECT_EQ(window->controls().amted->text(), "") << "nothing read";
            window->controls().amted->setText("5");
        }
        ASSERT_TRUE(QFile(file()).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        QFile in(file());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), "[General]\nAmt=stored\n") << "nothing written";
    }
#endif
    EXPECT_TRUE(captured.empty());
}

TEST_F(HostileInputTest, TheErrorBoxShowsTheStartAndEndOfAMillionCharacters) {
    MessageSink* const capture = setMessageSink(nullptr);  // the real box
    QString shown;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start();
    const QString digits(kMillion, QChar(u'9'));
    showDefaultError("'" + digits + "' is not a valid floating point value");
    setMessageSink(capture);

    EXPECT_EQ(shown.size(), 2001);
    EXPECT_TRUE(shown.startsWith("'999")) << shown.left(20).toStdString();
    EXPECT_TRUE(shown.endsWith("999' is not a valid floating point value."));
    EXPECT_EQ(shown.count(QChar(0x2026)), 1);
}

}  // namespace
}  // namespace plimsa
