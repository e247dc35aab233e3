#include "app/mainform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string_view>

#include "about/about.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

// A calculator window on a fixed screen, with message boxes captured.
class MainWindowTest : public test_support::WindowTest {
  protected:
    // Creates the window (hidden, as at start-up) for a screen of the given size.
    // Each window starts as on a first run: an earlier one's settings are thrown away.
    TForm1& create(QSize screen = {1920, 1080}) { return create(ScreenForTesting{screen, 1.0}); }

    // The same on a desktop that scales every program by the screen's pixel ratio; the size is
    // in device-independent pixels.
    TForm1& create(const ScreenForTesting& screen) {
        form.reset();
        QFile::remove(SettingsStore::location());
        setPrimaryScreenForTesting(screen);
        form = std::make_unique<TForm1>(settings);
        return *form;
    }

    // Creates the window and shows it, as the event loop does at start-up.
    TForm1& open() {
        create();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // The window shown, solving for the payment of $100,000 at 6 % over the 30 years it
    // starts with.
    void openForThePayment() {
        open();
        choose(ui().payrb);
        type(ui().amted, "100000");
        type(ui().rateed, "6");
    }

    const Ui::TForm1& ui() const { return form->controls(); }

    static void type(QLineEdit* field, const QString& text) { QTest::keyClicks(field, text); }

    static void replace(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // A radio button takes clicks on its indicator, not in the middle of its wide caption.
    static void choose(QRadioButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The names of the solve-for buttons that show as checked.
    QStringList checkedSolveForChoices() const {
        QStringList checked;
        for (const QRadioButton* button : {ui().loanrb, ui().intrb, ui().payrb, ui().yrrb}) {
            if (button->isChecked()) {
                checked.append(button->objectName());
            }
        }
        return checked;
    }

    static void spin(TUpDown* spinner, TUDBtnType button) {
        click(button == btNext ? spinner->upButton() : spinner->downButton());
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(MainWindowTest, StartsWithItsDesignedState) {
    const TForm1& window = create();
    EXPECT_EQ(window.windowTitle(), "Plimsa");
    EXPECT_EQ(window.size(), QSize(371, 490));
    for (const QLineEdit* field :
         {ui().amted, ui().rateed, ui().payed, ui().totpaided, ui().intpaided}) {
        EXPECT_EQ(field->text(), "") << field->objectName().toStdString();
    }
    EXPECT_EQ(ui().yred->text(), "30");
    EXPECT_TRUE(ui().monthlyrb->isChecked());
    EXPECT_EQ(window.solveFor(), SolveFor::None);
    EXPECT_EQ(ui().payrb->text(), "Monthly &Payment");
    EXPECT_TRUE(ui().totpaided->isReadOnly());
    EXPECT_TRUE(ui().intpaided->isReadOnly());
    EXPECT_EQ(ui().calcbutton->toolTip(), "Calculate the selected item");
    EXPECT_EQ(scalefactor, 1.0);
    EXPECT_EQ(Form1, form.get());
}

TEST_F(MainWindowTest, IsCentredForItsUnscaledSizeWithTruncatingDivision) {
    create({1366, 768});
    // The 995 pixels left over across halve to 497.5, truncated to 497.
    EXPECT_EQ(form->pos(), QPoint(497, 139));
}

TEST_F(MainWindowTest, ChoosesTheScaleFromTheScreenWidth) {
    struct Row {
        int width;
        double scale;
        QSize client;
    };
    const Row rows[] = {{1920, 1.0, {371, 490}},
                        {1921, 1.25, {464, 613}},
                        {2560, 1.25, {464, 613}},
                        {2561, 1.5, {557, 735}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        create({row.width, 1440});
        EXPECT_EQ(scalefactor, row.scale);
        EXPECT_EQ(form->size(), row.client);
        // The position is the one centring gave for the unscaled window.
        EXPECT_EQ(form->pos(), QPoint((row.width - 371) / 2, (1440 - 490) / 2));
    }
}

// Where the toolkit scales for the desktop, the width rule reads device-independent pixels and
// the window is centred for the size the display scale gives it.
TEST_F(MainWindowTest, OnAScalingDesktopIsCentredForItsScaledSize) {
    struct Row {
        const char* name;
        ScreenForTesting screen;
        double scale;
        QSize client;
    };
    const Row rows[] = {
        {"1920 x 1080 at 150 %", {{1280, 720}, 1.5}, 1.0, {371, 490}},
        {"3840 x 2160 at 200 %", {{1920, 1080}, 2.0}, 1.0, {371, 490}},
        {"3840 x 2160 at 150 %", {{2560, 1440}, 1.5}, 1.25, {464, 613}},
        {"3840 x 2160 at 125 %", {{3072, 1728}, 1.25}, 1.5, {557, 735}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        create(row.screen);
        EXPECT_EQ(scalefactor, row.scale);
        EXPECT_EQ(form->size(), row.client);
        const QSize screen = row.screen.size;
        EXPECT_EQ(form->pos(), QPoint((screen.width() - row.client.width()) / 2,
                                      (screen.height() - row.client.height()) / 2));
    }

    // A stored position partly on the screen still wins, unclamped.
    form.reset();
    QSettings stored(SettingsStore::location(), QSettings::IniFormat);
    stored.setValue("Left", "-300");
    stored.setValue("Top", "1000");
    stored.sync();
    form = std::make_unique<TForm1>(settings);
    EXPECT_EQ(form->pos(), QPoint(-300, 1000));
}

TEST_F(MainWindowTest, ScalesEveryControlByItsEdges) {
    create({2560, 1440});
    EXPECT_EQ(ui().amted->pos(), QPoint(258, 210));
    EXPECT_EQ(ui().amted->width(), 151);
    EXPECT_EQ(ui().Label5->font().pointSize(), 29);
    EXPECT_EQ(ui().weeklyrb->pos(), QPoint(26, 33));  // inside the group box
}

TEST_F(MainWindowTest, CalculatesThePaymentOnEnterInEveryEntryField) {
    openForThePayment();
    for (QLineEdit* field : {ui().amted, ui().rateed, ui().payed, ui().yred}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QString before = field == ui().payed ? QString() : field->text();
        ui().payed->clear();
        ui().totpaided->clear();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(ui().payed->text(), "$599.55");
        EXPECT_EQ(ui().totpaided->text(), "$215,838.19");
        EXPECT_EQ(ui().intpaided->text(), "$115,838.19");
    }
    EXPECT_EQ(ui().amted->text(), "$100,000.00");
    EXPECT_EQ(ui().rateed->text(), "6.00%");
    EXPECT_TRUE(captured.messages().isEmpty());
}

TEST_F(MainWindowTest, EnterElsewhereDoesNotCalculate) {
    openForThePayment();
    for (QWidget* control :
         {static_cast<QWidget*>(ui().payrb), static_cast<QWidget*>(ui().totpaided),
          static_cast<QWidget*>(ui().clearbutton)}) {
        QTest::keyClick(control, Qt::Key_Return);
    }
    EXPECT_EQ(ui().payed->text(), "");
    EXPECT_EQ(ui().totpaided->text(), "");
    EXPECT_EQ(ui().amted->text(), "100000");
}

TEST_F(MainWindowTest, AFailedCheckShowsItsMessageAndKeepsThePreviousTotals) {
    openForThePayment();
    click(ui().calcbutton);
    ASSERT_EQ(ui().totpaided->text(), "$215,838.19");
    replace(ui().rateed, "0");
    click(ui().calcbutton);
    EXPECT_EQ(captured.messages(),
              QStringList{"Interest rate must be greater than zero and less than 100%"});
    EXPECT_EQ(ui().totpaided->text(), "$215,838.19");
    EXPECT_EQ(ui().payed->text(), "");
}

TEST_F(MainWindowTest, AConversionErrorReachesTheErrorBoxAndTheWindowGoesOn) {
    openForThePayment();
    replace(ui().yred, "5 years");
    click(ui().calcbutton);
    EXPECT_EQ(captured.errors(), QStringList{"'5 years' is not a valid floating point value."});
    EXPECT_EQ(ui().totpaided->text(), "");
    replace(ui().yred, "30");
    click(ui().calcbutton);
    EXPECT_EQ(ui().payed->text(), "$599.55");
}

TEST_F(MainWindowTest, SpinnersStepTheirFieldThroughRealClicks) {
    struct Row {
        const char* name;
        TUpDown* Ui::TForm1::*spinner;
        QLineEdit* Ui::TForm1::*field;
        TUDBtnType button;
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"rate down", &Ui::TForm1::rateUpDown, &Ui::TForm1::rateed, btPrev, "1.5", "0.50%"},
        {"rate 1 down", &Ui::TForm1::rateUpDown, &Ui::TForm1::rateed, btPrev, "1", "1.00%"},
        {"years up", &Ui::TForm1::yrUpDown, &Ui::TForm1::yred, btNext, "99.5", "101"},
        {"payment down", &Ui::TForm1::payupdown, &Ui::TForm1::payed, btPrev, "10", "$0.00"},
        {"amount up", &Ui::TForm1::loanupdown, &Ui::TForm1::amted, btNext, "99999999",
         "$100,000,999.00"},
        {"empty stays empty", &Ui::TForm1::rateUpDown, &Ui::TForm1::rateed, btNext, "", ""},
    };
    open();
    choose(ui().loanrb);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLineEdit* field = form->controls().*row.field;
        field->setText(row.text);
        spin(form->controls().*row.spinner, row.button);
        EXPECT_EQ(field->text(), row.expected);
    }
}

TEST_F(MainWindowTest, ASpinnerOnATextThatIsNoNumberShowsTheStrippedTextAndKeepsTheField) {
    open();
    ui().rateed->setText("abc");
    spin(ui().rateUpDown, btNext);
    EXPECT_EQ(captured.errors(), QStringList{"'' is not a valid floating point value."});
    EXPECT_EQ(ui().rateed->text(), "abc");
}

// A press held on an arrow, as a user holds the mouse button: the arrow auto-repeats meanwhile.
static void holdArrow(QToolButton* arrow, int milliseconds) {
    QTest::mousePress(arrow, Qt::LeftButton);
    QTest::qWait(milliseconds);
    QTest::mouseRelease(arrow, Qt::LeftButton);
}

TEST_F(MainWindowTest, HoldingAnArrowRepeatsOnANumberAndStopsAtTheFirstError) {
    open();
    ASSERT_LT(ui().loanupdown->upButton()->autoRepeatDelay() + 300, 900);
    ui().amted->setText("1000");
    holdArrow(ui().loanupdown->upButton(), 900);
    EXPECT_GE(QLocale(QLocale::English).toDouble(ui().amted->text().remove('$').remove(',')),
              4000.0)
        << ui().amted->text().toStdString();

    ui().amted->setText("x1.2.3");
    holdArrow(ui().loanupdown->upButton(), 900);
    EXPECT_EQ(captured.errors(), QStringList{"'1.2.3' is not a valid floating point value."});
    EXPECT_EQ(ui().amted->text(), "x1.2.3");
    EXPECT_FALSE(ui().loanupdown->upButton()->isDown());
}

// The real error box: modal, so the release of the press that opened it goes to the box. One
// press gives one box, whether the user closes it at once or after the arrow would have repeated.
TEST_F(MainWindowTest, ASpinnerErrorOpensOneRealBoxAndTheArrowStopsRepeating) {
    open();
    const test_support::RealMessageBoxes realBoxes;
    QToolButton* arrow = ui().rateUpDown->upButton();
    for (const int openFor : {100, 1000}) {
        SCOPED_TRACE(openFor);
        ui().rateed->setText("x1.2.3");
        QStringList boxes;
        // Watches for boxes as a user would and closes each after `openFor` ms; ends a runaway
        // repeat so that a failing run still finishes.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, form.get(), [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box == nullptr || !box->isVisible() || box->property("seen").toBool()) {
                    continue;
                }
                box->setProperty("seen", true);
                boxes.append(box->text());
                QTimer::singleShot(openFor, box, &QMessageBox::reject);
                if (boxes.size() > 3) {
                    arrow->setDown(false);
                }
            }
        });
        user.start(20);
        QTest::mousePress(arrow, Qt::LeftButton);  // returns once the box has closed
        QTest::qWait(1200);
        QTest::mouseRelease(arrow, Qt::LeftButton);
        user.stop();
        EXPECT_EQ(boxes, QStringList{"'1.2.3' is not a valid floating point value."});
        EXPECT_EQ(ui().rateed->text(), "x1.2.3");
    }
}

TEST_F(MainWindowTest, TheChangeRuleEmptiesTheUnknownsField) {
    open();
    choose(ui().payrb);
    ui().payed->setText("599.55");
    type(ui().rateed, "7");
    EXPECT_EQ(ui().payed->text(), "") << "typing in another field";

    ui().payed->setText("599.55");
    ui().amted->setText("1000");
    spin(ui().loanupdown, btNext);
    EXPECT_EQ(ui().amted->text(), "$2,000.00");
    EXPECT_EQ(ui().payed->text(), "") << "a spinner on another field";

    ui().payed->setText("599.55");
    spin(ui().payupdown, btNext);
    EXPECT_EQ(ui().payed->text(), "$609.55") << "the unknown's own spinner empties nothing";

    ui().amted->setText("$1,000.00");
    ui().payed->setText("$609.55");
    spin(ui().loanupdown, btPrev);
    EXPECT_EQ(ui().payed->text(), "$609.55") << "a re-display with the same text is no change";
}

TEST_F(MainWindowTest, WithNoChoiceTheYearsFieldIsTheUnknown) {
    open();
    type(ui().rateed, "6");
    EXPECT_EQ(ui().yred->text(), "");
    type(ui().yred, "25");
    EXPECT_EQ(ui().yred->text(), "");
}

TEST_F(MainWindowTest, NothingIsEmptiedWhileTheWindowIsHidden) {
    create();
    ui().rateed->setText("6");
    ui().weeklyrb->setChecked(true);
    EXPECT_EQ(ui().yred->text(), "30");
    EXPECT_EQ(ui().payrb->text(), "Weekly Payment");
}

TEST_F(MainWindowTest, AFrequencyRenamesThePaymentChoiceAndEmptiesTheUnknown) {
    open();
    choose(ui().loanrb);
    ui().amted->setText("5000");
    ui().totpaided->setText("$1.00");
    choose(ui().weeklyrb);
    EXPECT_EQ(ui().payrb->text(), "Weekly Payment");
    EXPECT_EQ(ui().amted->text(), "");
    EXPECT_EQ(ui().totpaided->text(), "$1.00");
    choose(ui().fortrb);
    EXPECT_EQ(ui().payrb->text(), "Fortnightly Payment");
    choose(ui().monthlyrb);
    EXPECT_EQ(ui().payrb->text(), "Monthly Payment");

    ui().amted->setText("5000");
    choose(ui().monthlyrb);  // already chosen: nothing happens
    EXPECT_EQ(ui().amted->text(), "5000");
}

TEST_F(MainWindowTest, ClearEmptiesEveryFieldAndKeepsTheChoices) {
    open();
    choose(ui().payrb);
    choose(ui().weeklyrb);
    type(ui().amted, "100000");
    type(ui().rateed, "6");
    click(ui().calcbutton);
    click(ui().clearbutton);
    for (const QLineEdit* field :
         {ui().amted, ui().rateed, ui().payed, ui().yred, ui().totpaided, ui().intpaided}) {
        EXPECT_EQ(field->text(), "") << field->objectName().toStdString();
    }
    EXPECT_TRUE(ui().payrb->isChecked());
    EXPECT_TRUE(ui().weeklyrb->isChecked());
    EXPECT_EQ(ui().payrb->text(), "Weekly Payment");
}

TEST_F(MainWindowTest, TabPassesOverTheSolveForGroupUntilOneIsChosen) {
    open();
    QApplication::setActiveWindow(form.get());
    ui().monthlyrb->setFocus();
    QTest::keyClick(ui().monthlyrb, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui().amted);

    choose(ui().intrb);
    ui().monthlyrb->setFocus();
    QTest::keyClick(ui().monthlyrb, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "intrb");
    QTest::keyClick(ui().intrb, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui().amted);

    // Arrow keys still move through the group, choosing as they go.
    ui().intrb->setFocus();
    QTest::keyClick(ui().intrb, Qt::Key_Down);
    EXPECT_TRUE(ui().payrb->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), ui().payrb);
}

