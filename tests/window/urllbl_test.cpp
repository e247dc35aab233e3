/*
 * Checks a TURLLabel from outside: which address a click opens, what hovering does to its font and
 * colour, and when setting the URL also sets the caption. Clicks and pointer events go to a label
 * on a shown host window, opened links arrive in links.log, and message boxes arrive in captured.
 * Handlers that write to links.log too make the order of handler and link visible in one list.
 * That log lasts for the whole test, so it is emptied before each new case.
 */
#include "about/urllbl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "platform/scaling.h"
#include "tests/window/link_window_test.h"

namespace plimsa {
namespace {

// A link label on a shown window whose font is quite unlike the label's own.
class URLLabelTest : public LinkWindowTest {
  protected:
    // The host gets its unusual font before the label is created, so a label that took over its
    // parent's font would show it at once. The label also gets an object name, which the caption
    // test relies on.
    URLLabelTest() {
        QFont parentFont(QStringLiteral("Liberation Serif"), 14);
        parentFont.setBold(true);
        parentFont.setItalic(true);
        host.setFont(parentFont);
        host.resize(400, 100);
        label = new TURLLabel(&host);
        label->setObjectName(QStringLiteral("URLLabel1"));
        label->move(10, 10);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // Sends the event straight to the label. sendEvent returns after the event is handled, so a
    // test can check the result on the next line without waiting, wherever the real pointer is.
    void enter() {
        const QPointF inside(2, 2);
        QEnterEvent event(inside, inside, label->mapToGlobal(inside));
        QApplication::sendEvent(label, &event);
    }

    void leave() {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(label, &event);
    }

    void click() { QTest::mouseClick(label, Qt::LeftButton); }

    QWidget host;
    TURLLabel* label;  // owned by host
};

TEST_F(URLLabelTest, StartsAsALinkWithAFontOfItsOwn) {
    EXPECT_EQ(label->URL(), "");
    EXPECT_EQ(label->EmailAddress(), "");
    EXPECT_EQ(label->EmailSubject(), "");
    EXPECT_EQ(label->HighlightFontColor(), kRed);
    EXPECT_TRUE(label->ColorChange());
    EXPECT_EQ(label->fontColor(), kLinkColour);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    // Nothing of the parent's font, not even its style.
    EXPECT_EQ(label->font().family(), "Tahoma");
    EXPECT_EQ(label->font().pointSize(), 8);
    EXPECT_FALSE(label->font().bold());
    EXPECT_FALSE(label->font().italic());
    EXPECT_FALSE(label->font().underline());
    // The same values reach a stored form by name.
    EXPECT_EQ(label->property("HighlightFontColor").value<QColor>(), kRed);
    EXPECT_TRUE(label->setProperty("URL", QStringLiteral("www.kestrinsoftware.example")));
    EXPECT_EQ(label->URL(), "www.kestrinsoftware.example");
}

TEST_F(URLLabelTest, AClickOpensWhatItsAddressesChoose) {
    struct Row {
        const char* name;
        const char* url;
        const char* emailAddress;
        const char* emailSubject;
        const char* opened;  // empty: nothing is opened
    };
    const Row rows[] = {
        {"a web address opens as http", "www.kestrinsoftware.example/sware/", "", "",
         "http://www.kestrinsoftware.example/sware/"},
        {"a web address with a scheme opens as given", "https://www.kestrinsoftware.example/a", "",
         "", "https://www.kestrinsoftware.example/a"},
        {"a web call ignores the subject", "www.kestrinsoftware.example", "", "Hello",
         "http://www.kestrinsoftware.example"},
        {"an e-mail address with its subject unchanged", "", "contact@kestrinsoftware.example",
         "Re: rates & terms", "mailto:contact@kestrinsoftware.example?subject=Re: rates & terms"},
        {"an e-mail address without a subject", "", "contact@kestrinsoftware.example", "",
         "mailto:contact@kestrinsoftware.example"},
        {"a valid e-mail address wins over the URL", "www.kestrinsoftware.example",
         "contact@kestrinsoftware.example", "", "mailto:contact@kestrinsoftware.example"},
        {"the only dot before the @ passes", "", "first.last@localhost", "",
         "mailto:first.last@localhost"},
        {"an address without @ opens nothing", "", "contact.kestrinsoftware.example", "", ""},
        {"an address without . opens nothing", "", "contact@localhost", "", ""},
        {"an address starting with @ opens nothing", "", "@kestrinsoftware.example", "", ""},
        {"an address starting with . opens nothing", "", ".contact@kestrinsoftware.example", "",
         ""},
        {"a failed e-mail address goes on to the URL", "www.kestrinsoftware.example",
         "@kestrinsoftware.example", "Hello", "http://www.kestrinsoftware.example"},
        {"a bare e-mail address in the URL is mailto", "contact@kestrinsoftware.example", "",
         "Loan question", "mailto:contact@kestrinsoftware.example?subject=Loan question"},
        {"so is any URL with an @ and a . after its start", "www.kestrinsoftware.example/@news", "",
         "", "mailto:www.kestrinsoftware.example/@news"},
        {"a URL starting with . is a web address", ".kestrinsoftware@example", "", "",
         "http://.kestrinsoftware@example"},
        {"nothing to open", "", "", "Hello", ""},
    };
    // With a caption of its own the label does not take over each row's URL as its text, so what
    // is clicked stays the same from row to row.
    label->setText(QStringLiteral("Click here"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        links.log.clear();
        // All three values are set in every row, empty ones included, so that no address or
        // subject is left over from the row before.
        label->setURL(QString::fromUtf8(row.url));
        label->setEmailAddress(QString::fromUtf8(row.emailAddress));
        label->setEmailSubject(QString::fromUtf8(row.emailSubject));
        click();
        const QString opened = QString::fromUtf8(row.opened);
        EXPECT_EQ(links.log, opened.isEmpty() ? QStringList() : QStringList{opened});
    }
    // Addresses that open nothing do so silently: no row may bring up a message box.
    EXPECT_TRUE(captured.empty());
}

TEST_F(URLLabelTest, OnClickRunsBeforeTheLinkOpensAndAnErrorInItStopsTheClick) {
    label->setURL(QStringLiteral("www.kestrinsoftware.example"));
    // The handler writes to the same log as the opened links, so the list compared below proves
    // that it ran first.
    label->OnClick = [this](QObject* sender) {
        EXPECT_EQ(sender, label);
        links.log.append(QStringLiteral("OnClick"));
    };
    click();
    EXPECT_EQ(links.log, QStringList({"OnClick", "http://www.kestrinsoftware.example"}));

    // With no address at all the click runs OnClick only.
    links.log.clear();
    label->setURL(QString());
    click();
    EXPECT_EQ(links.log, QStringList{"OnClick"});

    // A press that leaves the label before the release is no click.
    links.log.clear();
    QTest::mousePress(label, Qt::LeftButton);
    // The release lands 5 pixels beyond the right edge. OnClick is still set, so an empty log
    // shows that the handler did not run either.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 2));
    EXPECT_TRUE(links.log.isEmpty());

    // The URL was emptied above. It is set again so that the empty log below is due to the
    // exception and not to a missing address.
    label->setURL(QStringLiteral("www.kestrinsoftware.example"));
    label->OnClick = [](QObject*) { throw std::runtime_error("Click failed"); };
    click();
    EXPECT_TRUE(links.log.isEmpty());
    // The exception does not leave the click: its text reaches the error box, with a full stop
    // added.
    EXPECT_EQ(captured.errors(), QStringList{"Click failed."});
}

TEST_F(URLLabelTest, HoveringUnderlinesAndHighlightsAndLeavingRestoresTheColour) {
    // Bold is set so that the checks below can tell a change of the underline alone from a
    // replacement of the whole font.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setFontColor(kGreen);  // the colour in force when the pointer enters comes back
    QStringList events;
    // Each handler looks at the underline to prove its place in the order: not yet there on
    // entering, still there on leaving.
    label->OnMouseEnter = [&](QObject*) {
        events.append(QStringLiteral("enter"));
        EXPECT_FALSE(label->font().underline()) << "OnMouseEnter runs first";
    };
    label->OnMouseLeave = [&](QObject*) {
        events.append(QStringLiteral("leave"));
        EXPECT_TRUE(label->font().underline()) << "OnMouseLeave runs first";
    };

    enter();
    EXPECT_TRUE(label->font().underline());
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->fontColor(), kRed);
    leave();
    EXPECT_FALSE(label->font().underline());
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->fontColor(), kGreen);
    EXPECT_EQ(events, QStringList({"enter", "leave"}));

