#pragma once

// Runs a Qt Test class the way the program starts: the offscreen platform unless the caller chose one,
// then the program's own application set-up.

#include "app_setup.h"

#include <QApplication>
#include <QTest>

#define ORVELIN_UI_TEST_MAIN(TestClass)                                   \
    int main(int argc, char* argv[]) {                                    \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {             \
            qputenv("QT_QPA_PLATFORM", "offscreen");                      \
        }                                                                 \
        QApplication app(argc, argv);                                     \
        SetUpApplication(app);                                            \
        TestClass test;                                                   \
        return QTest::qExec(&test, argc, argv);                           \
    }
