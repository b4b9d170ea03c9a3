#pragma once
// Placeholder until the Updated page is built.
#include <QWidget>

class Updated : public QWidget
{
    Q_OBJECT
public:
    explicit Updated(QWidget *parent = nullptr) : QWidget(parent) {}
    void setUpdatedText(const QString &) {}
    void hideProvisionAnotherButton() {}
    void retranslate() {}
signals:
    void requestPageSwitch(int index);
};
