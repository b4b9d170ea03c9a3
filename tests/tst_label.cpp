// Labels as a user meets them: each PDF read back with poppler and zbar, as
// anyone checking a label would, and printed to a real CUPS queue of the
// test's own, whose device is a file.
#include "config/callboxname.h"
#include "config/callboxrecord.h"
#include "config/settingsfile.h"
#include "engine/labelprinter.h"
#include "engine/stationprofile.h"
#include "labelcheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

// The default serial also fixes the file name: the tests that look for VR520X2406000123.pdf or for
// the serial in the QR text spell it out again, so changing it here means changing it there. The
// date is found on the label as 2027-01-02.
LabelContent box(const QString &name, const QString &serial = QStringLiteral("VR520X2406000123"))
{
    return {serial, name, QStringLiteral("vr2.1.08"), QDate(2027, 1, 2)};
}

// Gives 0 for a file that does not exist as well as for an empty one, so a check for more than 0
// covers both.
qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

} // namespace

// Qt Test runs the private slots in order and feeds a slot from the one with the same name plus
// _data. m_dir and m_cups live through the whole run, so files and queues left by one test are
// visible to the next; tests that write their own PDFs to a folder use a fresh temporary directory
// instead.
class LabelTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The test's own print system.
    CupsServer m_cups;

    // The printer name stays unset, which selects a PDF file in the folder; a test that wants a
    // queue sets setup.printer afterwards. The number of copies keeps its default.
    LabelSetup fileSetup(const QSizeF &size, const QString &folder) const
    {
        LabelSetup setup;
        setup.size = size;
        setup.folder = folder;
        return setup;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // An empty text means the server started. A failure here ends the run before the other
        // tests, as Qt Test skips them when initTestCase fails.
        const QString problem = m_cups.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Each label shows its name whole, in 62x29 and 29x90, on a square label
    // (too narrow for the text beside the code) and on a strip: the widest
    // names the name check admits, accents, one character.
    void labelReadsBack_data()
    {
        // Column names and types must match the QFETCH lines of the test, or fetching fails at run
        // time.
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("name");
        const QList<QPair<QString, QString>> names = {
            {QStringLiteral("widest"), QStringLiteral("WWWWWWWW")},
            {QStringLiteral("longest"), QStringLiteral("Gate 12 North-B")},
            {QStringLiteral("accents"), QStringLiteral("Œuvre Éàçñ ÿ")},
            {QStringLiteral("marks"), QStringLiteral("Dock #4: (A&B)")},
            {QStringLiteral("one character"), QStringLiteral("A")},
        };
        // Four sizes times five names give 20 rows, with tags such as "widest 62x29".
        for (const QSizeF &size : {QSizeF(62, 29), QSizeF(29, 90), QSizeF(30, 30), QSizeF(100, 15)}) {
            for (const auto &n : names)
                QTest::addRow("%s %gx%g", qPrintable(n.first), size.width(), size.height()) << size << n.second;
        }
    }
    void labelReadsBack()
    {
        QFETCH(QSizeF, size);
        QFETCH(QString, name);
        // Only names the configure page would deploy.
        QCOMPARE(StationProfile::nameProblem(name), QString());
        // A new directory for each row: the serial, and so the file name, is the same in all of
        // them, and a PDF left by an earlier row could otherwise pass for this one.
        const QTemporaryDir work;
        ProcessLabelPrinter printer;
        // The labels subfolder does not exist yet, so the printer has to make it.
        const LabelSetup setup = fileSetup(size, work.path() + QStringLiteral("/labels"));
        const LabelContent content = box(name);
        const LabelOutcome outcome = printer.printAndWait(setup, content);
        QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        QCOMPARE(outcome.where, work.path() + QStringLiteral("/labels/VR520X2406000123.pdf"));

        const LabelReadBack r = readLabel(outcome.where, work.path());
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        // The whole payload is compared, so the order of its fields and the separators are fixed
        // here too, not just the serial and name.
        QCOMPARE(r.qr, QStringLiteral("VR520X;SN:VR520X2406000123;NAME:") + name);
        // Half a millimetre is allowed on each side. Width and height are compared separately, so
        // a 29x90 label turned to 90x29 fails.
        QVERIFY2(qAbs(r.pageMm.width() - size.width()) <= 0.5 && qAbs(r.pageMm.height() - size.height()) <= 0.5,
                 qPrintable(QStringLiteral("page %1 x %2 mm").arg(r.pageMm.width()).arg(r.pageMm.height())));
        QVERIFY2(r.text.contains(name), qPrintable(r.text));
        for (const QString &line : {content.serial, content.software, QStringLiteral("2027-01-02")})
            QVERIFY2(r.text.contains(line), qPrintable(r.text));
        // Nothing of the text leaves the page.
        const QRectF page(QPointF(0, 0), r.pageMm * 72 / 25.4);
        // Both rectangles are in points, 72 to the inch: a 62x29 label is about 175.75 by 82.20
        // points. The 0.01 on each edge absorbs rounding. A null rectangle is never contained, so
        // a label without any words fails as well.
        QVERIFY2(page.adjusted(-0.01, -0.01, 0.01, 0.01).contains(r.wordsPt),
                 qPrintable(QStringLiteral("words at %1,%2 to %3,%4 pt")
                                .arg(r.wordsPt.left()).arg(r.wordsPt.top()).arg(r.wordsPt.right()).arg(r.wordsPt.bottom())));
    }

    // The widest name the name check admits is still the same width on the
    // label as a narrow one would be: the name shrinks, it is never cut.
    void widestNameIsAtTheCheckLimit()
    {
        // Eight W's fit and nine do not, which proves that the "widest" row of labelReadsBack sits
        // right at the limit. If kMaxWidth changes, that row has to change with it.
        QVERIFY(CallboxName::measure(QStringLiteral("WWWWWWWW")).width <= CallboxName::kMaxWidth);
        QVERIFY(CallboxName::measure(QStringLiteral("WWWWWWWWW")).width > CallboxName::kMaxWidth);
        // The "longest" row has 15 characters, counting spaces and the dash, and must stay equal
        // to kFitLength.
        QCOMPARE(QStringLiteral("Gate 12 North-B").size(), CallboxName::kFitLength);
    }

    // Labels started together, as lanes finish together, each end once and
    // land in their own files.
    void labelsAtOnce()
    {
        const QTemporaryDir work;
        ProcessLabelPrinter printer;
        const LabelSetup setup = fileSetup(QSizeF(62, 29), work.path());
        QHash<QString, int> ends;
        QList<LabelOutcome> outcomes;
        // The loop starts all four labels without waiting for one to end, so they can overlap.
        // Serials SN-1 to SN-4 keep their files apart in the one folder.
        for (int i = 1; i <= 4; ++i) {
            const LabelContent content = box(QStringLiteral("Lobby 0%1").arg(i), QStringLiteral("SN-%1").arg(i));
            // The serial is captured by value because content is gone at the end of the loop pass,
            // while the callback may run later. The counters are captured by reference and outlive
            // the loop.
            printer.print(setup, content, [&, serial = content.serial](const LabelOutcome &o) {
                ends[serial] += 1;
                outcomes.append(o);
            });
        }
        // QTRY keeps processing events while it waits, which lets the callbacks arrive.
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 4, kToolMs);
        for (int i = 1; i <= 4; ++i) {
            // Four outcomes in total could also be one label ending twice and another not at all;
            // the count by serial rules that out.
            QCOMPARE(ends.value(QStringLiteral("SN-%1").arg(i)), 1);
            const LabelReadBack r = readLabel(work.filePath(QStringLiteral("SN-%1.pdf").arg(i)), work.path());
            QCOMPARE(r.qr, QStringLiteral("VR520X;SN:SN-%1;NAME:Lobby 0%1").arg(i));
        }
    }

    // What goes wrong is told by its kind, with the reason, and leaves no
    // half label behind.
    void failuresTold_data()
    {
        QTest::addColumn<QString>("fault");
        // The enum travels as an int, so it needs no metatype registration; the test casts the
        // outcome's value the same way before comparing.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no label program") << "missing" << int(LabelOutcome::Failure::ProgramMissing) << "is not installed";
        QTest::newRow("a program that hangs") << "hang" << int(LabelOutcome::Failure::ProgramFailed) << "did not finish";
        QTest::newRow("a program that crashes") << "crash" << int(LabelOutcome::Failure::ProgramFailed) << "stopped";
        QTest::newRow("a program that answers nonsense") << "nonsense" << int(LabelOutcome::Failure::ProgramFailed)
                                                         << "nonsense";
        // The expected text comes from the same call the failing writer uses, so the row holds
        // whatever wording the system has for this error.
        QTest::newRow("disk full") << "full" << int(LabelOutcome::Failure::DiskFull) << qt_error_string(ENOSPC);
        QTest::newRow("labels folder is a file") << "folder" << int(LabelOutcome::Failure::NotWritten)
                                                 << "could not be made";
    }
    // A fault enters in one of three ways: another program path, a writer that fails, or a folder
    // that cannot be made. The rest of the setup stays as for a good label, so the outcome can be
    // traced to that one fault.
    void failuresTold()
    {
        QFETCH(QString, fault);
        QFETCH(int, failure);
        QFETCH(QString, reason);
        const QTemporaryDir work;
        QString program = ProcessLabelPrinter::defaultProgram();
        const QString script = work.filePath(QStringLiteral("fake-label"));
        // With exec, sleep takes the place of the shell, so ending the process ends the sleep and
        // leaves no child behind. $$ is the shell's own process id, so the script dies by a signal
        // instead of returning an exit code.
        const QMap<QString, QByteArray> scripts = {
            {QStringLiteral("hang"), "exec sleep 30\n"},
            {QStringLiteral("crash"), "kill -SEGV $$\n"},
            {QStringLiteral("nonsense"), "echo '{result'\nexit 1\n"},
        };
        if (fault == QLatin1String("missing"))
            program = work.filePath(QStringLiteral("no-such-program"));
        if (scripts.contains(fault)) {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n" + scripts.value(fault));
            // Closing flushes the script and must come before it is run: Linux refuses to execute
            // a file that is still open for writing.
            file.close();
            // QFile creates the script without the execute permission.
            QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
            program = script;
        }
        FileWriter writer;
        if (fault == QLatin1String("full")) {
            // Reports a full disk without filling one: nothing is written, -1 signals the failure
            // and the error text carries the cause.
            writer = FileWriter([](QFileDevice &, const char *, qint64, QString *error) -> qint64 {
                *error = qt_error_string(ENOSPC);
                return -1;
            });
        }
        QString folder = work.filePath(QStringLiteral("labels"));
        // Puts a plain file where the parent folder should be: the target becomes labels/more, and
        // no directory can be made beneath a file.
        if (fault == QLatin1String("folder")) {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            folder += QStringLiteral("/more");
        }
        ProcessLabelPrinter printer(program, writer);
        // Short limits keep the hanging row quick.
        printer.setTimeLimits(2000, 1000);
        QElapsedTimer clock;
        clock.start();
        const LabelOutcome outcome = printer.printAndWait(fileSetup(QSizeF(62, 29), folder), box(QStringLiteral("Lobby 01")));
        QCOMPARE(int(outcome.failure), failure);
        QVERIFY2(outcome.reason.contains(reason), qPrintable(outcome.reason));
        // The hanging script sleeps for 30 seconds, so staying under 15000 ms shows that it was
        // cut off and not waited out.
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/VR520X2406000123.pdf")));
        // Lists the files directly in work, hidden ones too. The filter matches .pdf anywhere in a
        // name, so a temporary name built around it counts as a leftover.
        QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".pdf")), QStringList());
    }

    // Before the first box: a printer the system does not know is refused
    // with the names of those it has; a folder that can't take files too.
    void checkBeforeTheFirstBox()
    {
        const QString device = m_cups.addQueue(QStringLiteral("labels-check"));
        QVERIFY(!device.isEmpty());
        ProcessLabelPrinter printer;
        LabelSetup setup = fileSetup(QSizeF(62, 29), m_dir.filePath(QStringLiteral("labels")));
        LabelOutcome outcome = printer.check(setup);
        QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        // One letter short of the real queue, so the name is unknown while the right one is there
        // to be offered, both in the list and in the reason.
        setup.printer = QStringLiteral("labels-chek");
        outcome = printer.check(setup);
        QCOMPARE(int(outcome.failure), int(LabelOutcome::Failure::UnknownPrinter));
        QVERIFY(outcome.printers.contains(QStringLiteral("labels-check")));
        QVERIFY2(outcome.reason.contains(QStringLiteral("labels-check")), qPrintable(outcome.reason));
        setup.printer = QStringLiteral("labels-check");
        outcome = printer.check(setup);
        QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        // The server is shared, so the queue is taken away again before later tests.
        QVERIFY(m_cups.removeQueue(QStringLiteral("labels-check")));

        QFile blocker(m_dir.filePath(QStringLiteral("a-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // The path of an existing plain file is given as the folder.
        setup = fileSetup(QSizeF(62, 29), blocker.fileName());
        QCOMPARE(int(printer.check(setup).failure), int(LabelOutcome::Failure::NotWritten));
        ProcessLabelPrinter missing(m_dir.filePath(QStringLiteral("no-such-program")));
        // The folder is a usable one here, so only the program can be the cause.
        QCOMPARE(int(missing.check(fileSetup(QSizeF(62, 29), m_dir.path())).failure),
                 int(LabelOutcome::Failure::ProgramMissing));
    }

    // A label printed on a real queue arrives in its device file, as the
    // same label; a queue that refuses jobs gives the refusal, not success.
    void printsToAQueue()
    {
        // One queue goes through three states in a fixed order: accepting, rejecting, removed.
        // Each step relies on the state the one before it left.
        const QString queue = QStringLiteral("labels-62x29");
        const QString device = m_cups.addQueue(queue);
        QVERIFY(!device.isEmpty());
        ProcessLabelPrinter printer;
        LabelSetup setup = fileSetup(QSizeF(62, 29), m_dir.path());
        setup.printer = queue;
        LabelOutcome outcome = printer.printAndWait(setup, box(QStringLiteral("Lobby 07")));
        QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        // For a queue, where holds the queue's name; for a file it holds the PDF's path, as in
        // labelReadsBack.
        QCOMPARE(outcome.where, queue);
        // The job is done when the queue lists it as completed.
        QTRY_VERIFY_WITH_TIMEOUT(
            runTool(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue})
                .out.contains(queue.toUtf8() + '-'),
            kToolMs);
        // The device file is read only after lpstat lists the job as completed, because success
        // from printAndWait is not taken to mean that the data has arrived. Job ids are the queue
        // name, a dash and a number, hence the dash in the search.
        QVERIFY(fileSize(device) > 0);
        const LabelReadBack r = readLabel(device, m_dir.path());
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        QCOMPARE(r.qr, QStringLiteral("VR520X;SN:VR520X2406000123;NAME:Lobby 07"));
        QVERIFY(r.text.contains(QStringLiteral("Lobby 07")));
        // The setup names m_dir as its folder too, yet printing must leave no PDF there. This
        // holds only while no other test writes a label with the default serial directly into
        // m_dir.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("VR520X2406000123.pdf"))));

        // The queue still exists but takes no new jobs, which separates PrinterRefused from the
        // UnknownPrinter case below.
        QCOMPARE(runTool(QStringLiteral("cupsreject"), {queue}).code, 0);
        outcome = printer.printAndWait(setup, box(QStringLiteral("Lobby 08")));
        QCOMPARE(int(outcome.failure), int(LabelOutcome::Failure::PrinterRefused));
        QVERIFY2(outcome.reason.contains(QStringLiteral("not accepting jobs")), qPrintable(outcome.reason));
        QCOMPARE(LabelOutcome::causeName(outcome.failure), QStringLiteral("printer-refused"));

        QVERIFY(m_cups.removeQueue(queue));
        outcome = printer.printAndWait(setup, box(QStringLiteral("Lobby 09")));
        QCOMPARE(int(outcome.failure), int(LabelOutcome::Failure::UnknownPrinter));
        // The same printer object has used this queue before, so a list of names remembered from
        // then would fail here.
        QVERIFY(!outcome.printers.contains(queue));
    }

    // The profile's "label" key, read and checked with the rest.
    void profileLabelKey_data()
    {
        QTest::addColumn<QByteArray>("label");
        // An empty problem marks a label that must be accepted. For the refused rows the columns
        // after it are fillers that the test does not compare.
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("folder");
        QTest::newRow("a file per label") << QByteArray("{\"size\":\"62x29\"}") << QString() << QSizeF(62, 29) << QString()
                                          << 1 << "labels";
        // This row and the next show what the size accepts: spaces around the x, a capital X and
        // decimals.
        QTest::newRow("a printer") << QByteArray("{\"size\":\"29 x 90\",\"printer\":\"QL-800\",\"copies\":2}") << QString()
                                   << QSizeF(29, 90) << "QL-800" << 2 << "labels";
        QTest::newRow("another folder") << QByteArray("{\"size\":\"62.5X29\",\"labels\":\"out/lab\"}") << QString()
                                        << QSizeF(62.5, 29) << QString() << 1 << "out/lab";
        QTest::newRow("unknown key") << QByteArray("{\"size\":\"62x29\",\"copis\":1}")
                                     << "label.copis: unknown key; did you mean label.copies?" << QSizeF() << QString() << 0
                                     << QString();
        QTest::newRow("no size") << QByteArray("{\"printer\":\"QL-800\"}") << "label.size: a size is required" << QSizeF()
                                 << QString() << 0 << QString();
        QTest::newRow("size in inches") << QByteArray("{\"size\":\"2.4in x 1.1in\"}") << "label.size: expected width x height"
                                        << QSizeF() << QString() << 0 << QString();
        // The width is out of range here and the height in the next row, so both sides are shown
        // to be checked.
        QTest::newRow("too small") << QByteArray("{\"size\":\"6x29\"}") << "label.size: each side from 15 to 300"
                                   << QSizeF() << QString() << 0 << QString();
        QTest::newRow("too large") << QByteArray("{\"size\":\"62x2900\"}") << "label.size: each side from 15 to 300"
                                   << QSizeF() << QString() << 0 << QString();
        QTest::newRow("no copies") << QByteArray("{\"size\":\"62x29\",\"copies\":0}") << "label.copies: expected a whole number"
                                   << QSizeF() << QString() << 0 << QString();
        QTest::newRow("half a copy") << QByteArray("{\"size\":\"62x29\",\"copies\":1.5}")
                                     << "label.copies: expected a whole number" << QSizeF() << QString() << 0 << QString();
        QTest::newRow("copies as text") << QByteArray("{\"size\":\"62x29\",\"copies\":\"1\"}")
                                        << "label.copies: expected a whole number" << QSizeF() << QString() << 0 << QString();
        QTest::newRow("printer not a text") << QByteArray("{\"size\":\"62x29\",\"printer\":7}")
                                            << "label.printer: expected a text" << QSizeF() << QString() << 0 << QString();
        QTest::newRow("not an object") << QByteArray("\"62x29\"") << "label: expected an object" << QSizeF() << QString() << 0
                                       << QString();
        // fleet.json is the settings file that the test itself writes into m_dir, so it exists as
        // a plain file when the profile is read.
        QTest::newRow("labels folder is a file") << QByteArray("{\"size\":\"62x29\",\"labels\":\"fleet.json\"}")
                                                 << "label.labels: " << QSizeF() << QString() << 0 << QString();
    }
    void profileLabelKey()
    {
        QFETCH(QByteArray, label);
        QFETCH(QString, problem);
        QFETCH(QSizeF, size);
        QFETCH(QString, printer);
        QFETCH(int, copies);
        QFETCH(QString, folder);
        // The profile refers to a settings file, so a valid, named one is written for each row;
        // that leaves the label as the only part that varies.
        CallboxCfg cfg = CallboxRecord::factoryDefault();
        CallboxRecord::setName(cfg, QStringLiteral("Fleet"));
        QFile settings(m_dir.filePath(QStringLiteral("fleet.json")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(SettingsFile::write(cfg));
        // The data must be on disk before StationProfile::read opens the file by name.
        settings.close();
        // The label is spliced in as raw JSON, so a row can supply a value of the wrong type, such
        // as a bare string. Relative names are resolved against m_dir.
        const StationProfile::Result result = StationProfile::read(
            "{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\",\"label\":" + label + "}", m_dir.path());
        if (!problem.isEmpty()) {
            // Only the start is compared, so a row may leave out the rest of the message.
            QVERIFY2(result.problem.startsWith(problem), qPrintable(result.problem));
            // A refused profile must not leave a label setup that could be used.
            QVERIFY(!result.profile.label.enabled());
            return;
        }
        QVERIFY2(result.ok(), qPrintable(result.problem));
        const LabelSetup &l = result.profile.label;
        QVERIFY(l.enabled());
        QCOMPARE(l.size, size);
        QCOMPARE(l.printer, printer);
        QCOMPARE(l.copies, copies);
        // The relative folder comes back as a full path: "out/lab" becomes out/lab under m_dir.
        // cleanPath puts the expected side in normal form for the comparison.
        QCOMPARE(l.folder, QDir::cleanPath(m_dir.filePath(folder)));
        QCOMPARE(l.pdfPath(QStringLiteral("SN1")), QDir::cleanPath(m_dir.filePath(folder)) + QStringLiteral("/SN1.pdf"));
    }
};

// Provides an event loop without a GUI, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(LabelTest)
#include "tst_label.moc"
