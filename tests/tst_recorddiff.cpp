// Two records compared field by field, in the configure page's words, against
// the record's bytes; the factory settings flag said in words; and the
// summary of a station's profile, which says the settings the same way.
#include "config/callboxrecord.h"
#include "config/recorddiff.h"
#include "engine/profilesummary.h"
#include "samplerecord.h"

#include <QSet>
#include <QtTest>

#include <functional>

using Field = RecordDiff::Field;
// QTest keeps table cells by meta type, so declaring Field here lets a row carry the expected enum
// value into addColumn and QFETCH.
Q_DECLARE_METATYPE(Field)
using Edit = std::function<void(CallboxCfg &)>;
// With Edit as a column type, a row can carry the change itself as a function. The rows wrap their
// lambdas in Edit(...) because QTest checks a cell's type against its column, and a bare lambda
// has a type of its own.
Q_DECLARE_METATYPE(Edit)

class RecordDiffTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One field changed at a time: the comparison names that field alone,
    // with both values in the page's words.
    void oneFieldAtATime_data()
    {
        // The order of the columns is the order in which each row streams its values; QTest
        // matches them by position and checks their types as the rows are built.
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Field>("field");
        // The text cells are streamed as plain literals, which QTest turns into QString, so they
        // fit the QString columns.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        // The "before" texts here and below come from boxRecord(), so a change to that sample
        // record must be carried into these rows.
        QTest::newRow("profile ID") << Edit([](CallboxCfg &c) { c.usProfileId = 2024; }) << Field::ProfileId
                                    << "Profile ID" << "1356" << "2024";
        // 1356 is 0x054C and 1612 is 0x064C: the low byte stays 4C, so a comparison that looked at
        // the low byte alone would miss this change.
        QTest::newRow("profile ID, high byte only")
            << Edit([](CallboxCfg &c) { c.usProfileId = 1356 + 256; }) << Field::ProfileId << "Profile ID" << "1356"
            << "1612";
        QTest::newRow("name") << Edit([](CallboxCfg &c) { CallboxRecord::setName(c, QStringLiteral("Lobby 01")); })
                              << Field::Name << "Call Box Name" << "\"Box 7\"" << "\"Lobby 01\"";
        // The text ends at the first zero byte, so both names read "Box 7" and the quoted form
        // alone could not tell them apart. The bytes are then added in hex, up to the last one
        // that is not zero: 5 bytes before, 21 after, since index 20 now holds 78.
        QTest::newRow("name, a byte after its end")
            << Edit([](CallboxCfg &c) { c.ucName[20] = 'x'; }) << Field::Name << "Call Box Name"
            << "\"Box 7\" [42 6F 78 20 37]" << "\"Box 7\" [42 6F 78 20 37 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 78]";
        QTest::newRow("mode") << Edit([](CallboxCfg &c) { c.ucMode = 2; }) << Field::Mode << "Call Box Mode"
                              << "2-Way Call Box" << "Base Station";
        // A value with no wording keeps its raw number, so the change still shows what the record
        // holds.
        QTest::newRow("mode the page has no item for") << Edit([](CallboxCfg &c) { c.ucMode = 7; }) << Field::Mode
                                                       << "Call Box Mode" << "2-Way Call Box" << "unknown (7)";
        QTest::newRow("top button") << Edit([](CallboxCfg &c) { c.ucTopBtn = 0; }) << Field::TopButton
                                    << "Top Programmable Button" << "End alert or call" << "Disable";
        // The mode stays at 2-Way Call Box in this row, yet 3 still gets its wording: the button's
        // text does not depend on the record's mode.
        QTest::newRow("top button, base station's") << Edit([](CallboxCfg &c) { c.ucTopBtn = 3; })
                                                    << Field::TopButton << "Top Programmable Button"
                                                    << "End alert or call" << "Private Reply";
        QTest::newRow("volume") << Edit([](CallboxCfg &c) { c.ucVolume = 10; }) << Field::Volume << "Volume"
                                << "Level 6" << "Level 10";
        // Zero is outside the volume list, unlike the brightness in the next row, where 0 reads
        // "Level 0". The two level fields do not share a lower limit.
        QTest::newRow("volume 0, not in the list") << Edit([](CallboxCfg &c) { c.ucVolume = 0; }) << Field::Volume
                                                   << "Volume" << "Level 6" << "unknown (0)";
        QTest::newRow("brightness") << Edit([](CallboxCfg &c) { c.ucBrightness = 0; }) << Field::Brightness
                                    << "Brightness" << "Level 8" << "Level 0";
        QTest::newRow("contrast") << Edit([](CallboxCfg &c) { c.ucContrast = 3; }) << Field::Contrast << "Contrast"
                                  << "Level 10" << "Level 3";
        // Channels are stored from 0 and shown from 1, so a stored 9 reads "Channel 10".
        QTest::newRow("channel") << Edit([](CallboxCfg &c) { c.ucChannel = 9; }) << Field::Channel
                                 << "Select Channel" << "Channel 3" << "Channel 10";
        // The wording follows the count: "1 time" but "2 times".
        QTest::newRow("call cycle") << Edit([](CallboxCfg &c) { c.ucCallCycle = 2; }) << Field::CallCycle
                                    << "Call Cycle" << "1 time" << "2 times";
        QTest::newRow("call cycle 31, not in the list") << Edit([](CallboxCfg &c) { c.ucCallCycle = 31; })
                                                        << Field::CallCycle << "Call Cycle" << "1 time"
                                                        << "unknown (31)";
        QTest::newRow("cycle delay") << Edit([](CallboxCfg &c) { c.ucCycleDelay = 180; }) << Field::CycleDelay
                                     << "Cycle Delay" << "45" << "180";
        QTest::newRow("channel ready delay") << Edit([](CallboxCfg &c) { c.ucChnRdyDelay = 8; })
                                             << Field::ChannelReadyDelay << "Channel Ready Delay" << "20" << "8";
        QTest::newRow("hold-off period") << Edit([](CallboxCfg &c) { c.ucHoldOff = 45; }) << Field::HoldOff
                                         << "Hold Off Period" << "30" << "45";
        QTest::newRow("language") << Edit([](CallboxCfg &c) { c.ucLangId = 3; }) << Field::Language << "Language"
                                  << "English" << "Portuguese";
        // The comparison gives the flag as a bare number; the sentence a person reads comes from
        // flagLine, tested in flagInWords.
        QTest::newRow("factory settings flag") << Edit([](CallboxCfg &c) { c.ucDefaultFlag = 1; }) << Field::DefaultFlag
                                      << "Factory Settings Flag" << "0" << "1";
    }
    void oneFieldAtATime()
    {
        QFETCH(Edit, edit);
        QFETCH(Field, field);
        QFETCH(QString, label);
        QFETCH(QString, before);
        QFETCH(QString, after);

        const CallboxCfg box = boxRecord();
        CallboxCfg changed = box;
        edit(changed);
        const QList<RecordDiff::Change> changes = RecordDiff::compare(box, changed);
        // A failed QCOMPARE returns from the test function, so checking the size here protects the
        // calls to first() below from an empty list.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(int(changes.first().field), int(field));
        QCOMPARE(changes.first().label, label);
        QCOMPARE(changes.first().before, before);
        QCOMPARE(changes.first().after, after);
        // A single change gives one line with no line break after it. The three-argument arg()
        // fills all places in one pass, so a percent sign in a value would not be taken for a
        // place marker.
        QCOMPARE(RecordDiff::lines(changes), QStringLiteral("%1: %2 \u2192 %3").arg(label, before, after));
        // And back the other way.
        const QList<RecordDiff::Change> back = RecordDiff::compare(changed, box);
        // Swapping the records must swap the two texts and nothing else, including for values
        // outside the lists.
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().before, after);
        QCOMPARE(back.first().after, before);
        QVERIFY(RecordDiff::compare(changed, changed).isEmpty());
    }

    // Against the bytes: a change in any byte of the record is a change of
    // exactly one field, and records that differ nowhere show nothing.
    void everyByteIsOneField()
    {
        const CallboxCfg box = boxRecord();
        // Equal records must give an empty list, both for the sample and for the factory record.
        QVERIFY(RecordDiff::compare(box, box).isEmpty());
        QVERIFY(RecordDiff::compare(CallboxRecord::factoryDefault(), CallboxRecord::factoryDefault()).isEmpty());
        QSet<int> fieldsSeen;
        for (int offset = 0; offset < kCallboxCfgSize; ++offset) {
            CallboxCfg changed = box;
            // XOR with a nonzero mask changes the byte whatever it held, for example 0x00 becomes
            // 0x5A. The record is reached through uchar because that type may alias any object.
            reinterpret_cast<uchar *>(&changed)[offset] ^= 0x5A;
            const QList<RecordDiff::Change> changes = RecordDiff::compare(box, changed);
            // Zero changes would mean a byte the comparison ignores, and two would mean a byte
            // shared between fields. A padding byte added to the record would fail here too.
            QVERIFY2(changes.size() == 1, qPrintable(QStringLiteral("byte %1: %2 fields").arg(offset).arg(changes.size())));
            // A change found but worded alike on both sides would be useless to the reader, so the
            // texts must differ as well.
            QVERIFY2(changes.first().before != changes.first().after, qPrintable(QStringLiteral("byte %1").arg(offset)));
            fieldsSeen.insert(int(changes.first().field));
        }
        // The set folds fields of several bytes, such as the profile ID and the name, into one
        // entry each. Its size must then match the field list, so a field that no byte reaches
        // makes the test fail.
        QCOMPARE(fieldsSeen.size(), RecordDiff::fields().size());
    }

    // The names a station gives first, and the name line of its summary.
    void profileNames_data()
    {
        // The enum travels as an int, so it needs no meta type declaration; the test casts it
        // back.
        QTest::addColumn<int>("naming");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("nameLine");
        // Three digits is a padded width: counting from 98 gives 098, 099, 100. The ellipsis in
        // the name line says that more names follow.
        QTest::newRow("pattern") << int(StationProfile::Naming::Pattern)
                                 << QStringList{QStringLiteral("Gate 098"), QStringLiteral("Gate 099"),
                                                QStringLiteral("Gate 100")}
                                 << QStringLiteral("Gate 098, Gate 099, Gate 100, \u2026");
        QTest::newRow("the settings file's name") << int(StationProfile::Naming::FromSettings)
                                                  << QStringList{QStringLiteral("Box 7")}
                                                  << QStringLiteral("Box 7 (every call box)");
        // The order is by serial number. Sorted by name, South would come before West; by serial
        // it is SN-D, the fourth, and falls outside the three names shown.
        QTest::newRow("a list, by serial number")
            << int(StationProfile::Naming::List)
            << QStringList{QStringLiteral("East (SN-A)"), QStringLiteral("North (SN-B)"), QStringLiteral("West (SN-C)")}
            << QStringLiteral("from names.csv: East (SN-A), North (SN-B), West (SN-C), \u2026");
    }
    void profileNames()
    {
        QFETCH(int, naming);
        QFETCH(QStringList, names);
        QFETCH(QString, nameLine);
        // The settings, the pattern and the name list are all filled in for each row, so naming
        // alone decides which source is used.
        StationProfile profile;
        profile.settings = boxRecord();
        profile.naming = StationProfile::Naming(naming);
        profile.pattern = QStringLiteral("Gate {n}");
        profile.start = 98;
        profile.digits = 3;
        profile.namesPath = QStringLiteral("/fleet/names.csv");
        // The entries are written out of serial order on purpose of the list row, which expects
        // them sorted.
        profile.namesBySerial = {{QStringLiteral("SN-D"), QStringLiteral("South")}, {QStringLiteral("SN-B"), QStringLiteral("North")},
                                 {QStringLiteral("SN-A"), QStringLiteral("East")}, {QStringLiteral("SN-C"), QStringLiteral("West")}};
        QCOMPARE(ProfileSummary::firstNames(profile), names);
        const QList<ProfileSummary::Line> lines = ProfileSummary::lines(profile);
        // The lines are read by position below, so the count is checked before at(11) and at(12).
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.at(11).label, QStringLiteral("Call Box Name"));
        QCOMPARE(lines.at(11).value, nameLine);
        QCOMPARE(lines.at(12).label, QStringLiteral("Language"));
        // No language has been set on the profile yet, and the summary says so in words; setting 2
        // afterwards must turn the same line into "Spanish".
        QCOMPARE(lines.at(12).value, QStringLiteral("each call box keeps its own"));
        profile.language = 2;
        QCOMPARE(ProfileSummary::lines(profile).at(12).value, QStringLiteral("Spanish"));
    }

    // The flag is left out of the settings a person reads, and a change of
    // it is one sentence that follows the value it gets; the changes keep it.
    void flagInWords_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("volumeToo");
        QTest::addColumn<QString>("line");
        const QString marked = QStringLiteral(
            "The call box will be marked as holding its factory settings under a name of its own.");
        const QString unmarked = QStringLiteral(
            "The call box will no longer be marked as holding its factory settings under a name of its own.");
        QTest::newRow("1 to 0") << 1 << 0 << false << unmarked;
        QTest::newRow("0 to 1") << 0 << 1 << false << marked;
        // The old value does not matter to the sentence: 7 to 0 reads the same as 1 to 0.
        QTest::newRow("a value of its own to 0, with a setting") << 7 << 0 << true << unmarked;
        QTest::newRow("unchanged, with a setting") << 0 << 0 << true << QString();
    }
    void flagInWords()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, volumeToo);
        QFETCH(QString, line);
        CallboxCfg box = boxRecord();
        box.ucDefaultFlag = quint8(before);
        CallboxCfg next = box;
        next.ucDefaultFlag = quint8(after);
        if (volumeToo)
            next.ucVolume = 2;
        const QList<RecordDiff::Change> changes = RecordDiff::compare(box, next);
        // One change is expected for the flag if it moved and one for the volume if asked for, so
        // 7 to 0 with the volume gives 2.
        QCOMPARE(changes.size(), (before != after ? 1 : 0) + (volumeToo ? 1 : 0));
        // The flag must come last in the changes, after the volume. The condition also keeps
        // last() away from an empty list.
        if (before != after)
            QCOMPARE(changes.last().field, Field::DefaultFlag);
        // Filtering takes out the flag alone; a row that changes only the flag leaves no settings.
        const QList<RecordDiff::Change> settings = RecordDiff::settings(changes);
        QCOMPARE(settings.size(), volumeToo ? 1 : 0);
        if (volumeToo)
            QCOMPARE(RecordDiff::lines(settings), QStringLiteral("Volume: Level 6 \u2192 Level 2"));
        // The sentence is made from the full list, since the filtered one no longer holds the
        // flag. With the flag unchanged the line is empty.
        QCOMPARE(RecordDiff::flagLine(changes), line);
    }
};

// The Q_OBJECT class is defined in a source file and not a header, so the moc output has to be
// included here, after the class.
QTEST_MAIN(RecordDiffTest)
#include "tst_recorddiff.moc"
