/*
 * Creates the main window's pages and keeps them reachable through one struct of pointers. build()
 * has to run first, because retranslate() follows each pointer without a null check. After a
 * language change, retranslate() sets the texts and fitToTexts() then adapts the layout to them.
 */
#include "app/windowpages.h"

#include "app/toolssettings.h"
#include "config/page/configurecallbox.h"
#include "ui/home.h"
#include "ui/provisionpage.h"
#include "ui/snackbar.h"
#include "ui/style.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

WindowPages WindowPages::build(QWidget *window, Ui::ProgrammingTool *ui, ProvisioningStation *station,
                               FileDialogs *dialogs)
{
    WindowPages pages;
    pages.home = new Home(window);
    pages.configure = new ConfigureCallbox(window, dialogs);
    pages.provision = new ProvisionPage(station, dialogs, window);
    pages.toolsSettings = new ToolsSettings(window);
    pages.updatingSoft = new Updating(window);
    pages.updatingCfg = new Updating(window);
    pages.updatedSoft = new Updated(window);
    pages.updatedCfg = new Updated(window);
    // The snack bar takes its own row under the title strip, over nothing.
    pages.snackBar = new SnackBar(ui->rightWidget);
    // Index 1 puts the bar second in the layout; stretch 0 and AlignLeft keep it from being spread
    // over the row.
    ui->verticalLayout_5->insertWidget(1, pages.snackBar, 0, Qt::AlignLeft);

    // Named, so that whoever looks into the window finds each one.
    pages.updatingSoft->setObjectName(QStringLiteral("updatingSoft"));
    pages.updatingCfg->setObjectName(QStringLiteral("updatingCfg"));
    pages.updatedSoft->setObjectName(QStringLiteral("updatedSoft"));
    pages.updatedCfg->setObjectName(QStringLiteral("updatedCfg"));
    pages.snackBar->hide();
    pages.updatedSoft->hideProvisionAnotherButton();

    // addWidget() appends, so these calls fix the page numbers: Home 0, configure 1, up to
    // updatedCfg 6 and provision 7. switchPage() and showStackPage() are called with such numbers,
    // so a page put in between would shift the later ones.
    ui->PageWidget->addWidget(pages.home);
    ui->PageWidget->addWidget(pages.configure);
    ui->PageWidget->addWidget(pages.toolsSettings);
    ui->PageWidget->addWidget(pages.updatingSoft);
    ui->PageWidget->addWidget(pages.updatingCfg);
    ui->PageWidget->addWidget(pages.updatedSoft);
    ui->PageWidget->addWidget(pages.updatedCfg);
    ui->PageWidget->addWidget(pages.provision);
    return pages;
}

void WindowPages::retranslate() const
{
    home->retranslate();
    configure->retranslate();
    snackBar->retranslate();
    toolsSettings->retranslate();
    provision->retranslate();
    updatingSoft->retranslate();
    updatingCfg->retranslate();
    updatedSoft->retranslate();
    updatedCfg->retranslate();
}

void WindowPages::fitToTexts(QStackedWidget *stack)
{
    for (int i = 0; i < stack->count(); ++i) {
        // Widening comes before the relayout, so that the new size hints count the wider buttons.
        Style::widenButtonsToText(stack->widget(i));
        Style::relayout(stack->widget(i));
    }
}
