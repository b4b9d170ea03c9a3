/*
 * Checks a single page widget on its own: it is built, driven through its setters and buttons, and
 * read back through the texts, icons, style sheets and signals it leaves. Children are looked up
 * by object name, so renaming one in the form breaks the lookups here. Log output is caught by a
 * LogCapture, which has to exist before the action it watches. Translation is tried with a
 * translator that marks its texts, so no catalogue file is needed.
 */
#include "ui/apppaths.h"
#include "logcapture.h"
#include "ui/home.h"
#include "ui/style.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {
// Stands in for a loaded catalogue: marks every text of one context.
class MarkingTranslator : public QTranslator
{
public:
    // The pointer is kept, not the text, so the context must outlive the translator; a string
    // literal does.
    explicit MarkingTranslator(const char *context) : m_context(context) {}
    // A QTranslator with no file loaded reports itself empty, and Qt then sends no language change
    // event when it is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // stay as they are.
        if (qstrcmp(context, m_context) != 0 || !source || !*source)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }

private:
    const char *m_context;
};

QStringList items(const QComboBox *box)
{
    // Includes the automatic entry at index 0, so a box with two ports gives three texts.
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result.append(box->itemText(i));
    return result;
}
}

class HomeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructionState()
    {
        // Set up before the page, because the icon is loaded while the page is being built.
        LogCapture log;
        Home home;
        auto *status = home.findChild<QLabel *>(QStringLiteral("StatusLabel"));
        auto *refresh = home.findChild<QPushButton *>(QStringLiteral("RefreshPortButton"));
        QVERIFY(status && refresh);
        QCOMPARE(status->text(), QStringLiteral("Status: Not Connected"));
        QVERIFY(!refresh->icon().isNull());
        QVERIFY(refresh->text().isEmpty());
        QCOMPARE(log.count(QtWarningMsg, QStringLiteral("icon file do not exist")), 0);
        QVERIFY(home.findChild<QPushButton *>(QStringLiteral("ReadConfigureButton"))->isEnabled());
    }

    void setPortList_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QStringList() << QStringList{"Auto Select Com"};
        QTest::newRow("two") << QStringList{"COM3", "COM7"} << QStringList{"Auto Select Com", "COM3", "COM7"};
    }
    void setPortList()
    {
        QFETCH(QStringList, ports);
        QFETCH(QStringList, expected);
        Home home;
        auto *box = home.findChild<QComboBox *>(QStringLiteral("ComPortBox"));
        // A choice made before the refresh is dropped.
        home.setPortList({"COM1", "COM2"});
        // Index 2 is COM2, as the automatic entry takes index 0. The new list must bring the
        // choice back to 0.
        box->setCurrentIndex(2);
        home.setPortList(ports);
        QCOMPARE(items(box), expected);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(home.currentPortName(), QStringLiteral("Auto Select Com"));
    }

    void currentPortNameIsTheShownText()
    {
        Home home;
        auto *box = home.findChild<QComboBox *>(QStringLiteral("ComPortBox"));
        home.setPortList({"COM3", "COM7"});
        box->setCurrentIndex(2);
        QCOMPARE(home.currentPortName(), QStringLiteral("COM7"));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<bool>("refresh");
        QTest::newRow("refresh") << "RefreshPortButton" << "Home::onRefreshPortButtonClicked()" << true;
        QTest::newRow("read") << "ReadConfigureButton" << "Home::onReadConfigureButtonClicked()" << false;
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(QString, logLine);
        QFETCH(bool, refresh);
        Home home;
        QSignalSpy refreshSpy(&home, &Home::requestRefreshPort);
        QSignalSpy readSpy(&home, &Home::requestReadCfg);
        LogCapture log;
        home.findChild<QPushButton *>(button)->click();
        // Compares the whole list, so an extra debug line from the click fails as well as a
        // missing one.
        QCOMPARE(log.texts(QtDebugMsg), QStringList{logLine});
        // Both signals are counted, so a button wired to the wrong request, or to both, is caught.
        QCOMPARE(refreshSpy.count(), refresh ? 1 : 0);
        QCOMPARE(readSpy.count(), refresh ? 0 : 1);
    }

    void missingRefreshIcon()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        // An empty folder as base makes the icon lookup fail. The override is taken back right
        // after construction, before the first check, since a failing check returns early and
        // would leave it set for later tests.
        AppPaths::setBaseDirOverride(empty.path());
        LogCapture log;
        Home home;
        AppPaths::setBaseDirOverride(QString());
        auto *refresh = home.findChild<QPushButton *>(QStringLiteral("RefreshPortButton"));
        QCOMPARE(refresh->text(), QStringLiteral("Re"));
        QVERIFY(refresh->icon().isNull());
        const QString path = empty.path() + QStringLiteral("/icons/icon_Refresh.24.png");
        // The path is in quotes because Qt's debug stream quotes a QString.
        QCOMPARE(log.texts(QtWarningMsg), QStringList{QStringLiteral("icon file do not exist:  \"%1\"").arg(path)});

        // A language change keeps the replacement text.
        home.retranslate();
        // The button carries text just because its icon is missing, so retranslating must not
        // clear it.
        QCOMPARE(refresh->text(), QStringLiteral("Re"));
    }

    void setConnected()
    {
        Home home;
        auto *status = home.findChild<QLabel *>(QStringLiteral("StatusLabel"));
        home.setConnected(true);
        QCOMPARE(status->text(), QStringLiteral("Status: Connected"));
        home.setConnected(false);
        QCOMPARE(status->text(), QStringLiteral("Status: Not Connected"));
    }

    // A language change translates the automatic entry and the fixed texts in
    // the context "Home", keeps the port names and the choice, and keeps the status.
    void retranslate_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected") << true;
        QTest::newRow("not connected") << false;
    }
    void retranslate()
    {
        QFETCH(bool, connected);
        Home home;
        auto *box = home.findChild<QComboBox *>(QStringLiteral("ComPortBox"));
        home.setPortList({"COM3", "COM7"});
        box->setCurrentIndex(2);
        home.setConnected(connected);

        MarkingTranslator translator("Home");
        // The translator is installed just for the retranslate() call and removed before the
        // checks, which may return early. The marked texts stay because the widgets hold them as
        // plain strings.
        QCoreApplication::installTranslator(&translator);
        home.retranslate();
        QCoreApplication::removeTranslator(&translator);

        // The port names come back without marks: they are data, and translating them would break
        // opening the port by name.
        QCOMPARE(items(box), (QStringList{"<Auto Select Com>", "COM3", "COM7"}));
        QCOMPARE(home.currentPortName(), QStringLiteral("COM7"));
        QCOMPARE(home.findChild<QLabel *>(QStringLiteral("StatusLabel"))->text(),
                 connected ? QStringLiteral("<Status: Connected>") : QStringLiteral("<Status: Not Connected>"));
        QCOMPARE(home.findChild<QPushButton *>(QStringLiteral("ReadConfigureButton"))->text(),
                 QStringLiteral("<Read to Configure>"));
        QCOMPARE(home.findChild<QLabel *>(QStringLiteral("labelTextSelect"))->text(),
                 QStringLiteral("<Select COM Port>"));
    }

    // Roles of the form become sheets and Roboto fonts when the page is built.
    void styleRolesApplied()
    {
        Home home;
        auto *select = home.findChild<QLabel *>(QStringLiteral("labelTextSelect"));
        // This is the family the font asks for, so the check doesn't depend on Roboto being
        // installed.
        QCOMPARE(select->font().family(), QStringLiteral("Roboto"));
        QCOMPARE(select->font().pointSize(), 10);
        QVERIFY(select->font().bold());
        QCOMPARE(home.findChild<QWidget *>(QStringLiteral("frameHome"))->styleSheet(),
                 QStringLiteral("#frameHome {\n\tbackground-color: white;\n\tborder-radius: 5px;\n\tborder: 1px solid #CCCCCC;\n}"));
        QCOMPARE(home.findChild<QWidget *>(QStringLiteral("ReadConfigureButton"))->styleSheet(),
                 Style::primaryButton());
    }
};

// Widgets need an application object with a GUI, which this macro creates before the tests run.
QTEST_MAIN(HomeTest)
#include "tst_home.moc"
