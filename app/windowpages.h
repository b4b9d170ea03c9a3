#pragma once

class ConfigureCallbox;
class FileDialogs;
class Home;
class ProvisioningStation;
class ProvisionPage;
class QStackedWidget;
class QWidget;
class SnackBar;
class ToolsSettings;
class Updated;
class Updating;

namespace Ui {
class ProgrammingTool;
}

// The main window's pages, made and put in their places: each on the page
// stack in the order the menu and the job flow count on (Home, configure,
// settings, updating software, deploying, software updated, deployed, then
// Provision Many), and the snack bar hidden in its own row under the title
// strip. The window owns them all.
struct WindowPages
{
    Home *home = nullptr;
    ConfigureCallbox *configure = nullptr;
    ProvisionPage *provision = nullptr;
    ToolsSettings *toolsSettings = nullptr;
    Updating *updatingSoft = nullptr;
    Updating *updatingCfg = nullptr;
    Updated *updatedSoft = nullptr;
    Updated *updatedCfg = nullptr;
    SnackBar *snackBar = nullptr;

    // The pages ask through `dialogs`; Provision Many shows and drives `station`.
    static WindowPages build(QWidget *window, Ui::ProgrammingTool *ui, ProvisioningStation *station,
                             FileDialogs *dialogs);

    // Every page and the snack bar in the language now installed.
    void retranslate() const;
    // After new texts: each page's buttons as wide as their texts, and the
    // size hints of the hidden pages brought up to date.
    static void fitToTexts(QStackedWidget *stack);
};
