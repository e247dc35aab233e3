/*
 * Collects the texts a Qt window shows, and reports captions that do not fit or that share an
 * access key. The three functions that take a window each start from a fresh list of its visible
 * controls, the window itself first, and label what they find with a path from the window down to
 * the control. The fit helpers answer with an empty string when there is no problem. They compare
 * pixel sizes with the current geometry and fonts, and nothing here shows or lays out the window,
 * so a caller must have done that before asking for captions that do not fit.
 */
#include "tests/window/shown_texts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocumentFragment>
#include <QWidget>

#include "platform/accessibility.h"

namespace plimsa::test_support {

namespace {

// The window and its visible controls through all levels, each parent before its children.
// A window of its own among them (a dialog it owns) is not part of it.
std::vector<const QWidget*> shownControls(const QWidget& window) {
    std::vector<const QWidget*> controls{&window};
    // The list doubles as the queue: a widget found here is appended and later visited for its own
    // children. An index survives push_back moving the storage, which an iterator would not. A
    // hidden widget is not appended, so nothing below it is reached.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (const QObject* child : controls[i]->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            // isVisibleTo asks whether the widget would be visible if the window were shown, so a
            // window that is not on screen still yields its controls.
            if (widget != nullptr && !widget->isWindow() && widget->isVisibleTo(&window)) {
                controls.push_back(widget);
            }
        }
    }
    return controls;
}

// The object name, else class and number, counted from 0 over the earlier siblings of that class:
// with two unnamed QLabels before it, a third is QLabel#2. Hidden and named siblings count too, so
// showing or hiding one does not renumber the rest, but inserting one does.
QString nameOf(const QWidget& widget) {
    if (!widget.objectName().isEmpty()) {
        return widget.objectName();
    }
    const char* className = widget.metaObject()->className();
    int number = 0;
    if (const QObject* parent = widget.parent(); parent != nullptr) {
        for (const QObject* sibling : parent->children()) {
            if (sibling == &widget) {
                break;
            }
            // Compares the exact class, not inheritance, so a subclass of QLabel has a numbering
            // of its own.
            if (qstrcmp(sibling->metaObject()->className(), className) == 0) {
                ++number;
            }
        }
    }
    return QStringLiteral("%1#%2").arg(QLatin1String(className)).arg(number);
}

QString placeOf(const QWidget& window, const QWidget& widget) {
    QString place = nameOf(widget);
    // For the window itself the second condition fails at once and its place is just its name. For
    // the others the climb stops at the window, so a widget that owns the window does not enter
    // the path.
    for (const QWidget* up = widget.parentWidget(); up != nullptr && &widget != &window;
         up = up->parentWidget()) {
        place.prepend(nameOf(*up) + QLatin1Char('/'));
        if (up == &window) {
            break;
        }
    }
    return place;
}

// The text as displayed, without markup, so that tags are neither listed as words nor measured as
// width. For AutoText it relies on the same guess that Qt makes when it draws the label.
QString plainText(const QLabel& label) {
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    return rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
}

// The texts that belong to the kind of control: its caption, placeholder, headings.
void addOwnTexts(const QWidget& widget, const QString& place, std::vector<ShownText>& texts) {
    // An empty text leaves no entry at all, so a place can be missing from the result although its
    // control is visible.
    const auto add = [&](const QString& what, const QString& text) {
        if (!text.isEmpty()) {
            texts.push_back({place + QStringLiteral(": ") + what, text});
        }
    };
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        add(QStringLiteral("text"), plainText(*label));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        add(QStringLiteral("text"), button->text());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        add(QStringLiteral("title"), box->title());
    } else if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
        add(QStringLiteral("placeholder"), field->placeholderText());
    } else if (const auto* spinBox = qobject_cast<const QAbstractSpinBox*>(&widget)) {
        add(QStringLiteral("special value"), spinBox->specialValueText());
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget);
               view != nullptr && qobject_cast<const QHeaderView*>(view) == nullptr &&
               view->model() != nullptr) {
        // The cells' values are data; their tips (a lump sum's note) are words.
        const QAbstractItemModel& model = *view->model();
        // Called without a parent index, so only the top-level rows of a tree model are visited.
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                add(QStringLiteral("tip of cell %1, %2").arg(row).arg(column),
                    model.index(row, column).data(Qt::ToolTipRole).toString());
            }
        }
    } else if (const auto* header = qobject_cast<const QHeaderView*>(&widget);
               header != nullptr && header->model() != nullptr) {
        // A header view is an item view too and gets here only because the branch above excludes
        // it. The number is the logical section: with section 1 of three hidden, the entries are
        // heading 0 and heading 2.
        for (int section = 0; section < header->count(); ++section) {
            if (!header->isSectionHidden(section)) {
                add(QStringLiteral("heading %1").arg(section),
                    header->model()->headerData(section, header->orientation()).toString());
            }
        }
    }
}

