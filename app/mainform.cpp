#include "app/mainform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include "about/about.h"
#include "calc/calculate.h"
#include "calc/errors.h"
#include "calc/integer_text.h"
#include "calc/spinner.h"
#include "calc/stored_settings.h"
#include "platform/accessibility.h"
#include "platform/handler_guard.h"
#include "platform/message_box.h"
#include "platform/message_text.h"
#include "platform/radio_groups.h"
#include "platform/scaling.h"
#include "platform/screen.h"
#include "platform/settings_store.h"
#include "platform/window_frame.h"
#include "platform/window_placement.h"
#include "schedule/schedule_opener.h"

namespace plimsa {

double scalefactor = 1.0;
// Named as the program's design names the calculator window; set while it exists (mainform.h).
TForm1* Form1 = nullptr;

namespace {

constexpr int kClientWidth = 371;
constexpr int kClientHeight = 490;

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The payment choice's caption for a frequency, with no access key.
QString caption(Period period) {
    return messageText(paymentCaption(period));
}

// The display scale for the primary display's width: in its own pixels, or in device-independent
// pixels where the toolkit already scales for the desktop.
double displayScale() {
    const int width = primaryScreenSize().width();
    if (width <= 1920) {
        return 1.0;
    }
    if (width <= 2560) {
        return 1.25;
    }
    return 1.5;
}

// A display scale as the percentage the windows are scaled by: 100, 125 or 150.
int scalePercent(double scale) {
    return static_cast<int>(std::lround(scale * 100));
}

}  // namespace

TForm1::TForm1(const FormatSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    ui.setupUi(this);
    // A fixed frame with a system menu and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    announceAsWindow(this);
    autoSizeLabels(this);
    groupRadioButtonsByParent(this);
    connectHandlers();
    schedule_ = new ScheduleOpener(this, *this, settings_, {ui.totpaided, ui.intpaided});
    for (QLineEdit* field : {ui.amted, ui.rateed, ui.payed, ui.yred}) {
        field->installEventFilter(this);
        // No limit but memory, as an edit control given no limit: a pasted or stored text is
        // kept whole and read as it is, never cut at Qt's default of 32767 characters.
        field->setMaxLength(std::numeric_limits<int>::max());
    }
    updateRadioTabStops();
    describeSpinner(ui.loanupdown, tr("loan amount"));
    describeSpinner(ui.rateUpDown, tr("interest rate"));
    describeSpinner(ui.payupdown, tr("payment"));
    describeSpinner(ui.yrUpDown, tr("number of years"));
    runGuarded([this] { FormCreate(); });
    nameFieldsAfterTheirCaptions();
}

TForm1::~TForm1() {
    runGuarded([this] { FormDestroy(); });
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::connectHandlers() {
    connect(ui.exitbutton, &QPushButton::clicked, this, guarded([this] { exitbuttonClick(); }));
    connect(ui.calcbutton, &QPushButton::clicked, this, guarded([this] { calcbuttonClick(); }));
    connect(ui.aboutbutton, &QPushButton::clicked, this, guarded([this] { aboutbuttonClick(); }));
    connect(ui.clearbutton, &QPushButton::clicked, this, guarded([this] { clearbuttonClick(); }));
    // The desktop's keys for quitting and for help: the same as Exit and "?".
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            guarded([this] { exitbuttonClick(); }));
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            guarded([this] { aboutbuttonClick(); }));

    const auto spinner = [this](TUpDown* updown, void (TForm1::*handler)(TUDBtnType)) {
        connect(updown, &TUpDown::clicked, this, [this, updown, handler](TUDBtnType button) {
            if (!runGuarded([&] { (this->*handler)(button); })) {
                updown->stopRepeating();
            }
        });
    };
    spinner(ui.loanupdown, &TForm1::loanupdownClick);
    spinner(ui.rateUpDown, &TForm1::rateUpDownClick);
    spinner(ui.payupdown, &TForm1::payupdownClick);
    spinner(ui.yrUpDown, &TForm1::yrUpDownClick);

