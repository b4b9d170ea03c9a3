/*
 * Makes the stack's size follow the page on show. A page added behind the current one stops
 * counting at once, and each change of page then sorts all of them again.
 */
#include "app/pagestack.h"

#include <QChildEvent>
#include <QVariant>

namespace {
const char *const kOwnPolicy = "pageStackOwnPolicy";
}

PageStack::PageStack(QWidget *parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, &PageStack::fitToCurrentPage);
}

void PageStack::childEvent(QChildEvent *event)
{
    QStackedWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType()) {
        // The page's own constructor may still be running here, so only its QWidget part may be
        // used.
        auto *page = static_cast<QWidget *>(event->child());
        if (page != currentWidget())
            setCounted(page, false);
    }
}

void PageStack::setCounted(QWidget *page, bool counted)
{
    // Saved only once: a later save would take Ignored for the page's own policy.
    if (!page->property(kOwnPolicy).isValid())
        page->setProperty(kOwnPolicy, QVariant::fromValue(page->sizePolicy()));
    if (counted)
        page->setSizePolicy(page->property(kOwnPolicy).value<QSizePolicy>());
    else
        page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PageStack::fitToCurrentPage()
{
    QWidget *current = currentWidget();
    for (int i = 0; i < count(); ++i)
        setCounted(widget(i), widget(i) == current);
    updateGeometry();
}
