// The files the tool writes and reads: only a regular file is ever replaced
// or read; a device, a pipe, a socket or a folder in its place is refused and
// left as it was, and nothing waits on it.
#include "fullfolder.h"
#include "config/callboxrecord.h"
#include "config/filekind.h"
#include "config/messageaudio.h"
#include "config/settingsfile.h"
#include "engine/csv.h"
#include "engine/provisionreport.h"
#include "engine/stationprofile.h"
#include "jobs/transferjobs.h"
#include "imagebytes.h"
#include "tonewav.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// Seventeen bytes that stand in for what a target held before. A refused or half-done write shows
// up because these bytes are still there or the file has come out too short.
const QByteArray kEarlier = QByteArrayLiteral("earlier contents\n");

// An unopenable file and an empty one both give an empty array, so callers also check the size or
// the number of lines. It is called on regular files only; opening a pipe here could itself wait.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening follows a link, so the bytes go to the file it names. An empty array counts as success,
// since zero bytes written equals its size; the replaced-report row relies on that.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Makes `kind` at `path`: "regular" (holding kEarlier), "link" (to a regular
// file "real" beside it, holding kEarlier), "device" (a character device,
// as /dev/null), "fifo", "folder" or "missing". Empty when made, else why not.
QString make(const QString &kind, const QString &path, const QByteArray &regular = kEarlier)
{
    // mknod() and mkfifo() take the path as bytes in the file system's encoding, not as a QString.
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("regular"))
        return writeFile(path, regular) ? QString() : QStringLiteral("no file");
    if (kind == QLatin1String("link")) {
        // The link's target has a fixed name, so one folder has room for one link made this way.
        // The writer test looks for this same name to see whether the write went through the link.
        const QString real = QFileInfo(path).absolutePath() + QStringLiteral("/real");
        if (!writeFile(real, regular) || !QFile::link(real, path))
            return QStringLiteral("no link");
        return QString();
    }
    if (kind == QLatin1String("device")) {
        // Making a device node needs a privilege ordinary users lack. The failure comes back as
        // text, and the caller skips that one row with it instead of failing.
        if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            return QStringLiteral("mknod is not allowed here");
        return QString();
    }
    // Nobody holds the other end of this pipe, so a plain blocking open of it would wait. That is
    // what the callers' clocks are there to notice.
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(native.constData(), 0600) == 0 ? QString() : QStringLiteral("no fifo");
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path) ? QString() : QStringLiteral("no folder");
    // Any other word lands here too: nothing is made, and the empty string still reads as success.
    return QString(); // missing
}

// Gives the kind expected at a path that make() filled. "link" falls through to Regular, as the
// kind of what it points to; the one caller asks only about devices, pipes and folders, having
// returned earlier for the other two.
FileKind::Kind kindOf(const QString &kind)
{
    if (kind == QLatin1String("device"))
        return FileKind::Kind::Device;
    if (kind == QLatin1String("fifo"))
        return FileKind::Kind::Pipe;
    if (kind == QLatin1String("folder"))
        return FileKind::Kind::Folder;
    if (kind == QLatin1String("missing"))
        return FileKind::Kind::Missing;
    return FileKind::Kind::Regular;
}

// A complete record that differs from the factory one by its name. It is both what the settings
// writer saves and, once serialised, a valid input for the reading tests.
CallboxCfg fleetSettings()
{
    CallboxCfg cfg = CallboxRecord::factoryDefault();
    CallboxRecord::setName(cfg, QStringLiteral("Fleet"));
    return cfg;
}
} // namespace

