// "Provision Many" in the window: a profile chosen through the file dialog,
// Start, a call box plugged in and pulled out, against the simulator. The
// rest of the window is locked while the station runs, and closing asks.
// The station and the window's own transfers never drive a port together.
#include "answeringdialogs.h"
#include "config/callboxrecord.h"
#include "config/settingsfile.h"
#include "findchild.h"
#include "protocol/messages.h"
#include "ui/home.h"
#include "ui/provisionpage.h"
#include "windowfixture.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
const QByteArray kFleetProfile =
    QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\"}");
const QString kBusyBox = QStringLiteral(
    "Warning|Another transfer to the call box is still running. Wait until it ends and try again.");
} // namespace

class ProvisionPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_fixture;
    AnsweringDialogs m_dialogs;
    QTemporaryDir m_dir;

    WindowFixture &f() { return *m_fixture; }
    ProvisionPage *page() { return f().window().findChild<ProvisionPage *>(); }

    bool writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    void openOnProfile(const QByteArray &profile)
    {
        QVERIFY(writeFile(QStringLiteral("profile.json"), profile));
        m_dialogs.open = [this](QWidget *, const QString &, const QString &, const QString &) {
            return m_dir.filePath(QStringLiteral("profile.json"));
        };
        f().dialogs = &m_dialogs;
        QVERIFY(f().sim().start());
        f().open(); // nothing listed yet: no call box plugged in
        child<QPushButton>(f().window(), "pushButtonProvision")->click();
        QCOMPARE(f().pages()->currentWidget(), static_cast<QWidget *>(page()));
        child<QPushButton>(*page(), "ChooseProfileButton")->click();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        CallboxCfg settings = CallboxRecord::factoryDefault();
        settings.ucMode = 1;
        CallboxRecord::setName(settings, QStringLiteral("Fleet"));
        QVERIFY(writeFile(QStringLiteral("fleet.json"), SettingsFile::write(settings)));
        m_fixture = std::make_unique<WindowFixture>();
    }

    void cleanup() { m_fixture.reset(); }

    void oneBoxThroughThePage()
    {
        openOnProfile(QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"language\":\"es\",\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,"
                                        "\"digits\":2}}"));
        QVERIFY(child<QLabel>(*page(), "ProfileSummaryLabel")->text().contains(QLatin1String("Lobby 07")));
        auto *start = child<QPushButton>(*page(), "StartStationButton");
        QVERIFY(start->isEnabled());
        start->click();
        QVERIFY(page()->isRunning());
        QVERIFY(!child<QPushButton>(f().window(), "pushButtonHome")->isEnabled());
        QVERIFY(!child<QPushButton>(f().window(), "pushButtonSettings")->isEnabled());
        QCOMPARE(child<QLabel>(*page(), "StationStateLabel")->text(), QStringLiteral("Connect the next call box"));

        f().plugIn();
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(*page(), "StationStateLabel")->text(),
                                  QStringLiteral("Done: unplug the call box"), 20000);
        auto *table = child<QTableWidget>(*page(), "StationBoxesTable");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("Lobby 07"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("ok"));
        QCOMPARE(CallboxRecord::name(*reinterpret_cast<const CallboxCfg *>(f().sim().record().constData())),
                 QStringLiteral("Lobby 07"));
        QCOMPARE(quint8(f().sim().record().at(0)), quint8(2)); // Spanish
        // The window's own presence check stays quiet: the station's boxes come and go.
        f().unplug();
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(*page(), "StationStateLabel")->text(),
                                  QStringLiteral("Connect the next call box"), 5000);
        QCOMPARE(f().modals().count(), 0);
        QVERIFY(child<QLabel>(*page(), "ProfileSummaryLabel")->text().contains(QLatin1String("Lobby 08")));

        child<QPushButton>(*page(), "StopStationButton")->click();
        QVERIFY(!page()->isRunning());
        QVERIFY(child<QPushButton>(f().window(), "pushButtonHome")->isEnabled());
    }

    // Once a profile is chosen, the page lists every setting it writes, in
    // the configure page's words, and the first three names it gives.
    void chosenProfileShowsItsSettingsAndNames()
    {
        QLabel *list = nullptr;
        openOnProfile(QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,\"digits\":2}}"));
        list = child<QLabel>(*page(), "ProfileSettingsLabel");
        QVERIFY(!list->isHidden());
        QTextDocument shown;
        shown.setHtml(list->text());
        // As read: one line, blanks of every kind as one.
        const QString text = shown.toPlainText().replace(QChar(0xA0), QLatin1Char(' ')).simplified();
        for (const QString &part :
             {QStringLiteral("Profile ID: 0"), QStringLiteral("Call Box Mode: 2-Way Call Box"),
              QStringLiteral("Top Programmable Button: End alert or call"), QStringLiteral("Volume: Level 8"),
              QStringLiteral("Brightness: Level 8"), QStringLiteral("Contrast: Level 10"),
              QStringLiteral("Select Channel: Channel 1"), QStringLiteral("Call Cycle: 1 time"),
              QStringLiteral("Cycle Delay: 45"), QStringLiteral("Channel Ready Delay: 20"),
              QStringLiteral("Hold Off Period: 30"),
              QStringLiteral("Call Box Name: Lobby 07, Lobby 08, Lobby 09, \u2026"),
              QStringLiteral("Language: each call box keeps its own")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + text));
        QCOMPARE(f().sim().received().size(), 0);
    }

    void refusedProfileSendsNothing()
    {
        openOnProfile(QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"names\":{\"pattern\":\"Lobby\"}}"));
        QTRY_COMPARE(f().modals().count(), 1);
        QVERIFY2(f().modals().seen().first().startsWith(QStringLiteral("Warning|This profile can't be used.\n")),
                 qPrintable(f().modals().seen().first()));
        QVERIFY(!child<QPushButton>(*page(), "StartStationButton")->isEnabled());
        QVERIFY(f().sim().received().isEmpty());
    }

    void closingWhileRunningAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("holdsBox"); // a call box's transfer runs, not only the wait for one
        QTest::newRow("Keep Running") << QStringLiteral("Keep Running") << false << false;
        QTest::newRow("Stop and Close") << QStringLiteral("Stop and Close") << true << false;
        QTest::newRow("box in hand, Keep Running") << QStringLiteral("Keep Running") << false << true;
        QTest::newRow("box in hand, Stop and Close") << QStringLiteral("Stop and Close") << true << true;
    }

    void closingWhileRunningAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, holdsBox);
        if (holdsBox) {
            // The call box keeps the station's read waiting for its answer.
            f().sim().addFault({Frame::kAppCfg, 1, CallboxSim::Fault::Silence});
            f().limits.idleTimeoutMs = WindowFixture::kJobWaitMs;
            f().limits.frameDeadlineMs = WindowFixture::kJobWaitMs;
        }
        openOnProfile(kFleetProfile);
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(page()->isRunning());
        if (holdsBox) {
            f().plugIn();
            QTRY_COMPARE(child<QLabel>(*page(), "StationStateLabel")->text(), QStringLiteral("Reading the call box…"));
        }
        QStringList asked;
        f().setModalAction([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return;
            asked << box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
        QCloseEvent event;
        QCoreApplication::sendEvent(&f().window(), &event);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(event.isAccepted(), closes);
        QCOMPARE(page()->isRunning(), !closes);
        QVERIFY(!f().session().isRunning());
    }

    // While the station runs, a read the window is asked for is refused with
    // the one box a busy port gets; the station provisions its call box as
    // if nothing had been asked.
    void readRefusedWhileStationRuns()
    {
        openOnProfile(kFleetProfile);
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(page()->isRunning());
        emit f().home()->requestReadCfg(); // as a request that got past the locked menu would
        QVERIFY(!f().session().isRunning());
        QTRY_COMPARE(f().modals().count(), 1);
        QCOMPARE(f().modals().seen().first(), kBusyBox);

        f().plugIn();
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(*page(), "StationStateLabel")->text(),
                                  QStringLiteral("Done: unplug the call box"), 20000);
        QCOMPARE(child<QTableWidget>(*page(), "StationBoxesTable")->item(0, 4)->text(), QStringLiteral("ok"));
        QCOMPARE(f().modals().count(), 1);
    }

    // Provision Many is in reach while a read runs: Start is refused then,
    // and the read ends as its own.
    void stationRefusedWhileReadRuns()
    {
        QVERIFY(writeFile(QStringLiteral("profile.json"), kFleetProfile));
        m_dialogs.open = [this](QWidget *, const QString &, const QString &, const QString &) {
            return m_dir.filePath(QStringLiteral("profile.json"));
        };
        f().dialogs = &m_dialogs;
        f().sim().addFault({Frame::kAppCfg, 1, CallboxSim::Fault::Silence});
        QVERIFY(f().start());
        emit f().home()->requestReadCfg();
        QVERIFY(f().session().isRunning());

        child<QPushButton>(f().window(), "pushButtonProvision")->click();
        child<QPushButton>(*page(), "ChooseProfileButton")->click();
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(!page()->isRunning());
        QCOMPARE(f().modals().seen(), QStringList{kBusyBox});
        QVERIFY(child<QPushButton>(f().window(), "pushButtonHome")->isEnabled());

        QVERIFY(f().waitForJobEnd());
        QTRY_COMPARE(f().modals().count(), 2);
        QVERIFY2(f().modals().seen().last().startsWith(QStringLiteral("Warning|Reading the call box configuration failed.")),
                 qPrintable(f().modals().seen().last()));
    }

    // The window's presence check leaves the station's call boxes alone: it
    // never tells an unplug, even when it runs with no call box listed.
    void presenceCheckQuietWhileStationRuns()
    {
        openOnProfile(kFleetProfile);
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(page()->isRunning());
        QTimer *check = f().timer("deviceCheckTimer");
        QSignalSpy checks(check, &QTimer::timeout);
        check->start(10); // as a read left running before the station started would
        QTRY_VERIFY(checks.count() >= 3);
        check->stop();
        QCOMPARE(f().modals().count(), 0);
        QCOMPARE(f().pages()->currentWidget(), static_cast<QWidget *>(page()));
        QVERIFY(page()->isRunning());
    }
};

QTEST_MAIN(ProvisionPageTest)
#include "tst_provisionpage.moc"
