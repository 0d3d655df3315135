#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

// The visible top-level windows by object name: a test ends with none left that it did not ask for.
inline QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            names << widget->objectName();
        }
    }
    names.sort();
    return names;
}
