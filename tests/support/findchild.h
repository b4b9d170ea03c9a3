#pragma once

#include <QWidget>

// The named child of a page or dialog; a missing one stops the test at once.
template <typename T>
T *child(const QWidget &parent, const char *name)
{
    T *widget = parent.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}