// The window holds the solve-for buttons directly and the frequency buttons in a group box: each
// set is one group of its own, however the choice is made.
TEST_F(MainWindowTest, TheSolveForChoicesAreOneGroupForTheMouseTheKeysAndCode) {
    open();
    QApplication::setActiveWindow(form.get());
    ASSERT_EQ(checkedSolveForChoices(), QStringList());

    struct Step {
        const char* how;
        std::function<void()> act;
        const char* checked;
    };
    const auto accessKey = [this](Qt::Key key) {
        return [this, key] {
            QTest::keyClick(form.get(), key, Qt::AltModifier);
            QTest::qWait(200);  // an access key clicks its button after a short animation
        };
    };
    const Step steps[] = {
        {"click Loan Amount", [this] { choose(ui().loanrb); }, "loanrb"},
        {"click Interest Rate", [this] { choose(ui().intrb); }, "intrb"},
        {"click the checked one again", [this] { choose(ui().intrb); }, "intrb"},
        {"Alt+A", accessKey(Qt::Key_A), "loanrb"},
        {"Alt+R", accessKey(Qt::Key_R), "intrb"},
        {"Alt+P", accessKey(Qt::Key_P), "payrb"},
        {"Alt+Y", accessKey(Qt::Key_Y), "yrrb"},
        {"Up arrow", [this] { QTest::keyClick(ui().yrrb, Qt::Key_Up); }, "payrb"},
        {"Up arrow", [this] { QTest::keyClick(ui().payrb, Qt::Key_Up); }, "intrb"},
        {"Down arrow", [this] { QTest::keyClick(ui().intrb, Qt::Key_Down); }, "payrb"},
        {"code", [this] { ui().loanrb->setChecked(true); }, "loanrb"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(checkedSolveForChoices(), QStringList{step.checked}) << step.how;
    }
    EXPECT_TRUE(ui().monthlyrb->isChecked());
    EXPECT_FALSE(ui().weeklyrb->isChecked());
    EXPECT_FALSE(ui().fortrb->isChecked());

    // The change rule and the stored choice follow the one checked button.
    choose(ui().loanrb);
    choose(ui().intrb);
    type(ui().amted, "5000");
    ui().rateed->setText("6");
    type(ui().amted, "0");
    EXPECT_EQ(ui().amted->text(), "50000");
    EXPECT_EQ(ui().rateed->text(), "");
    form.reset();
    EXPECT_EQ(QSettings(SettingsStore::location(), QSettings::IniFormat).value("SolveFor"), "2");
}

TEST_F(MainWindowTest, TheQuestionMarkShowsTheAboutWindowScaledOnceWithTheWindow) {
    TAboutForm about;
    ASSERT_EQ(about.size(), QSize(340, 283));
    create({2560, 1440});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.size(), QSize(425, 354));  // 283 * 1.25 rounds up

    click(ui().aboutbutton);
    EXPECT_TRUE(about.isVisible());
    about.hide();
    // Showing the main window again does not scale the About window a second time.
    form->hide();
    form->show();
    click(ui().aboutbutton);
    EXPECT_EQ(about.size(), QSize(425, 354));  // 283 * 1.25 rounds up
}

