// Every label and button of every page and dialog shows its whole text, in
// each of the four languages, at the window sizes of a small and a large screen.
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/configurecallbox.h"
#include "fakeports.h"
#include "findchild.h"
#include "ui/home.h"
#include "ui/noticedialog.h"
#include "ui/snackbar.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "textfit.h"
#include "ui_programmingtool.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cstring>

namespace {
const char *const kLanguages[] = {"English", "French", "Spanish", "Portuguese"};
}

// Named like the main window's test, whose private state it may read.
class ProgrammingToolTest : public QObject
{
    Q_OBJECT

private:
    static QString windowText(const char *source) { return QCoreApplication::translate("ProgrammingTool", source); }

    // The longest values the window shows at run time.
    static void fillDeviceInfo(ProgrammingTool &w)
    {
        std::memcpy(w.m_ucVer, "5.01.123", kVersionSize);
        std::memcpy(w.m_ucSNID, "SN08722AA1234567", kSerialNumberSize);
        w.m_configureCallbox->setDeviceInfo(w.m_ucVer, w.m_ucSNID);
    }

    static void collect(QWidget *root, const QString &where, QStringList &faults)
    {
        for (const QString &fault : cutOffTexts(root))
            faults << where + QStringLiteral(": ") + fault;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral("translations/i18n_fr.qm")), "run from the build's bin folder");
        PortLister::setOverride([] {
            return QList<SerialPortEntry>{callBoxPort(QStringLiteral("COM12")), builtInPort(QStringLiteral("COM1"))};
        });
    }
    void cleanupTestCase() { PortLister::setOverride(PortLister::Function()); }

    // The language is saved on the settings page, then each page is visited
    // the way the technician gets there.
    void everyPageAndDialogFits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        for (int language = 0; language < 4; ++language) {
            for (const QSize &screen : {QSize(1366, 768), QSize(1920, 1080)})
                QTest::addRow("%s, %dx%d", kLanguages[language], screen.width(), screen.height()) << language << screen;
        }
    }
    void everyPageAndDialogFits()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        ProgrammingTool w;
        Ui::ProgrammingTool *ui = w.ui;
        w.resize(ProgrammingTool::windowSizeForScreen(screen));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fillDeviceInfo(w);
        ui->pushButtonConfigure->show();

        w.switchPage(2);
        emit w.m_toolsSettings->languageSettingSaved(uchar(language));
        QVERIFY2(!w.m_translator.isEmpty(), "the catalogue did not load");

        QStringList faults;
        const struct {
            int index;
            const char *name;
        } pages[] = {{2, "settings page"}, {0, "Home page"}, {1, "configure page"}};
        for (const auto &page : pages) {
            w.switchPage(page.index);
            collect(&w, QLatin1String(page.name), faults);
        }
        auto *mode = child<QComboBox>(*w.m_configureCallbox, "CbModeBox");
        mode->setCurrentIndex(2); // base station: no message cards
        collect(&w, QStringLiteral("configure page, base station"), faults);
        mode->setCurrentIndex(0);

        // The progress pages with the headlines the job flow writes.
        w.showStackPage(3);
        ui->PathLabel->setText(windowText("Home / Updating Software"));
        ui->TitleLabel->setText(windowText("Updating Software"));
        w.m_updatingSoft->setUpdatingText(windowText("Updating") + QStringLiteral(" VR520X - ") + w.serialNumberText()
                                          + windowText(" with latest software"));
        collect(&w, QStringLiteral("software update running"), faults);
        w.showStackPage(4);
        w.m_updatingCfg->setUpdatingText(windowText("Deploying") + QStringLiteral(" VR520X - ") + w.serialNumberText()
                                         + windowText(" configuration and settings"));
        collect(&w, QStringLiteral("deployment running"), faults);

        // The result pages, with the snack bar over them.
        w.onSoftUpdatedTimeout();
        collect(&w, QStringLiteral("software updated"), faults);
        w.onCfgDeployedTimeout();
        collect(&w, QStringLiteral("settings deployed"), faults);

        // The three confirmation dialogs; the message dialog also with its progress row.
        {
            UpdateNotice dialog(&w);
            dialog.show();
            collect(&dialog, QStringLiteral("software update notice"), faults);
        }
        {
            ConfigureNotice dialog(&w);
            dialog.show();
            collect(&dialog, QStringLiteral("deployment notice"), faults);
        }
        {
            MessageNotice dialog(&w);
            dialog.show();
            collect(&dialog, QStringLiteral("message upload notice"), faults);
            child<QPushButton>(dialog, "ConfirmButton")->click();
            dialog.updateProgress(100);
            collect(&dialog, QStringLiteral("message upload progress"), faults);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 cut off in %2:\n  %3")
                                                  .arg(faults.size() == 1 ? QStringLiteral("a text is") : QStringLiteral("texts are"),
                                                       QString::fromLatin1(QTest::currentDataTag()),
                                                       faults.join(QStringLiteral("\n  ")))));
    }
};

QTEST_MAIN(ProgrammingToolTest)
#include "tst_textfit.moc"
