/*
 * Checks how text colours are adapted to the window behind them, first as plain arithmetic on
 * colour pairs and then in real windows. The window tests set an application palette, build or
 * keep a window, and read the resulting colours back from its widgets' palettes. On light palettes
 * the designed colours must come back exactly, while on dark ones the contrast must reach
 * kTextContrast. Link labels are also sent enter and leave events, since their colour depends on
 * the pointer.
 */
#include "platform/readable_colour.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <vector>

#include "about/about.h"
#include "about/urllbl.h"
#include "app/mainform.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

TEST(ContrastRatio, MatchesTheGuidelinesFigures) {
    // The ratio runs from 1 for equal colours to 21 for black and white. Green (0, 128, 0) has a
    // relative luminance of about 0.154, so on white it gives (1 + 0.05) / (0.154 + 0.05), about
    // 5.14.
    const struct {
        QColor first;
        QColor second;
        double ratio;
    } rows[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0, 0, 255), Qt::white, 8.59},
        {QColor(0, 128, 0), Qt::white, 5.14},
        {QColor(255, 0, 0), Qt::white, 4.00},
        {QColor(119, 119, 119), Qt::white, 4.48},
        {QColor(0, 0, 255), QColor(53, 53, 53), 1.43},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first.name().toStdString() + " on " + row.second.name().toStdString());
        // The expected figures are rounded to two decimals, hence the tolerance of half a
        // hundredth.
        EXPECT_NEAR(contrastRatio(row.first, row.second), row.ratio, 0.005);
        // The order of the arguments must not matter, so callers need not know which colour is the
        // lighter.
        EXPECT_DOUBLE_EQ(contrastRatio(row.second, row.first),
                         contrastRatio(row.first, row.second));
    }
    EXPECT_TRUE(isLightBackground(QColor(239, 239, 239)));
    // Close to the turning point: on grey 119 black text has about 4.69:1 and white text 4.48:1.
    EXPECT_TRUE(isLightBackground(QColor(119, 119, 119)));  // black text stands out more
    EXPECT_FALSE(isLightBackground(QColor(53, 53, 53)));
}

struct TextOnWindow {
    const char* name;
    QColor designed;
    QColor background;
};

// Two different reasons leave a colour alone. On a light window contrast is not asked for: red on
// white is kept at 4.00:1. On a dark window the colour is kept because it already reads well, as
// light green on grey 53 does at about 8.9:1.
TEST(ReadableTextColour, KeepsTheDesignedColourOnALightWindowAndWhereItIsReadable) {
    const TextOnWindow rows[] = {
        {"green on button face, below 4.5 but designed", QColor(0, 128, 0), QColor(240, 240, 240)},
        {"the link colour on Fusion's light grey", QColor(56, 121, 190), QColor(239, 239, 239)},
        {"red on white", QColor(255, 0, 0), Qt::white},
        {"light green on a dark window", QColor(0, 255, 0), QColor(53, 53, 53)},
        {"yellow on black", QColor(255, 255, 0), Qt::black},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readableTextColour(row.designed, row.background), row.designed);
    }
}

// The last row sits at the edge of the dark range: on grey 117 white text has about 4.61:1 and
// black text 4.56:1, while at 118 black is already ahead.
TEST(ReadableTextColour, OnADarkWindowLightensToTheNearestReadableShadeOfTheSameHue) {
    const TextOnWindow rows[] = {
        {"blue", QColor(0, 0, 255), QColor(53, 53, 53)},
        {"green", QColor(0, 128, 0), QColor(53, 53, 53)},
        {"the link colour", QColor(56, 121, 190), QColor(49, 54, 59)},
        {"red", QColor(255, 0, 0), QColor(30, 30, 30)},
        {"dark grey", QColor(60, 60, 60), Qt::black},
        {"on the lightest window that counts as dark", QColor(0, 0, 255), QColor(117, 117, 117)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QColor shown = readableTextColour(row.designed, row.background);
        EXPECT_GE(contrastRatio(shown, row.background), kTextContrast);
        // Strictly lighter, so a row whose designed colour was readable from the start would fail
        // here instead of proving nothing.
        EXPECT_GT(shown.lightnessF(), row.designed.lightnessF());
        // A grey has no hue to compare (Qt reports -1), so for it the test only asks that no tint
        // was added.
        if (row.designed.hslSaturation() > 0) {
            // One degree of the colour circle is allowed, because hue and saturation shift
            // slightly when a colour is rounded to RGB.
            EXPECT_NEAR(shown.hslHueF(), row.designed.hslHueF(), 1.0 / 360);
            EXPECT_NEAR(shown.hslSaturationF(), row.designed.hslSaturationF(), 0.01);
        } else {
            EXPECT_EQ(shown.hslSaturation(), 0);
        }
        // Nearest: a shade a little less light is not readable.
        const QColor darker = QColor::fromHslF(
            row.designed.hslHueF(), row.designed.hslSaturationF(), shown.lightnessF() - 0.01f);
        // For dark grey on black, grey 116 gives about 4.49:1 and grey 117 about 4.56:1, so the
        // answer lies near 117. Taking 0.01 off the lightness is between two and three steps of
        // 255, enough to fall below the limit again. The grey's hue of -1 is a value fromHslF
        // accepts.
        EXPECT_LT(contrastRatio(darker.toRgb(), row.background), kTextContrast);
    }
}

// Sets the application's palette, as a desktop theme does, for the lifetime of one object. The
// windows that exist hear of it through posted events, which are delivered here.
class ApplicationPalette {
  public:
    // The old palette is saved in the initialiser, before the body replaces it.
    explicit ApplicationPalette(const QPalette& palette) : previous_(QApplication::palette()) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }
    // Events are delivered here too, so a window that outlives this object has its old colours
    // back by the time the scope ends.
    ~ApplicationPalette() {
        QApplication::setPalette(previous_);
        QCoreApplication::processEvents();
    }
    // A copy would restore the palette a second time, at the end of its own lifetime.
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

  private:
    QPalette previous_;
};

