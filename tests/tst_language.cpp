// Saving a language on the settings page: where the catalogues are found,
// what a failed load leaves behind, and the automatic port choice after it.
#include "engine/portlister.h"
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "fakeports.h"
#include "logcapture.h"
#include "modalcloser.h"
#include "otherworkingfolder.h"
#include "ui/apppaths.h"
#include "ui/home.h"
#include "ui_programmingtool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kNotFound =
    QStringLiteral("Warning|The language files were not found. The interface stays in its current language.");
const QString kFrenchTitle = QStringLiteral(" | Outil de programmation VR520X");
const QString kFrenchAuto = QStringLiteral("Sélection auto du port");

}

// Named like the main window's test, whose private state it may read.
class ProgrammingToolTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral("translations/i18n_fr.qm")), "run from the build's bin folder");
    }
    void init()
    {
        PortLister::setOverride([] { return QList<SerialPortEntry>{callBoxPort(QStringLiteral("ttyACM0"))}; });
    }
    void cleanup()
    {
        AppPaths::setBaseDirOverride(QString());
        PortLister::setOverride(PortLister::Function());
    }

    void savingALanguageRetranslatesEverything()
    {
        ProgrammingTool w;
        Ui::ProgrammingTool *ui = w.ui;
        w.switchPage(2);
        emit w.m_toolsSettings->languageSettingSaved(1);
        QCOMPARE(w.m_langID, quint8(1));
        QCOMPARE(w.m_cfg.ucLangId, quint8(1));
        QCOMPARE(w.windowTitle(), kFrenchTitle);
        QCOMPARE(ui->pushButtonHome->text(), QStringLiteral(" Accueil"));
        QCOMPARE(ui->TitleLabel->text(), QStringLiteral("Paramètres de l’outil de programmation"));
        QCOMPARE(ui->PathLabel->text(), ui->TitleLabel->text());
        QVERIFY(!ui->IconLabel->pixmap(Qt::ReturnByValue).isNull());

        w.switchPage(0);
        QCOMPARE(w.m_home->currentPortName(), kFrenchAuto);
        w.setSerialPort(w.m_home->currentPortName());
        QCOMPARE(w.m_portName, QStringLiteral("ttyACM0"));

        w.switchPage(2);
        emit w.m_toolsSettings->languageSettingSaved(0);
        QCOMPARE(w.windowTitle(), QStringLiteral(" | VR520X Programming Tool"));
        QCOMPARE(ui->TitleLabel->text(), QStringLiteral("Programming Tools Settings"));
    }

    // The catalogue is looked up in the working folder, then under the same
    // relative name beside the executable.
    void catalogueFound_data()
    {
        QTest::addColumn<bool>("fromOtherFolder");
        QTest::newRow("in the working folder") << false;
        QTest::newRow("beside the executable, started from another folder") << true;
    }
    void catalogueFound()
    {
        QFETCH(bool, fromOtherFolder);
        QTemporaryDir emptyInstall;
        if (!fromOtherFolder)
            AppPaths::setBaseDirOverride(emptyInstall.path()); // only the working folder holds catalogues
        std::unique_ptr<OtherWorkingFolder> elsewhere;
        if (fromOtherFolder)
            elsewhere.reset(new OtherWorkingFolder);
        ProgrammingTool w;
        w.switchPage(2);
        LogCapture log;
        ModalCloser closer;
        emit w.m_toolsSettings->languageSettingSaved(1);
        QCOMPARE(w.windowTitle(), kFrenchTitle);
        QVERIFY(log.texts(QtCriticalMsg).isEmpty());
        QCOMPARE(closer.count(), 0);
    }

    void missingCatalogueWarnsKeepsTheTextsAndTakesTheLanguage()
    {
        QTemporaryDir emptyInstall;
        AppPaths::setBaseDirOverride(emptyInstall.path());
        OtherWorkingFolder elsewhere;
        ProgrammingTool w;
        w.switchPage(2);
        LogCapture log;
        ModalCloser closer;
        emit w.m_toolsSettings->languageSettingSaved(7); // anything above 3 is Portuguese
        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("Load language failed: \"translations/i18n_pt.qm\"")), 1);
        QCOMPARE(closer.seen(), QStringList{kNotFound});
        QCOMPARE(w.m_langID, quint8(7));
        QCOMPARE(w.m_cfg.ucLangId, quint8(7));
        QCOMPARE(w.windowTitle(), QStringLiteral(" | VR520X Programming Tool"));
    }

    // After a failed load the Home list still reads in the earlier language
    // while tr() answers in English; the automatic entry must still be known.
    void failedLoadKeepsTheAutomaticPortChoice()
    {
        ProgrammingTool w;
        w.switchPage(2);
        emit w.m_toolsSettings->languageSettingSaved(1);
        QCOMPARE(w.windowTitle(), kFrenchTitle);
        w.switchPage(0);
        w.switchPage(2);

        QTemporaryDir emptyInstall;
        AppPaths::setBaseDirOverride(emptyInstall.path());
        {
            OtherWorkingFolder elsewhere;
            ModalCloser closer;
            emit w.m_toolsSettings->languageSettingSaved(2);
            QCOMPARE(closer.seen(), QStringList{kNotFound});
        }
        QCOMPARE(w.windowTitle(), kFrenchTitle);
        QCOMPARE(w.m_home->currentPortName(), kFrenchAuto);

        ModalCloser closer;
        w.setSerialPort(w.m_home->currentPortName());
        QCOMPARE(w.m_portName, QStringLiteral("ttyACM0"));
        QCOMPARE(closer.count(), 0);
    }
};

QTEST_MAIN(ProgrammingToolTest)
#include "tst_language.moc"
