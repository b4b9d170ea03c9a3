#pragma once

#include <QObject>

class QWidget;

// Keeps the mouse wheel from changing a value the user is not editing: a
// combo box, spin box or slider takes the wheel only while it has the focus.
// Otherwise the wheel goes on to the page around it, which scrolls.
class WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Guards every such control under root; the guard lives as long as root.
    static void install(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelGuard(QObject *parent);
};
