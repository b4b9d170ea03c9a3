// Settings files from the configure page: saving the page to a file and
// loading it again, with the real window against the call box simulator, so
// that what counts is the record the call box receives. The file's own form
// and checks, without a window, are tst_settingsfile.
#include "answeringdialogs.h"
#include "app/programmingtool.h"
#include "findchild.h"
#include "sim/callboxsim.h"
#include "config/atomicwrite.h"
#include "config/page/configurecallbox.h"
#include "config/settingsfile.h"
#include "logcapture.h"
#include "samplerecord.h"
#include "settingsfilecases.h"
#include "modalcloser.h"
#include "ui/home.h"
#include "ui/snackbar.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kWaitMs = 10000;

// What the user sees of every field of the page, and whether it can be used.
QStringList fieldStates(const QWidget &page)
{
    QStringList states;
    for (const QLineEdit *edit : page.findChildren<QLineEdit *>())
        states << edit->objectName() + QLatin1Char('=') + edit->text() + (edit->isEnabled() ? "" : " (off)");
    for (const QComboBox *box : page.findChildren<QComboBox *>()) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        states << box->objectName() + QLatin1Char('=') + box->currentText() + QLatin1String(" of ")
                      + items.join(QLatin1Char('|')) + (box->isEnabled() ? "" : " (off)");
    }
    return states;
}

QString boxText(const QString &text, const QString &detail)
{
    return QStringLiteral("Warning|") + text + QLatin1Char('\n') + detail;
}

// A tmpfs of 64 KiB mounted on a folder of its own, then filled up: what is
// written there next finds no space. Needs the superuser.
class FullDisk
{
public:
    FullDisk()
    {
        if (geteuid() != 0) {
            m_why = QStringLiteral("mounting a tmpfs needs the superuser");
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=64k") != 0) {
            m_why = QStringLiteral("no tmpfs could be mounted here: ") + QString::fromLocal8Bit(strerror(errno));
            return;
        }
        m_mounted = true;
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }

    // Takes every byte that is left.
    bool fill()
    {
        QFile filler(m_dir.filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        for (int chunk = 4096; chunk > 0; chunk /= 2) {
            while (filler.write(QByteArray(chunk, 'x')) == chunk) {
            }
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
} // namespace

// Saving the configure page to a settings file and loading it again.
class SettingsFilePageTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_fixture;
    CallboxSim *m_sim = nullptr;
    ModalCloser *m_modals = nullptr;
    QTemporaryDir m_files;
    AnsweringDialogs m_dialogs;
    QStringList m_suggested; // what the save dialog was asked to start with

    WindowFixture &f() { return *m_fixture; }
    ConfigureCallbox &page() { return *f().configure(); }
    bool waitForJobEnd() { return f().waitForJobEnd(kWaitMs); }

    // The dialogs answer with these paths.
    void answerDialogs(const QString &savePath, const QString &openPath)
    {
        m_dialogs.save = [this, savePath](QWidget *, const QString &, const QString &suggested, const QString &filter) {
            m_suggested << suggested;
            return filter == QLatin1String("Call box settings (*.json)") ? savePath : QString();
        };
        m_dialogs.open = [openPath](QWidget *, const QString &, const QString &, const QString &filter) {
            return filter == QLatin1String("Call box settings (*.json)") ? openPath : QString();
        };
    }

    void click(const char *button) { child<QPushButton>(page(), button)->click(); }

    // The window with the record of the simulator read onto the configure page.
    void readSample()
    {
        m_sim->setRecord(sampleRecord());
        QVERIFY(f().start());
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());
        QCOMPARE(f().currentPage(), 1);
    }

    // What the call box holds after a deploy of the page as it stands.
    QByteArray deploy()
    {
        Q_EMIT page().requestPageSwitch(4);
        if (!waitForJobEnd())
            return QByteArray();
        return m_sim->record();
    }

    // Every field other than what was read.
    void editEveryField()
    {
        child<QLineEdit>(page(), "PidLineEdit")->setText(QStringLiteral("42"));
        child<QLineEdit>(page(), "CbNameLineEdit")->setText(QStringLiteral("Other"));
        child<QComboBox>(page(), "CbModeBox")->setCurrentIndex(2);
        child<QComboBox>(page(), "TpPrBtnBox")->setCurrentIndex(3);
        child<QComboBox>(page(), "VolumeBox")->setCurrentIndex(9);
        child<QComboBox>(page(), "BrightnessBox")->setCurrentIndex(10);
        child<QComboBox>(page(), "ContrastBox")->setCurrentIndex(0);
        child<QComboBox>(page(), "ChnBox")->setCurrentIndex(9);
        child<QComboBox>(page(), "CallCycleBox")->setCurrentIndex(29);
        child<QLineEdit>(page(), "CycleDelayLineEdit")->setText(QStringLiteral("170"));
        child<QLineEdit>(page(), "ChnRdyDelayLineEdit")->setText(QStringLiteral("100"));
        child<QLineEdit>(page(), "HoldOffLineEdit")->setText(QStringLiteral("150"));
    }

    static void changeFile(const QString &path, const Changes &changes, const QByteArray &raw)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = changedFile(file.readAll(), changes, raw);
        file.close();
        QVERIFY(!bytes.isEmpty());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        m_fixture = std::make_unique<WindowFixture>();
        m_fixture->dialogs = &m_dialogs; // the window's pages ask these
        m_sim = &m_fixture->sim();
        m_modals = &m_fixture->modals();
        m_suggested.clear();
    }