// Reads a style option from a control the way the control itself fills it for painting.
template <typename Control, typename Option>
Option styleOptionOf(const Control& control) {
    // initStyleOption is protected. The using declaration makes its name accessible through
    // Opener, yet the member pointer still has the type of a member of Control, so it can be
    // applied to the control directly. No Opener object is created and no cast is needed.
    struct Opener : Control {
        using Control::initStyleOption;
    };
    Option option;
    (control.*(&Opener::initStyleOption))(&option);
    return option;
}

QString tooWide(int needed, int room) {
    return QStringLiteral("needs %1 px, has %2 px").arg(needed).arg(room);
}

// Empty where the caption fits the room its style leaves it.
QString buttonFit(const QAbstractButton& button) {
    // The option and the sub-element must belong to the same kind of button, because the style
    // works out the room from both: beside the indicator for radio buttons and check boxes, inside
    // the frame for push buttons.
    QStyleOptionButton option;
    QStyle::SubElement contents{};
    if (const auto* radio = qobject_cast<const QRadioButton*>(&button)) {
        option = styleOptionOf<QRadioButton, QStyleOptionButton>(*radio);
        contents = QStyle::SE_RadioButtonContents;
    } else if (const auto* check = qobject_cast<const QCheckBox*>(&button)) {
        option = styleOptionOf<QCheckBox, QStyleOptionButton>(*check);
        contents = QStyle::SE_CheckBoxContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        option = styleOptionOf<QPushButton, QStyleOptionButton>(*push);
        contents = QStyle::SE_PushButtonContents;
    } else {
        return {};  // the spinners' arrows: no caption
    }
    // TextShowMnemonic keeps the "&" of an access key out of the width. A text of 80 px with an
    // icon of 16 px needs 80 + 16 + 4 = 100 px; with 96 px of room that is reported, with exactly
    // 100 it fits.
    int needed = option.fontMetrics.size(Qt::TextShowMnemonic, option.text).width();
    if (!option.icon.isNull()) {
        needed += option.iconSize.width() + 4;
    }
    const int room = button.style()->subElementRect(contents, &option, &button).width();
    return needed > room ? tooWide(needed, room) : QString();
}

QString groupBoxFit(const QGroupBox& box) {
    const auto option = styleOptionOf<QGroupBox, QStyleOptionGroupBox>(box);
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const int needed = box.fontMetrics().size(Qt::TextShowMnemonic, box.title()).width();
    // The room runs from where the style starts the title to the right edge of the box: a title
    // starting at 9 in a box 200 wide has 191 px.
    const int room = box.width() - label.left();
    return needed > room ? tooWide(needed, room) : QString();
}

// Where the label's text lies in its parent, as its alignment places it.
QRect labelTextRect(const QLabel& label) {
    // Only a label with a buddy treats "&" as an access key. Without one the character is drawn,
    // so it has to be measured as well.
    const int flags = label.buddy() != nullptr ? Qt::TextShowMnemonic : 0;
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                     -label.margin(), -label.margin());
    const QString text = plainText(label);
    // With word wrap the width is given and the height is left practically unlimited, so a text
    // that needs too many lines shows up as too tall. A single word longer than the line can still
    // come out too wide.
    const QSize needed = label.wordWrap()
                             ? label.fontMetrics()
                                   .boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX),
                                                 flags | Qt::TextWordWrap, text)
                                   .size()
                             : label.fontMetrics().size(flags, text);
    // The rectangle may be larger than the room, as nothing is clipped. Adding the label's
    // position turns it into the parent's coordinates, the ones in which the siblings' geometry is
    // given.
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), needed, room)
        .translated(label.pos());
}

// Needs a label with a parent, whose children are searched for neighbours. The callers' list gives
// that for every control but the window.
QString labelFit(const QLabel& label) {
    if (plainText(label).isEmpty()) {
        return {};
    }
    const QRect text = labelTextRect(label);
    const QRect room = label.geometry();
    // Tested before the neighbours, so a text larger than its label is reported by size even if it
    // also touches another control.
    if (text.width() > room.width() || text.height() > room.height()) {
        return QStringLiteral("needs %1 x %2 px, has %3 x %4 px")
            .arg(text.width())
            .arg(text.height())
            .arg(room.width())
            .arg(room.height());
    }
    // A label sizes itself to its text: a long one reaches into the control beside it. (Labels
    // of lines one under the other may overlap by a pixel where their font is taller than
    // the lines they were designed for; they draw no background.)
    for (const QObject* child : label.parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling != nullptr && qobject_cast<const QLabel*>(sibling) == nullptr &&
            !sibling->isWindow() && sibling->isVisibleTo(label.parentWidget()) &&
            sibling->geometry().intersects(text)) {
            return QStringLiteral("reaches into %1").arg(nameOf(*sibling));
        }
    }
    return {};
}

