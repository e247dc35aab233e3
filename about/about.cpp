#include "about/about.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "platform/handler_guard.h"
#include "platform/message_box.h"
#include "platform/readable_colour.h"
#include "platform/scaling.h"
#include "platform/screen.h"
#include "platform/window_frame.h"
#include "platform/window_placement.h"
#include "plimsa_version.h"

namespace plimsa {

TAboutForm* AboutForm = nullptr;

namespace {

constexpr int kClientWidth = 340;
constexpr int kClientHeight = 283;

// The message box shows each carriage return as a line break.
const char* const kHelpText = QT_TRANSLATE_NOOP("plimsa::TAboutForm",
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

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    ui.setupUi(this);
    // A fixed frame with a close box only. An ordinary window, not a dialog: window managers
    // keep a dialog above all of the program's windows, and the calculator window must be able
    // to cover this one.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    autoSizeLabels(this);
    // The title's blue and the headings' green, readable on a dark desktop too.
    keepDesignedTextColoursReadable(this);
    // The bevel is a line drawn along its top edge; the frame itself draws nothing.
    ui.Bevel1->installEventFilter(this);
    connect(ui.OKButton, &QPushButton::clicked, this, guarded([this] { OKButtonClick(); }));
    connect(ui.Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));
    AboutForm = this;
}

TAboutForm::~TAboutForm() {
    if (AboutForm == this) {
        AboutForm = nullptr;
    }
}

void TAboutForm::showFromMainWindow() {
    ui.versionlabel->setText(QStringLiteral("v" PLIMSA_VERSION_TEXT));
    show();
    raise();
    activateWindow();
}

// Closing a modeless window only hides it; the result is OK, which nothing reads.
void TAboutForm::OKButtonClick() {
    done(QDialog::Accepted);
}

void TAboutForm::Button1Click() {
    showMessage(tr(kHelpText));
}

void TAboutForm::setVisible(bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        centreOnScreen();
    } else if (visible && !isVisible() &&
               !reachable(QRect(pos(), outerSize(size(), expectedFrame(*this, nullptr))),
                          screenGeometries())) {
        // Where the user left it lies off every screen now (a monitor has gone): centred again.
        centreOnScreen();
    }
    QDialog::setVisible(visible);
}

// Centred for the window's outer size: each edge at half the room the screen leaves, rounded
// down, and never below 0. Its own frame is known only once a window manager has framed it; until
// then it is taken to be the frame of the active window (the calculator window, whose "?" button
// was clicked), which the same window manager drew.
void TAboutForm::centreOnScreen() {
    const QMargins frame = expectedFrame(*this, QApplication::activeWindow());
    const QPoint centred = centredPosition(primaryScreenSize(), outerSize(size(), frame));
    move(std::max(0, centred.x()), std::max(0, centred.y()));
}

// Esc clicks OK, whichever button has the focus.
void TAboutForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        ui.OKButton->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The bevel: an etched line, dark over light, along its top edge.
bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.Bevel1 && event->type() == QEvent::Paint) {
        QPainter painter(ui.Bevel1);
        const int right = ui.Bevel1->width() - 1;
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, right, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, right, 1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace plimsa
