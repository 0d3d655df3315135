// The baseline of the start-up benchmark: about the least a Qt Widgets program can be, one window of the
// main window's size and a few widgets.
#include "forms/form1_description.h"
#include "forms/units.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(TwipsToPixels(Form1Description().client.width, kBaseDpi),
                  TwipsToPixels(Form1Description().client.height, kBaseDpi));
    auto* label = new QLabel(QStringLiteral("Libellé"), &window);
    label->move(10, 10);
    auto* box = new QLineEdit(&window);
    box->move(10, 40);
    auto* button = new QPushButton(QStringLiteral("Bouton"), &window);
    button->move(10, 80);
    window.show();
    return QApplication::exec();
}
