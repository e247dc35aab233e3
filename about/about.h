#pragma once

// The About window: the program's title and version, a credit and a copyright line, three links
// (TURLLabel) and two buttons, OK and Help.
//
// It is modeless and has no parent, so the calculator window stays usable and may cover it. There
// is one, created hidden at start-up and kept until the program ends: OK, Esc and the close box
// only hide it, and the main window's "?" button shows it again (showFromMainWindow). The first
// showing centres it on the primary screen; later showings leave it where it was, also where the
// user moved it, unless it would lie off every screen there (then it is centred again). The main
// window scales it once (scaleBy) before it is first shown.

#include <QDialog>

#include "ui_about.h"

namespace plimsa {

class TAboutForm : public QDialog {
    Q_OBJECT

  public:
    // Builds the window from its stored layout, hidden, and makes it the AboutForm instance.
    explicit TAboutForm(QWidget* parent = nullptr);
    ~TAboutForm() override;

    TAboutForm(const TAboutForm&) = delete;
    TAboutForm& operator=(const TAboutForm&) = delete;

    // The main window's "?" button: shows the version and the window, modeless, on top of the
    // others and active. While it is open this only raises and activates it.
    void showFromMainWindow();

    // The handlers, named after their control and event.
    void OKButtonClick();
    void Button1Click();

    const Ui::TAboutForm& controls() const { return ui; }

    // The first showing places the window in the middle of the primary screen, and so does a
    // later one where it would be out of the user's reach.
    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void centreOnScreen();

    Ui::TAboutForm ui;
    bool placed_ = false;
};

// The About window instance, while it exists.
extern TAboutForm* AboutForm;

}  // namespace plimsa