// The program builds no About window at start-up: the first "?" builds it, scaled as one built
// at start-up would be, and later ones show the same window.
TEST_F(MainWindowTest, TheFirstQuestionMarkBuildsTheAboutWindowScaledWithTheWindow) {
    ASSERT_EQ(AboutForm, nullptr);
    create({2560, 1440});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    click(ui().aboutbutton);
    const TAboutForm* const about = AboutForm;
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->size(), QSize(425, 354));  // 283 * 1.25 rounds up

    AboutForm->hide();
    click(ui().aboutbutton);
    EXPECT_EQ(AboutForm, about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->size(), QSize(425, 354));
    form.reset();
    EXPECT_EQ(AboutForm, nullptr);  // it goes with the window
}

// The arrow and page keys in a field, and the wheel over a field or its spinner, click that field's
// spinner arrows: the same steps and bounds.
TEST_F(MainWindowTest, KeysAndTheWheelClickTheSpinnerOfTheirField) {
    const auto key = [](Qt::Key k) {
        return [k](QLineEdit* field, TUpDown*) { QTest::keyClick(field, k); };
    };
    const auto wheel = [](int eighths, bool overSpinner) {
        return [eighths, overSpinner](QLineEdit* field, TUpDown* spinner) {
            QWidget* target = overSpinner ? static_cast<QWidget*>(spinner) : field;
            const QPointF at(target->width() / 2.0, target->height() / 2.0);
            QWheelEvent event(at, target->mapToGlobal(at), {}, {0, eighths}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        };
    };
    struct Row {
        const char* name;
        QLineEdit* Ui::TForm1::*field;
        TUpDown* Ui::TForm1::*spinner;
        const char* text;
        std::function<void(QLineEdit*, TUpDown*)> act;
        const char* expected;
    };
    const Row rows[] = {
        {"Up", &Ui::TForm1::amted, &Ui::TForm1::loanupdown, "1000", key(Qt::Key_Up), "$2,000.00"},
        {"Down", &Ui::TForm1::amted, &Ui::TForm1::loanupdown, "2000", key(Qt::Key_Down),
         "$1,000.00"},
        {"Page Up: ten clicks", &Ui::TForm1::amted, &Ui::TForm1::loanupdown, "1000",
         key(Qt::Key_PageUp), "$11,000.00"},
        {"Page Up stops at the bound", &Ui::TForm1::rateed, &Ui::TForm1::rateUpDown, "95",
         key(Qt::Key_PageUp), "99.00%"},
        {"Page Down", &Ui::TForm1::yred, &Ui::TForm1::yrUpDown, "5", key(Qt::Key_PageDown), "1"},
        {"wheel over the field", &Ui::TForm1::payed, &Ui::TForm1::payupdown, "100",
         wheel(120, false), "$110.00"},
        {"wheel down over the spinner", &Ui::TForm1::payed, &Ui::TForm1::payupdown, "100",
         wheel(-240, true), "$80.00"},
        {"less than a notch does nothing", &Ui::TForm1::yred, &Ui::TForm1::yrUpDown, "5",
         wheel(60, false), "5"},
        {"two half notches make one", &Ui::TForm1::yred, &Ui::TForm1::yrUpDown, "5",
         wheel(60, false), "6"},
    };
    open();
    choose(ui().loanrb);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLineEdit* field = form->controls().*row.field;
        TUpDown* spinner = form->controls().*row.spinner;
        const int position = spinner->position();
        if (std::string_view(row.name) != "two half notches make one") {
            field->setText(row.text);
        }
        field->setFocus();
        row.act(field, spinner);
        EXPECT_EQ(field->text(), row.expected);
        EXPECT_GE(spinner->position(), position - 10);
    }

    // A series stops at its first error: one key, one box.
    ui().amted->setText("x1.2.3");
    QTest::keyClick(ui().amted, Qt::Key_PageUp);
    EXPECT_EQ(captured.errors(), QStringList{"'1.2.3' is not a valid floating point value."});
}

