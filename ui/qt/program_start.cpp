#include "qt/program_start.h"

#include "forms/program_identity.h"
#include "forms/program_texts.h"
#include "qt/native_text.h"
#include "qt/program_pictures.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QtGlobal>

namespace {

// Qt's own texts (a box's context menu: "Annuler", "Copier", ...) from the system's translation of Qt,
// in the windows' language. Without it those texts stay in English and the program runs all the same,
// so a missing file is only reported.
void LoadToolkitTexts(QApplication& app) {
    const QString file = QStringLiteral("qtbase_") + ToQString(kWindowsLanguage);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&app);
    if (!translator->load(file, folder) || !QApplication::installTranslator(translator)) {
        qWarning("Orvelin: could not load %s.qm from %s; Qt's own texts stay in English", qPrintable(file),
                 qPrintable(folder));
        delete translator;
    }
}

}  // namespace

void StartProgram(QApplication& app) {
    // Fusion draws group boxes, labels and buttons with the palette's colours whatever the desktop's
    // style. The palette stays the desktop's, dark or high-contrast as the user chose it, and follows it
    // when it changes.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A window made before it shows, to learn whether the window system gives it one, is made alone:
    // Qt would otherwise turn every other child of its owner into a window of its own.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication::setApplicationName(ToQString(kProgramName));
    QApplication::setApplicationVersion(ToQString(kProgramVersion));
    QApplication::setDesktopFileName(ToQString(kApplicationId));
    LoadToolkitTexts(app);
    // Decoded once the event loop runs, after the first window is on its way to the screen: title bars
    // take the icon a moment later, and the window does not wait for it.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(LoadApplicationIcon()); });
}
