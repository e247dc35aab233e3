/*
 * Tests the About window through its real widgets: its designed look, its scaling, where it
 * appears, how it is hidden, its Help text and its links. The fixture builds the form hidden, and
 * each test that needs it visible calls open(), usually after showCalculator() has made the other
 * window active. Tests then click or type into the controls reached through ui() and compare the
 * form's state, the messages in captured or the addresses in links. Some tests replace the form,
 * because scaling changes it in place and the first showing differs from later ones.
 */
#include "about/about.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/scaling.h"
#include "platform/screen.h"
#include "plimsa_version.h"
#include "tests/window/link_window_test.h"

namespace plimsa {
namespace {

// The About window, hidden as at start-up, beside a stand-in for the calculator window whose
// "?" button shows it. The screen is 1920 x 1080 unless a test says otherwise.
class AboutWindowTest : public LinkWindowTest {
  protected:
    // The calculator has no layout, so its button needs an explicit geometry. The button is
    // created before its parent is shown and therefore appears along with it.
    AboutWindowTest() {
        calculator.setWindowTitle(QStringLiteral("Plimsa"));
        calculator.resize(371, 490);
        calculatorButton = new QPushButton(QStringLiteral("Clear"), &calculator);
        calculatorButton->setGeometry(10, 10, 80, 30);
    }

    // The calculator window shown and active, as when its "?" button is clicked.
    void showCalculator() {
        calculator.show();
        QApplication::setActiveWindow(&calculator);
        // Activation arrives from the window system later, so the wait must come before anything
        // that depends on the active window. A fatal failure here leaves this helper, not the test
        // that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&calculator));
    }

    // What the "?" button does.
    void open() {
        form->showFromMainWindow();
        // Focus checks and key presses in the tests count on the form being active by now.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Goes through form at each call, so it yields the controls of the current window after a test
    // has replaced the form. A reference kept from before the replacement would dangle.
    const Ui::TAboutForm& ui() const { return form->controls(); }

    QWidget calculator;
    QPushButton* calculatorButton;  // owned by calculator
    // Declared after calculator and so destroyed before it. When a test assigns a new form, the
    // new one is built while the old one still exists, and the old one is deleted afterwards.
    std::unique_ptr<TAboutForm> form = std::make_unique<TAboutForm>();
};

// The version as project() in CMakeLists.txt gives it.
const QString kVersionText = QStringLiteral("v" PLIMSA_VERSION_TEXT);

// The lines are separated by a carriage return alone, not a line feed. The Help test compares the
// text exactly, so the line breaks and the blank lines count too.
const QString kHelpText = QStringLiteral(
    "1. Select the item you want to calculate by\r"
    "clicking on the appropriate radio button.\r"
    "\r"
    "2. Enter the other three values.\r"
    "\r"
    "3. Click on the \"Calculate\" button.\r"
    "\r"
    "Note: Every effort has been made to make\r"
    "calculations as accurate as possible, but\r"
    "this freeware program comes with no\r"
    "guarantee as to the accuracy of its results.");

TEST_F(AboutWindowTest, IsBuiltHiddenWithItsDesignedTextsFontsAndColours) {
    // The global pointer refers to the window as soon as it is constructed, before any showing.
    EXPECT_EQ(AboutForm, form.get());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle(), "About this program");
    EXPECT_EQ(form->size(), QSize(340, 283));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    // An ordinary window: a window manager keeps a dialog above the calculator window.
    EXPECT_EQ(form->windowType(), Qt::Window);
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->font().family(), "Tahoma");
    EXPECT_EQ(form->font().pointSize(), 10);