// A dark palette as dark themes give Qt's Fusion style.
QPalette darkPalette(const QColor& window, const QColor& text) {
    QPalette colours(window);  // every role derived from the window colour, then ours
    // The Disabled group is not set here and keeps the colours derived from the window colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Window, window);
        colours.setColor(group, QPalette::WindowText, text);
        // Entry fields get a background a little darker than the window: darker(125) divides the
        // brightness by 1.25, so 53 becomes 42. Black stays black.
        colours.setColor(group, QPalette::Base, window.darker(125));
        colours.setColor(group, QPalette::Text, text);
        colours.setColor(group, QPalette::ButtonText, text);
        colours.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        colours.setColor(group, QPalette::HighlightedText, Qt::black);
        colours.setColor(group, QPalette::ToolTipBase, window);
        colours.setColor(group, QPalette::ToolTipText, text);
    }
    return colours;
}

struct NamedPalette {
    const char* name;
    QPalette palette;
};

std::vector<NamedPalette> lightPalettes() {
    // The style is only asked for its palette and never becomes the application's style. The
    // palette is returned by value, so the style may be destroyed on return.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return {{"the platform's palette", QApplication::palette()},
            {"Fusion's light palette", fusion->standardPalette()},
            {"white", QPalette(Qt::white)}};
}

// The first and last entries are also used on their own by the test that changes the palette of an
// open window, so the order matters there.
std::vector<NamedPalette> darkPalettes() {
    return {{"dark Fusion", darkPalette(QColor(53, 53, 53), Qt::white)},
            {"Breeze Dark", darkPalette(QColor(49, 54, 59), QColor(239, 240, 241))},
            {"near black", darkPalette(QColor(30, 30, 30), QColor(220, 220, 220))},
            {"black", darkPalette(Qt::black, Qt::white)}};
}

// The pointer over a link, as the window system reports it.
void hover(TURLLabel* link) {
    const QPointF inside(2, 2);
    // The three positions are relative to the widget, to its window and to the screen. The same
    // point serves for the first two.
    QEnterEvent event(inside, inside, link->mapToGlobal(inside));
    // sendEvent delivers the event before it returns, so the caller can read the new colour at
    // once.
    QApplication::sendEvent(link, &event);
}

void leave(TURLLabel* link) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(link, &event);
}

QColor textColour(const QWidget* widget, QPalette::ColorGroup group = QPalette::Active) {
    return widget->palette().color(group, QPalette::WindowText);
}

// Every text of the About window, and each link under the pointer, reads at 4.5:1 or better
// against the window, whether the window is active or not.
void expectEveryTextReadable(const TAboutForm& form) {
    const Ui::TAboutForm& ui = form.controls();
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            // The background comes from the form and not from the label, because the form's window
            // colour is what the text is meant to be read against.
            EXPECT_GE(contrastRatio(textColour(label, group),
                                    form.palette().color(group, QPalette::Window)),
                      kTextContrast);
        }
    }
    for (TURLLabel* link : {ui.URLHomePage, ui.URLLabel1, ui.URLMail}) {
        SCOPED_TRACE(link->objectName().toStdString() + " under the pointer");
        // Taken before the pointer arrives: lightening both colours for a dark window must not
        // make the highlight look the same as the link at rest.
        const QColor atRest = textColour(link);
        hover(link);
        EXPECT_TRUE(link->font().underline());
        EXPECT_NE(textColour(link), atRest) << "the highlight shows";
        EXPECT_GE(contrastRatio(textColour(link), form.palette().color(QPalette::Window)),
                  kTextContrast);
        leave(link);
    }
    // Buttons are measured against their own face colour, not against the window.
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        EXPECT_GE(contrastRatio(button->palette().color(QPalette::ButtonText),
                                button->palette().color(QPalette::Button)),
                  kTextContrast);
    }
}

