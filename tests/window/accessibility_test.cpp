/*
 * Checks what assistive technology receives from the program's windows, by asking Qt's
 * accessibility interfaces instead of looking at the screen. One fixture shows the calculator form
 * and reads the names and descriptions of its fields, spinners and About button. The other holds
 * the About window without showing it and reads its link labels as links, then presses them
 * through the action interface. Addresses opened that way land in links.log, where they are
 * compared with those a mouse click opens.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "about/about.h"
#include "about/urllbl.h"
#include "app/mainform.h"
#include "platform/accessibility.h"
#include "tests/support/opened_links.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

// What a screen reader is told about a widget.
QString accessible(QWidget* widget, QAccessible::Text text) {
    // Qt owns the interface and keeps it for the widget, so it must not be deleted here. A widget
    // without one yields a marker text, which makes the comparison fail readably instead of
    // crashing.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(text) : QStringLiteral("<no interface>");
}

// A single ampersand marks an access key and disappears, a doubled one stands for a literal
// ampersand and becomes one, and a lone one at the end is dropped. "Fish && &Chips" uses both
// rules and is read as "Fish & Chips".
TEST(AccessKeys, AreDroppedFromTheCaptionsThatAreReadOut) {
    const struct {
        const char* caption;
        const char* read;
    } rows[] = {{"Loan &Amount", "Loan Amount"},      {"Number of &Years", "Number of Years"},
                {"Weekly Payment", "Weekly Payment"}, {"Fish && &Chips", "Fish & Chips"},
                {"Trailing &", "Trailing "},          {"", ""}};
    for (const auto& row : rows) {
        EXPECT_EQ(withoutAccessKeys(row.caption), row.read) << row.caption;
    }
}

class AccessibleWindowTest : public test_support::WindowTest {
  protected:
    void SetUp() override {
        // The base fixture has to be set up before the form is built from its settings.
        WindowTest::SetUp();
        form = std::make_unique<TForm1>(settings);
        form->show();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // form that did not appear.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    const Ui::TForm1& ui() const { return form->controls(); }

    std::unique_ptr<TForm1> form;
};

// The pairs tie each field to its own caption, so swapped associations fail as well as absent
// ones. The payment field reads "Monthly Payment" because that is the frequency chosen at the
// start.
TEST_F(AccessibleWindowTest, EveryFieldIsReadByTheCaptionBesideIt) {
    const struct {
        QLineEdit* field;
        const char* name;
    } rows[] = {{ui().amted, "Loan Amount"},     {ui().rateed, "Interest Rate"},
                {ui().payed, "Monthly Payment"}, {ui().yred, "Number of Years"},
                {ui().totpaided, "Total paid"},  {ui().intpaided, "Interest paid"}};
    for (const auto& row : rows) {
        EXPECT_EQ(accessible(row.field, QAccessible::Name), row.name)
            << row.field->objectName().toStdString();
    }
}

TEST_F(AccessibleWindowTest, ThePaymentFieldIsReadByTheCaptionOfTheChosenFrequency) {
    // Clicks near the left edge, at half height, where the round indicator is. A radio button
    // reacts on its indicator and text, and the widget's centre may lie beyond both when it is
    // wider than its caption.
    QTest::mouseClick(ui().weeklyrb, Qt::LeftButton, {}, QPoint(8, ui().weeklyrb->height() / 2));
    EXPECT_EQ(accessible(ui().payed, QAccessible::Name), "Weekly Payment");
    QTest::mouseClick(ui().fortrb, Qt::LeftButton, {}, QPoint(8, ui().fortrb->height() / 2));
    // A second change shows that the name follows each choice and was not merely replaced once.
    EXPECT_EQ(accessible(ui().payed, QAccessible::Name), "Fortnightly Payment");
}

TEST_F(AccessibleWindowTest, TheSpinnersAndTheirArrowsSayWhatTheyStep) {
    const struct {
        TUpDown* spinner;
        const char* quantity;
    } rows[] = {{ui().loanupdown, "loan amount"},
                {ui().rateUpDown, "interest rate"},
                {ui().payupdown, "payment"},
                {ui().yrUpDown, "number of years"}};
    for (const auto& row : rows) {
        const QString quantity = row.quantity;
        SCOPED_TRACE(row.quantity);
        // The names are built from one quantity per row, so the spinner and both its arrows must
        // agree on the same wording.
        EXPECT_EQ(accessible(row.spinner, QAccessible::Name), "Change " + quantity);
        EXPECT_EQ(accessible(row.spinner, QAccessible::Description),
                  "Steps the " + quantity + " up or down");
        EXPECT_EQ(accessible(row.spinner->upButton(), QAccessible::Name), "Increase " + quantity);
        EXPECT_EQ(accessible(row.spinner->downButton(), QAccessible::Name), "Decrease " + quantity);
        // The arrows' descriptions have to exist, but their wording is left open here.
        EXPECT_FALSE(accessible(row.spinner->upButton(), QAccessible::Description).isEmpty());
    }
}

TEST_F(AccessibleWindowTest, TheQuestionMarkButtonIsReadAsAbout) {
    // The visible caption stays a question mark; the accessible name replaces it for a listener,
    // to whom the mark alone would say little.
    EXPECT_EQ(ui().aboutbutton->text(), "?");
    EXPECT_EQ(accessible(ui().aboutbutton, QAccessible::Name), "About");
    EXPECT_EQ(accessible(ui().aboutbutton, QAccessible::Description), "About this program");
}

class AccessibleLinksTest : public test_support::WindowTest {
  protected:
    const Ui::TAboutForm& ui() const { return about.controls(); }

    // Declared before the window, so it is in place when the window is built and outlives it.
    test_support::OpenedLinks links;
    TAboutForm about;
};

TEST_F(AccessibleLinksTest, TheAboutWindowsLinksAreReadAsLinksToTheirAddresses) {
    const struct {
        TURLLabel* link;
        const char* name;
        const char* address;
        const char* description;
    } rows[] = {
        {ui().URLHomePage, "www.kestrinsoftware.example/sware/",
         "www.kestrinsoftware.example/sware/", "Where you will find all my software"},
        {ui().URLLabel1, "www.kestrinsoftware.example", "www.kestrinsoftware.example",
         "Where you will find my ideas"},
        {ui().URLMail, "contact@kestrinsoftware.example", "mailto:contact@kestrinsoftware.example",
         "To contact me"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row.link);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Link);
        EXPECT_EQ(face->text(QAccessible::Name), row.name);
        EXPECT_EQ(face->text(QAccessible::Value), row.address);
        EXPECT_EQ(face->text(QAccessible::Description), row.description);
        EXPECT_TRUE(face->state().linked);
        // A label still: the keyboard passes it by.
        EXPECT_FALSE(face->state().focusable);
        // Offering the focus action would contradict the state checked above, which says the link
        // cannot take the focus.
        EXPECT_FALSE(face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::setFocusAction()));
    }
}

TEST_F(AccessibleLinksTest, PressingALinkThroughAScreenReaderOpensItAsAClickDoes) {
    for (TURLLabel* link : {ui().URLHomePage, ui().URLLabel1, ui().URLMail}) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(link)->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Checked first, so that a missing press action is reported as such and not as an empty
        // log further down.
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(links.log, QStringList({"http://www.kestrinsoftware.example/sware/",
                                      "http://www.kestrinsoftware.example",
                                      "mailto:contact@kestrinsoftware.example"}));

    // What it opens follows the label's addresses, and OnClick runs first, as for a click.
    links.log.clear();
    TURLLabel* link = ui().URLLabel1;
    link->OnClick = [this](QObject*) { links.log.append(QStringLiteral("OnClick")); };
    // This label still has its page address, so the value expected below shows that an e-mail
    // address takes precedence over the URL. The subject is appended as a query.
    link->setEmailAddress(QStringLiteral("loans@kestrinsoftware.example"));
    link->setEmailSubject(QStringLiteral("Rates"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    EXPECT_EQ(face->text(QAccessible::Value), "mailto:loans@kestrinsoftware.example?subject=Rates");
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The handler writes to the same log as the opened address, which is what makes their order
    // visible.
    EXPECT_EQ(links.log,
              QStringList({"OnClick", "mailto:loans@kestrinsoftware.example?subject=Rates"}));
    EXPECT_TRUE(captured.empty());
}

// With the URL cleared and no e-mail address set, the value is empty, and pressing the link is
// harmless: nothing is sent to be opened.
TEST_F(AccessibleLinksTest, ALinkWithNothingToOpenHasNoAddress) {
    TURLLabel* link = ui().URLHomePage;
    link->setURL(QString());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    EXPECT_EQ(face->text(QAccessible::Value), "");
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(links.log.isEmpty());
}

}  // namespace
}  // namespace plimsa