    // A new highlight colour shows at the next entry, not while the pointer is over the label.
    enter();
    // The colour to restore is the one saved on entry. After red, then blue, the last leave must
    // still bring back green, not an earlier highlight colour.
    label->setHighlightFontColor(QColor(0, 0, 255));
    EXPECT_EQ(label->fontColor(), kRed);
    leave();
    enter();
    EXPECT_EQ(label->fontColor(), QColor(0, 0, 255));
    leave();
    EXPECT_EQ(label->fontColor(), kGreen);
}

TEST_F(URLLabelTest, WithColorChangeOffHoveringOnlyUnderlines) {
    label->setColorChange(false);
    enter();
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->fontColor(), kLinkColour);
    leave();
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(label->fontColor(), kLinkColour);
}

TEST_F(URLLabelTest, ThePointerOfARealMouseHighlightsTheLink) {
    label->setText(QStringLiteral("www.kestrinsoftware.example"));
    // The pointer is first put on the host, away from the label, so that the next move really
    // crosses into it. The enter and leave events then come through the window system, so the test
    // waits for the underline instead of checking at once.
    QTest::mouseMove(&host, QPoint(300, 80));
    QTest::mouseMove(label, QPoint(5, label->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([this] { return label->font().underline(); }));
    EXPECT_EQ(label->fontColor(), kRed);
    QTest::mouseMove(&host, QPoint(300, 80));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !label->font().underline(); }));
    EXPECT_EQ(label->fontColor(), kLinkColour);
}

