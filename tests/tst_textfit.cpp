// Every label and button of every page and dialog shows its whole text, in
// each of the four languages, at the window sizes of a small and a large screen.
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/configurecallbox.h"
#include "fakeports.h"
#include "findchild.h"
#include "logcapture.h"
#include "ui/home.h"
#include "ui/noticedialog.h"
#include "ui/snackbar.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "textfit.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
const char *const kLanguages[] = {"English", "French", "Spanish", "Portuguese"};
}

class TextFitTest : public QObject
{
    Q_OBJECT

private:
    static void collect(QWidget *root, const QString &where, QStringList &faults)
    {
        for (const QString &fault : cutOffTexts(root))
            faults << where + QStringLiteral(": ") + fault;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral("translations/i18n_fr.qm")), "run from the build's bin folder");
        qRegisterMetaType<TransferOutcome>();
    }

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
        // A call box with the longest values the window shows at run time,
        // read, so that every page carries them.
        WindowFixture f;
        f.sim().setVersion(QByteArrayLiteral("5.01.123"));
        f.sim().setSerial(QByteArrayLiteral("SN08722AA1234567"));
        QVERIFY(f.start());
        f.ports().ports.append(builtInPort(QStringLiteral("COM1")));
        ProgrammingTool &w = f.window();
        w.resize(ProgrammingTool::windowSizeForScreen(screen));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        emit f.home()->requestReadCfg();
        QVERIFY(f.waitForJobEnd());
        QCOMPARE(f.currentPage(), 1);
        QVERIFY(!child<QPushButton>(w, "pushButtonConfigure")->isHidden());

        w.switchPage(2);
        LogCapture log;
        emit f.toolsSettings()->languageSettingSaved(uchar(language));
        QVERIFY2(!log.contains(QtCriticalMsg, QStringLiteral("Load language failed")), "the catalogue did not load");
        QCOMPARE(f.modals().count(), 0);

        QStringList faults;
        const struct {
            int index;
            const char *name;
        } pages[] = {{2, "settings page"}, {0, "Home page"}, {1, "configure page"}};
        for (const auto &page : pages) {
            w.switchPage(page.index);
            collect(&w, QLatin1String(page.name), faults);
        }
        auto *mode = child<QComboBox>(*f.configure(), "CbModeBox");
        mode->setCurrentIndex(2); // base station: no message cards
        collect(&w, QStringLiteral("configure page, base station"), faults);
        mode->setCurrentIndex(0);

        // The progress pages with the headlines the job flow writes: the
        // update is refused for want of a file (its box is closed) and
        // stays on its page; the deployment runs.
        emit f.configure()->requestPageSwitch(3);
        QTRY_COMPARE(f.modals().count(), 1);
        QCOMPARE(f.currentPage(), 3);
        collect(&w, QStringLiteral("software update running"), faults);
        emit f.configure()->requestPageSwitch(4);
        QCOMPARE(f.currentPage(), 4);
        collect(&w, QStringLiteral("deployment running"), faults);
        QVERIFY(f.waitForJobEnd());
        QCOMPARE(f.modals().count(), 1);

        // The result pages, with the snack bar over them, as their timers bring them.
        f.timer("softUpdatedTimer")->start(0);
        QTRY_COMPARE(f.currentPage(), 5);
        collect(&w, QStringLiteral("software updated"), faults);
        QVERIFY(f.timer("cfgDeployedTimer")->isActive());
        f.timer("cfgDeployedTimer")->start(0);
        QTRY_COMPARE(f.currentPage(), 6);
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

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
