// The command table of vr520x-cli against what is written about the command
// line elsewhere: --help, the bash completion (run in bash, with the
// bash-completion package loaded and without it) and the manual page. A
// command or option added to the table and not to them, or left in them after
// it went, fails here.
#include "cli/clicommandtable.h"
#include "config/languageandkind.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {
// The two packaging paths come from joining VR520X_PACKAGING_DIR to a literal at compile time, so
// the build has to define that macro as a quoted string. kBashCompletion is a fixed system path
// instead, and the rows that need it are skipped when it does not exist.
const QString kCompletion = QStringLiteral(VR520X_PACKAGING_DIR "/vr520x-cli.bash");
const QString kManPage = QStringLiteral(VR520X_PACKAGING_DIR "/vr520x-cli.1");
const QString kBashCompletion = QStringLiteral("/usr/share/bash-completion/bash_completion");

// One character gets one dash and anything longer gets two: "h" becomes "-h", "out" becomes
// "--out". The result has the spelling optionWords() finds in a text, so sets built by the two can
// be compared directly.
QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The options every command takes: those no row of a command lists.
QStringList everyCommandsOptions()
{
    // Each option is asked about and returned under the last of its names, so one with a short and
    // a long spelling counts once. The list of names must not be empty, because last() needs an
    // element.
    QStringList names;
    for (const CliCommandTable::Option &option : CliCommandTable::options()) {
        bool ofACommand = false;
        for (const CliCommandTable::Command &command : CliCommandTable::commands())
            ofACommand = ofACommand || command.takes(option.names.last());
        if (!ofACommand)
            names.append(dashed(option.names.last()));
    }
    return names;
}

// The option names a text spells: "--out", "-h".
QSet<QString> optionWords(const QString &text)
{
    // The lookbehind refuses a dash that follows a word character or another dash, so "vr520x-cli"
    // yields no "-cli". Later hyphens belong to the match, which keeps "--demo-fault" whole, while
    // a space ends it: "--out FILE" gives "--out".
    static const QRegularExpression word(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    QSet<QString> found;
    QRegularExpressionMatchIterator it = word.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured());
    return found;
}

// A line of roff as text: font macros and escapes dropped.
QString roffText(const QString &line)
{
    QString text = line;
    // The macro name must be followed by white space, so ".BR x" cannot match as ".B". A line
    // without one of these macros keeps its text and goes through the font and dash replacements
    // alone.
    static const QRegularExpression macro(QStringLiteral("^\\.(B|I|BR|RB|BI|IB|IR|RI)\\s+(.*)$"));
    const QRegularExpressionMatch m = macro.match(line);
    if (m.hasMatch()) {
        // Its arguments, quoted or not, joined as the macro sets them.
        static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
        QStringList parts;
        QRegularExpressionMatchIterator it = argument.globalMatch(m.captured(2));
        while (it.hasNext()) {
            const QRegularExpressionMatch a = it.next();
            // The alternative that did not match leaves its group null. A quoted argument is thus
            // taken from group 1 without its quotes and with its inner spaces, a bare one from
            // group 2.
            parts.append(a.captured(1).isNull() ? a.captured(2) : a.captured(1));
        }
        text = parts.join(m.captured(1).size() == 1 ? QStringLiteral(" ") : QString());
    }
    static const QRegularExpression font(QStringLiteral("\\\\f[BIRP]"));
    text.remove(font);
    // Roff writes a literal dash as a backslash and a dash. Without this replacement a tag could
    // not equal a synopsis from the table, which has plain dashes.
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    return text;
}

// The tags of the .TP paragraphs of one section of the manual page, as text.
QStringList manTags(const QString &section)
{
    QFile file(kManPage);
    // The failure is returned as if it were a tag, so that the comparison in
    // manPageListsTheTable() fails and shows the reason instead of an unexplained empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(the manual page can't be read)")};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList tags;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        // Each .SH line decides anew whether the section is the wanted one, so the next heading
        // ends it. Quotes are dropped first, since a heading of two words may be written as "EXIT
        // STATUS" in quotes. Tags are collected in page order. The .TP line has to stand alone to
        // count, and one on the last line has no tag to read.
        if (lines.at(i).startsWith(QLatin1String(".SH ")))
            inSection = lines.at(i).mid(4).remove(QLatin1Char('"')) == section;
        else if (inSection && lines.at(i) == QLatin1String(".TP") && i + 1 < lines.size())
            tags.append(roffText(lines.at(i + 1)));
    }
    return tags;
}

