// Every language the program ships through its three windows: each caption fits its control at
// the window's own size and at twice it, no two captions of a window share an access key, no
// text is left in English unless the language's translation of it is the English text itself,
// and the calculator and About windows keep the size they are designed with.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <map>
#include <optional>
#include <vector>

#include "calc/messages.h"
#include "platform/accessibility.h"
#include "platform/qt_translations.h"
#include "platform/scaling.h"
#include "tests/support/three_windows.h"
#include "tests/support/window_fixture.h"
#include "tests/window/schedule_layout_faults.h"
#include "tests/window/shown_texts.h"

namespace plimsa {
namespace {

using test_support::isData;
using test_support::shownTexts;
using test_support::ThreeWindows;

struct Lookup {
    QByteArray context;
    QByteArray source;
    QByteArray disambiguation;
    int n = -1;
};

// Translates nothing and remembers every text the windows looked up: where a language shows the
// English text, it tells which translation to ask whether that is the language's own word.
class LookupRecorder : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        lookups.push_back({context, source, disambiguation, n});
        return {};
    }
    bool isEmpty() const override { return false; }

    mutable std::vector<Lookup> lookups;
};

// The windows in English: each window's texts by their place, and their sizes.
struct EnglishWindows {
    std::vector<std::map<QString, QString>> texts;  // in the order of ThreeWindows::all()
    QSize calculatorSize;
    QSize aboutSize;
    std::vector<Lookup> lookups;
};

// The translations installTranslations installs for a locale, as the program does at start-up,
// for the lifetime of the object; then the program is English again.
class InstalledLanguage {
  public:
    explicit InstalledLanguage(const char* locale) : before_(translators()) {
        chosen_ = installTranslations(QLocale(QString::fromLatin1(locale)).uiLanguages());
        for (QTranslator* translator : translators()) {
            if (!before_.contains(translator)) {
                added_.push_back(translator);
            }
        }
    }
    ~InstalledLanguage() {
        qDeleteAll(added_);  // a translator takes itself out of the application
        setMessageTranslator(nullptr, nullptr);
    }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    const QString& chosen() const { return chosen_; }

    // Whether `text` is what the language's translations make of one of the English texts
    // looked up (its access key aside): a word the language shares with English.
    bool translatesAlike(const QString& text, const std::vector<Lookup>& lookups) const {
        for (const Lookup& lookup : lookups) {
            const QString source = QString::fromUtf8(lookup.source);
            if (withoutAccessKeys(source) != withoutAccessKeys(text)) {
                continue;
            }
            for (const QTranslator* translator : added_) {
                if (translator->translate(lookup.context, lookup.source,
                                          lookup.disambiguation.isEmpty()
                                              ? nullptr
                                              : lookup.disambiguation.constData(),
                                          lookup.n) == source) {
                    return true;
                }
            }
        }
        return false;
    }

  private:
    static QList<QTranslator*> translators() {
        return QCoreApplication::instance()->findChildren<QTranslator*>(QString(),
                                                                        Qt::FindDirectChildrenOnly);
    }

    QList<QTranslator*> before_;
    QList<QTranslator*> added_;
    QString chosen_;
};

class EveryShippedLanguage : public test_support::WindowTest,
                             public testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!english_) {
            ASSERT_NO_FATAL_FAILURE(readEnglishWindows());
        }
        // A language whose translation has no text finished yet is one being written: its
        // file is there, but empty (lrelease leaves unfinished texts out, as plimsa-calc's
        // catalogues do), and it makes the program no less English.
        const QString file =
            QStringLiteral(":/i18n/plimsa_%1.qm").arg(QString::fromStdString(GetParam()));
        ASSERT_TRUE(QFile::exists(file)) << "the program carries no translation to " << GetParam();
        if (QTranslator probe; !probe.load(file) || probe.isEmpty()) {
            GTEST_SKIP() << "no text is translated to " << GetParam() << " yet";
        }
        language_.emplace(GetParam().c_str());
        ASSERT_EQ(language_->chosen(), QString::fromStdString(GetParam()));
        ASSERT_NO_FATAL_FAILURE(windows.open(settings));
    }
    void TearDown() override {
        windows.calculator.reset();
        windows.about.reset();
        language_.reset();
        WindowTest::TearDown();
    }

    void readEnglishWindows() {
        LookupRecorder recorder;
        QCoreApplication::installTranslator(&recorder);
        ThreeWindows shown;
        ASSERT_NO_FATAL_FAILURE(shown.open(settings));
        EnglishWindows english;
        for (const QWidget* window : shown.all()) {
            std::map<QString, QString>& texts = english.texts.emplace_back();
            for (const test_support::ShownText& text : shownTexts(*window)) {
                texts[text.place] = text.text;
            }
        }
        english.calculatorSize = shown.calculator->size();
        english.aboutSize = shown.about->size();
        english.lookups = recorder.lookups;
        english_ = std::move(english);
        shown.calculator.reset();
        // What the English windows stored (the calculator's place, the schedule window's
        // extras) is gone again: the language's windows start as on a first run.
        for (const QTemporaryDir* folder : {&settingsFolder, &userSettingsFolder}) {
            QDir(folder->path()).removeRecursively();
            QDir().mkpath(folder->path());
        }
    }

    // Where a failure was found: the language and the window.
    static std::string where(const QWidget* window) {
        return GetParam() + ", " + window->objectName().toStdString();
    }

    static inline std::optional<EnglishWindows> english_;
    std::optional<InstalledLanguage> language_;
    ThreeWindows windows;
};