// Qt Test runs each private slot once per row of the slot with the same name plus _data, or once
// if there is none. The tests on files make a fresh temporary folder or disk for every row, so no
// row sees what another left behind, and a skipped row does not stop the rest.
class FilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every writer, over every kind of target: only the regular file (and
    // the file a link names) is written; anything else is refused with a
    // sentence that says what is there, and is left as it was.
    void writersReplaceOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("target");
        // Three writers over five targets give fifteen rows, named like "report, fifo". "missing"
        // is left out because these rows are about something already being at the path.
        for (const char *writer : {"settings file", "report", "converted message"}) {
            for (const char *target : {"regular", "link", "device", "fifo", "folder"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(writer), QLatin1String(target))))
                    << QString::fromLatin1(writer) << QString::fromLatin1(target);
        }
    }
    void writersReplaceOnlyRegularFiles()
    {
        QFETCH(QString, writer);
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("target"));
        const QString why = make(target, path);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString source = dir.filePath(QStringLiteral("tone.wav"));
        // Only the converter reads this tone, yet it is written for every writer, so the folder
        // listing at the end expects the same two names in each row.
        QVERIFY(writeFile(source, toneWav(11025, 500)));

        // Started after the setup, so that only the writer's own time is measured.
        QElapsedTimer clock;
        clock.start();
        bool written = false;
        QString error;
        if (writer == QLatin1String("settings file")) {
            written = SettingsFile::save(path, fleetSettings(), &error);
        } else if (writer == QLatin1String("report")) {
            // The report lives only in this block, so it is destroyed before the file is read
            // back. If open() fails, append() is not called and the error stays the one open()
            // gave.
            ProvisionReport report(path);
            ProvisionReport::Line line;
            line.time = QDateTime::currentDateTime();
            line.serial = QStringLiteral("SN-1");
            written = report.open(&error) && report.append(line, &error);
        } else {
            // The converter answers with a code and no sentence, so error stays empty here and the
            // checks on its text further down leave this writer out.
            written = MessageAudio::convert(source, path) == MessageAudio::Problem::None;
        }
        // This is reached only once the writer has returned, so it catches a wait that ended late;
        // a writer that never returns is stopped by Qt Test's own time limit.
        QVERIFY(clock.elapsed() < 1000); // nothing waited on a pipe

        const bool regular = target == QLatin1String("regular") || target == QLatin1String("link");
        QCOMPARE(written, regular);
        if (regular) {
            // For a link the bytes are read from the file it names. Had the writer put a new file
            // in place of the link, "real" would still hold the earlier bytes and the next check
            // would fail.
            const QString real = target == QLatin1String("link") ? dir.filePath(QStringLiteral("real")) : path;
            QVERIFY(bytesOf(real) != kEarlier);
            // An emptied or unreadable file also differs from the earlier contents, so the size is
            // checked too: half of 17 is 8, and at least 9 bytes must be there.
            QVERIFY(bytesOf(real).size() > kEarlier.size() / 2);
            // The link is still a link, to the same file.
            QCOMPARE(QFileInfo(path).isSymLink(), target == QLatin1String("link"));
            return;
        }
        // The refused target must still be of the kind that was made, neither removed nor replaced
        // by a regular file.
        QCOMPARE(FileKind::of(path), kindOf(target));
        QVERIFY(!QFileInfo(path).isSymLink());
        if (writer != QLatin1String("converted message")) {
            QVERIFY2(error.contains(QLatin1String("not a file: nothing was written")), qPrintable(error));
            QVERIFY2(error.contains(path), qPrintable(error));
        }
        // Nothing beside it either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
                 (QStringList{QStringLiteral("target"), QStringLiteral("tone.wav")}));
    }

    // A report that goes away or is emptied while the station runs is
    // written anew as a new one is: header first, then the next line.
    void reportWrittenAnewStartsWithItsHeader_data()
    {
        // The three rows leave different things for the next append: no file at the path, the same
        // file at length zero, or another empty file under the old name.
        QTest::addColumn<QString>("what");
        QTest::newRow("deleted") << QStringLiteral("deleted");
        QTest::newRow("emptied") << QStringLiteral("emptied");
        QTest::newRow("replaced by an empty file") << QStringLiteral("replaced");
    }
    void reportWrittenAnewStartsWithItsHeader()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("report.csv"));
        ProvisionReport report(path);
        QString error;
        QVERIFY2(report.open(&error), qPrintable(error));
        ProvisionReport::Line line;
        line.time = QDateTime::currentDateTime();
        line.serial = QStringLiteral("SN-1");
        // The first line goes in before the file is disturbed, so anything kept from it would show
        // up in the count of lines below.
        QVERIFY2(report.append(line, &error), qPrintable(error));
        if (what == QLatin1String("deleted")) {
            QVERIFY(QFile::remove(path));
        } else if (what == QLatin1String("emptied")) {
            QVERIFY(QFile::resize(path, 0));
        } else {
            // The new file is made while the old one still exists, so the two are certainly
            // distinct files. The old one is then removed first because QFile::rename() does not
            // overwrite an existing file.
            const QString fresh = dir.filePath(QStringLiteral("fresh.csv"));
            QVERIFY(writeFile(fresh, QByteArray()));
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(fresh, path));
        }
        // The same report object goes on without a second open(), so append() itself has to notice
        // that the header is gone.
        line.serial = QStringLiteral("SN-2");
        QVERIFY2(report.append(line, &error), qPrintable(error));
        const QList<QByteArray> lines = bytesOf(path).split('\n');
        // Splitting "header\nSN-2 line\n" gives three parts, the last one empty. A missing header
        // would give two, and a surviving SN-1 line four.
        QCOMPARE(lines.size(), 3); // header, SN-2, and the end of the last line
        QCOMPARE(QString::fromUtf8(lines.at(0)), QString(ProvisionReport::kHeader));
        QVERIFY2(lines.at(1).contains(",SN-2,"), lines.at(1).constData());
    }

    // A disk that fills up is told by the system's own words, also when it
    // took part of the bytes before it was full.
    void fullDiskGivesTheSystemsReason_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("room"); // bytes left on the disk
        QTest::newRow("settings file, no room") << QStringLiteral("save") << 0;
        QTest::newRow("settings file, room for part of it") << QStringLiteral("save") << 8192;
        QTest::newRow("report line, no room") << QStringLiteral("report") << 0;
    }
    void fullDiskGivesTheSystemsReason()
    {
        QFETCH(QString, writer);
        QFETCH(int, room);
        FullFolder disk;
        if (!disk.valid())
            QSKIP("no file system of its own can be mounted here (root only)");
        const QString path = disk.filePath(writer == QLatin1String("save") ? QStringLiteral("fleet.bin")
                                                                           : QStringLiteral("report.csv"));
        QString error;
        bool written = false;
        if (writer == QLatin1String("save")) {
            // The space is taken away before the save. With 8192 bytes left, the 40000 can go in
            // only in part, which is the case where a short write comes before the error.
            QVERIFY(disk.leaveRoom(room));
            written = AtomicWrite::save(path, QByteArray(40000, 's'), &error);
        } else {
            ProvisionReport report(path);
            QVERIFY2(report.open(&error), qPrintable(error));
            // The report is opened while there is still room, so the failure has to come from
            // append() and not from open().
            QVERIFY(disk.leaveRoom(room));
            ProvisionReport::Line line;
            line.time = QDateTime::currentDateTime();
            line.serial = QStringLiteral("SN-1");
            // A short line could still fit in the page the header already occupies, even with no
            // room left on the disk. The 2000 steps hold 8000 letters between them.
            for (int i = 0; i < 2000; ++i) // more than the header's page holds
                line.steps.append(QStringLiteral("read"));
            written = report.append(line, &error);
        }
        QVERIFY(!written);
        // The whole text is compared, so the writers may put neither a path nor words of their own
        // around the system's sentence. It is the English wording for ENOSPC.
        QCOMPARE(error, QStringLiteral("No space left on device"));
    }

    // Every input file, over every kind: only a regular file or a link to one
    // is read; the rest is refused at once, before anything opens it, and a
    // missing file is named as missing.
    void inputsAreRegularFiles_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kind");
        // Six inputs over five kinds give thirty rows. The link rows are the ones that must
        // succeed, and they also show that the contents prepared for each input are valid.
        for (const char *input :
             {"settings file", "profile", "profile's settings", "names", "audio", "software image"}) {
            for (const char *kind : {"link", "missing", "device", "fifo", "folder"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(input), QLatin1String(kind))))
                    << QString::fromLatin1(input) << QString::fromLatin1(kind);
        }
    }
    void inputsAreRegularFiles()
    {
        QFETCH(QString, input);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // An audio file's name says WAV, as the converter asks.
        const QString path = dir.filePath(input == QLatin1String("audio") ? QStringLiteral("input.wav")
                                                                          : QStringLiteral("input"));
        // Contents that the input's reader accepts. They reach the disk only in the link rows, as
        // the file the link names; the other kinds ignore them.
        QByteArray regular;
        if (input == QLatin1String("settings file") || input == QLatin1String("profile's settings"))
            regular = SettingsFile::write(fleetSettings());
        else if (input == QLatin1String("profile"))
            regular = QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\"}");
        else if (input == QLatin1String("names"))
            regular = QByteArrayLiteral("serial,name\nSN-1,Door A\n");
        else if (input == QLatin1String("audio"))
            regular = toneWav(11025, 500);
        else
            regular = imageOf(3000);
        const QString why = make(kind, path, regular);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        // A good settings file is at hand in every row, so a profile that names it can fail only
        // because of the input being tested.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("fleet.json")), SettingsFile::write(fleetSettings())));
        const QString profile = dir.filePath(QStringLiteral("profile.json"));
        // When the input is something a profile refers to, a sound profile.json names it as
        // "input", relative to its own folder. In the "profile" rows the input is the profile
        // itself, and profile.json is not written.
        if (input == QLatin1String("profile's settings"))
            QVERIFY(writeFile(profile, "{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"input\"}"));
        if (input == QLatin1String("names"))
            QVERIFY(writeFile(profile, "{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                       "\"names\":{\"csv\":\"input\"}}"));

        QElapsedTimer clock;
        clock.start();
        bool read = false;
        QString problem;
        if (input == QLatin1String("settings file")) {
            const SettingsFile::Result result = SettingsFile::load(path);
            read = result.ok();
            problem = result.problem;
        } else if (input == QLatin1String("audio")) {
            read = MessageAudio::convert(path, dir.filePath(QStringLiteral("out.wav"))) == MessageAudio::Problem::None;
            // convert() reports only a code, so the sentence is asked for separately from
            // FileKind, as it is for the software image below.
            problem = FileKind::inputProblem(path);
        } else if (input == QLatin1String("software image")) {
            read = checkSoftwareImage(path).ok();
            problem = FileKind::inputProblem(path);
        } else {
            const StationProfile::Result result =
                StationProfile::load(input == QLatin1String("profile") ? path : profile);
            read = result.ok();
            problem = result.problem;
        }
        QVERIFY2(clock.elapsed() < 1000, "an input was waited on");
        QCOMPARE(read, kind == QLatin1String("link"));
        if (read)
            return;
        // The sentence must name the offending file itself. For settings or names reached through
        // a profile, that is the inner file and not profile.json.
        QVERIFY2(problem.contains(path), qPrintable(problem));
        const char *expected = kind == QLatin1String("missing") ? "does not exist" : "not a file";
        QVERIFY2(problem.contains(QLatin1String(expected)), qPrintable(problem));
    }

    // CSV as RFC 4180 has it: what is read, and fields written back read the same.
    void csvReadsRfc4180_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("records");
        // Empty when the text must be read; otherwise a piece of the expected message, and the
        // row's empty records are not compared.
        QTest::addColumn<QString>("problem");
        using Records = QList<QStringList>;
        QTest::newRow("plain, LF") << QStringLiteral("a,b\nc,d\n") << Records{{"a", "b"}, {"c", "d"}} << QString();
        QTest::newRow("CRLF, no final break") << QStringLiteral("a,b\r\nc,d") << Records{{"a", "b"}, {"c", "d"}}
                                               << QString();
        QTest::newRow("quoted comma") << QStringLiteral("\"SN1\",\"Door, A\"\n") << Records{{"SN1", "Door, A"}}
                                      << QString();
        // Of the three quotes that end the text, the first two stand for one quote in the field
        // and the third closes it.
        QTest::newRow("doubled quote") << QStringLiteral("x,\"say \"\"hi\"\"\"\n") << Records{{"x", "say \"hi\""}}
                                       << QString();
        QTest::newRow("line break in a field") << QStringLiteral("x,\"two\r\nlines\"\ny,z\n")
                                               << Records{{"x", "two\r\nlines"}, {"y", "z"}} << QString();
        // Two commas make three fields, a quoted empty field equals a bare one, and the final line
        // break starts no further record.
        QTest::newRow("empty fields") << QStringLiteral(",\"\",\n") << Records{{"", "", ""}} << QString();
        QTest::newRow("unterminated quote") << QStringLiteral("a,b\nx,\"open\n") << Records{} << "never ends";
        QTest::newRow("text after closing quote") << QStringLiteral("\"a\"b,c\n") << Records{} << "after the closing";
        QTest::newRow("quote inside a field") << QStringLiteral("ab\"c\",d\n") << Records{} << "quote inside";
    }
    void csvReadsRfc4180()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, records);
        QFETCH(QString, problem);
        const Csv::Result result = Csv::read(text);
        if (!problem.isEmpty()) {
            QVERIFY2(result.problem.contains(problem), qPrintable(result.problem));
            return;
        }
        QVERIFY2(result.ok(), qPrintable(result.problem));
        QList<QStringList> read;
        QString written;
        for (const Csv::Record &record : result.records) {
            read.append(record.fields);
            // Csv::line() gives the fields without a line break, so one is added per record. CRLF
            // is used even for rows that came in with LF, so the second reading also covers the
            // other ending.
            written += Csv::line(record.fields) + QStringLiteral("\r\n");
        }
        QCOMPARE(read, records);
        // Written back, it reads the same.
        const Csv::Result again = Csv::read(written);
        QVERIFY(again.ok());
        QList<QStringList> readAgain;
        for (const Csv::Record &record : again.records)
            readAgain.append(record.fields);
        QCOMPARE(readAgain, records);
    }

    // Fields with what must be quoted, and blanks at their ends that a
    // reader would otherwise drop, come back as they were.
    void csvFieldsRoundTrip()
    {
        const QStringList fields{QStringLiteral("plain"),   QStringLiteral("a,b"), QStringLiteral("say \"x\""),
                                 QStringLiteral("two\nlines"), QStringLiteral(" padded "), QString()};
        const QString line = Csv::line(fields);
        // Only fields with a comma, a quote, a line break or outer blanks are quoted here. The
        // empty last field is written as nothing after the final comma.
        QCOMPARE(line, QStringLiteral("plain,\"a,b\",\"say \"\"x\"\"\",\"two\nlines\",\" padded \","));
        // The line has no break at its end and still reads as one record. The last field went in
        // as a null string; QString compares null and empty as equal.
        QCOMPARE(Csv::read(line).records.first().fields, fields);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
