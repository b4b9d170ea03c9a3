#pragma once
// Placeholder until the Updating page is built.
#include <QWidget>

class Updating : public QWidget
{
    Q_OBJECT
public:
    explicit Updating(QWidget *parent = nullptr) : QWidget(parent) {}
    void setUpdatingText(const QString &) {}
    void setProgress(int) {}
    void retranslate() {}
};