TEST_F(MainWindowTest, AfterAMessageAboutAFieldTheKeyboardIsInThatField) {
    openForThePayment();
    QApplication::setActiveWindow(form.get());
    replace(ui().rateed, "120");
    ui().calcbutton->setFocus();
    click(ui().calcbutton);
    ASSERT_EQ(captured.messages(),
              QStringList{"Interest rate must be greater than zero and less than 100%"});
    EXPECT_EQ(QApplication::focusWidget(), ui().rateed);
    EXPECT_EQ(ui().rateed->selectedText(), ui().rateed->text());

    // A message about the values together leaves the focus where it was.
    choose(ui().intrb);
    ui().payed->setText("1");
    ui().calcbutton->setFocus();
    click(ui().calcbutton);
    EXPECT_EQ(captured.messages().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), ui().calcbutton);
}

TEST_F(MainWindowTest, F1ShowsTheAboutWindow) {
    TAboutForm about;
    open();
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_TRUE(about.isVisible());
}

TEST_F(MainWindowTest, ExitCtrlQAndTheCloseBoxEndTheEventLoop) {
    // Runs the event loop until the window ends it, or fails after a few seconds.
    const auto loopEndsAfter = [](const std::function<void()>& action) {
        QTimer::singleShot(0, action);
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &timeout, [] { QCoreApplication::exit(1); });
        timeout.start(5000);
        return QApplication::exec();
    };
    open();
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(
        loopEndsAfter([this] { QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier); }), 0);
    EXPECT_EQ(loopEndsAfter([this] { click(ui().exitbutton); }), 0);
    form->show();
    EXPECT_EQ(loopEndsAfter([this] { form->close(); }), 0);
}

}  // namespace
}  // namespace plimsa