// The designed colours, exactly: blue title, green headings, links in the link colour that turn
// red under the pointer.
void expectTheDesignedColours(const TAboutForm& form) {
    const Ui::TAboutForm& ui = form.controls();
    const QColor green(0, 128, 0);
    const QColor link(56, 121, 190);
    const struct {
        const QLabel* label;
        QColor colour;
    } rows[] = {{ui.Label5, QColor(0, 0, 255)},
                {ui.Label10, green},
                {ui.Label1, green},
                {ui.Label11, green},
                {ui.URLHomePage, link},
                {ui.URLLabel1, link},
                {ui.URLMail, link}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label->objectName().toStdString());
        EXPECT_EQ(textColour(row.label), row.colour);
        EXPECT_EQ(textColour(row.label, QPalette::Inactive), row.colour);
    }
    for (TURLLabel* label : {ui.URLHomePage, ui.URLLabel1, ui.URLMail}) {
        hover(label);
        EXPECT_EQ(textColour(label), QColor(255, 0, 0));
        leave(label);
        EXPECT_EQ(textColour(label), link);
        // fontColor() is the colour the label was given and textColour() the one it shows. On a
        // light window the two agree.
        EXPECT_EQ(label->fontColor(), link);
    }
}

class ReadableWindowTest : public test_support::WindowTest {};

TEST_F(ReadableWindowTest,
       TheAboutWindowShowsItsDesignedColoursOnALightDesktopAndReadableShadesOnADarkOne) {
    for (const bool dark : {false, true}) {
        // The list is built once, before any palette of the loop is applied, so "the platform's
        // palette" is the one in force before the test changes it.
        for (const NamedPalette& row : dark ? darkPalettes() : lightPalettes()) {
            SCOPED_TRACE(row.name);
            // Declared before the form, so the window is created under this palette and is gone
            // before the old one returns.
            const ApplicationPalette desktop(row.palette);
            TAboutForm form;
            form.show();
            if (dark) {
                expectEveryTextReadable(form);
            } else {
                expectTheDesignedColours(form);
            }
            // Either way the link label's colours are still the ones it was given.
            EXPECT_EQ(form.controls().URLMail->fontColor(), QColor(56, 121, 190));
            // Lightening must change only what is shown. If it overwrote the given colours, the
            // designed ones could not come back on a light desktop.
            EXPECT_EQ(form.controls().URLMail->HighlightFontColor(), QColor(255, 0, 0));
        }
    }
}

TEST_F(ReadableWindowTest, TheAboutWindowFollowsADesktopThatTurnsDarkAndLightAgain) {
    TAboutForm form;
    form.show();
    {
        const QPalette darkFusion = darkPalettes().front().palette;
        const ApplicationPalette dark(darkFusion);
        // Stops the test if the new palette never reached the open window, as the checks below
        // would then measure the old colours.
        ASSERT_EQ(form.palette().color(QPalette::Window), darkFusion.color(QPalette::Window));
        expectEveryTextReadable(form);
        // The pointer is over a link as the desktop turns light again.
        hover(form.controls().URLLabel1);
    }
    ASSERT_EQ(form.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
    // The palette changed while the link was highlighted, so the highlight must have been worked
    // out anew for the light window: exact red, not the lightened shade.
    EXPECT_EQ(textColour(form.controls().URLLabel1), QColor(255, 0, 0));
    // The link must be at rest again before the next call, which expects link colours and not the
    // highlight.
    leave(form.controls().URLLabel1);
    expectTheDesignedColours(form);

    // A palette given to the window alone counts as well.
    form.setPalette(darkPalettes().back().palette);
    // No event loop is needed here, because setPalette on a widget notifies it directly.
    expectEveryTextReadable(form);
}

TEST_F(ReadableWindowTest, EveryTextOfTheCalculatorWindowIsReadableOnADarkDesktop) {
    for (const NamedPalette& row : darkPalettes()) {
        SCOPED_TRACE(row.name);
        const ApplicationPalette desktop(row.palette);
        TForm1 form(settings);
        form.show();
        for (const QWidget* control : form.findChildren<QWidget*>()) {
            SCOPED_TRACE(control->objectName().toStdString());
            const QPalette& colours = control->palette();
            // Each kind of control draws with its own pair of palette roles, so the pair is chosen
            // by type. An entry field writes Text on Base.
            if (qobject_cast<const QLineEdit*>(control) != nullptr) {
                EXPECT_GE(
                    contrastRatio(colours.color(QPalette::Text), colours.color(QPalette::Base)),
                    kTextContrast);
            } else if (qobject_cast<const QAbstractButton*>(control) != nullptr &&
                       qobject_cast<const QRadioButton*>(control) == nullptr) {
                // Radio buttons are abstract buttons too, but their caption stands on the window
                // and not on a button face, so they are left to the last branch.
                EXPECT_GE(contrastRatio(colours.color(QPalette::ButtonText),
                                        colours.color(QPalette::Button)),
                          kTextContrast);
            } else {
                // Also covers containers and other widgets without text of their own, whose
                // palettes must still give a readable pair.
                EXPECT_GE(contrastRatio(colours.color(QPalette::WindowText),
                                        colours.color(QPalette::Window)),
                          kTextContrast);
            }
        }
    }
}

}  // namespace
}  // namespace plimsa