    void cleanup()
    {
        m_fixture.reset();
        m_sim = nullptr;
        m_modals = nullptr;
        m_dialogs.open = AnsweringDialogs::Open();
        m_dialogs.save = AnsweringDialogs::Save();
    }

    // Save, change every field, change the file, load: a valid file gives the
    // call box exactly what a deploy right after the save would have given;
    // an invalid one is named in a box and changes nothing.
    void loadFile_data() { addSettingsFileCases(); }
    void loadFile()
    {
        QFETCH(Changes, changes);
        QFETCH(QByteArray, raw);
        QFETCH(QString, problem);
        readSample();
        const QString path = m_files.filePath(QStringLiteral("fleet.json"));
        answerDialogs(path, path);

        LogCapture log;
        click("SaveSettingsFileButton");
        QCOMPARE(m_modals->count(), 0);
        QCOMPARE(m_suggested, QStringList{QStringLiteral("Box 7.json")});
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("settings saved to \"%1\"").arg(path)));
        QVERIFY(!f().snackBar()->isHidden());
        QCOMPARE(child<QLabel>(*f().snackBar(), "labelText")->text(), QStringLiteral("Settings saved to fleet.json."));
        const QByteArray saved = problem.isEmpty() ? deploy() : QByteArray();

        editEveryField();
        const QStringList edited = fieldStates(page());
        changeFile(path, changes, raw);
        click("LoadSettingsFileButton");

        if (!problem.isEmpty()) {
            QCOMPARE(m_modals->seen(),
                     QStringList{boxText(QStringLiteral("This file is not a valid call box settings file."), problem)});
            QCOMPARE(fieldStates(page()), edited);
            QVERIFY(!child<QLabel>(*f().snackBar(), "labelText")->text().startsWith(QStringLiteral("Settings loaded")));
            QVERIFY(log.contains(QtWarningMsg, QStringLiteral("settings file refused:")));
            return;
        }
        QCOMPARE(m_modals->count(), 0);
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("settings loaded from")));
        QVERIFY(!f().snackBar()->isHidden());
        QCOMPARE(child<QLabel>(*f().snackBar(), "labelText")->text(), QStringLiteral("Settings loaded from fleet.json."));
        QCOMPARE(deploy(), saved);
    }

    // Loaded fields behave as typed ones: the Deploy rule sees the name, and
    // the mode rules set the button list and the call settings.
    void loadedFieldsFollowThePageRules()
    {
        readSample();
        CallboxCfg base = cfgOf(sampleRecord());
        base.ucMode = 2;
        base.ucTopBtn = 3;
        const QString path = m_files.filePath(QStringLiteral("base.json"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(SettingsFile::write(base));
        }
        child<QLineEdit>(page(), "CbNameLineEdit")->clear();
        QVERIFY(!child<QPushButton>(page(), "DeploySettingButton")->isEnabled());
        answerDialogs(QString(), path);
        click("LoadSettingsFileButton");
        QCOMPARE(m_modals->count(), 0);
        QVERIFY(child<QPushButton>(page(), "DeploySettingButton")->isEnabled());
        QCOMPARE(child<QComboBox>(page(), "TpPrBtnBox")->currentText(), QStringLiteral("Private Reply"));
        QCOMPARE(child<QComboBox>(page(), "TpPrBtnBox")->count(), 4);
        QVERIFY(!child<QLineEdit>(page(), "HoldOffLineEdit")->isEnabled());
        QVERIFY(child<QWidget>(page(), "frame2_AssuranceMsg")->isHidden());
        QCOMPARE(m_sim->record(), sampleRecord()); // nothing sent until Deploy
    }

    // A failed save shows the box, logs the error and leaves no file behind.
    void saveFails_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("folder that can't be written") << "locked" << "fleet.json";
        QTest::newRow("folder that isn't there") << "missing/deeper" << "fleet.json";
        QTest::newRow("a folder where the file would go") << "open" << "taken.json";
        QTest::newRow("system folder") << "/proc" << "fleet.json";
    }
    void saveFails()
    {
        QFETCH(QString, folder);
        QFETCH(QString, fileName);
        QTemporaryDir files;
        QDir dir(QDir::isAbsolutePath(folder) ? folder : files.filePath(folder));
        const bool temporary = !QDir::isAbsolutePath(folder);
        QStringList before;
        if (folder == QLatin1String("locked")) {
            if (geteuid() == 0)
                QSKIP("permissions do not stop the superuser");
            QVERIFY(dir.mkpath(QStringLiteral(".")));
            QVERIFY(chmod(qPrintable(dir.path()), 0555) == 0);
        } else if (folder == QLatin1String("open")) {
            QVERIFY(dir.mkpath(fileName));
        }
        if (temporary && dir.exists())
            before = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        readSample();
        const QString path = dir.filePath(fileName);
        answerDialogs(path, QString());
        LogCapture log;
        click("SaveSettingsFileButton");
        QCOMPARE(m_modals->count(), 1);
        QVERIFY2(m_modals->seen().first().startsWith(QStringLiteral("Warning|The settings file could not be saved.\n")),
                 qPrintable(m_modals->seen().first()));
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("settings file not saved: \"%1\"").arg(path)));
        QVERIFY(!log.contains(QtInfoMsg, QStringLiteral("settings saved to")));
        QVERIFY(f().snackBar()->isHidden());
        if (temporary && dir.exists())
            QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        else
            QVERIFY(!QFileInfo::exists(path));
        if (folder == QLatin1String("locked"))
            chmod(qPrintable(dir.path()), 0755);
    }

    // A save that runs out of space, over an earlier file or as a new one:
    // the earlier file keeps its bytes, no partial file is left, the box
    // gives the system's reason and nothing is logged as saved. On a real
    // full disk where one can be had, and through a failing write anywhere.
    void saveOnFullDisk_data()
    {
        QTest::addColumn<bool>("realDisk");
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("full tmpfs, over an earlier file") << true << true;
        QTest::newRow("full tmpfs, new file") << true << false;
        QTest::newRow("failing write, over an earlier file") << false << true;
        QTest::newRow("failing write, new file") << false << false;
    }
    void saveOnFullDisk()
    {
        QFETCH(bool, realDisk);
        QFETCH(bool, earlierFile);
        FullDisk disk;
        QTemporaryDir plain;
        if (realDisk && !disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString folder = realDisk ? disk.path() : plain.path();

        // The earlier file holds other settings than the page will.
        const QString path = QDir(folder).filePath(QStringLiteral("keep.json"));
        QByteArray earlier;
        if (earlierFile) {
            CallboxCfg other = cfgOf(sampleRecord());
            other.ucVolume = 9;
            earlier = SettingsFile::write(other);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        readSample();
        if (realDisk) {
            QVERIFY(disk.fill());
        } else {
            // Half of what is asked reaches the file, then the disk is full.
            page().setFileWriter(FileWriter([](QFileDevice &file, const char *data, qint64 size, QString *error) {
                file.write(data, size / 2);
                file.flush();
                *error = QStringLiteral("No space left on device");
                return qint64(-1);
            }));
        }
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        answerDialogs(path, QString());
        QSignalSpy saved(&page(), &ConfigureCallbox::settingsFileSaved);
        LogCapture log;
        click("SaveSettingsFileButton");

        QCOMPARE(m_modals->seen(), QStringList{boxText(QStringLiteral("The settings file could not be saved."),
                                                       QStringLiteral("No space left on device"))});
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        if (earlierFile)
            QCOMPARE(bytesOf(path), earlier);
        else
            QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!log.contains(QtInfoMsg, QStringLiteral("settings saved to")));
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("settings file not saved: \"%1\"").arg(path)));
        QCOMPARE(saved.count(), 0);
        QVERIFY(f().snackBar()->isHidden());
    }

    // Settings that came from a call box outside the page's ranges are not
    // written: every file the tool writes must load again.
    void saveRefusesWhatCannotLoad()
    {
        QByteArray record = sampleRecord();
        record[4] = 0; // volume 0: no selection in the volume box
        m_sim->setRecord(record);
        QVERIFY(f().start());
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());
        answerDialogs(m_files.filePath(QStringLiteral("never.json")), QString());
        click("SaveSettingsFileButton");
        QCOMPARE(m_modals->seen(), QStringList{boxText(QStringLiteral("The settings file could not be saved."),
                                                       QStringLiteral("Volume: 0 is outside 1–10"))});
        QVERIFY(m_suggested.isEmpty());
        QVERIFY(!QFileInfo::exists(m_files.filePath(QStringLiteral("never.json"))));
    }

    // A file that cannot be read at all is refused like an invalid one.
    void loadUnreadable_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("why");
        QTest::newRow("gone since it was chosen") << "gone.json" << "does not exist.";
        QTest::newRow("a folder") << "folder.json" << "is a folder, not a file.";
    }
    void loadUnreadable()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, why);
        QTemporaryDir files;
        QVERIFY(QDir(files.path()).mkdir(QStringLiteral("folder.json")));
        ConfigureCallbox page(nullptr, &m_dialogs);
        const QStringList before = fieldStates(page);
        m_dialogs.open = [&](QWidget *, const QString &, const QString &, const QString &) {
            return files.filePath(fileName);
        };
        child<QPushButton>(page, "LoadSettingsFileButton")->click();
        QCOMPARE(m_modals->count(), 1);
        // Named as what it is, before anything opens it.
        QCOMPARE(m_modals->seen().first(), QStringLiteral("Warning|This file is not a valid call box settings file.\n")
                                               + files.filePath(fileName) + QLatin1Char(' ') + why);
        QCOMPARE(fieldStates(page), before);
    }

    // The save dialog starts with the call box name as a file name, in the
    // folder of the last settings file; cancelling it writes nothing.
    void suggestedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("plain") << "Box 7" << "Box 7.json";
        QTest::newRow("marks no file name may hold") << "Gate/2: *East*" << "Gate_2_ _East_.json";
        QTest::newRow("no name") << "" << "settings.json";
    }
    void suggestedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, suggested);
        ConfigureCallbox page(nullptr, &m_dialogs);
        child<QLineEdit>(page, "CbNameLineEdit")->setText(name);
        m_dialogs.save = [this](QWidget *, const QString &, const QString &start, const QString &) {
            m_suggested << start;
            return QString();
        };
        QSignalSpy saved(&page, &ConfigureCallbox::settingsFileSaved);
        child<QPushButton>(page, "SaveSettingsFileButton")->click();
        QCOMPARE(m_suggested, QStringList{suggested});
        QCOMPARE(saved.count(), 0);
        QCOMPARE(m_modals->count(), 0);

        // After a save, the next one starts in the same folder.
        QTemporaryDir folder;
        m_dialogs.save = [&](QWidget *, const QString &, const QString &start, const QString &) {
            m_suggested << start;
            return folder.filePath(QStringLiteral("first")); // no suffix typed
        };
        child<QPushButton>(page, "SaveSettingsFileButton")->click();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), folder.filePath(QStringLiteral("first.json")));
        child<QPushButton>(page, "SaveSettingsFileButton")->click();
        QCOMPARE(m_suggested.last(), folder.filePath(suggested));
    }
};

QTEST_MAIN(SettingsFilePageTest)
#include "tst_settingsfilepage.moc"
