/*
 * Checks the log writer and the choice of the log folder by driving them directly, with the clock,
 * the folder and the error sink supplied by the test. A message goes through the writer with a
 * hand-set time, and the checks then look at the bytes caught from the sink and at the dated,
 * numbered files in a temporary folder. That folder, the clock and the caught bytes are members
 * shared by the test functions, so they are reset before each run. The last test leaves the writer
 * out and asks only which folder would be used for a given executable location.
 */
#include "config/atomicwrite.h"
#include "engine/installplaces.h"
#include "engine/loghandler.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

#include <unistd.h>

namespace {
// A clock the test moves by hand.
struct FakeClock {
    // The single-digit month, day, hour and second and the 42 ms show the zero padding in the
    // expected stamp, 2024-05-03 14:07:09.042.
    QDateTime now = QDateTime(QDate(2024, 5, 3), QTime(14, 7, 9, 42));
};

// A file that cannot be opened reads as an empty array, the same as an empty file, so tests where
// presence matters also use QFile::exists or an exact comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Makes a file of an exact size to stand for an earlier log. The filler has no newline, so a line
// appended later follows the last x directly, and the tests look for it with endsWith.
void writeBytes(const QString &path, qint64 size)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(f.write(QByteArray(int(size), 'x')) == size);
}
} // namespace

class LogHandlerTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files left by one test function would be seen by the
    // next unless init() removes them.
    QTemporaryDir m_dir;
    FakeClock m_clock;
    // Collects what the writer sends to its error sink, in place of the real standard error.
    QByteArray m_stderr;
    QString logDir() const { return m_dir.path() + QStringLiteral("/log"); }
    QString filePath(const QString &date, int index) const
    {
        return logDir() + QStringLiteral("/app_%1_%2.log").arg(date).arg(index);
    }
    // The lambdas read the members at the time of each call, so a test can move m_clock.now after
    // the writer is built and the next line takes the new time. They hold this, so the writer must
    // not outlive the test object.
    std::unique_ptr<LogWriter> makeWriter(const FileWriter &fileWriter = FileWriter())
    {
        return std::make_unique<LogWriter>([this] { return logDir(); }, [this] { return m_clock.now; },
                                           [this](const QByteArray &b) { m_stderr += b; }, fileWriter);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The folder is removed and not made again: tests that write without calling mkpath first
        // rely on the writer to create it.
        QDir(logDir()).removeRecursively();
        m_clock = FakeClock();
        m_stderr.clear();
    }

    void levels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("inFile");
        // Debug lines reach the error sink but create no file, which is the only row with inFile
        // false.
        QTest::newRow("debug") << int(QtDebugMsg) << "DEBUG" << false;
        QTest::newRow("info") << int(QtInfoMsg) << "INFO" << true;
        QTest::newRow("warning") << int(QtWarningMsg) << "WARNING" << true;
        QTest::newRow("critical") << int(QtCriticalMsg) << "CRITICAL" << true;
        QTest::newRow("fatal") << int(QtFatalMsg) << "FATAL" << true;
        // A type without a name still gets its brackets, so the expected line holds "[]" and is
        // written to the file as well.
        QTest::newRow("unknown type") << 5 << "" << true; // inside the enum's range, named by no level
    }
    void levels()
    {
        QFETCH(int, type);
        QFETCH(QString, level);
        QFETCH(bool, inFile);
        auto writer = makeWriter();
        writer->write(QtMsgType(type), QStringLiteral("end read cfg success"));
        const QByteArray line = QStringLiteral("[2024-05-03 14:07:09.042] [%1] end read cfg success\n").arg(level).toUtf8();
        // The sink gets the full line for each type, whether or not a file is written.
        QCOMPARE(m_stderr, line);
        const QString path = filePath(QStringLiteral("2024-05-03"), 0);
        QCOMPARE(QFile::exists(path), inFile);
        if (inFile)
            QCOMPARE(readAll(path), line);
    }

    void multiLineMessageIsWrittenUnchanged()
    {
        auto writer = makeWriter();
        writer->write(QtWarningMsg, QStringLiteral("first\nsecond"));
        QCOMPARE(readAll(filePath(QStringLiteral("2024-05-03"), 0)),
                 QByteArray("[2024-05-03 14:07:09.042] [WARNING] first\nsecond\n"));
    }

    void fileAtTheLimitIsAppendedThenRotates()
    {
        const QString first = filePath(QStringLiteral("2024-05-03"), 0);
        QDir().mkpath(logDir());
        // A file of exactly kRotateSize is not yet over the limit, so "one" is still appended to
        // index 0. That pushes it over, and only the next line, "two", opens index 1. A file can
        // therefore end up larger than the limit by its last line.
        writeBytes(first, LogWriter::kRotateSize);
        auto writer = makeWriter();
        writer->write(QtInfoMsg, QStringLiteral("one"));
        QVERIFY(QFileInfo(first).size() > LogWriter::kRotateSize);
        QVERIFY(readAll(first).endsWith("[INFO] one\n"));
        QVERIFY(!QFile::exists(filePath(QStringLiteral("2024-05-03"), 1)));

        writer->write(QtInfoMsg, QStringLiteral("two"));
        QCOMPARE(readAll(filePath(QStringLiteral("2024-05-03"), 1)), QByteArray("[2024-05-03 14:07:09.042] [INFO] two\n"));
        QVERIFY(!readAll(first).contains("two"));
    }

    void newRunResumesAtFirstFileNotOverLimit_data()
    {
        QTest::addColumn<QList<qint64>>("existing"); // sizes of index 0, 1, ...
        QTest::addColumn<int>("expectedIndex");
        // The smallest size that counts as over the limit; one byte less, as in the "exactly the
        // limit" row, is still taken for appending.
        const qint64 big = LogWriter::kRotateSize + 1;
        QTest::newRow("no files") << QList<qint64>{} << 0;
        QTest::newRow("small first") << QList<qint64>{100} << 0;
        QTest::newRow("big then small") << QList<qint64>{big, 100} << 1;
        QTest::newRow("big then exactly the limit") << QList<qint64>{big, LogWriter::kRotateSize} << 1;
        // Indexes 0 and 1 are both over the limit, so the search goes on to index 2, which does
        // not exist yet and is created.
        QTest::newRow("two big, third missing") << QList<qint64>{big, big} << 2;
    }
    void newRunResumesAtFirstFileNotOverLimit()
    {
        QFETCH(QList<qint64>, existing);
        QFETCH(int, expectedIndex);
        QDir().mkpath(logDir());
        for (int i = 0; i < existing.size(); ++i)
            writeBytes(filePath(QStringLiteral("2024-05-03"), i), existing[i]);
        auto writer = makeWriter();
        writer->write(QtInfoMsg, QStringLiteral("resumed"));
        const QString expected = filePath(QStringLiteral("2024-05-03"), expectedIndex);
        QCOMPARE(writer->currentFilePath(), expected);
        QVERIFY(readAll(expected).endsWith("[INFO] resumed\n"));
    }

    void firstLineAfterMidnightStartsIndexZero()
    {
        QDir().mkpath(logDir());
        // Index 0 is already full, so the late line goes to index 1. This makes the return to 0
        // after midnight visible: a writer that kept its index would go on with 1 under the new
        // date.
        writeBytes(filePath(QStringLiteral("2024-05-03"), 0), LogWriter::kRotateSize + 1);
        m_clock.now = QDateTime(QDate(2024, 5, 3), QTime(23, 59, 59, 999));
        auto writer = makeWriter();
        writer->write(QtInfoMsg, QStringLiteral("late"));
        QCOMPARE(writer->currentFilePath(), filePath(QStringLiteral("2024-05-03"), 1));

        m_clock.now = QDateTime(QDate(2024, 5, 4), QTime(0, 0, 0, 1));
        writer->write(QtInfoMsg, QStringLiteral("early"));
        QCOMPARE(writer->currentFilePath(), filePath(QStringLiteral("2024-05-04"), 0));
        QCOMPARE(readAll(filePath(QStringLiteral("2024-05-04"), 0)),
                 QByteArray("[2024-05-04 00:00:00.001] [INFO] early\n"));
        QVERIFY(!readAll(filePath(QStringLiteral("2024-05-03"), 1)).contains("early"));
    }

    void cleanUpKeepsSevenDays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        // Counted from the clock set below, 2024-05-10: 3 May is exactly seven days back and
        // stays, 2 May is eight days back and goes.
        QTest::newRow("7 days back") << "app_2024-05-03_0.log" << true;
        QTest::newRow("8 days back") << "app_2024-05-02_0.log" << false;
        QTest::newRow("8 days back, later index") << "app_2024-05-02_12.log" << false;
        QTest::newRow("a year back") << "app_2023-05-10_3.log" << false;
        // The name fits the pattern, but 30 February is no date, so no age can be worked out and
        // the file is left alone.
        QTest::newRow("impossible date") << "app_2024-02-30_0.log" << true;
        QTest::newRow("other name") << "notes.txt" << true;
        QTest::newRow("other log name") << "app_old.log" << true;
        QTest::newRow("other extension") << "app_2024-05-02_0.txt" << true;
    }
    void cleanUpKeepsSevenDays()
    {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        QDir().mkpath(logDir());
        const QString path = logDir() + QLatin1Char('/') + name;
        writeBytes(path, 10);
        m_clock.now = QDateTime(QDate(2024, 5, 10), QTime(9, 0));
        auto writer = makeWriter();
        // Old files are removed as part of the file work, which a debug line does not start. The
        // file must still be there after this call, and the info line that follows triggers the
        // removal.
        writer->write(QtDebugMsg, QStringLiteral("debug lines do no file work"));
        QVERIFY(QFile::exists(path));
        writer->write(QtInfoMsg, QStringLiteral("tidy"));
        QCOMPARE(QFile::exists(path), kept);
    }

    void threadsNeverInterleaveLines()
    {
        auto writer = makeWriter();
        const int threads = 4;
        const int lines = 300;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            // The index t is captured by value because the loop changes it while the threads run.
            // The writer is shared by reference, so it must stay alive until each thread has been
            // waited for.
            workers.append(QThread::create([&writer, t] {
                for (int i = 0; i < lines; ++i)
                    writer->write(QtInfoMsg, QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(QString(40, QLatin1Char('z'))));
            }));
        }
        for (QThread *w : workers)
            w->start();
        for (QThread *w : workers) {
            QVERIFY(w->wait(30000));
            delete w;
        }
        const QList<QByteArray> fileLines = readAll(filePath(QStringLiteral("2024-05-03"), 0)).split('\n');
        // 4 threads with 300 lines each give 1200 lines, and the final newline adds one empty
        // piece, 1201 in all. At no more than 92 bytes a line this is about 110 KB, which has to
        // fit in index 0 for the count to hold.
        QCOMPARE(fileLines.size(), threads * lines + 1); // trailing empty piece
        const QRegularExpression shape(QStringLiteral("^\\[2024-05-03 14:07:09\\.042\\] \\[INFO\\] thread \\d line \\d+ z{40}$"));
        for (int i = 0; i < threads * lines; ++i)
            QVERIFY2(shape.match(QString::fromUtf8(fileLines[i])).hasMatch(), fileLines[i].constData());
        // The sink appends to m_stderr with no lock of its own, so this count also depends on the
        // writer calling it from one thread at a time.
        QCOMPARE(m_stderr.count('\n'), threads * lines);
    }

    void nestedMessageDoesNotBlock()
    {
        // A message raised while the handler runs (here: from the error sink)
        // must not wait for the lock that its own thread holds.
        std::unique_ptr<LogWriter> writer;
        std::atomic<int> depth{0};
        // Built by hand instead of with makeWriter() because the sink has to call back into the
        // writer. It captures the pointer by reference, and the pointer is set before the first
        // message arrives.
        writer = std::make_unique<LogWriter>([this] { return logDir(); }, [this] { return m_clock.now; },
                                             [&](const QByteArray &b) {
                                                 m_stderr += b;
                                                 // Only the first sink call raises the nested
                                                 // message. The call for that message finds depth at
                                                 // 1 and stops, otherwise the two would recurse
                                                 // without end.
                                                 if (depth++ == 0)
                                                     writer->write(QtWarningMsg, QStringLiteral("nested"));
                                             });
        writer->write(QtInfoMsg, QStringLiteral("outer"));
        QVERIFY(m_stderr.contains("[INFO] outer"));
        QVERIFY(m_stderr.contains("[WARNING] nested"));
        // A further line from the same thread shows that the lock was released after the nested
        // call and that file writing still works.
        writer->write(QtInfoMsg, QStringLiteral("after"));
        QVERIFY(readAll(filePath(QStringLiteral("2024-05-03"), 0)).contains("[INFO] after"));
    }

    // A line the file refuses (a full disk) is said once on standard error;
    // once lines go through again, the file carries on.
    void failedWriteIsToldAndRecovers()
    {
        // The disk is full while `full` is set.
        bool full = false;
        // The flag is captured by reference, so switching it between writes fills and frees the
        // disk for the same writer.
        auto writer = makeWriter(FileWriter([&full](QFileDevice &file, const char *data, qint64 size, QString *error) {
            if (!full)
                return file.write(data, size);
            // Half of the line gets into the file before the failure is reported, as on a disk
            // that runs full in the middle of a write.
            file.write(data, size / 2);
            *error = QStringLiteral("No space left on device");
            return qint64(-1);
        }));
        writer->write(QtInfoMsg, QStringLiteral("before"));
        full = true;
        writer->write(QtInfoMsg, QStringLiteral("lost one"));
        writer->write(QtInfoMsg, QStringLiteral("lost two"));
        full = false;
        writer->write(QtInfoMsg, QStringLiteral("after"));

        const QString path = filePath(QStringLiteral("2024-05-03"), 0);
        // Two lines were refused in a row, yet the notice with the path and reason may appear only
        // once.
        QCOMPARE(QString::fromLocal8Bit(m_stderr).count(QStringLiteral("log file not written: %1: No space left on device").arg(path)), 1);
        const QByteArray text = readAll(path);
        QVERIFY(text.contains("[INFO] before\n"));
        QVERIFY(text.contains("[INFO] after\n"));
        QCOMPARE(text.count("[INFO] after"), 1);
    }

    void unwritableFolderStillReachesStderr()
    {
        QFile blocker(logDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        auto writer = makeWriter();
        writer->write(QtCriticalMsg, QStringLiteral("串口打开失败"));
        // The exact comparison also shows that a folder that cannot be made adds no notice of its
        // own to the sink.
        QCOMPARE(QString::fromLocal8Bit(m_stderr), QStringLiteral("[2024-05-03 14:07:09.042] [CRITICAL] 串口打开失败\n"));
        // The folder removal in init() works on directories, so this plain file would stay and
        // block the log folder for later tests.
        QFile::remove(logDir());
    }

    // The log goes beside the executable where the program runs from a
    // folder of its own that it may write to (a build folder, an unpacked
    // copy); an installed program, or one in a folder it may not write to,
    // writes to the user's data folder.
    void logFolderByPlace_data()
    {
        QTest::addColumn<QString>("bin");       // the executable's folder, under a temporary root
        QTest::addColumn<QStringList>("made");  // folders made under the root
        QTest::addColumn<bool>("readOnly");     // the executable's folder may not be written
        QTest::addColumn<bool>("beside");       // the log goes beside the executable
        QTest::newRow("build folder") << "build/bin" << QStringList{"build/bin/translations"} << false << true;
        QTest::newRow("unpacked copy without catalogues") << "tool" << QStringList{"tool"} << false << true;
        // This folder can be written to, but share/vr520x beside bin marks an installed tree, and
        // that alone sends the log to the user's data folder.
        QTest::newRow("installed") << "usr/bin" << QStringList{"usr/bin", "usr/share/vr520x/translations"} << false
                                   << false;
        QTest::newRow("folder it may not write to") << "opt/tool" << QStringList{"opt/tool/translations"} << true
                                                    << false;
    }
    void logFolderByPlace()
    {
        QFETCH(QString, bin);
        QFETCH(QStringList, made);
        QFETCH(bool, readOnly);
        QFETCH(bool, beside);
        // Permission bits do not stop root, so the read-only row could not produce its condition.
        if (readOnly && ::geteuid() == 0)
            QSKIP("root may write to any folder");
        QTemporaryDir root;
        QTemporaryDir userData;
        for (const QString &folder : made)
            QVERIFY(QDir(root.path()).mkpath(folder));
        const QString appDir = root.filePath(bin);
        if (readOnly)
            QVERIFY(QFile::setPermissions(appDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        // Points the user's data folder at a temporary one, so the expected path is known and the
        // real one stays out of the test.
        qputenv("XDG_DATA_HOME", userData.path().toLocal8Bit());
        const QString folder = InstallPlaces::logFolder(appDir);
        qputenv("XDG_DATA_HOME", before);
        // Write permission is given back before the comparison, since a failed QCOMPARE returns at
        // once and the temporary root could then not be emptied.
        QFile::setPermissions(appDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(folder, beside ? appDir + QStringLiteral("/log") : userData.filePath(QStringLiteral("vr520x/log")));
    }
};

// Nothing here needs a window, so the test runs on a QCoreApplication and works without a display.
QTEST_GUILESS_MAIN(LogHandlerTest)
#include "tst_loghandler.moc"