TEST_P(EveryShippedLanguage, EveryCaptionFitsItsControlAtOnceAndAtTwiceTheSize) {
    for (const int percent : {100, 200}) {
        for (QWidget* window : windows.all()) {
            scaleBy(window, percent, 100);
        }
        // The schedule window's layout takes its new fonts.
        QCoreApplication::sendPostedEvents();
        for (const QWidget* window : windows.all()) {
            EXPECT_EQ(test_support::captionsThatDoNotFit(*window), QStringList())
                << where(window) << " at " << percent << " %";
        }
        // The payment's caption follows the frequency: "Weekly Payment" must fit as well.
        for (const char* frequency : {"weeklyrb", "fortrb", "monthlyrb"}) {
            windows.calculator->findChild<QAbstractButton*>(QLatin1String(frequency))->click();
            EXPECT_EQ(test_support::captionsThatDoNotFit(*windows.calculator), QStringList())
                << where(windows.calculator.get()) << " at " << percent << " %, " << frequency;
        }
    }
}

TEST_P(EveryShippedLanguage, NoTwoCaptionsOfAWindowShareAnAccessKey) {
    for (const QWidget* window : windows.all()) {
        EXPECT_EQ(test_support::sharedAccessKeys(*window), QStringList()) << where(window);
    }
}

TEST_P(EveryShippedLanguage, NoTextIsLeftInEnglishAndTheFixedWindowsKeepTheirSize) {
    const std::vector<QWidget*> shown = windows.all();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::map<QString, QString>& english = english_->texts.at(i);
        for (const test_support::ShownText& text : shownTexts(*shown[i])) {
            const auto same = english.find(text.place);
            if (same != english.end() && same->second == text.text && !isData(text.text) &&
                !language_->translatesAlike(text.text, english_->lookups)) {
                ADD_FAILURE() << where(shown[i]) << ": " << text.place.toStdString()
                              << " is still English: " << text.text.toStdString();
            }
        }
    }
    EXPECT_EQ(windows.calculator->size(), english_->calculatorSize) << GetParam();
    EXPECT_EQ(windows.about->size(), english_->aboutSize) << GetParam();
}

// The schedule's figures show whole in the language with the plan open (the extra payments and
// the rate changes and fees), four lines in the chart and a first payment date, at the window's
// designed size made no larger than a 1366 x 768 screen: the legend whole, the years apart, ten
// rows at least, every column in view, no amount cut short.
TEST_P(EveryShippedLanguage, TheScheduleShowsItsFiguresWholeOnA1366By768Screen) {
    ScheduleWindow* schedule = windows.schedule;
    schedule->setFirstPaymentDate(CivilDate{2027, 1, 31});
    ExtraPaymentsText extras;
    extras.everyPayment = "200";
    extras.lumpSums = {{"12", "1050"}, {"24", "50000"}};
    schedule->setExtraPaymentsText(extras);
    ASSERT_TRUE(schedule->extraPaymentsShown());
    ASSERT_TRUE(schedule->loanChangesShown());
    ASSERT_TRUE(schedule->outcome().schedule && schedule->outcome().schedule->extras);
    ASSERT_TRUE(schedule->outcome().schedule->rateChanges && schedule->outcome().schedule->cost);
    // As large as a 1366 x 768 screen lets it be, and as narrow as the room beside the centred
    // calculator on a 1920 x 1080 screen, where it first opens there.
    const QSize designed = schedule->sizeHint();
    for (const QSize size : {designed.boundedTo(QSize(1366, 768)), QSize(767, designed.height())}) {
        SCOPED_TRACE(size.width());
        schedule->resize(size);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(test_support::scheduleLayoutFaults(*schedule), QStringList()) << GetParam();
    }
}

// Every language the program carries, as it finds them at start-up.
std::vector<std::string> shippedLanguageNames() {
    std::vector<std::string> names;
    for (const QString& language : shippedLanguages()) {
        names.push_back(language.toStdString());
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryShippedLanguage, testing::ValuesIn(shippedLanguageNames()),
                         [](const testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

}  // namespace
}  // namespace plimsa
