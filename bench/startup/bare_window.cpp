// The toolkit's floor for start-up: a bare Qt window with as many controls as the calculator
// window (labels, a group box, radio buttons, edit fields, buttons, spinner-sized buttons),
// without any of the program's work.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include "platform/first_paint_probe.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(371, 490);
    auto* group = new QGroupBox("Payments made", &window);
    group->setGeometry(26, 72, 321, 57);
    for (int i = 0; i < 3; ++i) {
        (new QRadioButton("Frequency", group))->setGeometry(21 + 95 * i, 26, 87, 17);
    }
    for (int i = 0; i < 4; ++i) {
        (new QLabel("Label", &window))->move(24, 18 + 120 * i);
        (new QRadioButton("Choice", &window))->setGeometry(24, 170 + 40 * i, 153, 17);
        (new QLineEdit(&window))->setGeometry(206, 168 + 40 * i, 121, 24);
        (new QToolButton(&window))->setGeometry(326, 168 + 40 * i, 21, 27);
        (new QPushButton("Button", &window))->setGeometry(24 + 60 * i, 428, 49, 41);
    }
    for (int i = 0; i < 2; ++i) {
        (new QLineEdit(&window))->setGeometry(206, 328 + 40 * i, 121, 24);
    }
    plimsa::installFirstPaintProbe(&window);
    window.show();
    return application.exec();
}
