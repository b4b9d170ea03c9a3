/*
 * Drives the menu buttons, title strip and page stack of the generated form. initButtons() sets
 * the starting state; showMenuPage() then moves button, title and page together, while showTitle()
 * and showStackPage() also work alone. The form is not owned and must stay alive while this object
 * is used.
 */
#include "app/menunavigation.h"

#include "ui/style.h"
#include "ui_programmingtool.h"

#include <QPushButton>

MenuNavigation::MenuNavigation(Ui::ProgrammingTool *ui) : ui(ui) {}

void MenuNavigation::initButtons()
{
    struct MenuIcon {
        QPushButton *button;
        const char *file;
    };
    const MenuIcon icons[] = {
        {ui->pushButtonHome, "/icons/icon_Home.24.png"},
        {ui->pushButtonConfigure, "/icons/icon_Configure.24.png"},
        {ui->pushButtonSettings, "/icons/icon_Settings.24.png"},
        {ui->pushButtonProvision, "/icons/icon_Refresh.24.png"},
    };
    for (const MenuIcon &icon : icons) {
        const QString path = Style::findIcon(QString::fromLatin1(icon.file));
        // An icon that is not found leaves the button as the form made it.
        if (!path.isEmpty()) {
            icon.button->setIcon(QIcon(path));
            icon.button->setIconSize(QSize(24, 24));
        }
    }
    for (QPushButton *button :
         {ui->pushButtonHome, ui->pushButtonConfigure, ui->pushButtonSettings, ui->pushButtonProvision}) {
        // This must come first: setChecked() has no effect on a button that is not checkable.
        button->setCheckable(true);
        button->setChecked(false);
    }
    ui->pushButtonConfigure->hide();
    ui->pushButtonHome->setChecked(true);
}

// The stack index is passed separately because it can differ from the title's value:
// Title::Provision is 3, but onPageSwitchRequested() takes stack page 3 for the software update.
void MenuNavigation::showMenuPage(Title page, int stackIndex)
{
    ui->pushButtonHome->setChecked(page == Title::Home);
    ui->pushButtonConfigure->setChecked(page == Title::Configure);
    ui->pushButtonSettings->setChecked(page == Title::Settings);
    ui->pushButtonProvision->setChecked(page == Title::Provision);
    showTitle(page);
    showStackPage(stackIndex);
}

void MenuNavigation::showTitle(Title title)
{
    struct Strip {
        const char *icon;
        const char *path;
        const char *title;
    };
    // The rows must keep the order of Title, whose value is the index: Deployment is 5 and takes
    // the sixth row. QT_TR_NOOP only marks the texts; as the table is built once, tr() translates
    // them at each call.
    static const Strip strips[] = {
        {"/icons/icon_Home.32.png", QT_TR_NOOP("Home"), QT_TR_NOOP("Home")},
        {"/icons/icon_Configure.32.png", QT_TR_NOOP("Home / Configure Call Box"), QT_TR_NOOP("Configure Call Box")},
        {"/icons/icon_Settings.32.png", QT_TR_NOOP("Programming Tools Settings"), QT_TR_NOOP("Programming Tools Settings")},
        {"/icons/icon_Deployment.32.png", QT_TR_NOOP("Home / Provision Many"), QT_TR_NOOP("Provision Many")},
        {"/icons/icon_Update.32.png", QT_TR_NOOP("Home / Updating Software"), QT_TR_NOOP("Updating Software")},
        {"/icons/icon_Deployment.32.png", QT_TR_NOOP("Home / Configure Call Box / Deployment"), QT_TR_NOOP("Deployment")},
    };
    const Strip &strip = strips[int(title)];
    setTitleIcon(QString::fromLatin1(strip.icon));
    ui->PathLabel->setText(tr(strip.path));
    ui->TitleLabel->setText(tr(strip.title));
}

void MenuNavigation::setTitleIcon(const QString &file)
{
    const QString path = Style::findIcon(file);
    if (!path.isEmpty())
        ui->IconLabel->setPixmap(QPixmap(path));
}

void MenuNavigation::showStackPage(int index)
{
    QWidget *page = ui->PageWidget->widget(index);
    // An index outside the stack, -1 included, gives null and the current page stays.
    if (!page)
        return;
    ui->PageWidget->setCurrentWidget(page);
    // This replaces the previous page's minimum, so a small page does not keep the size of a large
    // one.
    ui->PageWidget->setMinimumSize(page->minimumSizeHint());
}

void MenuNavigation::setConfigureShown(bool shown)
{
    ui->pushButtonConfigure->setVisible(shown);
}

void MenuNavigation::lock(bool running)
{
    // "Provision" is left out, so its page stays within reach during the run.
    for (QPushButton *button : {ui->pushButtonHome, ui->pushButtonConfigure, ui->pushButtonSettings})
        button->setEnabled(!running);
    // Unlocking enables the button but does not show it again; setConfigureShown() has to.
    if (running)
        ui->pushButtonConfigure->hide();
}
