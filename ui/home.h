#pragma once

#include <QStringList>
#include <QWidget>

namespace Ui {
class Home;
}

// The first page: the technician connects the call box, chooses its port (or
// leaves the choice to the tool) and starts reading its configuration. The page
// holds no device logic; it reports the two actions to the main window.
class Home : public QWidget
{
    Q_OBJECT

public:
    explicit Home(QWidget *parent = nullptr);
    ~Home() override;

    // Text of the current port entry, exactly as shown.
    QString currentPortName() const;
    // True while the first entry, the automatic choice, is current. Its text
    // depends on the language the list was filled in; its position does not.
    bool isAutoPortSelected() const;
    // "Auto Select Com" first, then the given names; the first entry becomes current.
    void setPortList(const QStringList &ports);
    void setConnected(bool connected);
    // While a read runs: Read to Configure is disabled and the page says so
    // beside it with a busy bar.
    void setReading(bool reading);
    bool isReading() const { return m_reading; }
    // Re-applies the translated texts; port names and the current entry stay.
    void retranslate();

Q_SIGNALS:
    void requestReadCfg();
    void requestRefreshPort();

private Q_SLOTS:
    void onReadConfigureButtonClicked();
    void onRefreshPortButtonClicked();

private:
    void showRefreshFallbackText();
    // Setting a button's text sets its shortcut to the text's mnemonic: set
    // again after every change of texts.
    void setShortcuts();
    // The port list as wide as its longest entry.
    void fitPortList();

    Ui::Home *ui;
    bool m_connected = false;
    bool m_reading = false;
};