    struct Text {
        QLabel* label;
        const char* text;
        const char* family;
        int points;
        bool bold;
        QColor colour;
    };
    // Taken from the form's palette rather than written as a fixed colour, so labels without a
    // colour of their own match whatever the desktop theme supplies.
    const QColor black = form->palette().color(QPalette::WindowText);
    const Text texts[] = {
        {ui().Label5, "- Loan Calculator -", "Arial", 17, false, QColor(0, 0, 255)},
        // Empty until the window is shown: the version comes from the build, not the layout.
        {ui().versionlabel, "", "Tahoma", 10, false, black},
        {ui().Label6, "Freeware by Kestrin Software", "Tahoma", 10, false, black},
        {ui().Label7, "Copyright (C) 2026 Kestrin Software", "Tahoma", 10, false, black},
        {ui().Label10, "Software page:", "Tahoma", 11, true, kGreen},
        {ui().Label1, "Philosophy page:", "Tahoma", 10, true, kGreen},
        {ui().Label11, "Email:", "Tahoma", 10, true, kGreen},
        {ui().URLHomePage, "www.kestrinsoftware.example/sware/", "Tahoma", 8, false, kLinkColour},
        {ui().URLLabel1, "www.kestrinsoftware.example", "Tahoma", 8, false, kLinkColour},
        {ui().URLMail, "contact@kestrinsoftware.example", "Tahoma", 8, false, kLinkColour},
    };
    for (const Text& row : texts) {
        SCOPED_TRACE(row.label->objectName().toStdString());
        EXPECT_EQ(row.label->text(), row.text);
        EXPECT_EQ(row.label->font().family(), row.family);
        EXPECT_EQ(row.label->font().pointSize(), row.points);
        EXPECT_EQ(row.label->font().bold(), row.bold);
        EXPECT_EQ(row.label->palette().color(QPalette::WindowText), row.colour);
    }
    EXPECT_EQ(ui().Label7->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(ui().versionlabel->alignment(), Qt::AlignHCenter | Qt::AlignTop);

    struct Link {
        TURLLabel* label;
        const char* hint;
    };
    const Link labels[] = {{ui().URLHomePage, "Where you will find all my software"},
                           {ui().URLLabel1, "Where you will find my ideas"},
                           {ui().URLMail, "To contact me"}};
    for (const Link& link : labels) {
        SCOPED_TRACE(link.label->objectName().toStdString());
        // The link target is the visible text itself, without a scheme. The mail label also keeps
        // its address here and leaves EmailAddress empty, yet a click on it must still open a
        // mailto: address, as the links test shows.
        EXPECT_EQ(link.label->URL(), link.label->text());
        EXPECT_EQ(link.label->EmailAddress(), "");
        EXPECT_EQ(link.label->EmailSubject(), "");
        EXPECT_EQ(link.label->toolTip(), link.hint);
        EXPECT_EQ(link.label->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(link.label->ColorChange());
        EXPECT_EQ(link.label->HighlightFontColor(), kRed);
    }

    EXPECT_EQ(ui().OKButton->text(), "OK");
    EXPECT_EQ(ui().Button1->text(), "&Help");
    EXPECT_TRUE(ui().OKButton->isDefault());
    EXPECT_FALSE(ui().Button1->isDefault());
    // Only the two buttons take the focus, OK first.
    EXPECT_EQ(ui().OKButton->nextInFocusChain(), ui().Button1);
    // Goes through all descendants of the form, so a control added later that accepts the focus
    // fails here, even if no list names it.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const bool button = control == ui().OKButton || control == ui().Button1;
        EXPECT_EQ(control->focusPolicy() != Qt::NoFocus, button)
            << control->objectName().toStdString();
    }
}

// Scaling rounds the edges, not the width and height, and a half goes up. At 125 % OKButton's top
// 242 becomes 302.5, so 303, and its bottom 273 becomes 341.25, so 341: height 38. Button1 is
// equally tall at 100 %, but its edges 240 and 271 become 300 and 339: height 39. Rounding the
// height 31 by itself would give 39 for both.
TEST_F(AboutWindowTest, ScalesEveryControlByItsEdgesAndEveryFont) {
    // The labels that size themselves keep only their top-left corner from these.
    struct Row {
        const char* name;
        // Given as left, top, width and height. The zero sizes of labels that size themselves are
        // placeholders that no check reads.
        QRect at100;
        QRect at125;
        bool sizesItself;
    };
    const Row rows[] = {
        {"Bevel1", {-12, 229, 336, 20}, {-15, 286, 420, 25}, false},
        {"Label10", {117, 102, 0, 0}, {146, 128, 0, 0}, true},
        {"URLHomePage", {86, 118, 0, 0}, {108, 148, 0, 0}, true},
        {"Label11", {148, 179, 0, 0}, {185, 224, 0, 0}, true},
        {"URLMail", {97, 194, 0, 0}, {121, 243, 0, 0}, true},
        {"Label5", {74, 10, 0, 0}, {93, 13, 0, 0}, true},
        {"Label6", {91, 52, 0, 0}, {114, 65, 0, 0}, true},
        {"Label7", {40, 67, 257, 16}, {50, 84, 321, 20}, false},
        {"Label1", {109, 142, 0, 0}, {136, 178, 0, 0}, true},
        {"URLLabel1", {105, 158, 0, 0}, {131, 198, 0, 0}, true},
        {"versionlabel", {112, 36, 113, 16}, {140, 45, 141, 20}, false},
        {"OKButton", {205, 242, 92, 31}, {256, 303, 115, 38}, false},
        {"Button1", {48, 240, 92, 31}, {60, 300, 115, 39}, false},
    };
    // Serves both sizes, so the same rows show that the design is right before scaling and that
    // scaling alone causes the difference.
    const auto check = [this, &rows](bool scaled) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const auto* control = form->findChild<QWidget*>(QString::fromLatin1(row.name));
            // Stops before a null pointer is used when an object name in the table no longer
            // matches a control. It leaves the lambda, not the whole test.
            ASSERT_NE(control, nullptr);
            const QRect expected = scaled ? row.at125 : row.at100;
            if (row.sizesItself) {
                EXPECT_EQ(control->pos(), expected.topLeft());
                // The size of such a label follows its text and font, so it is compared with the
                // label's own hint instead of fixed pixels that would vary with the fonts
                // installed.
                EXPECT_EQ(control->size(), control->sizeHint());
            } else {
                EXPECT_EQ(control->geometry(), expected);
            }
        }
    };
    check(false);