    // A frequency handler runs whenever its button becomes checked: by the user, or by code
    // such as the stored settings (setChecked emits toggled, never clicked).
    const auto frequency = [this](QRadioButton* button, void (TForm1::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) {
                runGuarded([&] { (this->*handler)(); });
            }
        });
    };
    frequency(ui.weeklyrb, &TForm1::weeklyrbClick);
    frequency(ui.fortrb, &TForm1::fortrbClick);
    frequency(ui.monthlyrb, &TForm1::monthlyrbClick);

    const auto change = [this](QLineEdit* field, void (TForm1::*handler)()) {
        connect(field, &QLineEdit::textChanged, this,
                guarded([this, handler] { (this->*handler)(); }));
    };
    change(ui.amted, &TForm1::amtedChange);
    change(ui.rateed, &TForm1::rateedChange);
    change(ui.payed, &TForm1::payedChange);
    change(ui.yred, &TForm1::yredChange);

    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        connect(button, &QRadioButton::toggled, this, [this] { updateRadioTabStops(); });
    }
}

// The window's starting state, position and display scale, in this order.
void TForm1::FormCreate() {
    Form1 = this;
    ui.amted->setText("");
    ui.rateed->setText("");
    setApplicationTitle(messageText(messages::kApplicationTitle));
    ui.payed->setText("");
    ui.yred->setText("30");
    ui.totpaided->setText("");
    ui.intpaided->setText("");

    // Centred, dividing with truncation. The frame is known only once a window manager has
    // framed the window; until then the outer size is the client's. Where the toolkit does not
    // scale, the window is centred for its unscaled size and later grows to the right and
    // downward. Where it enlarges every window for the desktop, the display scale comes on top of
    // that, and the window is centred for the size it will have, so that it lies wholly on the
    // screen.
    const QMargins frame = expectedFrame(*this, nullptr);
    QSize client = size();
    if (toolkitScalesTheDisplay()) {
        const int percent = scalePercent(displayScale());
        client = QSize(MulDiv(client.width(), percent, 100), MulDiv(client.height(), percent, 100));
    }
    const QPoint centred = centredPosition(primaryScreenSize(), outerSize(client, frame));
    move(centred.x(), centred.y());

    // A stored frequency checks its button, whose handler gives the payment choice its caption.
    readregistry();

    scalefactor = displayScale();
    scaleBy(this, scalePercent(scalefactor), 100);

    // A stored position stands as it is, partly off the screens too; but one where not even a
    // handhold of the window would lie on a screen (left by a larger or a second monitor) would
    // hide it on every start: the window then opens where it opens with no stored position.
    if (!reachable(QRect(pos(), outerSize(size(), frame)), screenGeometries())) {
        move(centred);
    }
}

// The About window is scaled once, when the main window is first shown.
void TForm1::FormShow() {
    if (AboutForm != nullptr) {
        scaleBy(AboutForm, scalePercent(scalefactor), 100);
    }
}

void TForm1::FormDestroy() {
    writeregistry();
}

// The settings of the last run: texts only when stored non-empty, the choices by checking their
// buttons (which runs the frequency handlers), and the position unless it is no integer.
void TForm1::readregistry() {
    const auto store = SettingsStore::open(false);
    if (store == nullptr) {
        return;
    }
    for (const auto& [field, name] : stored::kEntries) {
        if (const std::string text = store->readString(name); !text.empty()) {
            setText(field, text);
        }
    }
    if (const std::string code = store->readString(stored::kPeriod); !code.empty()) {
        periodButton(stored::periodOfCode(code))->setChecked(true);
    }
    if (const std::string code = store->readString(stored::kSolveFor); !code.empty()) {
        solveForButton(stored::solveForOfCode(code))->setChecked(true);
    }
    try {
        if (const std::string left = store->readString(stored::kLeft); !left.empty()) {
            move(textToInt(left), y());
        }
        if (const std::string top = store->readString(stored::kTop); !top.empty()) {
            move(x(), textToInt(top));
        }
    } catch (const EConvertError&) {  // NOLINT(bugprone-empty-catch): a bad position is ignored
    }
}

