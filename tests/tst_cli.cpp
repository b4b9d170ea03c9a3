// vr520x-cli as a script or a factory line runs it: the program itself,
// against the call box simulator over a pseudo-terminal, checked by its exit
// code, its JSON Lines and the bytes the simulator received.
#include "config/callboxrecord.h"
#include "config/messageaudio.h"
#include "config/settingsfile.h"
#include "engine/installplaces.h"
#include "engine/provisionrecord.h"
#include "protocol/frame.h"
#include "protocol/seriallink.h"
#include "imagebytes.h"
#include "labelcheck.h"
#include "sim/callboxsim.h"
#include "tonewav.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

using Fault = CallboxSim::Fault;
// Test tables keep their cells as QVariant, so a column of QList<Fault> needs Fault known to Qt's
// meta type system. The macro specialises a Qt template and has to stay at global scope, which is
// why it stands before the anonymous namespace.
Q_DECLARE_METATYPE(Fault)

namespace {
// Milliseconds a run may take before finish() kills it, and the longest wait in the tests that
// watch for a certain line of output. A program that hangs so ends as a failed check after half a
// minute and does not hold up the whole test run.
constexpr int kRunMs = 30000;


// The settings that nearly every test starts from. Fields not set here keep their factory values,
// and the tests' literal texts rely on both: channel 4 is shown as "Channel 5", volume 6 as "Level
// 6", the untouched hold off as 30 and contrast as "Level 10". Changing a value here means
// changing the expected lines in the diff and dry run tests too.
CallboxCfg fleetSettings()
{
    CallboxCfg cfg = CallboxRecord::factoryDefault();
    cfg.ucMode = 1;
    cfg.ucChannel = 4;
    cfg.ucVolume = 6;
    cfg.ucCycleDelay = 60;
    cfg.usProfileId = 2024;
    CallboxRecord::setName(cfg, QStringLiteral("Gate 3"));
    return cfg;
}

// What is left of one finished run of the program, filled by finish(). A test that stops its
// process itself reads the QProcess directly and has no Run.
struct Run {
    // Stays -1 when the program crashed or had to be killed. No test expects -1, so such a run
    // fails its exit code check.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QList<QJsonObject> events; // standard output as JSON Lines, when every line is one object
    // Starts true and is cleared by the first line that is no JSON object, so empty output counts
    // as JSON Lines too. Tests that need events look for them besides. In runs without --json the
    // flag is of no interest.
    bool jsonLines = true;
    // Wall clock time from just before the process was started, so loading the program is part of
    // it.
    qint64 ms = 0;

    // Searches from the end, because one run can tell the same event several times: a deploy has a
    // "done" for its read and another for the deploy itself, and the later one is wanted. With no
    // such event the result is an empty object, whose values read as empty strings, zero or false,
    // so a missing event fails the comparisons that follow and does not crash them.
    QJsonObject last(const QString &event) const
    {
        for (auto it = events.crbegin(); it != events.crend(); ++it) {
            if (it->value(QStringLiteral("event")).toString() == event)
                return *it;
        }
        return QJsonObject();
    }
};
} // namespace

// Each test puts its input in m_files, gives the simulator a record or a fault, runs the real
// program with run() and then checks both ends: the exit code and output on one side, the frames
// and the record the simulator holds on the other. The simulator is new for every row, the folder
// is not. Tests with --demo don't use m_sim, as the program brings a simulated box of its own.
class CliTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<CallboxSim> m_sim;
    // One folder for the whole test run, removed with the test object. Files therefore outlive the
    // test that wrote them: a station's report and record are still there for the next row, so
    // tests use names of their own or remove the old files first.
    QTemporaryDir m_files;
    CupsServer m_cups; // started by the first test that prints on a queue

    // The program is taken from the folder of the test binary and not from the PATH, so an
    // installed copy is never tested by mistake.
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/vr520x-cli"); }

    // Replaces an earlier file of the same name and returns its full path, or an empty string if
    // the file can't be opened or is written short. The QFile closes as the function returns, so
    // the bytes have reached the file before a program is started on it.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // The fleet's settings and a profile over them, with these keys besides.
    QString stationProfile(const QString &name, const QByteArray &keys)
    {
        // The profile names fleet.json without a folder, and the program runs in the test's
        // working directory, not in m_files. It finds the settings because they lie beside the
        // profile, so both files have to be written to the same folder.
        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        return writeFile(name, QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\",")
                                   + keys + '}');
    }

    // Waits for the process, then turns its output into a Run. The clock belongs to the caller,
    // who starts it before the process, and the output is read only after the end, so nothing of
    // it is missed.
    static Run finish(QProcess &process, const QElapsedTimer &clock)
    {
        Run run;
        if (!process.waitForFinished(kRunMs))
            process.kill();
        // After a kill this second wait lets the process really end, so that its exit status and
        // last output can be read. If it had ended already, the call returns at once.
        process.waitForFinished(2000);
        run.ms = clock.elapsed();
        // A process ended by a signal has no exit code of its own; exitCode() would give a
        // meaningless number, so -1 stands for it.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        const QList<QByteArray> lines = run.out.split('\n');
        for (const QByteArray &line : lines) {
            // The newline after the last line leaves an empty piece at the end of the split. It is
            // passed over, or every good output would count as broken.
            if (line.isEmpty())
                continue;
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject()) {
                // One bad line spoils the flag but not the rest: the lines after it are still
                // read, so a test can look at the events even when a stray text came between them.
                run.jsonLines = false;
                continue;
            }
            run.events.append(doc.object());
        }
        return run;
    }

    // Blocks until the program has ended, without running this thread's event loop. Whatever
    // answers the program meanwhile can't depend on events delivered here. Tests that must act
    // while the program runs start their own QProcess and use QTest::qWaitFor.
    static Run run(const QStringList &arguments)
    {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(program(), arguments);
        return finish(process, clock);
    }

    // What the command line wrote to today's log files beside it, the same
    // files the window writes.
    static QString todaysLog()
    {
        // Joins all log files of the day in name order. Earlier runs of today are in them too, so
        // tests look for a line within the text and don't compare the whole.
        const QDir logs(QCoreApplication::applicationDirPath() + QStringLiteral("/log"));
        QString text;
        const QStringList files = logs.entryList(
            {QStringLiteral("app_%1_*.log").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))},
            QDir::Files, QDir::Name);
        for (const QString &name : files) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    QStringList onSim(const QStringList &arguments) const
    {
        return QStringList{QStringLiteral("--port"), m_sim->portName(), QStringLiteral("--json")} + arguments;
    }

