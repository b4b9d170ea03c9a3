#pragma once

#include <QStackedWidget>

// The window's page area. A plain stacked widget asks for the room of its
// largest page, so every small page would get the scroll bars of the
// configure page. This one lets only the page that is showing count: the
// other pages' size policies are set to Ignored while they are hidden.
class PageStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit PageStack(QWidget *parent = nullptr);

protected:
    void childEvent(QChildEvent *event) override;

private:
    void fitToCurrentPage();
    static void setCounted(QWidget *page, bool counted);
};
