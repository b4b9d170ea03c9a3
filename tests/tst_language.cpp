// Saving a language on the settings page: where the catalogues are found,
// what a failed load leaves behind, and the automatic port choice after it.
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/page/configurecallbox.h"
#include "fakeports.h"
#include "findchild.h"
#include "logcapture.h"
#include "modalcloser.h"
#include "otherworkingfolder.h"
#include "ui/apppaths.h"
#include "protocol/frame.h"
#include "ui/home.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kNotFound =
    QStringLiteral("Warning|The language files were not found. The interface stays in its current language.");
const QString kFrenchTitle = QStringLiteral(" | Outil de programmation VR520X");
const QString kFrenchAuto = QStringLiteral("Sélection auto du port");

}

class LanguageTest : public QObject
{
    Q_OBJECT

private:
    // The window over one call box, the simulator.
    std::unique_ptr<WindowFixture> m_fixture;
    WindowFixture &f() { return *m_fixture; }
    ProgrammingTool &openWindow()
    {
        m_fixture = std::make_unique<WindowFixture>();
        if (!f().start())
            qFatal("the simulator did not start");
        return f().window();
    }

    // The job start takes the Home list's current entry: true when the read
    // reached the call box the automatic choice stands for.
    bool readReachesTheCallBox()
    {
        QSignalSpy read(&f().session(), &CallboxSession::finished);
        Q_EMIT f().home()->requestReadCfg();
        return f().waitForJobEnd() && read.size() == 1 && read.first().at(1).value<TransferOutcome>().ok()
               && f().sim().received(Frame::kAppCfg).size() == 1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral("translations/i18n_fr.qm")), "run from the build's bin folder");
        qRegisterMetaType<TransferOutcome>();
    }
    void cleanup()
    {
        m_fixture.reset();
        AppPaths::setBaseDirOverride(QString());
    }

    void savingALanguageRetranslatesEverything()
    {
        ProgrammingTool &w = openWindow();
        w.switchPage(2);
        Q_EMIT f().toolsSettings()->languageSettingSaved(1);
        QCOMPARE(w.windowTitle(), kFrenchTitle);
        QCOMPARE(child<QPushButton>(w, "pushButtonHome")->text(), QStringLiteral(" Accueil"));
        QCOMPARE(f().label("TitleLabel")->text(), QStringLiteral("Paramètres de l’outil de programmation"));
        QCOMPARE(f().label("PathLabel")->text(), f().label("TitleLabel")->text());
        QVERIFY(!f().label("IconLabel")->pixmap(Qt::ReturnByValue).isNull());

        w.switchPage(0);
        QCOMPARE(f().home()->currentPortName(), kFrenchAuto);
        QVERIFY(readReachesTheCallBox());
        QCOMPARE(f().modals().count(), 0);

        // The language taken goes to the call box with the next deploy.
        w.switchPage(2);
        Q_EMIT f().configure()->requestPageSwitch(4);
        QVERIFY(f().waitForJobEnd());
        QCOMPARE(int(quint8(f().sim().record().at(0))), 1);

        w.switchPage(2);
        Q_EMIT f().toolsSettings()->languageSettingSaved(0);
        QCOMPARE(w.windowTitle(), QStringLiteral(" | VR520X Programming Tool"));
        QCOMPARE(f().label("TitleLabel")->text(), QStringLiteral("Programming Tools Settings"));
    }

    // The catalogue is looked up beside the executable, then in the install
    // data folder (share/vr520x beside bin/), never in the working folder.
    void catalogueFound_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("beside the executable") << false;
        QTest::newRow("in the install data folder") << true;
    }
    void catalogueFound()
    {
        QFETCH(bool, installed);
        QTemporaryDir root;
        if (installed) {
            // An installed tree: bin/ with nothing beside the executable.
            const QString data = root.filePath(QStringLiteral("usr/share/vr520x/translations"));
            QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("usr/bin"))));
            QVERIFY(QDir().mkpath(data));
            QVERIFY(QFile::copy(QStringLiteral("translations/i18n_fr.qm"), data + QStringLiteral("/i18n_fr.qm")));
            AppPaths::setBaseDirOverride(root.filePath(QStringLiteral("usr/bin")));
        }
        OtherWorkingFolder elsewhere; // holds no catalogue
        ProgrammingTool &w = openWindow();
        w.switchPage(2);
        LogCapture log;
        Q_EMIT f().toolsSettings()->languageSettingSaved(1);
        QCOMPARE(w.windowTitle(), kFrenchTitle);
        QVERIFY(log.texts(QtCriticalMsg).isEmpty());
        QCOMPARE(f().modals().count(), 0);
    }

    void catalogueInTheWorkingFolderIsNotTaken()
    {
        QTemporaryDir emptyInstall;
        AppPaths::setBaseDirOverride(emptyInstall.path());
        // Started from the build's bin folder, which holds catalogues.
        QVERIFY(QFile::exists(QStringLiteral("translations/i18n_fr.qm")));
        ProgrammingTool &w = openWindow();
        w.switchPage(2);
        Q_EMIT f().toolsSettings()->languageSettingSaved(1);
        QCOMPARE(f().modals().seen(), QStringList{kNotFound});
        QCOMPARE(w.windowTitle(), QStringLiteral(" | VR520X Programming Tool"));
    }

    void missingCatalogueWarnsKeepsTheTextsAndTakesTheLanguage()
    {
        QTemporaryDir emptyInstall;
        AppPaths::setBaseDirOverride(emptyInstall.path());
        OtherWorkingFolder elsewhere;
        ProgrammingTool &w = openWindow();
        w.switchPage(2);
        LogCapture log;
        Q_EMIT f().toolsSettings()->languageSettingSaved(7); // anything above 3 is Portuguese
        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("Load language failed: \"translations/i18n_pt.qm\"")), 1);
        QCOMPARE(f().modals().seen(), QStringList{kNotFound});
        QCOMPARE(w.windowTitle(), QStringLiteral(" | VR520X Programming Tool"));
        // The language is taken all the same: the next deploy carries it.
        f().modals().clear();
        Q_EMIT f().configure()->requestPageSwitch(4);
        QVERIFY(f().waitForJobEnd());
        QCOMPARE(f().modals().count(), 0);
        QCOMPARE(int(quint8(f().sim().record().at(0))), 7);
    }

    // After a failed load the Home list still reads in the earlier language
    // while tr() answers in English; the automatic entry must still be known.
    void failedLoadKeepsTheAutomaticPortChoice()
    {
        ProgrammingTool &w = openWindow();
        w.switchPage(2);
        Q_EMIT f().toolsSettings()->languageSettingSaved(1);
        QCOMPARE(w.windowTitle(), kFrenchTitle);
        w.switchPage(0);
        w.switchPage(2);

        QTemporaryDir emptyInstall;
        AppPaths::setBaseDirOverride(emptyInstall.path());
        {
            OtherWorkingFolder elsewhere;
            Q_EMIT f().toolsSettings()->languageSettingSaved(2);
            QCOMPARE(f().modals().seen(), QStringList{kNotFound});
        }
        QCOMPARE(w.windowTitle(), kFrenchTitle);
        QCOMPARE(f().home()->currentPortName(), kFrenchAuto);

        f().modals().clear();
        QVERIFY(readReachesTheCallBox());
        QCOMPARE(f().modals().count(), 0);
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
