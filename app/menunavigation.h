#pragma once

#include <QCoreApplication>
#include <QString>

namespace Ui {
class ProgrammingTool;
}

// The window's left menu and title strip: the menu buttons with their icons
// and checked states, the icon, path and title of each page the menu or a job
// leads to, and the page stack's current page.
class MenuNavigation
{
    Q_DECLARE_TR_FUNCTIONS(MenuNavigation)

public:
    // What the title strip shows; the first four are the menu's own pages,
    // the first three in their places on the page stack.
    enum class Title { Home, Configure, Settings, Provision, UpdatingSoftware, Deployment };

    explicit MenuNavigation(Ui::ProgrammingTool *ui);

    // The menu icons, every button checkable, "Configure" hidden until a call
    // box has been read, "Home" checked.
    void initButtons();
    // Checks the button of a menu page alone, shows its title and the page
    // at `stackIndex`.
    void showMenuPage(Title page, int stackIndex);
    // The title strip's icon, path and title.
    void showTitle(Title title);
    void setTitleIcon(const QString &file);
    // Makes page `index` current; the page area takes its minimum size.
    void showStackPage(int index);
    // "Configure" is offered once a call box has been read.
    void setConfigureShown(bool shown);
    // While the station provisions call boxes, the other menu pages are out of
    // reach, and the box read last is gone.
    void lock(bool running);

private:
    Ui::ProgrammingTool *ui;
};