// Empty means that the caption fits or that this kind of control is not measured.
QString controlFit(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return labelFit(*label);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return buttonFit(*button);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return groupBoxFit(*box);
    }
    return {};
}

// Covers the same kinds as controlFit. A kind added there belongs here too, or its problem would
// be reported with an empty caption.
QString captionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return plainText(*label);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return box->title();
    }
    return {};
}

}  // namespace

std::vector<ShownText> shownTexts(const QWidget& window) {
    std::vector<ShownText> texts;
    if (!window.windowTitle().isEmpty()) {
        texts.push_back({nameOf(window) + QStringLiteral(": title"), window.windowTitle()});
    }
    for (const QWidget* widget : shownControls(window)) {
        const QString place = placeOf(window, *widget);
        addOwnTexts(*widget, place, texts);
        const auto add = [&](const char* what, const QString& text) {
            if (!text.isEmpty()) {
                texts.push_back({place + QStringLiteral(": ") + QLatin1String(what), text});
            }
        };
        add("toolTip", widget->toolTip());
        add("whatsThis", widget->whatsThis());
        // What a screen reader says: the accessible name and description the control was
        // given, else those the toolkit makes of its caption or of its label.
        if (QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))) {
            add("accessible name", accessible->text(QAccessible::Name));
            add("accessible description", accessible->text(QAccessible::Description));
        }
    }
    return texts;
}

// An empty or blank text has no letter and so counts as data. The address pattern is anchored at
// both ends and allows no spaces, so a sentence that merely mentions an address remains words. A
// version needs a dot: "v1.1" is data, "v1" is not.
bool isData(const QString& text) {
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    static const QRegularExpression address(QStringLiteral(
        "^(\\S+@\\S+\\.\\S+|(https?://)?www\\.\\S+|https?://\\S+|mailto:\\S+|v\\d+(\\.\\d+)+)$"));
    const QString trimmed = text.trimmed();
    return !trimmed.contains(letter) || address.match(trimmed).hasMatch();
}

QStringList captionsThatDoNotFit(const QWidget& window) {
    QStringList problems;
    for (const QWidget* control : shownControls(window)) {
        // The window has no parent to fit into, and parentWidget may be null for it, which the
        // checks below could not take.
        if (control == &window) {
            continue;
        }
        QString problem = controlFit(*control);
        // Runs only if the caption itself fits, so a control is reported at most once. Both
        // rectangles are in the parent's coordinates: a button at x 90 and 20 wide sticks out of a
        // parent 100 wide.
        if (problem.isEmpty() && !captionOf(*control).isEmpty() &&
            !control->parentWidget()->rect().contains(control->geometry())) {
            problem = QStringLiteral("reaches out of its parent");
        }
        if (!problem.isEmpty()) {
            // The three values go in with a single arg call, so a "%1" or "%2" inside a caption is
            // not taken for a placeholder.
            problems.append(QStringLiteral("%1: \"%2\" (%3)")
                                .arg(placeOf(window, *control), captionOf(*control), problem));
        }
    }
    return problems;
}

QStringList sharedAccessKeys(const QWidget& window) {
    // Keyed by the key sequence, so the result is sorted by key, while the places under one key
    // keep the order in which the controls were found.
    QMap<QKeySequence, QStringList> users;
    for (const QWidget* control : shownControls(window)) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label != nullptr && label->buddy() == nullptr) {
            continue;  // its "&" is shown as it is
        }
        const QString caption = captionOf(*control);
        // Qt's own reading of the caption's access key, as Alt and the letter in upper case.
        if (const QKeySequence key = QKeySequence::mnemonic(caption); !key.isEmpty()) {
            // "&Open" and "&Other" both read as Alt+O and end up in the same list.
            users[key].append(placeOf(window, *control) + QStringLiteral(" \"") +
                              withoutAccessKeys(caption) + QLatin1Char('"'));
        }
    }
    QStringList shared;
    for (auto key = users.cbegin(); key != users.cend(); ++key) {
        // A key with a single user is no conflict. Two users give one line: the key, a colon, then
        // both places with their captions.
        if (key.value().size() > 1) {
            shared.append(key.key().toString() + QStringLiteral(": ") +
                          key.value().join(QStringLiteral(", ")));
        }
    }
    return shared;
}

}  // namespace plimsa::test_support
