#include "platform/message_box.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support/capture.h"
#include "tests/support/window_fixture.h"

namespace plimsa {
namespace {

using test_support::CapturedMessages;

TEST(MessageSink, CapturesMessagesAsGivenAndErrorsWithTheFullStopRule) {
    CapturedMessages captured;
    showMessage("Line one\rLine two");
    showDefaultError("InterestRate3");
    showDefaultError("Done.");
    EXPECT_EQ(captured.messages(), QStringList{"Line one\rLine two"});
    EXPECT_EQ(captured.errors(), QStringList({"InterestRate3.", "Done."}));
}

// The window fixture's watchdog: a box the test never read, or a real box left open, fails it.
TEST(MessageSink, ABoxTheTestDidNotTakeFailsIt) {
    test_support::CapturedMessages captured;
    showMessage("Payment must be greater than zero.");
    showDefaultError("'abc' is not a valid floating point value");
    EXPECT_NONFATAL_FAILURE(test_support::expectEveryBoxTaken(captured), "did not expect");
    EXPECT_EQ(captured.errors().size(), 1);
    EXPECT_EQ(captured.untaken(), QStringList{"Payment must be greater than zero."});
    EXPECT_EQ(captured.messages().size(), 1);
    test_support::expectEveryBoxTaken(captured);  // all taken now: no failure

    QMessageBox open(QMessageBox::NoIcon, "Plimsa", "left open", QMessageBox::Ok);
    open.show();
    EXPECT_NONFATAL_FAILURE(test_support::expectEveryBoxTaken(captured), "a box left open");
    EXPECT_FALSE(open.isVisible());
}

TEST(MessageSink, ANestedCaptureHandsBackToTheOneItReplaced) {
    {
        CapturedMessages outer;
        {
            CapturedMessages inner;
            showMessage("inner");
            EXPECT_EQ(inner.messages(), QStringList{"inner"});
        }
        showMessage("outer");
        EXPECT_EQ(outer.messages(), QStringList{"outer"});
    }
    // With both gone the real boxes are back: no sink is installed.
    CapturedMessages probe;
    EXPECT_EQ(setMessageSink(nullptr), &probe);
    EXPECT_EQ(setMessageSink(&probe), nullptr);
}

// The real box, answered with a key once it is open. A box that the key does not close is
// closed anyway and fails the test, so that no run is left waiting on a dialog.
class BoxAnswer {
  public:
    explicit BoxAnswer(Qt::Key key) : key_(key) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start();
    }

    bool answered() const { return answered_; }
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
    QStringList buttons;
    // What a screen reader is told when the box opens: its role, name and the text it reads.
    QAccessible::Role role = QAccessible::NoRole;
    QString accessibleName;
    QString accessibleValue;

  private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (answered_ && box == box_) {
            ADD_FAILURE() << "the box stayed open after the key";
            box->done(QMessageBox::Ok);
            return;
        }
        answered_ = true;
        box_ = box;
        title = box->windowTitle();
        icon = box->icon();
        text = box->text();
        format = box->textFormat();
        modality = box->windowModality();
        for (QAbstractButton* button : box->buttons()) {
            buttons.append(button->text());
        }
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box)) {
            role = face->role();
            accessibleName = face->text(QAccessible::Name);
            accessibleValue = face->text(QAccessible::Value);
        }
        QTest::keyClick(box, key_);
    }

    Qt::Key key_;
    QTimer timer_;
    bool answered_ = false;
    QPointer<QMessageBox> box_;
};

class RealMessageBox : public ::testing::Test {
  protected:
    void SetUp() override {
        previousTitle_ = applicationTitle();
        setApplicationTitle("Plimsa");
    }
    void TearDown() override {
        setApplicationTitle(previousTitle_);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog was left open";
    }

  private:
    QString previousTitle_;
};

TEST_F(RealMessageBox, TheMessageBoxHasTheTitleNoIconAndLineBreaksAndClosesOnEnter) {
    BoxAnswer answer(Qt::Key_Enter);
    showMessage("Line one\rLine two\r\r<b>typed</b>");
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(answer.title, "Plimsa");
    EXPECT_EQ(answer.icon, QMessageBox::NoIcon);
    EXPECT_EQ(answer.text, "Line one\nLine two\n\n<b>typed</b>");
    EXPECT_EQ(answer.format, Qt::PlainText);
    EXPECT_EQ(answer.modality, Qt::ApplicationModal);
    EXPECT_EQ(answer.buttons, QStringList{"OK"});
    // A screen reader announces it as an alert and reads the title and the whole text.
    EXPECT_EQ(answer.role, QAccessible::AlertMessage);
    EXPECT_EQ(answer.accessibleName, "Plimsa");
    EXPECT_EQ(answer.accessibleValue, "Line one\nLine two\n\n<b>typed</b>");
}

TEST_F(RealMessageBox, TheDefaultErrorBoxHasTheErrorIconAndClosesOnEscape) {
    BoxAnswer answer(Qt::Key_Escape);
    showDefaultError("'<i>12</i>' is not a valid floating point value");
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(answer.title, "Plimsa");
    EXPECT_EQ(answer.icon, QMessageBox::Critical);
    EXPECT_EQ(answer.text, "'<i>12</i>' is not a valid floating point value.");
    EXPECT_EQ(answer.format, Qt::PlainText);
    EXPECT_EQ(answer.modality, Qt::ApplicationModal);
    EXPECT_EQ(answer.buttons.size(), 1);
    EXPECT_EQ(answer.role, QAccessible::AlertMessage);
    EXPECT_EQ(answer.accessibleValue, "'<i>12</i>' is not a valid floating point value.");
}

}  // namespace
}  // namespace plimsa
