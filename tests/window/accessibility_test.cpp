#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/mainform.h"
#include "platform/accessibility.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

// What a screen reader is told about a widget.
QString accessible(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(text) : QStringLiteral("<no interface>");
}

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
        WindowTest::SetUp();
        form = std::make_unique<TForm1>(settings);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    const Ui::TForm1& ui() const { return form->controls(); }

    std::unique_ptr<TForm1> form;
};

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
    QTest::mouseClick(ui().weeklyrb, Qt::LeftButton, {}, QPoint(8, ui().weeklyrb->height() / 2));
    EXPECT_EQ(accessible(ui().payed, QAccessible::Name), "Weekly Payment");
    QTest::mouseClick(ui().fortrb, Qt::LeftButton, {}, QPoint(8, ui().fortrb->height() / 2));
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
        EXPECT_EQ(accessible(row.spinner, QAccessible::Name), "Change " + quantity);
        EXPECT_EQ(accessible(row.spinner, QAccessible::Description),
                  "Steps the " + quantity + " up or down");
        EXPECT_EQ(accessible(row.spinner->upButton(), QAccessible::Name), "Increase " + quantity);
        EXPECT_EQ(accessible(row.spinner->downButton(), QAccessible::Name), "Decrease " + quantity);
        EXPECT_FALSE(accessible(row.spinner->upButton(), QAccessible::Description).isEmpty());
    }
}

}  // namespace
}  // namespace plimsa