TEST_F(URLLabelTest, SettingTheURLCaptionsOnlyALabelWithoutACaptionOfItsOwn) {
    struct Row {
        const char* name;
        const char* caption;
        const char* expected;
    };
    // The comparison with the object name is case-sensitive: URLLabel1 counts as no caption,
    // urllabel1 as one typed by hand.
    const Row rows[] = {
        {"an empty caption takes the URL", "", "www.kestrinsoftware.example"},
        {"a caption that is still the name takes the URL", "URLLabel1",
         "www.kestrinsoftware.example"},
        {"the name in other letters stays", "urllabel1", "urllabel1"},
        {"a caption typed by hand stays", "Our home page", "Our home page"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        label->setText(QString::fromUtf8(row.caption));
        // From the second row on this URL is already set, so the caption must be filled in even
        // when the URL itself does not change.
        label->setURL(QStringLiteral("www.kestrinsoftware.example"));
        EXPECT_EQ(label->text(), row.expected);
        EXPECT_EQ(label->URL(), "www.kestrinsoftware.example");
    }

    // Writing the caption never changes the URL; the label fits whatever it shows.
    label->setText(QStringLiteral("Home"));
    EXPECT_EQ(label->URL(), "www.kestrinsoftware.example");
    // An empty caption lets the longer URL become the text, so the label has to resize itself; its
    // top left corner must stay where the constructor put it.
    label->setText(QString());
    label->setURL(QStringLiteral("www.kestrinsoftware.example/sware/"));
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->pos(), QPoint(10, 10));
}

}  // namespace
}  // namespace plimsa