    scaleBy(form.get(), 125, 100);
    // 340 x 1.25 = 425 and 283 x 1.25 = 353.75, rounded to 354.
    EXPECT_EQ(form->size(), QSize(425, 354));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    check(true);
    // Point sizes are rounded to whole points: 10 becomes 12.5 and so 13, 17 becomes 21.25 and so
    // 21, 11 becomes 13.75 and so 14, and 8 becomes exactly 10.
    EXPECT_EQ(form->font().pointSize(), 13);
    EXPECT_EQ(ui().Label5->font().pointSize(), 21);
    EXPECT_EQ(ui().Label10->font().pointSize(), 14);
    EXPECT_EQ(ui().Label11->font().pointSize(), 13);
    EXPECT_EQ(ui().URLHomePage->font().pointSize(), 10);
    EXPECT_EQ(ui().URLMail->font().pointSize(), 10);
    EXPECT_EQ(ui().versionlabel->font().pointSize(), 13);
}

// Whatever the scale, each text fits its label and each label the window.
TEST_F(AboutWindowTest, NoTextIsClippedAtAnyScale) {
    for (const int scale : {100, 125, 150}) {
        SCOPED_TRACE(scale);
        // scaleBy works on the form as it stands, so a used form would compound the factors: 125 %
        // followed by 150 % would give 187.5 %.
        form = std::make_unique<TAboutForm>();
        scaleBy(form.get(), scale, 100);
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            const QSize needed = label->sizeHint();
            EXPECT_GE(label->width(), needed.width());
            EXPECT_GE(label->height(), needed.height());
            // QRect::right() is the last column inside the rectangle, left + width - 1, hence the
            // comparison with the form's width less one.
            EXPECT_LE(label->geometry().right(), form->width() - 1);
        }
    }
}

