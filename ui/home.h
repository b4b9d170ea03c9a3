#pragma once
// Placeholder until the Home page is built.
#include <QStringList>
#include <QWidget>

class Home : public QWidget
{
    Q_OBJECT
public:
    explicit Home(QWidget *parent = nullptr) : QWidget(parent) {}
    QString currentPortName() const { return m_current; }
    void setPortList(const QStringList &ports) { m_current = ports.isEmpty() ? QString() : ports.first(); }
    void setConnected(bool) {}
    void retranslate() {}
signals:
    void requestReadCfg();
    void requestRefreshPort();
private:
    QString m_current;
};