// All eight values, every time, as strings.
void TForm1::writeregistry() {
    const auto store = SettingsStore::open(true);
    if (store == nullptr) {
        return;
    }
    for (const auto& [field, name] : stored::kEntries) {
        store->writeString(name, text(field));
    }
    store->writeString(stored::kPeriod, std::string(stored::periodCode(period())));
    store->writeString(stored::kSolveFor, std::string(stored::solveForCode(solveFor())));
    store->writeString(stored::kLeft, intToText(x()));
    store->writeString(stored::kTop, intToText(y()));
    store->close();
}

QRadioButton* TForm1::periodButton(Period chosen) const {
    switch (chosen) {
        case Period::Weekly:
            return ui.weeklyrb;
        case Period::Fortnightly:
            return ui.fortrb;
        case Period::Monthly:
            break;
    }
    return ui.monthlyrb;
}

// Years stands for no choice too, as everywhere the program decides by the unknown.
QRadioButton* TForm1::solveForButton(SolveFor chosen) const {
    switch (chosen) {
        case SolveFor::Amount:
            return ui.loanrb;
        case SolveFor::Rate:
            return ui.intrb;
        case SolveFor::Payment:
            return ui.payrb;
        case SolveFor::Years:
        case SolveFor::None:
            break;
    }
    return ui.yrrb;
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        runGuarded([this] { FormShow(); });
    }
}

// Closing the window ends the program, whatever the About window's state.
void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const int clicks = spinnerClicksFor(*key); clicks != 0) {
            spinnerOf(watched)->stepBy(clicks);
            return true;
        }
        return payedKeyPress(key->key());
    }
    // The wheel over a field turns that field's spinner.
    if (event->type() == QEvent::Wheel) {
        spinnerOf(watched)->turnWheel(static_cast<QWheelEvent*>(event)->angleDelta());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The arrow keys in an entry field click its spinner's arrows, the page keys ten times.
int TForm1::spinnerClicksFor(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier) {
        return 0;
    }
    switch (key.key()) {
        case Qt::Key_Up:
            return 1;
        case Qt::Key_Down:
            return -1;
        case Qt::Key_PageUp:
            return 10;
        case Qt::Key_PageDown:
            return -10;
        default:
            return 0;
    }
}

TUpDown* TForm1::spinnerOf(const QObject* field) const {
    if (field == ui.amted) {
        return ui.loanupdown;
    }
    if (field == ui.rateed) {
        return ui.rateUpDown;
    }
    if (field == ui.payed) {
        return ui.payupdown;
    }
    return ui.yrUpDown;
}

bool TForm1::payedKeyPress(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    // The field never receives the key, even when the command ends in an error.
    runGuarded([this] { calcbuttonClick(); });
    return true;
}

void TForm1::exitbuttonClick() {
    QCoreApplication::quit();
}

void TForm1::calcbuttonClick() {
    if (calculate(*this, settings_)) {
        schedule_->calculated();
    }
}

// The About window is built when it is first asked for, not at start-up, which it would slow;
// then scaled as the main window's first showing scales one that exists.
void TForm1::aboutbuttonClick() {
    if (AboutForm == nullptr) {
        about_ = std::make_unique<TAboutForm>();
        scaleBy(about_.get(), scalePercent(scalefactor), 100);
    }
    AboutForm->showFromMainWindow();
}

void TForm1::loanupdownClick(TUDBtnType button) {
    spin(Field::Amount, button);
}
void TForm1::rateUpDownClick(TUDBtnType button) {
    spin(Field::Rate, button);
}
void TForm1::payupdownClick(TUDBtnType button) {
    spin(Field::Payment, button);
}
void TForm1::yrUpDownClick(TUDBtnType button) {
    spin(Field::Years, button);
}

void TForm1::spin(Field field, TUDBtnType button) {
    const auto next = spunText(field, button == btNext ? SpinDirection::Up : SpinDirection::Down,
                               text(field), settings_);
    if (next) {
        setText(field, *next);
        // Shown at once, also while an arrow is held down.
        edit(field)->repaint();
    }
}

