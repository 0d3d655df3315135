#include "app_setup.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication(app);
    Form1 form(RegionalDecimalSeparator());
    form.show();
    // The program ends when its last window closes, About included.
    return QApplication::exec();
}
