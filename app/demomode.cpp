/*
 * Runs a simulated call box for the tool and marks the window as a demo. Starting, faults and
 * ports are handed straight to m_callBox; the rest keeps the marking right. showIn() adds the
 * status line and makes this object the window's event filter, so a language change leads through
 * eventFilter() back to applyTexts().
 */
#include "app/demomode.h"

#include "ui/style.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

DemoMode::DemoMode(QObject *parent) : QObject(parent) {}

DemoMode::~DemoMode() = default;

bool DemoMode::available()
{
    return DemoCallBox::available();
}

bool DemoMode::addFault(const QString &text)
{
    return m_callBox.addFault(text);
}

QStringList DemoMode::faultActions()
{
    return DemoCallBox::faultActions();
}

bool DemoMode::start()
{
    return m_callBox.start();
}

PortLister DemoMode::portLister() const
{
    return m_callBox.portLister();
}

QString DemoMode::portName() const
{
    return m_callBox.portName();
}

void DemoMode::showIn(QMainWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // The suffix belonged to the previous window's title; nothing may be cut from the new one.
    m_titleSuffix.clear();
    if (!window)
        return;
    m_statusLabel = new QLabel(window);
    m_statusLabel->setObjectName(QStringLiteral("DemoStatusLabel"));
    m_statusLabel->setFont(Style::fontForRole(QStringLiteral("body")));
    window->statusBar()->addWidget(m_statusLabel, 1);
    window->installEventFilter(this);
    applyTexts();
}

bool DemoMode::eventFilter(QObject *watched, QEvent *event)
{
    // A language change sets the form's texts again, the title among them;
    // the event reaches the window after that.
    if (event->type() == QEvent::LanguageChange && watched == m_window)
        applyTexts();
    // The event is passed on, not consumed, so the window still handles it.
    return QObject::eventFilter(watched, event);
}

void DemoMode::applyTexts()
{
    if (!m_window)
        return;
    QString title = m_window->windowTitle();
    // The suffix is cut as it was last added, since tr() may now give another text. A title that
    // was not reset goes from "Tool (demo)" to "Tool" and back, not to "Tool (demo) (demo)".
    if (!m_titleSuffix.isEmpty() && title.endsWith(m_titleSuffix))
        title.chop(m_titleSuffix.size());
    m_titleSuffix = tr(" (demo)");
    m_window->setWindowTitle(title + m_titleSuffix);
    if (m_statusLabel)
        m_statusLabel->setText(tr("Demo mode: the call box is simulated on %1. No real call box is involved.")
                                   .arg(portName()));
}