void TForm1::weeklyrbClick() {
    frequencyChosen(ui.weeklyrb, Period::Weekly);
}
void TForm1::fortrbClick() {
    frequencyChosen(ui.fortrb, Period::Fortnightly);
}
void TForm1::monthlyrbClick() {
    frequencyChosen(ui.monthlyrb, Period::Monthly);
}

void TForm1::frequencyChosen(QRadioButton* button, Period chosen) {
    if (button->isChecked()) {
        ui.payrb->setText(caption(chosen));
        nameFieldsAfterTheirCaptions();
    }
    clearentry();
}

// A screen reader reads each field by the caption beside it, the payment field by the caption
// that follows the frequency.
void TForm1::nameFieldsAfterTheirCaptions() {
    nameAfterCaption(ui.amted, ui.loanrb->text());
    nameAfterCaption(ui.rateed, ui.intrb->text());
    nameAfterCaption(ui.payed, ui.payrb->text());
    nameAfterCaption(ui.yred, ui.yrrb->text());
    nameAfterCaption(ui.totpaided, ui.Label3->text());
    nameAfterCaption(ui.intpaided, ui.Label4->text());
}

void TForm1::amtedChange() {
    fieldChanged(Field::Amount);
}
void TForm1::rateedChange() {
    fieldChanged(Field::Rate);
}
void TForm1::payedChange() {
    fieldChanged(Field::Payment);
}
void TForm1::yredChange() {
    fieldChanged(Field::Years);
}

void TForm1::fieldChanged(Field field) {
    if (changeEmptiesUnknown(field, solveFor())) {
        clearentry();
    }
}

void TForm1::clearentry() {
    if (!isVisible()) {
        return;
    }
    setText(unknownField(solveFor()), "");
}

void TForm1::clearbuttonClick() {
    for (const Field field : {Field::Amount, Field::Rate, Field::Payment, Field::Years,
                              Field::TotalPaid, Field::InterestPaid}) {
        setText(field, "");
    }
}

// In each radio group only the checked button is a tab stop, so that with no solve-for choice
// made Tab passes over that group until one is chosen by mouse or access key. The others still
// take the focus by mouse, access key or arrow key.
void TForm1::updateRadioTabStops() {
    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

QLineEdit* TForm1::edit(Field field) const {
    switch (field) {
        case Field::Amount:
            return ui.amted;
        case Field::Rate:
            return ui.rateed;
        case Field::Payment:
            return ui.payed;
        case Field::Years:
            return ui.yred;
        case Field::TotalPaid:
            return ui.totpaided;
        case Field::InterestPaid:
            break;
    }
    return ui.intpaided;
}

std::string TForm1::text(Field field) const {
    return edit(field)->text().toStdString();
}

void TForm1::setText(Field field, const std::string& text) {
    QLineEdit* target = edit(field);
    const QString replacement = toQString(text);
    if (target->text() != replacement) {
        target->setText(replacement);
    }
}

Period TForm1::period() const {
    if (ui.weeklyrb->isChecked()) {
        return Period::Weekly;
    }
    if (ui.fortrb->isChecked()) {
        return Period::Fortnightly;
    }
    return Period::Monthly;
}

SolveFor TForm1::solveFor() const {
    if (ui.loanrb->isChecked()) {
        return SolveFor::Amount;
    }
    if (ui.intrb->isChecked()) {
        return SolveFor::Rate;
    }
    if (ui.payrb->isChecked()) {
        return SolveFor::Payment;
    }
    if (ui.yrrb->isChecked()) {
        return SolveFor::Years;
    }
    return SolveFor::None;
}

// After the box, the keyboard is back in the field to correct, its text selected as on any
// focus that is not a mouse click.
void TForm1::showMessage(const std::string& text, std::optional<Field> about) {
    plimsa::showMessage(toQString(text));
    if (about) {
        QLineEdit* field = edit(*about);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

}  // namespace plimsa