private Q_SLOTS:
    // Runs once before the tests, and if it fails none of them runs. The program is a build target
    // apart from this test, so it can be absent although the test was built.
    void initTestCase()
    {
        QVERIFY2(QFileInfo(program()).isExecutable(), "build the vr520x-cli target");
        QVERIFY(m_files.isValid());
    }

    // Runs before every row, so no fault, record or received frame passes from one row to the
    // next. A _data function is called before init(), with no simulator there yet: rows can hold
    // files and plain values but nothing taken from m_sim, and the test function adds the port
    // later through onSim().
    void init()
    {
        m_sim = std::make_unique<CallboxSim>();
        QVERIFY(m_sim->start());
    }

    // Runs after a failed or skipped row as well, so the simulator and its port are gone before
    // the next one starts.
    void cleanup() { m_sim.reset(); }

    void readPrintsSettingsSerialAndVersion()
    {
        // The second argument of forDeploy is the language the record gets. These tests use 0 for
        // English, 1 for French, 2 for Spanish and 3 for Portuguese; here it is 2, a language that
        // can't be mistaken for a field left at zero.
        const CallboxCfg cfg = CallboxRecord::forDeploy(fleetSettings(), 2);
        m_sim->setRecord(CallboxRecord::bytes(cfg));
        const QString out = m_files.filePath(QStringLiteral("read.json"));
        const Run r = run(onSim({QStringLiteral("read"), QStringLiteral("--out"), out}));
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.jsonLines);
        QCOMPARE(r.events.first().value(QStringLiteral("event")).toString(), QStringLiteral("start"));
        QCOMPARE(r.events.first().value(QStringLiteral("action")).toString(), QStringLiteral("read"));
        QCOMPARE(r.events.first().value(QStringLiteral("port")).toString(), m_sim->portName());
        const QJsonObject done = r.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        // Reading through constData() ends the text at the first zero byte and trimmed() takes off
        // blanks around it, since the simulator keeps the serial as it goes over the line while
        // the program prints it for people.
        QCOMPARE(done.value(QStringLiteral("serial")).toString(),
                 QString::fromLatin1(CallboxSim::defaultSerial().constData()).trimmed());
        QCOMPARE(done.value(QStringLiteral("version")).toString(),
                 QStringLiteral("vr") + QString::fromLatin1(CallboxSim::defaultVersion().constData()).trimmed());
        // The settings object and the file are the window's settings file of this record.
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Compared byte for byte and not only as JSON, so key order and layout have to be those of
        // SettingsFile::write as well. The "settings" object in the event is compared as parsed
        // JSON, because there it is part of a single line.
        QCOMPARE(bytes, SettingsFile::write(cfg));
        QCOMPARE(done.value(QStringLiteral("settings")).toObject(), QJsonDocument::fromJson(bytes).object());
        // The read request is the first frame on the line: nothing may be sent ahead of it.
        QCOMPARE(m_sim->received().first(), QByteArray::fromHex("680300C086"));
        QVERIFY(todaysLog().contains(QStringLiteral("[INFO] end read cfg success")));
    }

    // With no --json and no --out, standard output carries the settings file and nothing else, so
    // it can be redirected into a file. The serial number and the version go to standard error.
    // Parsing the whole of standard output is what shows this: one extra line in it would make the
    // file unreadable.
    void readWithoutJsonWritesTheSettingsFileToStandardOutput()
    {
        m_sim->setRecord(CallboxRecord::bytes(CallboxRecord::forDeploy(fleetSettings(), 0)));
        const Run r = run({QStringLiteral("--port"), m_sim->portName(), QStringLiteral("read")});
        QCOMPARE(r.exitCode, 0);
        const SettingsFile::Result back = SettingsFile::read(r.out);
        QVERIFY2(back.ok(), qPrintable(back.problem));
        QVERIFY(r.err.contains("Serial number: "));
        QVERIFY(r.err.contains("Software version: vr"));
    }

    void deployAppliesTheFileToTheCallBox_data()
    {
        // Both rows deploy the same file to a box set to language 3. Without the option the box
        // keeps its 3; with --language fr the record must end with 1.
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<int>("languageId");
        QTest::newRow("the call box's own language") << QStringList() << 3;
        QTest::newRow("--language fr") << QStringList{QStringLiteral("--language"), QStringLiteral("fr")} << 1;
    }

    void deployAppliesTheFileToTheCallBox()
    {
        QFETCH(QStringList, language);
        QFETCH(int, languageId);
        // The box starts with factory settings, so the fleet's values in the record afterwards can
        // only have come from the deploy.
        CallboxCfg before = CallboxRecord::factoryDefault();
        before.ucLangId = 3;
        m_sim->setRecord(CallboxRecord::bytes(before));
        const QString file = writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        const Run r = run(onSim(QStringList{QStringLiteral("deploy"), file} + language));
        QCOMPARE(r.exitCode, 0);
        // Compared as spaced hex so that a failure shows which byte differs. The expected record
        // comes from forDeploy and not straight from the file, since a deploy also settles the
        // language.
        QCOMPARE(m_sim->record().toHex(' '),
                 CallboxRecord::bytes(CallboxRecord::forDeploy(fleetSettings(), quint8(languageId))).toHex(' '));
        // A deploy reads the box first and ends each of the two actions with a "done" of its own.
        // The order counts: the language kept and the changes told both come from that read.
        QStringList actions;
        for (const QJsonObject &event : r.events) {
            if (event.value(QStringLiteral("event")).toString() == QLatin1String("done"))
                actions << event.value(QStringLiteral("action")).toString();
        }
        QCOMPARE(actions, (QStringList{QStringLiteral("read"), QStringLiteral("deploy")}));
    }

    // diff against the call box: one line per field that a deploy of the
    // file would change, and the exit code says whether any would.
    void diffAgainstTheCallBox_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("fields");
        // Exit code 0 means no difference and 10 means at least one, so a script can tell them
        // from each other and from a failure, which has other codes.
        QTest::newRow("nothing differs") << QStringList() << 0
                                         << QStringList{QStringLiteral("The call box already holds these settings.")}
                                         << QStringList();
        QTest::newRow("the language differs")
            << QStringList{QStringLiteral("--language"), QStringLiteral("es")} << 10
            << QStringList{QStringLiteral("Language: Portuguese \u2192 Spanish")} << QStringList{QStringLiteral("language")};
    }
    void diffAgainstTheCallBox()
    {
        QFETCH(QStringList, language);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, fields);
        // The box holds exactly what a deploy of the file in language 3 would give it. With no
        // --language the box's own 3 is taken and nothing differs; with es the language is the
        // single field left to name.
        const QByteArray box = CallboxRecord::bytes(CallboxRecord::forDeploy(fleetSettings(), 3));
        m_sim->setRecord(box);
        const QString file = writeFile(QStringLiteral("same.json"), SettingsFile::write(fleetSettings()));

        // The same comparison runs twice, once in lines for people and once as JSON, and both must
        // agree on the exit code and on what differs.
        const Run human = run(QStringList{QStringLiteral("--port"), m_sim->portName(), QStringLiteral("diff"), file} + language);
        QCOMPARE(human.exitCode, exitCode);
        QCOMPARE(QString::fromLocal8Bit(human.out).trimmed().split(QLatin1Char('\n')), lines);

        const Run r = run(onSim(QStringList{QStringLiteral("diff"), file} + language));
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.jsonLines);
        const QJsonObject done = r.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("action")).toString(), QStringLiteral("diff"));
        QCOMPARE(done.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        QStringList named;
        for (const QJsonValue &change : done.value(QStringLiteral("changes")).toArray())
            named << change.toObject().value(QStringLiteral("field")).toString();
        QCOMPARE(named, fields);
        // Only read: the record stays as it was.
        QCOMPARE(m_sim->record(), box);
        // The frame counts show that diff is read only. After the two requests, everything else
        // the simulator received has to be an acknowledgement, so the total equals the sum of the
        // two kinds; a single writing frame would make it larger.
        QCOMPARE(m_sim->received(Frame::kAppCfg).size(), 2); // a read for each run
        QCOMPARE(m_sim->received().size(),
                 m_sim->received(Frame::kAppCfg).size() + m_sim->received(Frame::kAck).size());
    }

    void diffNamesEveryChangedField()
    {
        CallboxCfg boxCfg = CallboxRecord::forDeploy(fleetSettings(), 0);
        m_sim->setRecord(CallboxRecord::bytes(boxCfg));
        // No --language is given, so the box's own language is used and adds no line. The five
        // fields changed here are the only differences to expect.
        CallboxCfg other = fleetSettings();
        other.ucMode = 2;
        other.ucTopBtn = 1;
        other.ucVolume = 10;
        other.ucCallCycle = 3;
        CallboxRecord::setName(other, QStringLiteral("Gate 4"));
        const QString file = writeFile(QStringLiteral("other.json"), SettingsFile::write(other));
        const Run r = run({QStringLiteral("--port"), m_sim->portName(), QStringLiteral("diff"), file});
        QCOMPARE(r.exitCode, 10);
        // The lines come in the order of the settings and not in the order of the assignments
        // above: the name was set last and is told first. Values appear as words, such as mode 1
        // to 2 as "2-Way Call Box" to "Base Station", and the name stands in quotes.
        QCOMPARE(QString::fromUtf8(r.out).trimmed().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("Call Box Name: \"Gate 3\" \u2192 \"Gate 4\""),
                              QStringLiteral("Call Box Mode: 2-Way Call Box \u2192 Base Station"),
                              QStringLiteral("Top Programmable Button: End alert or call \u2192 Call All Available"),
                              QStringLiteral("Volume: Level 6 \u2192 Level 10"),
                              QStringLiteral("Call Cycle: 1 time \u2192 3 times")}));
    }

    // The factory settings flag is no setting: where a deploy changes it,
    // one line in words says so, and the JSON changes still name it.
    void diffSaysTheFlagInWords()
    {
        // Factory settings carry the flag, and a deploy takes it off. So although the file differs
        // from the box in the volume alone, two fields change, and the diff has to tell both.
        m_sim->setRecord(CallboxRecord::bytes(CallboxRecord::factoryDefault()));
        CallboxCfg file = CallboxRecord::factoryDefault();
        file.ucVolume = 5;
        const QString path = writeFile(QStringLiteral("louder.json"), SettingsFile::write(file));
        const Run human = run({QStringLiteral("--port"), m_sim->portName(), QStringLiteral("diff"), path});
        QCOMPARE(human.exitCode, 10);
        QCOMPARE(QString::fromUtf8(human.out).trimmed().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("Volume: Level 8 \u2192 Level 5"),
                              QStringLiteral("The call box will no longer be marked as holding its factory settings "
                                             "under a name of its own.")}));

        const Run json = run(onSim({QStringLiteral("diff"), path}));
        QStringList named;
        for (const QJsonValue &change : json.last(QStringLiteral("done")).value(QStringLiteral("changes")).toArray())
            named << change.toObject().value(QStringLiteral("field")).toString();
        QCOMPARE(named, (QStringList{QStringLiteral("volume"), QStringLiteral("defaultFlag")}));
    }

    // Two settings files need no call box: nothing is opened or sent.
    void diffOfTwoFilesNeedsNoPort()
    {
        // Hold off is 30 in the factory settings and so in the fleet's, which makes 45 the one
        // difference between the first and the second file.
        CallboxCfg other = fleetSettings();
        other.ucHoldOff = 45;
        const QString first = writeFile(QStringLiteral("first.json"), SettingsFile::write(fleetSettings()));
        const QString copy = writeFile(QStringLiteral("copy.json"), SettingsFile::write(fleetSettings()));
        const QString second = writeFile(QStringLiteral("second.json"), SettingsFile::write(other));

        // No --port in these runs. The simulator is up all the same, and the last check, that it
        // received nothing, would show a port opened and read without need.
        const Run same = run({QStringLiteral("diff"), first, copy});
        QCOMPARE(same.exitCode, 0);
        QCOMPARE(QString::fromUtf8(same.out).trimmed(), QStringLiteral("The two files hold the same settings."));

        const Run differ = run({QStringLiteral("diff"), first, second});
        QCOMPARE(differ.exitCode, 10);
        QCOMPARE(QString::fromUtf8(differ.out).trimmed(), QStringLiteral("Hold Off Period: 30 \u2192 45"));

        const Run json = run({QStringLiteral("--json"), QStringLiteral("diff"), first, second});
        QCOMPARE(json.exitCode, 10);
        QVERIFY(json.jsonLines);
        // A single event: a comparison of files has no "start" with a port, only its "done".
        QCOMPARE(json.events.size(), 1);
        const QJsonArray changes = json.last(QStringLiteral("done")).value(QStringLiteral("changes")).toArray();
        QCOMPARE(changes.size(), 1);
        const QJsonObject change = changes.first().toObject();
        QCOMPARE(change.value(QStringLiteral("field")).toString(), QStringLiteral("holdOff"));
        QCOMPARE(change.value(QStringLiteral("before")).toString(), QStringLiteral("30"));
        QCOMPARE(change.value(QStringLiteral("after")).toString(), QStringLiteral("45"));

        // A file that can't be read as settings ends in 4 and not in 10, so a script never takes a
        // broken file for a difference.
        const Run bad = run({QStringLiteral("diff"), first,
                             writeFile(QStringLiteral("broken.json"), QByteArrayLiteral("{\"format\":1}"))});
        QCOMPARE(bad.exitCode, 4);
        QVERIFY(m_sim->received().isEmpty());
    }

    // A dry run reads, compares and sends nothing else.
    void deployDryRunSendsOnlyTheRead()
    {
        // Box and file agree in everything but the contrast, which is 10 from the factory settings
        // and 2 in the file. That gives exactly one change to find.
        const QByteArray box = CallboxRecord::bytes(CallboxRecord::forDeploy(fleetSettings(), 0));
        m_sim->setRecord(box);
        CallboxCfg other = fleetSettings();
        other.ucContrast = 2;
        const QString file = writeFile(QStringLiteral("dry.json"), SettingsFile::write(other));
        const Run r = run(onSim({QStringLiteral("deploy"), file, QStringLiteral("--dry-run")}));
        // A dry run ends like diff: 10 when the deploy would change something.
        QCOMPARE(r.exitCode, 10);
        QVERIFY(r.jsonLines);
        const QList<QByteArray> received = m_sim->received();
        QVERIFY(!received.isEmpty());
        QCOMPARE(received.first(), QByteArray::fromHex("680300C086"));
        // From the second frame on, only acknowledgements may follow, each of them compared whole.
        // Checking the record afterwards would not be enough alone, since a write the box refused
        // would leave it unchanged too.
        for (const QByteArray &frame : received.mid(1))
            QCOMPARE(frame, QByteArray::fromHex("680300F086")); // acknowledgements of the read's packets
        QCOMPARE(m_sim->record(), box);
        const QJsonObject done = r.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("action")).toString(), QStringLiteral("deploy"));
        QCOMPARE(done.value(QStringLiteral("dryRun")).toBool(), true);
        const QJsonArray changes = done.value(QStringLiteral("changes")).toArray();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().toObject().value(QStringLiteral("field")).toString(), QStringLiteral("contrast"));
        QCOMPARE(changes.first().toObject().value(QStringLiteral("before")).toString(), QStringLiteral("Level 10"));
        QCOMPARE(changes.first().toObject().value(QStringLiteral("after")).toString(), QStringLiteral("Level 2"));

        const Run human = run({QStringLiteral("--port"), m_sim->portName(), QStringLiteral("deploy"), file,
                               QStringLiteral("--dry-run")});
        QCOMPARE(human.exitCode, 10);
        // The output is compared as raw bytes, so the arrow is written out as its three UTF-8
        // bytes.
        QVERIFY(human.out.contains("Contrast: Level 10 \xe2\x86\x92 Level 2"));
        QVERIFY(human.out.contains("nothing was sent"));
        QCOMPARE(m_sim->record(), box);
    }

    // A deploy's done event says what it changed.
    void deployTellsItsChanges()
    {
        m_sim->setRecord(CallboxRecord::bytes(CallboxRecord::forDeploy(fleetSettings(), 0)));
        CallboxCfg other = fleetSettings();
        // Channels are counted from zero in the record and from one in the texts: 4 to 0 here is
        // "Channel 5" to "Channel 1".
        other.ucChannel = 0;
        const QString file = writeFile(QStringLiteral("channel.json"), SettingsFile::write(other));
        const Run r = run(onSim({QStringLiteral("deploy"), file}));
        QCOMPARE(r.exitCode, 0);
        const QJsonArray changes = r.last(QStringLiteral("done")).value(QStringLiteral("changes")).toArray();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().toObject().value(QStringLiteral("after")).toString(), QStringLiteral("Channel 1"));
        // The event alone would only be a claim; the record in the simulator shows the channel
        // really was written, with the rest as it was.
        QCOMPARE(m_sim->record(), CallboxRecord::bytes(CallboxRecord::forDeploy(other, 0)));
    }

    // A station's dry run lists what the profile writes and waits for no box.
    void provisionDryRun()
    {
        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        // Numbering starts at 7 with two digits, so the names are Lobby 07, Lobby 08 and Lobby 09.
        // The language is the profile's and shows as "Language: French", with no call box there to
        // take one from.
        const QString profile = writeFile(
            QStringLiteral("dry-profile.json"),
            QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                              "\"language\":\"fr\",\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,\"digits\":2},"
                              "\"report\":\"dry-report.csv\"}"));
        const Run r = run({QStringLiteral("provision"), profile, QStringLiteral("--dry-run")});
        QCOMPARE(r.exitCode, 0);
        const QString out = QString::fromUtf8(r.out);
        // Each text is looked for with its line end, so "Cycle Delay: 60" would not be satisfied
        // by a longer number such as 600. The values are those of fleetSettings() and the factory
        // settings, written as people read them.
        for (const QString &line : {QStringLiteral("Profile ID: 2024"), QStringLiteral("Call Box Mode: 2-Way Call Box"),
                                    QStringLiteral("Top Programmable Button: End alert or call"),
                                    QStringLiteral("Volume: Level 6"), QStringLiteral("Brightness: Level 8"),
                                    QStringLiteral("Contrast: Level 10"), QStringLiteral("Select Channel: Channel 5"),
                                    QStringLiteral("Call Cycle: 1 time"), QStringLiteral("Cycle Delay: 60"),
                                    QStringLiteral("Channel Ready Delay: 20"), QStringLiteral("Hold Off Period: 30"),
                                    QStringLiteral("Call Box Name: Lobby 07, Lobby 08, Lobby 09, \u2026"),
                                    QStringLiteral("Language: French")})
            QVERIFY2(out.contains(line + QLatin1Char('\n')), qPrintable(line));
        QVERIFY(out.contains(QStringLiteral("no call box was waited for")));
        // A dry run must not leave a report behind, not even an empty one with its header.
        QVERIFY(!QFileInfo::exists(m_files.filePath(QStringLiteral("dry-report.csv"))));

        const Run json = run({QStringLiteral("--json"), QStringLiteral("provision"), profile, QStringLiteral("--dry-run")});
        QCOMPARE(json.exitCode, 0);
        QVERIFY(json.jsonLines);
        const QJsonObject done = json.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("names")).toArray(),
                 (QJsonArray{QStringLiteral("Lobby 07"), QStringLiteral("Lobby 08"), QStringLiteral("Lobby 09")}));
        // One entry for each of the 13 lines checked above, the name and the language included.
        // The program was given no port, and the simulator must have seen nothing.
        QCOMPARE(done.value(QStringLiteral("settings")).toArray().size(), 13);
        QVERIFY(m_sim->received().isEmpty());
    }

    void updateSendsTheImage()
    {
        // Large enough to go in several pieces, so an image put together in the wrong order or
        // with a piece missing would differ from the one sent.
        const QByteArray image = imageOf(5000);
        const Run r = run(onSim({QStringLiteral("update"), writeFile(QStringLiteral("sw.bin"), image)}));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(m_sim->image(), image);
        QList<int> percents;
        for (const QJsonObject &event : r.events) {
            if (event.value(QStringLiteral("event")).toString() == QLatin1String("progress"))
                percents << event.value(QStringLiteral("percent")).toInt();
        }
        // The number of progress events is left open; what counts is that there are some and that
        // the last one says 100.
        QVERIFY(!percents.isEmpty());
        QCOMPARE(percents.last(), 100);
    }

    void uploadConvertsAndFillsTheSlot()
    {
        const QString source = writeFile(QStringLiteral("radio.wav"), toneWav(22050, 1000));
        const QString expected = m_files.filePath(QStringLiteral("expected.wav"));
        // The expected sound is made with the converter's own function, so the test checks what
        // the command adds: that it converts at all, picks the right slot and lays the bytes out
        // as the call box needs them.
        QCOMPARE(int(MessageAudio::convert(source, expected)), int(MessageAudio::Problem::None));
        QFile converted(expected);
        QVERIFY(converted.open(QIODevice::ReadOnly));
        const QByteArray wav = converted.readAll();
        const Run r = run(onSim({QStringLiteral("upload"), QStringLiteral("radio"), source, QStringLiteral("--language"),
                                 QStringLiteral("es")}));
        QCOMPARE(r.exitCode, 0);
        // Three message kinds lie together for each language: Spanish is 2 and radio is kind 1, so
        // the slot is 3 * 2 + 1 = 7. The 44 header bytes are followed by 212 zero bytes, so that
        // the sound itself begins at byte 256.
        QCOMPARE(m_sim->audio(3 * 2 + 1), wav.left(44) + QByteArray(212, '\0') + wav.mid(44));
    }

    // The converter is a module loaded at the first conversion. A copy of
    // the command line without it, or with a module that won't load, refuses
    // the audio with a sentence that says so; it neither crashes nor sends.
    void uploadWithoutTheConverter_data()
    {
        QTest::addColumn<QByteArray>("module"); // what lies beside the copy under the module's name; none if null

        QTest::newRow("no module") << QByteArray();
        QTest::newRow("a module that won't load") << QByteArrayLiteral("not a library");
    }

    void uploadWithoutTheConverter()
    {
        QFETCH(QByteArray, module);
        const QStringList modules = QDir(QCoreApplication::applicationDirPath())
                                        .entryList({QStringLiteral("vr520x_ffmpeg.*")}, QDir::Files);
        QCOMPARE(modules.size(), 1);
        // A folder with nothing in it but the copy, because the program looks for the module where
        // it lies itself. QFile::copy keeps the permissions, so the copy can be executed.
        QTemporaryDir alone;
        QVERIFY(alone.isValid());
        const QString copy = alone.filePath(QStringLiteral("vr520x-cli"));
        QVERIFY(QFile::copy(program(), copy));
        // Null and empty are not the same here: a null array means no file at all. The file is
        // closed at the end of this block, before the program starts and tries to load it.
        if (!module.isNull()) {
            QFile file(alone.filePath(modules.first()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(module), qint64(module.size()));
        }
        const QString source = writeFile(QStringLiteral("help.wav"), toneWav(11025, 1000));

        // Started by hand and not through run(), which would take the complete program beside the
        // test.
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(copy, onSim({QStringLiteral("upload"), QStringLiteral("assurance"), source,
                                   QStringLiteral("--language"), QStringLiteral("en")}));
        const Run r = finish(process, clock);
        QCOMPARE(r.exitCode, 4);
        const QJsonObject done = r.last(QStringLiteral("done"));
        // A missing converter is reported like audio that can't be used, with cause "file" and
        // exit code 4, and the sentence tells the two apart.
        QCOMPARE(done.value(QStringLiteral("cause")).toString(), QStringLiteral("file"));
        QVERIFY2(done.value(QStringLiteral("message")).toString().contains(QLatin1String("audio converter")),
                 qPrintable(done.value(QStringLiteral("message")).toString()));
        QVERIFY(m_sim->received().isEmpty());
    }

    // A video file whose first stream is the picture: the sound is taken
    // from its first audio stream, and the picture's packets are passed by.
    void uploadTakesTheSoundOfAVideo()
    {
        const QString video = m_files.filePath(QStringLiteral("clip.mp4"));
        QProcess ffmpeg;
        // Two generated inputs, a test picture and a 440 Hz tone of two seconds each. The order of
        // the two -map options decides the order of the streams in the file, so the picture is
        // stream 0 and the sound stream 1.
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("testsrc=duration=2:size=64x48:rate=5"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:sample_rate=44100:duration=2"), QStringLiteral("-map"),
                      QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"), QStringLiteral("-c:v"),
                      QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac"), video});
        if (!ffmpeg.waitForStarted(5000))
            QSKIP("the ffmpeg program makes the video");
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
        const Run r = run(onSim({QStringLiteral("upload"), QStringLiteral("assurance"), video,
                                 QStringLiteral("--language"), QStringLiteral("en")}));
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // Assurance is kind 0 and English language 0, so the slot is 0. The limit below is one and
        // a half seconds of sound, 2 * 11025 * 3 / 2 = 33075 bytes after the header; two full
        // seconds would be 44100, and the room between allows for what the encoder trims at the
        // ends.
        const QByteArray slot = m_sim->audio(0);
        // About two seconds of sound at 11025 Hz, 16-bit mono, after the header.
        QVERIFY2(slot.size() > 44 + 2 * 11025 * 3 / 2, qPrintable(QString::number(slot.size())));
    }

    // Each fault kind ends in its exit code and its done event; nothing is
    // sent for an input that is refused.
    void faults_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<Fault>>("faults");
        // Across these rows 8 is a refusal by the call box, 1 a link that fell silent, 6 a call
        // box gone from its port, 4 a file that can't be used and 2 a wrong command line. Scripts
        // depend on the numbers, so a new kind of failure needs its own number and not another
        // meaning for one of these.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("cause");
        // Whether the simulator should have received anything. False for wrong input, which has to
        // be found before the first frame goes out.
        QTest::addColumn<bool>("sends");

        const QString image = writeFile(QStringLiteral("fault.bin"), imageOf(3000));
        QTest::newRow("refused") << QStringList{QStringLiteral("update"), image}
                                 << QList<Fault>{Fault(Frame::kAppData, 2, Fault::Nack)} << 8 << QStringLiteral("refused")
                                 << true;
        QTest::newRow("silence") << QStringList{QStringLiteral("read")}
                                 << QList<Fault>{Fault(Frame::kAppCfg, 1, Fault::Silence)} << 1
                                 << QStringLiteral("link") << true;
        QTest::newRow("dropped link") << QStringList{QStringLiteral("update"), image}
                                      << QList<Fault>{Fault(Frame::kAppData, 2, Fault::DropLink)} << 6
                                      << QStringLiteral("device-removed") << true;
        QTest::newRow("invalid settings file")
            << QStringList{QStringLiteral("deploy"),
                           writeFile(QStringLiteral("bad.json"), QByteArrayLiteral("{\"format\":\"other\"}"))}
            << QList<Fault>{} << 4 << QStringLiteral("file") << false;
        // The file itself is well formed and only the name is empty. A deploy refuses it, as it
        // would leave a call box without a name.
        CallboxCfg unnamed = fleetSettings();
        CallboxRecord::setName(unnamed, QString());
        QTest::newRow("settings file without a name")
            << QStringList{QStringLiteral("deploy"),
                           writeFile(QStringLiteral("unnamed.json"), SettingsFile::write(unnamed))}
            << QList<Fault>{} << 4 << QStringLiteral("file") << false;
        QTest::newRow("missing image") << QStringList{QStringLiteral("update"), m_files.filePath(QStringLiteral("no.bin"))}
                                       << QList<Fault>{} << 4 << QStringLiteral("file") << false;
        QTest::newRow("unconvertible audio")
            << QStringList{QStringLiteral("upload"), QStringLiteral("battery"),
                           writeFile(QStringLiteral("noise.mp3"), imageOf(4000)), QStringLiteral("--language"),
                           QStringLiteral("en")}
            << QList<Fault>{} << 4 << QStringLiteral("file") << false;
        QTest::newRow("audio too long")
            << QStringList{QStringLiteral("upload"), QStringLiteral("assurance"),
                           writeFile(QStringLiteral("long.wav"), toneWav(11025, 12000)), QStringLiteral("--language"),
                           QStringLiteral("en")}
            << QList<Fault>{} << 4 << QStringLiteral("file") << false;
        QTest::newRow("unknown command") << QStringList{QStringLiteral("flash")} << QList<Fault>{} << 2
                                         << QStringLiteral("usage") << false;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("read"), QStringLiteral("--fast")}
                                        << QList<Fault>{} << 2 << QStringLiteral("usage") << false;
        QTest::newRow("missing argument") << QStringList{QStringLiteral("update")} << QList<Fault>{} << 2
                                          << QStringLiteral("usage") << false;
        // The image is a real file but no audio. Exit code 2 and not 4 shows that the message kind
        // is checked before the file is looked at.
        QTest::newRow("unknown message kind")
            << QStringList{QStringLiteral("upload"), QStringLiteral("alarm"), image} << QList<Fault>{} << 2
            << QStringLiteral("usage") << false;
        QTest::newRow("lanes for one call box") << QStringList{QStringLiteral("read"), QStringLiteral("--lanes"), QStringLiteral("2")}
                                                << QList<Fault>{} << 2 << QStringLiteral("usage") << false;
        // The file given is no profile either, so code 2 shows that the number of lanes is refused
        // before the profile is read.
        QTest::newRow("more lanes than ports can be")
            << QStringList{QStringLiteral("provision"), image, QStringLiteral("--lanes"), QStringLiteral("17")}
            << QList<Fault>{} << 2 << QStringLiteral("usage") << false;
    }

    void faults()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<Fault>, faults);
        QFETCH(int, exitCode);
        QFETCH(QString, cause);
        QFETCH(bool, sends);
        // Faults are set before the program starts, since the frame they wait for may come right
        // after the port is opened.
        for (const Fault &fault : faults)
            m_sim->addFault(fault);
        const Run r = run(onSim(arguments));
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.jsonLines);
        const QJsonObject done = r.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("result")).toString(), QStringLiteral("failed"));
        QCOMPARE(done.value(QStringLiteral("cause")).toString(), cause);
        QVERIFY(!done.value(QStringLiteral("message")).toString().isEmpty());
        if (cause == QLatin1String("device-removed")) // and what to do next
            QCOMPARE(done.value(QStringLiteral("message")).toString(),
                     QStringLiteral("USB-C has been unplugged. Connect the call box and start again."));
        // Works both ways: a row that expects frames fails if none came, and a row with wrong
        // input fails if a single one did.
        QCOMPARE(!m_sim->received().isEmpty(), sends);
        QVERIFY(!r.err.isEmpty()); // one line for people too
    }

    // read --out writes only a regular file, or the file a link names, and
    // "-" is standard output. Anything else is refused before the call box
    // is read, and is left as it was.
    void readOutTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("exitCode");
        for (const char *target : {"regular", "link", "-"})
            QTest::newRow(target) << QString::fromLatin1(target) << 0;
        for (const char *target : {"device", "fifo", "folder", "missing folder"})
            QTest::newRow(target) << QString::fromLatin1(target) << 4;
    }
    void readOutTargets()
    {
        QFETCH(QString, target);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        QString out = dir.filePath(QStringLiteral("out.json"));
        // Taken while out still names out.json in the folder. Some branches below change out, but
        // the system calls and the check after the run need the name of the device, pipe or folder
        // that was made.
        const QByteArray native = QFile::encodeName(out);
        // Old content in the file to be replaced. If the program added to it and did not overwrite
        // it, the result would not parse as a settings file.
        const QByteArray earlier("earlier");
        if (target == QLatin1String("regular")) {
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(earlier) == earlier.size());
        } else if (target == QLatin1String("link")) {
            QFile f(dir.filePath(QStringLiteral("real.json")));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(earlier) == earlier.size());
            f.close();
            // The first argument is the file the link leads to, the second the name of the link
            // itself, so out.json points to real.json.
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("real.json")), out));
        } else if (target == QLatin1String("-")) {
            out = target;
        } else if (target == QLatin1String("device")) {
            // Making a device file takes privileges an ordinary user lacks, so the row is skipped
            // there and not failed.
            if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) // as /dev/full
                QSKIP("mknod is not allowed here");
        } else if (target == QLatin1String("fifo")) {
            // Nobody reads from this pipe, so a program that simply opened it for writing would
            // wait without end.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (target == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(out));
        } else {
            out = dir.filePath(QStringLiteral("no/out.json"));
        }
        const Run r = run({QStringLiteral("--port"), m_sim->portName(), QStringLiteral("read"), QStringLiteral("--out"),
                           out});
        QCOMPARE(r.exitCode, exitCode);
        if (exitCode != 0) {
            QVERIFY2(r.err.contains("The settings file could not be saved."), r.err.constData());
            QVERIFY(m_sim->received().isEmpty()); // the call box was not read
            struct stat after {};
            // lstat looks at the entry itself. Comparing its type shows that the refused target
            // was not replaced by a regular file of the same name, as a save that writes aside and
            // renames would do.
            if (target != QLatin1String("missing folder")) {
                QCOMPARE(::lstat(native.constData(), &after), 0);
                const mode_t type = after.st_mode & S_IFMT;
                QCOMPARE(type, target == QLatin1String("device") ? S_IFCHR
                                                                 : target == QLatin1String("fifo") ? S_IFIFO : S_IFDIR);
            }
            return;
        }
        QByteArray bytes;
        if (target == QLatin1String("-")) {
            bytes = r.out;
        } else {
            // For the link the bytes are read from real.json directly, so they must have arrived
            // in the file it names.
            QFile f(target == QLatin1String("link") ? dir.filePath(QStringLiteral("real.json")) : out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            bytes = f.readAll();
        }
        QVERIFY(SettingsFile::read(bytes).ok());
        // The link has to be a link still, and a regular target must not have become one. For "-"
        // there is no such file, and the answer is false as it should be.
        QCOMPARE(QFileInfo(out).isSymLink(), target == QLatin1String("link"));
    }

    // An input that is no regular file is refused at once, before anything
    // opens it, and a missing one is named as missing.
    void inputsRefusedUnopened_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sentence");
        // Four commands by two kinds gives eight rows, all with the same demand. QTest::newRow
        // copies the row's name, so the temporary string it is built from may go at the end of the
        // statement.
        for (const char *command : {"deploy", "provision", "upload", "update"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, fifo").arg(QLatin1String(command))))
                << QString::fromLatin1(command) << QStringLiteral("fifo") << QStringLiteral("is a pipe, not a file.");
            QTest::newRow(qPrintable(QStringLiteral("%1, missing").arg(QLatin1String(command))))
                << QString::fromLatin1(command) << QStringLiteral("missing") << QStringLiteral("does not exist.");
        }
    }
    void inputsRefusedUnopened()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QFETCH(QString, sentence);
        QTemporaryDir dir;
        const QString input = dir.filePath(command == QLatin1String("upload") ? QStringLiteral("input.wav")
                                                                             : QStringLiteral("input"));
        // A pipe with no writer at its other end: opening it for reading would block. For
        // "missing" nothing is made and the path leads nowhere.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(input).constData(), 0600), 0);
        QStringList arguments{command};
        // The upload command takes the message kind ahead of its file, so this row needs one
        // argument more to get as far as the file.
        if (command == QLatin1String("upload"))
            arguments << QStringLiteral("assurance");
        arguments << input;
        const Run r = run(onSim(arguments));
        // The program's own start counts too; a wait on the pipe never ends.
        QVERIFY2(r.ms < 2000, qPrintable(QString::number(r.ms)));
        QCOMPARE(r.exitCode, 4);
        const QJsonObject done = r.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("cause")).toString(), QStringLiteral("file"));
        QCOMPARE(done.value(QStringLiteral("message")).toString(), input + QLatin1Char(' ') + sentence);
        QVERIFY(m_sim->received().isEmpty());
    }

    // A typo in a command or an option gets the one it most likely meant;
    // a word near nothing gets no guess.
    void typosGetTheNearest_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("hint");
        // The two kinds of hint are written differently, "did you mean" within a sentence for a
        // command and "Did you mean" at the start of one for an option. The comparison minds the
        // case, which is why the row without a hint excludes both.
        QTest::newRow("raed") << QStringList{QStringLiteral("raed")} << QStringLiteral("did you mean read?");
        QTest::newRow("--jsn") << QStringList{QStringLiteral("--jsn"), QStringLiteral("read")}
                               << QStringLiteral("Did you mean --json?");
        QTest::newRow("--prot") << QStringList{QStringLiteral("--prot"), QStringLiteral("/dev/ttyX"), QStringLiteral("read")}
                                << QStringLiteral("Did you mean --port?");
        QTest::newRow("provison") << QStringList{QStringLiteral("provison"), QStringLiteral("p.json")}
                                  << QStringLiteral("did you mean provision?");
        QTest::newRow("flash") << QStringList{QStringLiteral("flash")} << QString();
    }
    void typosGetTheNearest()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, hint);
        // Runs without the simulator's port: the command line has to be refused for its words
        // alone, before any port matters.
        const Run r = run(arguments);
        QCOMPARE(r.exitCode, 2);
        if (hint.isEmpty())
            QVERIFY2(!r.err.contains("did you mean") && !r.err.contains("Did you mean"), r.err.constData());
        else
            QVERIFY2(r.err.contains(hint.toUtf8()), r.err.constData());
    }

    // A port that can't be opened is told by why: the user may not use it,
    // another program holds it, or it isn't there. Each has its own cause,
    // sentence and exit code, and a port named by the user fails at once.
    void openErrors_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message"); // %1: the port
        QTest::newRow("permission") << QStringLiteral("permission") << 7 << QStringLiteral("permission")
                                    << QStringLiteral("You may not use %1. Install the tool's package (it grants "
                                                      "access), or add your user to the group dialout and log in "
                                                      "again.");
        QTest::newRow("busy") << QStringLiteral("busy") << 5 << QStringLiteral("port-busy")
                              << QStringLiteral("The call box port is in use by another program. Close that program "
                                                "and try again.");
        QTest::newRow("missing") << QStringLiteral("missing") << 3 << QStringLiteral("no-device")
                                 << QStringLiteral("There is no port %1. Check the port name, or connect the call "
                                                   "box and try again.");
    }
    void openErrors()
    {
        QFETCH(QString, how);
        QFETCH(int, exitCode);
        QFETCH(QString, cause);
        QFETCH(QString, message);
        QString port = m_sim->portName();
        // Holds the port open in the "busy" row. It is declared out here so that it lives until
        // the program has ended; in the branch below it would be closed again before the program
        // tried.
        std::unique_ptr<QSerialPort> other;
        QProcess process;
        // From here on the name program means this variable, which hides the static method; hence
        // the class name in front of the call.
        QString program = CliTest::program();
        QStringList arguments;
        QTemporaryDir home; // an unprivileged user's log goes there
        QVERIFY(home.isValid());
        // The advice depends on the computer. Where the access rule is already installed, telling
        // the user to install the package would be no help, so another sentence is expected. This
        // has to be worked out while program is still the command line, because the rule's places
        // are looked up from its folder and program may become setpriv below.
        if (how == QLatin1String("permission")
            && InstallPlaces::accessRuleInstalled(InstallPlaces::accessRulePaths(QFileInfo(program).absolutePath())))
            message = QStringLiteral("You may not use %1. Only the user at the computer's own screen and keyboard, and "
                                     "members of the group dialout, may: log in there, or add your user to the group "
                                     "dialout and log in again.");
        if (how == QLatin1String("permission")) {
            // A port whose device file nobody may open; root may open anything,
            // so then the command line runs as the user nobody.
            QVERIFY(QFile::setPermissions(port, QFileDevice::Permissions()));
            // Root is let in whatever the permissions say, so the refusal has to be met as another
            // user. setpriv changes user and group, drops the other groups and then runs what
            // follows the "--".
            if (::geteuid() == 0) {
                // The temporary folder belongs to root and is closed to others. It is opened to
                // everyone so that the other user can write its log there.
                QVERIFY(QFile::setPermissions(home.path(), QFileDevice::Permissions(QFlag(0x7777))));
                const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
                if (setpriv.isEmpty())
                    QSKIP("running as root without setpriv: no way to be refused");
                arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                        QStringLiteral("--clear-groups"), QStringLiteral("--"), program};
                program = setpriv;
                // The build may lie where nobody can reach it (a folder only
                // root may enter): then there is no unprivileged run to refuse.
                QProcess reach;
                // A trial run with --version, which needs no port. If even that fails as the other
                // user, the row can't be tested here and is skipped, so a build folder closed to
                // others is not taken for a wrong message.
                reach.start(program, arguments + QStringList{QStringLiteral("--version")});
                if (!reach.waitForFinished(30000) || reach.exitStatus() != QProcess::NormalExit || reach.exitCode() != 0)
                    QSKIP("the user nobody can't run the command line where it was built");
            }
        } else if (how == QLatin1String("busy")) {
            QSerialPort::SerialPortError error = QSerialPort::UnknownError;
            // Opened with the application's own function, so the port is held the same way as by
            // another copy of the program.
            other = openCallboxPort(port, &error);
            QVERIFY(other);
        } else {
            port = QStringLiteral("/dev/no-call-box-here");
        }
        // XDG_DATA_HOME would take precedence over the data folder under HOME, so it is removed as
        // well as HOME being set. Otherwise the run could try to write where the user in the test
        // has no access.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments + QStringList{QStringLiteral("--port"), port, QStringLiteral("--json"),
                                                       QStringLiteral("read")});
        const Run r = finish(process, clock);
        QVERIFY2(r.exitCode == exitCode, r.err.constData());
        const QJsonObject done = r.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("cause")).toString(), cause);
        // The "busy" sentence names no port; having no %1, its text stays as it is.
        QCOMPARE(done.value(QStringLiteral("message")).toString(), message.arg(port));
        QVERIFY(m_sim->received().isEmpty());
        // A port the user named is not waited for.
        QVERIFY2(r.ms < 10000, qPrintable(QString::number(r.ms)));
    }

    void noCallBox_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // This row needs a computer with no call box connected, since the program looks through
        // the ports itself. The simulator is running, but its port is not named to the program.
        QTest::newRow("no port given, none listed") << QStringList{QStringLiteral("--json"), QStringLiteral("read")};
        QTest::newRow("a port that isn't there")
            << QStringList{QStringLiteral("--json"), QStringLiteral("--port"), QStringLiteral("/dev/no-call-box-here"),
                           QStringLiteral("read")};
    }

    void noCallBox()
    {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments);
        QCOMPARE(r.exitCode, 3);
        QCOMPARE(r.last(QStringLiteral("done")).value(QStringLiteral("cause")).toString(), QStringLiteral("no-device"));
    }

    // Ctrl-C and SIGTERM cancel the running transfer: exit 130 within a
    // second, "transfer cancelled" with the signal's name in the log.
    void interruptedUpdateExits130_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIGTERM") << int(SIGTERM) << QStringLiteral("SIGTERM");
        QTest::newRow("SIGINT (Ctrl-C)") << int(SIGINT) << QStringLiteral("SIGINT");
        QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP) << QStringLiteral("SIGHUP");
    }

    void interruptedUpdateExits130()
    {
        QFETCH(int, signal);
        QFETCH(QString, name);
        // The image is sent slowly so that the transfer is certainly still going on when the
        // signal arrives; at full speed it could be over first and the program would end with 0.
        m_sim->addFault(Fault(Frame::kAppData, 0, Fault::Dribble, 5)); // a slow link
        QProcess process;
        process.start(program(), onSim({QStringLiteral("update"), writeFile(QStringLiteral("big.bin"), imageOf(60000))}));
        QByteArray out;
        // Waits for the first progress event, which shows the transfer has begun. Reading takes
        // the output out of the process, so it is gathered in out and searched as a whole: a word
        // can come in two halves.
        QVERIFY(QTest::qWaitFor(
            [&] {
                out += process.readAllStandardOutput();
                return out.contains("\"progress\"");
            },
            kRunMs));
        QElapsedTimer stop;
        stop.start();
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(5000));
        QVERIFY2(stop.elapsed() < 1000, qPrintable(QString::number(stop.elapsed())));
        // A signal nobody handles would end the process as a crash. A normal exit with 130 shows
        // the program caught it, cancelled the transfer and ended by itself.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        // The "cancelled" event comes after the signal and so after the last read above.
        out += process.readAllStandardOutput();
        QVERIFY(out.contains("\"result\":\"cancelled\""));
        // Part of the image may have arrived, but not all 60000 bytes, or the transfer was
        // finished and not cancelled.
        QVERIFY(m_sim->image().size() < 60000);
        QVERIFY2(todaysLog().contains(QStringLiteral("[WARNING] transfer cancelled: ") + name),
                 qPrintable(todaysLog().right(2000)));
    }

    void demoListsAndProvisions()
    {
        // With --demo the program brings its simulated call box along, so the list has a port in
        // it on any computer.
        const Run ports = run({QStringLiteral("--demo"), QStringLiteral("ports")});
        QCOMPARE(ports.exitCode, 0);
        QVERIFY(ports.out.startsWith("/dev/"));

        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        const QString profile = writeFile(
            QStringLiteral("profile.json"),
            QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                              "\"language\":\"fr\",\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,\"digits\":2}}"));
        const Run r = run({QStringLiteral("--demo"), QStringLiteral("--json"), QStringLiteral("provision"), profile,
                           QStringLiteral("--count"), QStringLiteral("1")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.jsonLines);
        // A station speaks before any box is there: its first event is "waiting" and not a "start"
        // with a port.
        QCOMPARE(r.events.first().value(QStringLiteral("event")).toString(), QStringLiteral("waiting"));
        const QJsonObject box = r.last(QStringLiteral("box"));
        QCOMPARE(box.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        QCOMPARE(box.value(QStringLiteral("name")).toString(), QStringLiteral("Lobby 07"));
        QCOMPARE(box.value(QStringLiteral("cause")).toString(), QString());
        // A missing key reads as an empty string too, so comparing the value would not show that
        // the key is there.
        QVERIFY(box.contains(QStringLiteral("message"))); // empty on success, the reason on a failure
        QVERIFY(box.value(QStringLiteral("seconds")).toDouble() > 0);
        QVERIFY(!box.value(QStringLiteral("serial")).toString().isEmpty());
        // The profile names no report, so this is the default name, in the profile's folder.
        QVERIFY(QFileInfo::exists(m_files.filePath(QStringLiteral("provision-report.csv"))));
        // As the report has them: the steps done and the software the box had.
        QCOMPARE(box.value(QStringLiteral("steps")).toArray(),
                 (QJsonArray{QStringLiteral("backup"), QStringLiteral("settings")}));
        QVERIFY(!box.value(QStringLiteral("software")).toString().isEmpty());
        const QString serial = box.value(QStringLiteral("serial")).toString();
        // The box's arrival, and every progress with its serial, read and backup too.
        QCOMPARE(r.last(QStringLiteral("arrived")).value(QStringLiteral("serial")).toString(), serial);
        // Gathers each step once, in the order it first appears, however many progress events it
        // has. Reading is a step on the way and shows up here, while the box event lists only what
        // was done to the box: backup and settings.
        QStringList steps;
        for (const QJsonObject &event : r.events) {
            if (event.value(QStringLiteral("event")).toString() != QLatin1String("progress"))
                continue;
            QCOMPARE(event.value(QStringLiteral("serial")).toString(), serial);
            if (!steps.contains(event.value(QStringLiteral("step")).toString()))
                steps << event.value(QStringLiteral("step")).toString();
        }
        QCOMPARE(steps, (QStringList{QStringLiteral("read"), QStringLiteral("backup"), QStringLiteral("settings")}));
        // The closing word, last.
        const QJsonObject summary = r.events.last();
        // Nothing may follow the summary, so it is taken as the last event and not searched for.
        // Its numbers are those of this run: one box done, one ok.
        QCOMPARE(summary.value(QStringLiteral("event")).toString(), QStringLiteral("summary"));
        QCOMPARE(summary.value(QStringLiteral("done")).toInt(), 1);
        QCOMPARE(summary.value(QStringLiteral("ok")).toInt(), 1);
        QCOMPARE(summary.value(QStringLiteral("failed")).toInt(), 0);
        QCOMPARE(summary.value(QStringLiteral("stopped")).toInt(), 0);
        QCOMPARE(summary.value(QStringLiteral("failedAttempts")).toInt(), 0);
        QVERIFY(summary.value(QStringLiteral("perHour")).toDouble() > 0);
        QVERIFY(summary.value(QStringLiteral("report")).toString().endsWith(QLatin1String("provision-report.csv")));

        // For people: one line at the end, with where the report is.
        const Run plain = run({QStringLiteral("--demo"), QStringLiteral("provision"), profile, QStringLiteral("--count"),
                               QStringLiteral("1")});
        QCOMPARE(plain.exitCode, 0);
        const QList<QByteArray> lines = plain.out.trimmed().split('\n');
        QVERIFY2(lines.last().startsWith("1 done: 1 ok, 0 failed (0 failed attempts), 0 stopped; "), plain.out.constData());
        QVERIFY2(lines.last().contains("call boxes an hour. Report: "), plain.out.constData());
        QVERIFY2(lines.last().endsWith("provision-report.csv"), plain.out.constData());
    }

    // --record names the record instead of the profile's: the box is
    // written there, and the profile's own record is not made.
    void provisionIntoTheRecordGiven()
    {
        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        const QString profile = writeFile(
            QStringLiteral("given.json"),
            QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                              "\"names\":{\"pattern\":\"Given {n}\"},\"report\":\"given.csv\",\"record\":\"unused.db\"}"));
        // The folder "given" does not exist yet, so the program has to make it along with the
        // record.
        const QString given = m_files.filePath(QStringLiteral("given/elsewhere.db"));
        const Run r = run({QStringLiteral("--demo"), QStringLiteral("provision"), profile, QStringLiteral("--count"),
                           QStringLiteral("1"), QStringLiteral("--record"), given});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(!QFileInfo::exists(m_files.filePath(QStringLiteral("unused.db"))));
        QString error;
        auto record = ProvisionRecord::open(given, &error);
        QVERIFY2(record, qPrintable(error));
        QString name;
        // The serial is that of the program's own demo box, which other tests expect as well. The
        // pattern comes without a start value, so numbering begins at 1.
        QVERIFY(record->boundName(QStringLiteral("VR520X2406000123"), &name, &error));
        QCOMPARE(name, QStringLiteral("Given 1"));
    }

    // The command line's station killed in its software step: the next
    // station on the record shows the box lost, with the name it was given.
    void killedStationLeavesItsBoxLost()
    {
        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        // A big image and a slowed link keep the software step going long enough to be caught in
        // the middle.
        writeFile(QStringLiteral("station.bin"), imageOf(60000));
        const QString profile = writeFile(
            QStringLiteral("killed.json"),
            QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                              "\"names\":{\"pattern\":\"Killed {n}\"},\"software\":{\"image\":\"station.bin\"},"
                              "\"report\":\"killed.csv\",\"record\":\"killed.db\"}"));
        QProcess process;
        process.start(program(), {QStringLiteral("--demo-fault"), QStringLiteral("C6:0:dribble:5"), QStringLiteral("--json"),
                                  QStringLiteral("provision"), profile});
        // peek() leaves the output in the process's buffer, so each look sees everything since the
        // start. canReadLine() waits for a finished line before that, and waitForReadyRead() lets
        // new output in.
        QVERIFY(QTest::qWaitFor(
            [&] {
                process.waitForReadyRead(10);
                return process.canReadLine() && process.peek(1 << 20).contains("\"step\":\"software\"");
            },
            kRunMs));
        // On this platform this is SIGKILL, which the program can't handle. It gets no chance to
        // close the attempt in its record, unlike in the tests that use SIGINT or SIGTERM.
        process.kill();
        QVERIFY(process.waitForFinished(kRunMs));

        QString error;
        auto record = ProvisionRecord::open(m_files.filePath(QStringLiteral("killed.db")), &error);
        QVERIFY2(record, qPrintable(error));
        // Starting a station is what settles attempts an earlier one left open. It has to come
        // before the history is read, since the killed program never wrote an outcome.
        QVERIFY2(record->startStation(&error), qPrintable(error));
        ProvisionRecord::History history;
        QVERIFY2(record->history(QStringLiteral("VR520X2406000123"), &history, &error), qPrintable(error));
        QCOMPARE(history.name, QStringLiteral("Killed 1"));
        QCOMPARE(history.attempts.size(), 1);
        QCOMPARE(history.attempts.first().result, QStringLiteral("cancelled"));
        QCOMPARE(history.attempts.first().cause, OutcomeCause::Kind::StationLost);
        // Backup and settings were finished and recorded before the kill. The software step was
        // begun only, so it is not in the list.
        QCOMPARE(history.attempts.first().steps, (QStringList{QStringLiteral("backup"), QStringLiteral("settings")}));
    }

    // --record is refused where the station would write over an input, and
    // by the commands that keep no record.
    void recordOptionRefused_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program; PROFILE stands for the profile
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // The record would take the place of the settings file the profile reads. The refusal has
        // code 4, for a file, while a command that has no such option ends in 2, as wrong use.
        QTest::newRow("over the settings file") << QStringList{QStringLiteral("provision"), QStringLiteral("PROFILE"),
                                                               QStringLiteral("--record"), QStringLiteral("SETTINGS")}
                                                << 4 << "record: ";
        QTest::newRow("a command without a record")
            << QStringList{QStringLiteral("read"), QStringLiteral("--record"), QStringLiteral("x.db")} << 2
            << "read takes no --record";
    }
    void recordOptionRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        const QString profile = writeFile(
            QStringLiteral("refused.json"),
            QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\"}"));
        const QByteArray before = SettingsFile::write(fleetSettings());
        // Puts the real paths in place of the two words, wherever they appear in the arguments of
        // the row.
        arguments.replaceInStrings(QStringLiteral("PROFILE"), profile);
        arguments.replaceInStrings(QStringLiteral("SETTINGS"), m_files.filePath(QStringLiteral("fleet.json")));
        const Run r = run(QStringList{QStringLiteral("--demo")} + arguments);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(says.toUtf8()), r.err.constData());
        QFile settings(m_files.filePath(QStringLiteral("fleet.json")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        // Beyond the error text, the settings file must still hold the same bytes: the refusal has
        // to come before anything is opened for writing.
        QCOMPARE(settings.readAll(), before);
    }

    // In the station every event reaches standard output as it happens: an
    // unplugged box's outcome and the next "waiting" come while the station
    // waits, not when the next box is plugged in.
    void stationEventsComeAsTheyHappen()
    {
        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        const QString profile = writeFile(
            QStringLiteral("pulled.json"),
            QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                              "\"names\":{\"pattern\":\"Pulled {n}\"},\"report\":\"pulled.csv\",\"record\":\"pulled.db\"}"));
        // No --count is given, so the station goes on waiting after the first box and ends only
        // when the test stops it.
        QProcess process;
        // The cable is pulled as the settings go; the simulated box stays unplugged.
        process.start(program(), {QStringLiteral("--demo-fault"), QStringLiteral("CA:1:drop"), QStringLiteral("--json"),
                                  QStringLiteral("provision"), profile});
        QList<QJsonObject> events;
        // Holds the beginning of a line whose end has not arrived yet. Output comes in pieces of
        // any size, and parsing half a line would lose its event.
        QByteArray pending;
        const auto waitingEvents = [&events] {
            int count = 0;
            for (const QJsonObject &e : events)
                count += e.value(QStringLiteral("event")).toString() == QLatin1String("waiting") ? 1 : 0;
            return count;
        };
        QVERIFY(QTest::qWaitFor(
            [&] {
                pending += process.readAllStandardOutput();
                int end = -1;
                while ((end = pending.indexOf('\n')) >= 0) {
                    events.append(QJsonDocument::fromJson(pending.left(end)).object());
                    pending.remove(0, end + 1);
                }
                // The first "waiting" is the station's start, the second comes after the unplugged
                // box is done with. Since that box does not come back, the second one shows that
                // the events were not held up until a new arrival.
                return waitingEvents() >= 2;
            },
            10000));
        // The events must not have come out only because the program ended and emptied its
        // buffers.
        QCOMPARE(process.state(), QProcess::Running); // still waiting for the next box
        QJsonObject box;
        for (const QJsonObject &e : events) {
            if (e.value(QStringLiteral("event")).toString() == QLatin1String("box"))
                box = e;
        }
        QCOMPARE(box.value(QStringLiteral("cause")).toString(), QStringLiteral("device-removed"));
        // The bare sentence, without the advice to connect the call box and start again that a
        // single update gives: the station goes on by itself.
        QCOMPARE(box.value(QStringLiteral("message")).toString(), QStringLiteral("USB-C has been unplugged."));
        // A station that is only waiting also ends on SIGTERM, with the same code as one stopped
        // in its work.
        QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), 130);
    }

    // Interrupted in the middle of a box: the box gets its one "cancelled"
    // line, whole, its box event says so with its lane, and the run exits
    // 130. With --json, progress carries the lane, the step and the percent;
    // without it and with no terminal, each event is one plain line.
    void interruptedStationExits130_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("json");
        QTest::newRow("SIGINT, JSON") << int(SIGINT) << true;
        QTest::newRow("SIGTERM, plain lines") << int(SIGTERM) << false;
    }
    void interruptedStationExits130()
    {
        QFETCH(int, signal);
        QFETCH(bool, json);
        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        writeFile(QStringLiteral("station.bin"), imageOf(60000));
        // Both rows use the same file names, so what the earlier row left is removed before the
        // station starts. The database's -wal and -shm files go with it, as SQLite keeps part of
        // its state there.
        const QString profile = writeFile(
            QStringLiteral("cut.json"),
            QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                              "\"names\":{\"pattern\":\"Cut {n}\"},\"software\":{\"image\":\"station.bin\"},"
                              "\"report\":\"cut.csv\",\"record\":\"cut.db\"}"));
        // Each run on a record of its own: the same box would keep its name.
        for (const QString &file : {QStringLiteral("cut.csv"), QStringLiteral("cut.db"), QStringLiteral("cut.db-wal"),
                                    QStringLiteral("cut.db-shm")})
            QFile::remove(m_files.filePath(file));
        // Two lanes are offered but the demo has one box, which goes to lane 1; the second lane
        // stays empty. The slowed link keeps the software step running until the signal comes.
        QStringList arguments{QStringLiteral("--demo-fault"), QStringLiteral("C6:0:dribble:5"), QStringLiteral("provision"),
                              profile, QStringLiteral("--lanes"), QStringLiteral("2")};
        if (json)
            arguments.prepend(QStringLiteral("--json"));
        QProcess process;
        process.start(program(), arguments);
        QByteArray out;
        QByteArray err;
        // The signal is sent once the software step has begun, after the settings were written.
        // With --json that shows on standard output, without it on standard error, so both are
        // read on every turn.
        QVERIFY(QTest::qWaitFor(
            [&] {
                out += process.readAllStandardOutput();
                err += process.readAllStandardError();
                return json ? out.contains("\"step\":\"software\"") : err.contains("lane 1: software");
            },
            kRunMs));
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        out += process.readAllStandardOutput();
        err += process.readAllStandardError();
        if (json) {
            QJsonObject box;
            QJsonObject progress;
            // Keeps the last box event and the last progress event. The empty piece after the
            // final newline parses to an empty object and matches neither.
            for (const QByteArray &line : out.split('\n')) {
                const QJsonObject event = QJsonDocument::fromJson(line).object();
                if (event.value(QStringLiteral("event")).toString() == QLatin1String("box"))
                    box = event;
                if (event.value(QStringLiteral("event")).toString() == QLatin1String("progress"))
                    progress = event;
            }
            QCOMPARE(box.value(QStringLiteral("result")).toString(), QStringLiteral("cancelled"));
            QCOMPARE(box.value(QStringLiteral("cause")).toString(), QStringLiteral("interrupted"));
            QCOMPARE(box.value(QStringLiteral("lane")).toInt(), 1);
            QCOMPARE(box.value(QStringLiteral("name")).toString(), QStringLiteral("Cut 1"));
            QCOMPARE(progress.value(QStringLiteral("lane")).toInt(), 1);
            QCOMPARE(progress.value(QStringLiteral("step")).toString(), QStringLiteral("software"));
            QVERIFY(progress.contains(QStringLiteral("percent")));
        } else {
            QVERIFY2(err.contains("lane 1: cancelled: Cut 1"), err.constData());
            QVERIFY2(!err.contains('\r') && !err.contains("\x1b["), err.constData()); // no redrawing off a terminal
        }
        QFile report(m_files.filePath(QStringLiteral("cut.csv")));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = report.readAll().split('\n');
        // Three pieces mean one box line and a complete one: a second line for the box would give
        // four, and a line cut off before its newline would leave only two.
        QCOMPARE(lines.size(), 3); // the header, the box, the end of the last line
        // The software step was cut off and is missing from the steps, which are backup and
        // settings, followed by lane 1.
        QVERIFY(lines.at(1).contains(",Cut 1,cancelled,interrupted,"));
        // Then the station that wrote it.
        QVERIFY2(lines.at(1).contains(",backup;settings,1,"), lines.at(1).constData());
        QVERIFY(lines.at(2).isEmpty());
    }

    // On a terminal the station keeps one line per lane on standard error,
    // redrawn in place, and ends it before the program exits.
    void laneLinesOnATerminal()
    {
        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        const QString profile = writeFile(
            QStringLiteral("tty.json"),
            QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                              "\"names\":{\"pattern\":\"Tty {n}\"},\"report\":\"tty.csv\",\"record\":\"tty.db\"}"));
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // itself.
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        // Both calls have to succeed before the other end can be opened, which happens when the
        // process starts with its standard error set to that name.
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const QString terminal = QString::fromLocal8Bit(::ptsname(master));
        QProcess process;
        // Only standard error is a terminal here; standard output stays a pipe. The lane lines
        // must therefore depend on standard error alone.
        process.setStandardErrorFile(terminal);
        process.start(program(), {QStringLiteral("--demo"), QStringLiteral("provision"), profile, QStringLiteral("--count"),
                                  QStringLiteral("1")});
        QVERIFY(process.waitForFinished(kRunMs));
        QCOMPARE(process.exitCode(), 0);
        QByteArray err;
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        char buffer[4096];
        ssize_t n = 0;
        // The program has ended by now, so what it wrote is waiting to be read. Once that is used
        // up, read() gives an error or nothing, as the master does not block, and the loop ends.
        while ((n = ::read(master, buffer, sizeof buffer)) > 0)
            err.append(buffer, int(n));
        ::close(master);
        // Escape, [1A moves the cursor up one line and the carriage return to its start: that is
        // how the line is written over and not added below.
        QVERIFY2(err.contains("\x1b[1A\rlane  1 "), err.constData()); // the lane's line, redrawn
        QVERIFY2(err.contains("Tty 1 ("), err.constData());
        // Escape, [K clears what a longer text left at the end of the line. The program writes a
        // plain newline, and the terminal turns it into carriage return and newline.
        QVERIFY2(err.endsWith("done: Tty 1 (VR520X2406000123), unplug it\x1b[K\r\n"), err.constData());
    }

    // The station's labels on the command line: the box event of each box
    // tells its label; one that fails leaves the box ok, and the run's exit
    // code too, with its reason; a printer the system does not know refuses
    // the start, naming those it has.
    void provisionTellsTheLabel_data()
    {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QString>("queue");  // made for the row; empty: none
        QTest::addColumn<bool>("accepting"); // whether it takes jobs
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("labelField");
        QTest::addColumn<QString>("reason"); // in the label's reason, or the failure's message
        QTest::newRow("as a PDF file") << QByteArray("{\"size\":\"62x29\",\"labels\":\"cli-labels\"}") << QString() << true
                                       << 0 << "ok" << QString();
        // The queue exists but takes no jobs, so the start succeeds and only the label fails. The
        // box itself is done and stays "ok", and the exit code is 0.
        QTest::newRow("a queue refusing jobs") << QByteArray("{\"size\":\"62x29\",\"printer\":\"cli-refusing\"}")
                                               << "cli-refusing" << false << 0 << "failed" << "not accepting jobs";
        // The queue made for this row is not the one the profile asks for. The message has to name
        // both: the printer that is missing and the one that could be used.
        QTest::newRow("an unknown printer") << QByteArray("{\"size\":\"62x29\",\"printer\":\"cli-nowhere\"}") << "cli-known"
                                            << true << 4 << QString() << "there is no printer \"cli-nowhere\"";
    }
    void provisionTellsTheLabel()
    {
        QFETCH(QByteArray, label);
        QFETCH(QString, queue);
        QFETCH(bool, accepting);
        QFETCH(int, exitCode);
        QFETCH(QString, labelField);
        QFETCH(QString, reason);
        if (!queue.isEmpty()) {
            const QString problem = m_cups.withQueue(queue, accepting);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QFile::remove(m_files.filePath(QStringLiteral("labelled.csv")));
        const QString profile = stationProfile(QStringLiteral("labelled.json"),
                                               "\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,\"digits\":2},"
                                               "\"report\":\"labelled.csv\",\"label\":"
                                                   + label);
        const Run r = run({QStringLiteral("--demo"), QStringLiteral("--json"), QStringLiteral("provision"), profile,
                           QStringLiteral("--count"), QStringLiteral("1")});
        QVERIFY2(r.exitCode == exitCode, r.out.constData());
        QVERIFY(r.jsonLines);
        // An unknown printer stops the station at its start, so there must be no box event: no box
        // is set up whose label could never be printed.
        if (exitCode != 0) {
            const QString message = r.last(QStringLiteral("done")).value(QStringLiteral("message")).toString();
            QVERIFY2(message.contains(reason) && message.contains(queue), qPrintable(message));
            QVERIFY(r.last(QStringLiteral("box")).isEmpty());
            return;
        }
        const QJsonObject box = r.last(QStringLiteral("box"));
        QCOMPARE(box.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        QCOMPARE(box.value(QStringLiteral("label")).toString(), labelField);
        QVERIFY2(box.value(QStringLiteral("labelReason")).toString().contains(reason), qPrintable(box.value(QStringLiteral("labelReason")).toString()));
        // The search for the reason is satisfied by any text when the reason is empty, so this
        // line carries the other half: the key is there when the label failed and absent when it
        // did not.
        QCOMPARE(box.contains(QStringLiteral("labelReason")), !reason.isEmpty());
        if (queue.isEmpty()) {
            // The PDF is named after the box's serial and lies in the folder the profile gives.
            // Reading the code back from the page shows that the right name and serial were
            // printed, and not only that a file was made.
            const LabelReadBack back = readLabel(m_files.filePath(QStringLiteral("cli-labels/VR520X2406000123.pdf")), m_files.path());
            QVERIFY2(back.problem.isEmpty(), qPrintable(back.problem));
            QCOMPARE(back.qr, QStringLiteral("VR520X;SN:VR520X2406000123;NAME:Lobby 07"));
            return;
        }
        // In plain lines, the label's failure has one of its own.
        const Run plain = run({QStringLiteral("--demo"), QStringLiteral("provision"), profile, QStringLiteral("--count"),
                               QStringLiteral("1")});
        QCOMPARE(plain.exitCode, 0);
        QVERIFY2(plain.err.contains("lane 1: the label of Lobby 07 (VR520X2406000123) could not be printed: "),
                 plain.err.constData());
    }

    // A box event without a label says so: no "label" key in the profile,
    // or a box that failed.
    void boxEventWithoutALabel()
    {
        // The profile does ask for labels, so it is the failed box and not the profile that leads
        // to "none" here.
        const QString profile = stationProfile(QStringLiteral("nolabel.json"),
                                               "\"names\":{\"pattern\":\"Lobby {n}\"},\"report\":\"nolabel.csv\","
                                               "\"label\":{\"size\":\"62x29\",\"labels\":\"nolabel\"}");
        // The box refuses a frame, so its provisioning fails before it could get a label.
        const Run failed = run({QStringLiteral("--demo-fault"), QStringLiteral("C8:1:nack"), QStringLiteral("--json"),
                                QStringLiteral("provision"), profile, QStringLiteral("--count"), QStringLiteral("1")});
        const QJsonObject box = failed.last(QStringLiteral("box"));
        QCOMPARE(box.value(QStringLiteral("result")).toString(), QStringLiteral("failed"));
        QCOMPARE(box.value(QStringLiteral("label")).toString(), QStringLiteral("none"));
        // Not even the folder for the labels is made while no label is written.
        QVERIFY(!QFileInfo::exists(m_files.filePath(QStringLiteral("nolabel"))));
    }

    // The dry run writes one sample label, with the first name and a serial
    // no box has, where the labels go, and tells its path.
    void provisionDryRunWritesASampleLabel()
    {
        const QString profile = stationProfile(
            QStringLiteral("sample.json"), "\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,\"digits\":2},"
                                           "\"report\":\"sample.csv\",\"label\":{\"size\":\"29x90\",\"labels\":\"sample-labels\"}");
        const Run r = run({QStringLiteral("--json"), QStringLiteral("provision"), profile, QStringLiteral("--dry-run")});
        QCOMPARE(r.exitCode, 0);
        const QString sample = m_files.filePath(QStringLiteral("sample-labels/sample.pdf"));
        QCOMPARE(r.last(QStringLiteral("done")).value(QStringLiteral("sampleLabel")).toString(), sample);
        const LabelReadBack back = readLabel(sample, m_files.path());
        QVERIFY2(back.problem.isEmpty(), qPrintable(back.problem));
        QCOMPARE(back.qr, QStringLiteral("VR520X;SN:VR520X0000000000;NAME:Lobby 07"));
        // The page has to be the label size from the profile, 29 by 90 mm. Half a millimetre is
        // allowed, since a PDF measures its pages in points.
        QVERIFY(qAbs(back.pageMm.width() - 29) <= 0.5 && qAbs(back.pageMm.height() - 90) <= 0.5);
        // The sample label is the one thing this dry run writes; the report stays unmade.
        QVERIFY(!QFileInfo::exists(m_files.filePath(QStringLiteral("sample.csv"))));
        const Run plain = run({QStringLiteral("provision"), profile, QStringLiteral("--dry-run")});
        QVERIFY2(plain.out.contains("Sample label: " + sample.toUtf8() + '\n'), plain.out.constData());
    }

    // label SERIAL makes a box's label again from its record: the name its
    // settings were written with and its software; a serial the record
    // does not hold, or holds without a name, is an error.
    void labelFromTheRecord_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said"); // the qr text read back, or the failure's message
        // Given without a folder. The program is run with m_files as its working directory, so the
        // names after --record and --out are found and written there.
        const QStringList record{QStringLiteral("--record"), QStringLiteral("label-record.db")};
        QTest::newRow("known serial") << QStringList{QStringLiteral("SN-KNOWN"), QStringLiteral("--out"),
                                                     QStringLiteral("known.pdf")} + record
                                      << 0 << "VR520X;SN:SN-KNOWN;NAME:Gate 12";
        // This box is in the report twice. The later line has no name, as the settings were not
        // written again, so the name comes from the earlier line, Dock 4, while the software comes
        // from the later one, vr2.1.08.
        QTest::newRow("its last line") << QStringList{QStringLiteral("SN-AGAIN"), QStringLiteral("--size"),
                                                      QStringLiteral("29x90")} + record
                                       << 0 << "VR520X;SN:SN-AGAIN;NAME:Dock 4";
        // A serial the record doesn't know ends in 3, the code other commands use for a call box
        // that is not there. A box without a name, or a record that can't be found, ends in 4.
        QTest::newRow("unknown serial") << QStringList{QStringLiteral("SN-NEVER")} + record << 3
                                        << "knows no call box SN-NEVER";
        QTest::newRow("no name yet") << QStringList{QStringLiteral("SN-UNNAMED")} + record << 4
                                     << "the call box SN-UNNAMED got no name in the record";
        QTest::newRow("no record") << QStringList{QStringLiteral("SN-KNOWN"), QStringLiteral("--record"),
                                                  QStringLiteral("missing.db")}
                                   << 4 << "missing.db";
        QTest::newRow("both printer and file") << QStringList{QStringLiteral("SN-KNOWN"), QStringLiteral("--printer"),
                                                              QStringLiteral("P"), QStringLiteral("--out"),
                                                              QStringLiteral("x.pdf")} + record
                                               << 2 << "--printer and --out can't go together";
    }
    void labelFromTheRecord()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        // Four attempts of three boxes: one that went well, one that failed before it got a name,
        // and one done twice. The line for SN-UNNAMED has an empty name field, which is what its
        // row relies on.
        writeFile(QStringLiteral("label-record.csv"),
                  "time,serial,software,name,result,cause,seconds,steps,lane\n"
                  "2027-01-02T10:00:00+01:00,SN-KNOWN,vr2.1.08,Gate 12,ok,,12.0,backup;settings,1\n"
                  "2027-01-02T10:01:00+01:00,SN-UNNAMED,vr2.1.08,,failed,link,3.0,backup,2\n"
                  "2027-01-02T10:02:00+01:00,SN-AGAIN,vr2.1.07,Dock 4,failed,link,9.0,backup;settings,3\n"
                  "2027-01-02T10:03:00+01:00,SN-AGAIN,vr2.1.08,,ok,,1.0,backup;software-skipped,3\n");
        // The station's record, as a station that wrote that report makes it.
        QFile::remove(m_files.filePath(QStringLiteral("label-record.db")));
        {
            // The record lives only in this block, so it is closed before the program opens the
            // same file.
            QString error;
            const std::unique_ptr<ProvisionRecord> made =
                ProvisionRecord::open(m_files.filePath(QStringLiteral("label-record.db")), &error);
            QVERIFY2(made, qPrintable(error));
            int imported = 0;
            QVERIFY2(made->importReport(m_files.filePath(QStringLiteral("label-record.csv")), &imported, &error),
                     qPrintable(error));
            // All four lines must come in, the one without a name too. The old record was removed
            // before, so the number is the same for each row.
            QCOMPARE(imported, 4);
        }
        QProcess process;
        process.setWorkingDirectory(m_files.path());
        QElapsedTimer clock;
        clock.start();
        process.start(program(), QStringList{QStringLiteral("--json"), QStringLiteral("label")} + arguments);
        const Run r = finish(process, clock);
        QCOMPARE(r.exitCode, exitCode);
        // Wrong use is checked by the line for people on standard error; the other failures are
        // checked by the message of their "done" event.
        if (exitCode == 2) {
            QVERIFY2(r.err.contains(said.toUtf8()), r.err.constData());
            return;
        }
        const QJsonObject done = r.last(QStringLiteral("done"));
        if (exitCode != 0) {
            QVERIFY2(done.value(QStringLiteral("message")).toString().contains(said), r.out.constData());
            return;
        }
        const QString pdf = done.value(QStringLiteral("label")).toString();
        const QString serial = arguments.first();
        // Without --out the label is named after the serial and lands in the working directory, so
        // SN-AGAIN gives SN-AGAIN.pdf in m_files.
        QCOMPARE(pdf, m_files.filePath(arguments.contains(QStringLiteral("--out")) ? QStringLiteral("known.pdf")
                                                                                   : serial + QStringLiteral(".pdf")));
        const LabelReadBack back = readLabel(pdf, m_files.path());
        QVERIFY2(back.problem.isEmpty(), qPrintable(back.problem));
        QCOMPARE(back.qr, said);
        QVERIFY2(back.text.contains(QStringLiteral("vr2.1.08")), qPrintable(back.text)); // the last line's software
        QCOMPARE(done.value(QStringLiteral("software")).toString(), QStringLiteral("vr2.1.08"));
    }

    void helpAndVersionNeedNothing()
    {
        const Run help = run({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        // The codes 10 and 130 are looked for as well, since scripts depend on them and the help
        // is where their authors find them. The blank after 10 keeps a longer number from passing
        // for it.
        for (const char *word : {"ports", "read", "diff", "deploy", "--dry-run", "update", "upload", "provision", "--lanes", "10 ", "130"})
            QVERIFY2(help.out.contains(word), word);
        // Neither run names a port or a file. Both have to work with no call box there, and
        // openErrors() relies on that when it uses --version to try whether the program can be run
        // at all.
        const Run version = run({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.startsWith("vr520x-cli "));
    }
};

// Makes a main() with a QCoreApplication, which applicationDirPath() and the event loop of
// qWaitFor need, and without a GUI, so no display is required. The moc file is included at the end
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