TEST_F(AboutWindowTest, TheFirstShowingCentresItAndLaterShowingsKeepWhereItWas) {
    struct Row {
        const char* name;
        int scale;
        QSize screen;
    };
    const Row rows[] = {
        {"scale 1.0", 100, {1920, 1080}},
        {"scale 1.25", 125, {2560, 1440}},
        {"odd sizes divide with truncation", 150, {2561, 1441}},
        {"a screen smaller than the window", 100, {300, 200}},
    };
    showCalculator();
    // The About window's own frame is not known before it is first shown; it is taken to be
    // the calculator window's.
    const QMargins frame = calculator.windowHandle()->frameMargins();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The form reads the screen when it is shown, so the size has to be set before open().
        setPrimaryScreenPixelsForTesting(row.screen);
        // Centring belongs to the first showing, so each row needs a form that has not been shown
        // yet.
        form = std::make_unique<TAboutForm>();
        scaleBy(form.get(), row.scale, 100);
        QApplication::setActiveWindow(&calculator);
        open();
        const QSize outer = form->size().grownBy(frame);
        // Half the space left over, never less than 0. With a frame of no width, scale 1.0 gives
        // (1920 - 340) / 2 = 790 and (1080 - 283) / 2 = 398, the half pixel dropped. On the 300 x
        // 200 screen the differences are negative, so the window goes to 0, 0 and its top-left
        // corner stays visible.
        const QPoint centred(std::max(0, (row.screen.width() - outer.width()) / 2),
                             std::max(0, (row.screen.height() - outer.height()) / 2));
        EXPECT_EQ(form->pos(), centred);

        // Moved by the user, hidden with OK and shown again: it stays where it was put.
        form->move(centred + QPoint(37, 21));
        QTest::mouseClick(ui().OKButton, Qt::LeftButton);
        ASSERT_FALSE(form->isVisible());
        open();
        // pos() includes the window frame, as move() does, so the two can be compared directly.
        EXPECT_EQ(form->pos(), centred + QPoint(37, 21));
    }
}

// Left where no screen shows 50 x 20 pixels of it (a monitor has gone): centred again.
TEST_F(AboutWindowTest, ALaterShowingOutOfReachCentresItAgain) {
    showCalculator();
    form = std::make_unique<TAboutForm>();
    QApplication::setActiveWindow(&calculator);
    open();
    // Taken from the first showing rather than calculated, since the test above already covers how
    // the centre is found.
    const QPoint centred = form->pos();
    // On the 1920 x 1080 screen the first point lies beyond both edges. The second leaves 1920 -
    // 1871 = 49 columns visible, one short of the 50 needed. The third puts the right edge of the
    // 340 pixel wide window near -1660, far off to the left.
    for (const QPoint left : {QPoint(2500, 1500), QPoint(1871, 100), QPoint(-2000, -50)}) {
        form->move(left);
        QTest::mouseClick(ui().OKButton, Qt::LeftButton);
        ASSERT_FALSE(form->isVisible());
        QApplication::setActiveWindow(&calculator);
        open();
        EXPECT_EQ(form->pos(), centred) << left.x() << "," << left.y();
    }
}

TEST_F(AboutWindowTest, ShowingItWhileItIsOpenOnlyRaisesAndActivatesIt) {
    showCalculator();
    open();
    EXPECT_EQ(ui().versionlabel->text(), kVersionText);
    // A place other than the centre, so that centring the window again by mistake would show.
    form->move(150, 160);
    ui().Button1->setFocus();
    showCalculator();  // the calculator window covers it now
    // Blanked so that the check below proves the text is written again by this showing and is not
    // left over from the first.
    ui().versionlabel->setText(QString());

    form->showFromMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->pos(), QPoint(150, 160));
    EXPECT_EQ(ui().versionlabel->text(), kVersionText);
    // The focus goes back to the button that had it last.
    EXPECT_EQ(QApplication::focusWidget(), ui().Button1);
}