// What one run of complete() brought back. The exit code starts at -1 and keeps that value when
// bash did not start or finish in time, so a comparison with 0 fails even though no error text was
// collected.
struct Completed {
    QStringList words; // COMPREPLY, sorted
    QByteArray errors;
    int exitCode = -1;
};

// What the completion offers for the command line `words` (the word under the
// cursor last), run in a bash of its own in `folder`.
Completed complete(bool withBashCompletion, const QStringList &words, const QString &folder)
{
    // The script gets the mode as $1, the two files as $2 and $3, and after the shift the command
    // line itself. It sets by hand the variables bash would set on Tab. For the words
    // "vr520x-cli", "deploy" and "" COMP_CWORD is 2, COMP_LINE is "vr520x-cli deploy " and
    // COMP_POINT is 18. Exit codes 3 and 4 tell which of the two files failed to load.
    static const QString script = QStringLiteral(
        "[[ $1 == with ]] && { source \"$2\" || exit 3; }\n"
        "source \"$3\" || exit 4\n"
        "shift 3\n"
        "COMP_WORDS=(\"$@\")\n"
        "COMP_CWORD=$(($# - 1))\n"
        "COMP_LINE=\"$*\"\n"
        "COMP_POINT=${#COMP_LINE}\n"
        "COMPREPLY=()\n"
        "_vr520x_cli\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
    QProcess bash;
    bash.setWorkingDirectory(folder);
    // The startup files are left out so that a user's own settings cannot change the result. The
    // "bash" after the script becomes $0, which makes the mode $1. The words travel as separate
    // arguments and need no quoting; an empty last word stands for a cursor after a space.
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-c"), script,
                           QStringLiteral("bash"),
                           withBashCompletion ? QStringLiteral("with") : QStringLiteral("without"), kBashCompletion,
                           kCompletion}
                   + words);
    Completed completed;
    if (!bash.waitForFinished(20000)) {
        // The process is given a moment to end after the kill, so that the QProcess is not
        // destroyed while it still runs.
        bash.kill();
        bash.waitForFinished(2000);
        return completed;
    }
    completed.exitCode = bash.exitCode();
    completed.errors = bash.readAllStandardError();
    for (const QByteArray &line : bash.readAllStandardOutput().split('\n')) {
        // With an empty COMPREPLY printf still prints one newline, and the split also leaves an
        // empty piece after the last newline. Skipping these makes "nothing offered" an empty
        // list.
        if (!line.isEmpty())
            completed.words.append(QString::fromUtf8(line));
    }
    completed.words.sort();
    return completed;
}
} // namespace