TEST_F(AboutWindowTest, OkEscAndTheCloseBoxHideIt) {
    struct Row {
        const char* name;
        // A plain function pointer, so the lambdas in the table can capture nothing; the form and
        // its controls are passed in instead.
        void (*act)(TAboutForm& form, const Ui::TAboutForm& ui);
    };
    const Row rows[] = {
        {"OK clicked",
         [](TAboutForm&, const Ui::TAboutForm& ui) {
             QTest::mouseClick(ui.OKButton, Qt::LeftButton);
         }},
        {"Enter on OK",
         [](TAboutForm&, const Ui::TAboutForm& ui) {
             QTest::keyClick(ui.OKButton, Qt::Key_Return);
         }},
        {"Esc", [](TAboutForm& window,
                   const Ui::TAboutForm&) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"Esc with the focus on Help",
         [](TAboutForm&, const Ui::TAboutForm& ui) {
             ui.Button1->setFocus();
             QTest::keyClick(ui.Button1, Qt::Key_Escape);
         }},
        {"the close box", [](TAboutForm& window, const Ui::TAboutForm&) { window.close(); }},
    };
    // Opened once before the loop, because the check that follows concerns the focus after the
    // very first activation, before any row has moved it.
    open();
    // The first activation gives the focus to OK, the first in tab order.
    EXPECT_EQ(QApplication::focusWidget(), ui().OKButton);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row with the focus on Help leaves it there, and the window remembers it while
        // hidden. Resetting it gives each row the same start.
        ui().OKButton->setFocus();
        open();
        row.act(*form, ui());
        EXPECT_FALSE(form->isVisible());
        // Hidden, not deleted: the close box must leave the same object alive for the next
        // showing, and the global pointer still refers to it.
        EXPECT_EQ(AboutForm, form.get());
        EXPECT_TRUE(captured.empty());
    }
}

TEST_F(AboutWindowTest, HelpShowsTheHelpTextAndLeavesTheWindowOpen) {
    struct Row {
        const char* name;
        void (*act)(const Ui::TAboutForm& ui);
    };
    const Row rows[] = {
        {"Help clicked",
         [](const Ui::TAboutForm& ui) { QTest::mouseClick(ui.Button1, Qt::LeftButton); }},
        {"Enter on the focused Help",
         [](const Ui::TAboutForm& ui) {
             ui.Button1->setFocus();
             // Return presses the focused Help button, although OK is the default button of the
             // window.
             QTest::keyClick(ui.Button1, Qt::Key_Return);
         }},
        {"Space on the focused Help",
         [](const Ui::TAboutForm& ui) {
             ui.Button1->setFocus();
             QTest::keyClick(ui.Button1, Qt::Key_Space);
         }},
        {"Alt+H with the focus on OK",
         [](const Ui::TAboutForm& ui) {
             ui.OKButton->setFocus();
             QTest::keyClick(ui.OKButton, Qt::Key_H, Qt::AltModifier);
         }},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the previous row's message; otherwise the wait below would end at once and the
        // list would hold two texts.
        captured.clear();
        row.act(ui());
        // An access key presses the button and lets it go a moment later.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !captured.empty(); }));
        // A list of exactly one entry, so a key that triggered Help twice would fail.
        EXPECT_EQ(captured.messages(), QStringList{kHelpText});
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(AboutWindowTest, ItsLinksOpenTheSoftwarePageThePhilosophyPageAndANewMessage) {
    open();
    for (TURLLabel* link : {ui().URLHomePage, ui().URLLabel1, ui().URLMail}) {
        QTest::mouseClick(link, Qt::LeftButton);
    }
    EXPECT_EQ(links.log, QStringList({"http://www.kestrinsoftware.example/sware/",
                                      "http://www.kestrinsoftware.example",
                                      "mailto:contact@kestrinsoftware.example"}));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(AboutWindowTest, TheCalculatorWindowStaysUsableWhileItIsOpen) {
    showCalculator();
    open();
    int clicks = 0;
    QObject::connect(calculatorButton, &QPushButton::clicked, calculatorButton,
                     [&clicks] { ++clicks; });
    // Qt withholds mouse input from a window blocked by a modal one, so the counted click shows
    // that the About window does not block the calculator.
    QTest::mouseClick(calculatorButton, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace plimsa