// The tests compare the table with three texts made apart from it: the help, the completion and
// the manual page. m_files is filled once in initTestCase() and then serves as bash's working
// directory in completionOffers(). The slots ending in _data supply the rows for the test of the
// same name.
class CliTableTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files; // what the file positions offer

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        // The files stay empty, as it is their names the completion has to choose by. No row
        // expects notes.txt, so it shows up any file position that does not filter. The folder
        // "sub" is expected wherever files are offered. Another file with one of these endings
        // would change the expected lists.
        for (const char *name : {"fleet.json", "image.bin", "help.mp3", "notes.txt", "box.pdf", "provision.db", "week.csv"}) {
            QFile file(m_files.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(m_files.path()).mkdir(QStringLiteral("sub")));
    }

    // A command's synopses show exactly the options of its own it takes, and
    // --help names no option the parser does not take.
    void helpTellsEveryCommandAndOption()
    {
        const QString help = CliCommandTable::helpText();
        QSet<QString> known;
        for (const CliCommandTable::Option &option : CliCommandTable::options()) {
            for (const QString &name : option.names)
                known.insert(dashed(name));
        }
        QSet<QString> inHelp = optionWords(help);
        for (const QString &word : everyCommandsOptions())
            QVERIFY2(inHelp.contains(word), qPrintable(word));
        for (const CliCommandTable::Command &command : CliCommandTable::commands()) {
            QVERIFY(!command.usage.isEmpty());
            QSet<QString> shown;
            for (const CliCommandTable::Usage &usage : command.usage) {
                // The synopsis is the bare name or the name and a space, so a longer word that
                // merely begins with the command's name does not pass.
                QVERIFY2(usage.synopsis.startsWith(command.name + QLatin1Char(' ')) || usage.synopsis == command.name,
                         qPrintable(usage.synopsis));
                // The newline and two spaces tie the synopsis to the start of an indented line of
                // the help, so a mention inside a sentence is not enough.
                QVERIFY2(help.contains(QStringLiteral("\n  ") + usage.synopsis), qPrintable(usage.synopsis));
                shown.unite(optionWords(usage.synopsis));
            }
            QSet<QString> takes;
            for (const QString &name : command.options)
                takes.insert(dashed(name));
            // Options are gathered over all synopses of the command, so each needs to appear in at
            // least one. Comparing for equality catches both an option left out and one shown that
            // the command does not list.
            QCOMPARE(shown, takes);
        }
        // What remains after the known names are taken away are words that look like options but
        // are in no row of the table; the message lists them.
        inHelp.subtract(known);
        QVERIFY2(inHelp.isEmpty(), qPrintable(QStringList(inHelp.cbegin(), inHelp.cend()).join(QLatin1Char(' '))));
    }

    void completionOffers_data()
    {
        QTest::addColumn<bool>("withBashCompletion");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");
        const QString program = QStringLiteral("vr520x-cli");
        QStringList commands;
        for (const CliCommandTable::Command &command : CliCommandTable::commands())
            commands.append(command.name);
        QStringList languages;
        for (int id = 0; id < Language::kCount; ++id)
            languages.append(Language::code(id));
        QStringList kinds;
        for (const E_VR520_MSG_TYPE kind : MessageKind::kAll)
            kinds.append(MessageKind::name(kind));
        const QStringList json{QStringLiteral("fleet.json"), QStringLiteral("sub")};

        // Each row is added twice, because the completion has to give the same answers with the
        // helper functions of the package and without them.
        for (const bool with : {false, true}) {
            const char *mode = with ? "bash-completion" : "plain bash";
            QTest::addRow("%s: the commands", mode) << with << QStringList{program, QString()} << commands;
            for (const CliCommandTable::Command &command : CliCommandTable::commands()) {
                // A complete command name must offer itself alone. A new command whose name begins
                // with the whole name of another would therefore fail this row.
                QTest::addRow("%s: %s", mode, qPrintable(command.name))
                    << with << QStringList{program, command.name} << QStringList{command.name};
                QStringList options = everyCommandsOptions();
                for (const QString &name : command.options)
                    options.append(dashed(name));
                QTest::addRow("%s: %s --", mode, qPrintable(command.name))
                    << with << QStringList{program, command.name, QStringLiteral("--")} << options;
            }
            QTest::addRow("%s: options before a command", mode)
                << with << QStringList{program, QStringLiteral("--")} << everyCommandsOptions();
            QTest::addRow("%s: languages", mode)
                << with << QStringList{program, QStringLiteral("deploy"), QStringLiteral("--language"), QString()}
                << languages;
            QTest::addRow("%s: kinds", mode) << with << QStringList{program, QStringLiteral("upload"), QString()} << kinds;
            // Bash breaks words at colons, so C6:2:nack reaches the completion as five words. None
            // of them may be taken for the command, which is why the commands are still expected
            // after it.
            QTest::addRow("%s: a fault is no command", mode)
                << with
                << QStringList{program,          QStringLiteral("--demo-fault"), QStringLiteral("C6"), QStringLiteral(":"),
                               QStringLiteral("2"), QStringLiteral(":"), QStringLiteral("nack"), QString()}
                << commands;
            // The 2 belongs to --lanes and does not fill the first position, so the settings files
            // are still offered there.
            QTest::addRow("%s: a lane count is no argument", mode)
                << with << QStringList{program, QStringLiteral("provision"), QStringLiteral("--lanes"), QStringLiteral("2"), QString()}
                << json;
            QTest::addRow("%s: deploy FILE", mode) << with << QStringList{program, QStringLiteral("deploy"), QString()} << json;
            QTest::addRow("%s: diff FILE OTHER", mode)
                << with << QStringList{program, QStringLiteral("diff"), QStringLiteral("fleet.json"), QString()} << json;
            QTest::addRow("%s: read --out", mode)
                << with << QStringList{program, QStringLiteral("read"), QStringLiteral("--out"), QString()} << json;
            QTest::addRow("%s: label --out takes a PDF", mode)
                << with << QStringList{program, QStringLiteral("label"), QStringLiteral("SN1"), QStringLiteral("--out"), QString()}
                << QStringList{QStringLiteral("box.pdf"), QStringLiteral("sub")};
            QTest::addRow("%s: label --record takes a record", mode)
                << with << QStringList{program, QStringLiteral("label"), QStringLiteral("--record"), QString()}
                << QStringList{QStringLiteral("provision.db"), QStringLiteral("sub")};
            // The options of label are written out here and not taken from the table, so a change
            // to them in the table has to be made in this row as well.
            QTest::addRow("%s: a size is no argument", mode)
                << with << QStringList{program, QStringLiteral("label"), QStringLiteral("--size"), QStringLiteral("62x29"), QStringLiteral("--")}
                << everyCommandsOptions() + QStringList{QStringLiteral("--record"), QStringLiteral("--printer"), QStringLiteral("--out"), QStringLiteral("--size")};
            // The report an export writes, and the record it reads.
            QTest::addRow("%s: export --out", mode)
                << with << QStringList{program, QStringLiteral("export"), QStringLiteral("--out"), QString()}
                << QStringList{QStringLiteral("week.csv"), QStringLiteral("sub")};
            QTest::addRow("%s: history --record", mode)
                << with
                << QStringList{program, QStringLiteral("history"), QStringLiteral("SN1"), QStringLiteral("--record"), QString()}
                << QStringList{QStringLiteral("provision.db"), QStringLiteral("sub")};
            // The word under the cursor is the value of --since, for which there is nothing to
            // suggest. File names here would mean that the completion had gone on to a position.
            QTest::addRow("%s: a time is no argument", mode)
                << with << QStringList{program, QStringLiteral("export"), QStringLiteral("--since"), QString()}
                << QStringList();
            QTest::addRow("%s: update IMAGE", mode)
                << with << QStringList{program, QStringLiteral("update"), QString()}
                << QStringList{QStringLiteral("image.bin"), QStringLiteral("sub")};
            QTest::addRow("%s: upload KIND AUDIO", mode)
                << with << QStringList{program, QStringLiteral("upload"), QStringLiteral("radio"), QString()}
                << QStringList{QStringLiteral("help.mp3"), QStringLiteral("sub")};
        }
    }

    void completionOffers()
    {
        QFETCH(bool, withBashCompletion);
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);
        if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
            QSKIP("no bash here");
        if (withBashCompletion && !QFile::exists(kBashCompletion))
            QSKIP("the bash-completion package is not installed");
        const Completed completed = complete(withBashCompletion, words, m_files.path());
        // Error output is checked before the exit code, so that a failure shows bash's own message
        // first.
        QVERIFY2(completed.errors.isEmpty(), completed.errors.constData());
        QCOMPARE(completed.exitCode, 0);
        offered.sort();
        // Both lists are sorted, so the order of the offers does not matter, but a missing, extra
        // or repeated word fails.
        QCOMPARE(completed.words, offered);
    }

    void manPageListsTheTable_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("tags");
        QStringList usages;
        for (const CliCommandTable::Command &command : CliCommandTable::commands()) {
            for (const CliCommandTable::Usage &usage : command.usage)
                usages.append(usage.synopsis);
        }
        QStringList options;
        for (const CliCommandTable::Option &option : CliCommandTable::options())
            options.append(option.synopsis());
        QStringList codes;
        // Tags are text, so the status is turned into its decimal number before it is compared.
        for (const CliCommandTable::ExitStatus &status : CliCommandTable::exitCodes())
            codes.append(QString::number(int(status.code)));
        QTest::newRow("commands") << QStringLiteral("COMMANDS") << usages;
        QTest::newRow("options") << QStringLiteral("OPTIONS") << options;
        QTest::newRow("exit codes") << QStringLiteral("EXIT STATUS") << codes;
    }

    // Each tag is the table's synopsis on one line, so that it renders whole.
    void manPageListsTheTable()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, tags);
        // The lists are compared in order: the manual page has to list its entries in the sequence
        // of the table, not just contain them.
        QCOMPARE(manTags(section), tags);
    }

    void manPageRendersWithoutWarnings()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
            QSKIP("man is not installed");
        QProcess man;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A fixed width keeps the line breaks independent of the terminal the tests run in. The
        // option -l makes man read the given file instead of searching for an installed page.
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        man.setProcessEnvironment(environment);
        man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), kManPage});
        QVERIFY(man.waitForFinished(20000));
        QCOMPARE(man.exitCode(), 0);
        const QByteArray warnings = man.readAllStandardError();
        QVERIFY2(warnings.isEmpty(), warnings.constData());
        const QString text = QString::fromUtf8(man.readAllStandardOutput());
        QStringList words;
        for (const E_VR520_MSG_TYPE kind : MessageKind::kAll)
            words.append(MessageKind::name(kind));
        for (int id = 0; id < Language::kCount; ++id)
            words.append(Language::code(id));
        for (const QString &word : std::as_const(words)) {
            // The word boundaries keep a short language code from being found inside a longer
            // word. The name goes into the pattern unescaped, so it must not contain characters
            // with a meaning in a regular expression.
            const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(word));
            QVERIFY2(text.contains(whole), qPrintable(word));
        }
    }
};

// This main function creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(CliTableTest)
#include "tst_clitable.moc"
