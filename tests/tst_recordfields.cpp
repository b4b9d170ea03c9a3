// The one table of the record's fields, through the code that reads it: the
// settings file, the comparison and the clamps, for every field and in every
// language; and a field the record does not have, added as one row.
#include "config/recorddiff.h"
#include "config/recordfields.h"
#include "config/settingsfile.h"
#include "samplerecord.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <functional>
#include <limits>

using Field = CallboxField;
// Test columns travel through Qt's metatype system, so a type of the project's own has to be
// declared before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Field)
using Edit = std::function<void(CallboxCfg &)>;
// The test table takes a cell only in its column's exact type. The lambdas below become Edit when
// they are stored in Words::edit, so what is streamed into the row already fits the column.
Q_DECLARE_METATYPE(Edit)

namespace {

// Each field's label and one of its values, in English, French, Spanish
// and Portuguese, as the comparison says them.
struct Words {
    // Goes into the name of the test row. Two entries share the language field, so this text, not
    // the field, tells them apart.
    const char *name;
    Field field;
    // Must change exactly one field, to a value boxRecord() does not hold: the test expects one
    // change, no more and no fewer.
    Edit edit; // on boxRecord()
    // Indexed like kCodes: 0 English, 1 French, 2 Spanish, 3 Portuguese. A new language needs an
    // entry in both arrays, in kCodes and in the loop over the four.
    QString label[4];
    // The changed value as shown, with the quotes that stand around a name.
    QString after[4];
};

// The position picks the expected texts in Words and the code itself names the translation file,
// so the order here and in Words must stay the same.
const char *const kCodes[] = {"en", "fr", "es", "pt"};

QList<Words> everyFieldsWords()
{
    // The stored number and the shown one can differ: ucChannel 9 reads "Channel 10", while
    // ucCallCycle 5 reads "5 times". Language comes twice, once with a value that has a name (1)
    // and once with one that has none (9), which must fall back to the translated "unknown (9)".
    return {
        {"profile ID", Field::ProfileId, [](CallboxCfg &c) { c.usProfileId = 2024; },
         {"Profile ID", "ID de profil", "ID de perfil", "ID de perfil"}, {"2024", "2024", "2024", "2024"}},
        {"name", Field::Name, [](CallboxCfg &c) { CallboxRecord::setName(c, QStringLiteral("Lobby 07")); },
         {"Call Box Name", "Nom du boîtier", "Nombre de la caja", "Nome da caixa"},
         {"\"Lobby 07\"", "\"Lobby 07\"", "\"Lobby 07\"", "\"Lobby 07\""}},
        {"mode", Field::Mode, [](CallboxCfg &c) { c.ucMode = 0; },
         {"Call Box Mode", "Mode du boîtier", "Modo de la caja", "Modo da caixa"},
         {"1-Way Help Button", "Bouton d’aide unidirectionnel", "Botón de ayuda unidireccional",
          "Botão de ajuda unidirecional"}},
        {"top button", Field::TopButton, [](CallboxCfg &c) { c.ucTopBtn = 0; },
         {"Top Programmable Button", "Bouton programmable supérieur", "Botón programable superior",
          "Botão programável superior"},
         {"Disable", "Désactivé", "Desactivado", "Desativado"}},
        {"volume", Field::Volume, [](CallboxCfg &c) { c.ucVolume = 10; },
         {"Volume", "Volume", "Volumen", "Volume"}, {"Level 10", "Niveau 10", "Nivel 10", "Nível 10"}},
        {"brightness", Field::Brightness, [](CallboxCfg &c) { c.ucBrightness = 0; },
         {"Brightness", "Luminosité", "Brillo", "Brilho"}, {"Level 0", "Niveau 0", "Nivel 0", "Nível 0"}},
        {"contrast", Field::Contrast, [](CallboxCfg &c) { c.ucContrast = 8; },
         {"Contrast", "Contraste", "Contraste", "Contraste"}, {"Level 8", "Niveau 8", "Nivel 8", "Nível 8"}},
        {"channel", Field::Channel, [](CallboxCfg &c) { c.ucChannel = 9; },
         {"Select Channel", "Canal", "Canal", "Canal"}, {"Channel 10", "Canal 10", "Canal 10", "Canal 10"}},
        {"call cycle", Field::CallCycle, [](CallboxCfg &c) { c.ucCallCycle = 5; },
         {"Call Cycle", "Cycle d’appel", "Ciclo de llamada", "Ciclo de chamada"},
         {"5 times", "5 fois", "5 veces", "5 vezes"}},
        {"cycle delay", Field::CycleDelay, [](CallboxCfg &c) { c.ucCycleDelay = 180; },
         {"Cycle Delay", "Délai de cycle", "Retardo de ciclo", "Atraso de ciclo"}, {"180", "180", "180", "180"}},
        {"channel ready delay", Field::ChannelReadyDelay, [](CallboxCfg &c) { c.ucChnRdyDelay = 8; },
         {"Channel Ready Delay", "Délai canal prêt", "Retardo de canal listo", "Atraso de canal pronto"},
         {"8", "8", "8", "8"}},
        {"hold-off period", Field::HoldOff, [](CallboxCfg &c) { c.ucHoldOff = 45; },
         {"Hold Off Period", "Période d’attente", "Periodo de espera", "Período de espera"},
         {"45", "45", "45", "45"}},
        {"language", Field::Language, [](CallboxCfg &c) { c.ucLangId = 1; },
         {"Language", "Langue", "Idioma", "Idioma"}, {"French", "Français", "Francés", "Francês"}},
        {"a language the tool has no name for", Field::Language, [](CallboxCfg &c) { c.ucLangId = 9; },
         {"Language", "Langue", "Idioma", "Idioma"},
         {"unknown (9)", "inconnu (9)", "desconocido (9)", "desconhecido (9)"}},
        {"factory settings flag", Field::DefaultFlag, [](CallboxCfg &c) { c.ucDefaultFlag = 1; },
         {"Factory Settings Flag", "Indicateur de réglages d’usine", "Indicador de ajustes de fábrica",
          "Indicador de definições de fábrica"},
         {"1", "1", "1", "1"}},
    };
}

// A record of another device, with a field the call box record does not
// have: what the generic code needs of a new numeric field is its row.
#pragma pack(push, 1)
struct Doorbell {
    quint8 volume;
    // With one-byte packing this sits at byte 1 and chime at byte 3, four bytes in all. No padding
    // is left between them, so a whole-struct memcmp compares nothing but field values.
    quint16 code;
    quint8 chime; // the new field
};
#pragma pack(pop)

// The stored chime is the index: 0 Bell, 1 Gong, 2 Birdsong. The 3 in the table row is the length
// of this list, so a longer list needs that count and the row's upper limit raised too.
const char *const kChimes[] = {"Bell", "Gong", "Birdsong"};
const auto kChime = CallboxField(100); // a field the enumeration does not know

RecordFields::Table doorbellTable(bool withChime)
{
    // A row gives the field, its key in a file, its label, its offset and size in bytes, its
    // lowest and highest value, its words if it has any, and whether a settings file holds it.
    // offsetof keeps the rows in step with the struct.
    RecordFields::Table table = {
        {Field::Volume, "volume", "Volume", int(offsetof(Doorbell, volume)), 1, 1, 10, {}, true},
        {Field::ProfileId, "code", "Profile ID", int(offsetof(Doorbell, code)), 2, 0, 9999, {}, true},
    };
    // Appended last, because the test picks the new row with table.last().
    if (withChime)
        table.append({kChime, "chime", "Chime", int(offsetof(Doorbell, chime)), 1, 0, 2,
                      {"Doorbell", kChimes, 3, 0}, true});
    return table;
}

uchar *bytesOf(Doorbell &d)
{
    // A view, not a copy: readFields fills the Doorbell itself through this pointer, which is good
    // only as long as that object lives.
    return reinterpret_cast<uchar *>(&d);
}

} // namespace

// The tests up to fieldsAFileLeavesOut go through the call box's own table. The last one hands the
// same code a foreign table and raw bytes, which shows that nothing in that path depends on
// CallboxCfg. No state is shared between the tests.
class RecordFieldsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The table holds every field once, in the order of its enumeration,
    // and every byte of the record belongs to exactly one of them.
    void everyByteHasOneRow()
    {
        // Holds only while DefaultFlag is the last enumerator; a field added after it has to take
        // its place here.
        QCOMPARE(RecordFields::rows().size(), int(Field::DefaultFlag) + 1);
        int owners[kCallboxCfgSize] = {};
        for (int i = 0; i < RecordFields::rows().size(); ++i) {
            const FieldRow &row = RecordFields::rows().at(i);
            QCOMPARE(int(row.field), i);
            // Compares addresses: the lookup must return the table's own row, not merely an equal
            // one.
            QCOMPARE(&RecordFields::row(row.field), &row);
            for (int b = row.offset; b < row.offset + row.size; ++b)
                ++owners[b];
        }
        // Counted byte by byte because a total would not do: a gap (0 rows) and an overlap (2
        // rows) could cancel out in a sum of sizes.
        for (int b = 0; b < kCallboxCfgSize; ++b)
            QVERIFY2(owners[b] == 1, qPrintable(QStringLiteral("byte %1: %2 rows").arg(b).arg(owners[b])));
    }

    // Each field's label and a value in each language, as the comparison
    // names a change of it: a text that lost its translation shows here.
    void labelAndWordsInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Field>("field");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("after");
        // 15 entries in 4 languages make 60 test rows, named like "volume, fr".
        for (const Words &words : everyFieldsWords()) {
            for (int language = 0; language < 4; ++language)
                QTest::addRow("%s, %s", words.name, kCodes[language])
                    << language << words.field << words.edit << words.label[language] << words.after[language];
        }
    }
    void labelAndWordsInEveryLanguage()
    {
        QFETCH(int, language);
        QFETCH(Field, field);
        QFETCH(Edit, edit);
        QFETCH(QString, label);
        QFETCH(QString, after);
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral("translations/i18n_%1.qm").arg(QLatin1String(kCodes[language]))),
                 "run from the build's bin folder");
        QCoreApplication::installTranslator(&translator);
        // A failing QCOMPARE returns from the function at once, so the guard takes the translator
        // out on every way out. Declared after the translator, it runs before that is destroyed.
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

        const CallboxCfg box = boxRecord();
        CallboxCfg changed = box;
        edit(changed);
        const QList<RecordDiff::Change> changes = RecordDiff::compare(box, changed);
        // Has to come before first(), which needs a list that is not empty.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().field, field);
        QCOMPARE(changes.first().label, label);
        QCOMPARE(changes.first().after, after);
        QCOMPARE(RecordDiff::label(field), label);
    }

    // Every field a settings file holds goes through it at both ends of its
    // range and comes back in the same bytes; one past either end is refused
    // by its label, and the page's clamp brings it back to that end. The
    // fields a file leaves out come back as a page builds them.
    void settingsFileAndClamp_data()
    {
        // The limits are written out here rather than read from the table, so a limit changed
        // there by mistake fails the test.
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("label");
        QTest::newRow("profile ID") << Field::ProfileId << "profileId" << 0 << 9999 << "Profile ID";
        QTest::newRow("mode") << Field::Mode << "mode" << 0 << 2 << "Call Box Mode";
        QTest::newRow("top button") << Field::TopButton << "topButton" << 0 << 4 << "Top Programmable Button";
        QTest::newRow("volume") << Field::Volume << "volume" << 1 << 10 << "Volume";
        QTest::newRow("brightness") << Field::Brightness << "brightness" << 0 << 10 << "Brightness";
        QTest::newRow("contrast") << Field::Contrast << "contrast" << 0 << 10 << "Contrast";
        QTest::newRow("channel") << Field::Channel << "channel" << 0 << 9 << "Select Channel";
        QTest::newRow("call cycle") << Field::CallCycle << "callCycle" << 1 << 30 << "Call Cycle";
        QTest::newRow("cycle delay") << Field::CycleDelay << "cycleDelay" << 30 << 180 << "Cycle Delay";
        QTest::newRow("channel ready delay") << Field::ChannelReadyDelay << "channelReadyDelay" << 8 << 120
                                             << "Channel Ready Delay";
        QTest::newRow("hold-off period") << Field::HoldOff << "holdOff" << 30 << 180 << "Hold Off Period";
    }
    void settingsFileAndClamp()
    {
        QFETCH(Field, field);
        QFETCH(QString, key);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, label);
        const FieldRow &row = RecordFields::row(field);
        QCOMPARE(QLatin1String(row.key), key);
        QVERIFY(row.inFile);

        for (const int value : {low, high}) {
            CallboxCfg cfg = boxRecord();
            // A file holds neither the language nor the flag, and reading gives 0 and 1 for them.
            // Starting from those values lets the whole record be compared byte for byte below.
            cfg.ucLangId = 0;
            cfg.ucDefaultFlag = 1;
            RecordFields::setNumber(row, RecordFields::bytes(cfg), value);
            // The page's rules between fields hold for every value tried.
            if (field == Field::Mode && value == 2)
                cfg.ucTopBtn = 0;
            // The cycle delay goes to the top of its range, so that a hold-off of 180 does not
            // stand above it.
            if (field == Field::HoldOff)
                cfg.ucCycleDelay = 180;
            const QByteArray file = SettingsFile::write(cfg);
            // The fallback of -1 lies outside every range tried. With 0, a missing key would pass
            // for the fields whose lowest value is 0.
            QCOMPARE(QJsonDocument::fromJson(file).object().value(key).toInt(-1), value);
            const SettingsFile::Result back = SettingsFile::read(file);
            QVERIFY2(back.ok(), qPrintable(back.problem));
            QCOMPARE(CallboxRecord::bytes(back.cfg), CallboxRecord::bytes(cfg));
            QCOMPARE(RecordFields::clamp(row, value), value);
        }
        // For the cycle delay, 29 becomes 30 and 181 becomes 180.
        QCOMPARE(RecordFields::clamp(row, low - 1), low);
        QCOMPARE(RecordFields::clamp(row, high + 1), high);
        QCOMPARE(RecordFields::clamp(row, std::numeric_limits<qlonglong>::min()), low);

        // Starts from a complete file, so the value put in below is the only thing wrong with it.
        // insert() replaces the key, so the second round does not carry the first one's value.
        QJsonObject object = QJsonDocument::fromJson(SettingsFile::write(boxRecord())).object();
        for (const int value : {low - 1, high + 1}) {
            object.insert(key, value);
            // For the volume the two problems read "Volume: 0 is outside 1–10" and "Volume: 11 is
            // outside 1–10".
            QCOMPARE(SettingsFile::read(QJsonDocument(object).toJson()).problem,
                     QStringLiteral("%1: %2 is outside %3–%4").arg(label).arg(value).arg(low).arg(high));
        }
    }
    void fieldsAFileLeavesOut()
    {
        CallboxCfg cfg = boxRecord();
        // Language 3 and flag 0 are chosen to differ from the 0 and 1 expected back; otherwise a
        // value that did slip through the file would go unnoticed.
        cfg.ucLangId = 3;
        cfg.ucDefaultFlag = 0;
        const QJsonObject object = QJsonDocument::fromJson(SettingsFile::write(cfg)).object();
        // Checked both ways: a field marked for the file must be in it, and any other must be
        // absent.
        for (const FieldRow &row : RecordFields::rows())
            QCOMPARE(object.contains(QLatin1String(row.key)), row.inFile);
        const SettingsFile::Result back = SettingsFile::read(SettingsFile::write(cfg));
        QVERIFY2(back.ok(), qPrintable(back.problem));
        QCOMPARE(back.cfg.ucLangId, quint8(0));
        QCOMPARE(back.cfg.ucDefaultFlag, quint8(1));
        // The name has no numeric range and so no row in settingsFileAndClamp; its way through the
        // file is checked here.
        QCOMPARE(CallboxRecord::name(back.cfg), QStringLiteral("Box 7"));
    }

    // A new numeric field is one row: the file writes and checks it, the
    // comparison names it in its words, the clamp keeps it in its range.
    void aNewFieldIsOneRow()
    {
        Doorbell bell{5, 1234, 1};
        const QJsonObject without = SettingsFile::fieldsOf(doorbellTable(false), bytesOf(bell));
        // QJsonObject returns its keys sorted, so "code" comes first although the table starts
        // with the volume.
        QCOMPARE(without.keys(), (QStringList{QStringLiteral("code"), QStringLiteral("volume")}));

        const RecordFields::Table table = doorbellTable(true);
        const FieldRow &chime = table.last();
        const QJsonObject object = SettingsFile::fieldsOf(table, bytesOf(bell));
        QCOMPARE(object.value(QStringLiteral("chime")).toInt(-1), 1);
        QCOMPARE(object.value(QStringLiteral("code")).toInt(-1), 1234);

        // Zeroed, while every field of bell is nonzero: the memcmp matches only if readFields
        // wrote all of them.
        Doorbell read{};
        QCOMPARE(SettingsFile::readFields(table, object, bytesOf(read)), QString());
        QCOMPARE(std::memcmp(&read, &bell, sizeof bell), 0);

        QJsonObject wrong = object;
        wrong.insert(QStringLiteral("chime"), 3);
        QCOMPARE(SettingsFile::readFields(table, wrong, bytesOf(read)), QStringLiteral("Chime: 3 is outside 0–2"));
        // A key that is gone is a problem of its own, not filled in with a default.
        wrong.remove(QStringLiteral("chime"));
        QCOMPARE(SettingsFile::readFields(table, wrong, bytesOf(read)), QStringLiteral("Chime: missing"));

        Doorbell other = bell;
        other.chime = 2;
        const QList<RecordDiff::Change> changes = RecordDiff::compare(table, bytesOf(bell), bytesOf(other));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().field, kChime);
        QCOMPARE(RecordDiff::lines(changes), QStringLiteral("Chime: Gong \u2192 Birdsong"));
        // The comparison reports a value outside the range instead of refusing it: 7 is past the
        // three names and reads "unknown (7)".
        other.chime = 7;
        QCOMPARE(RecordDiff::lines(RecordDiff::compare(table, bytesOf(bell), bytesOf(other))),
                 QStringLiteral("Chime: Gong \u2192 unknown (7)"));
        // The two-byte number is read and compared little-endian, both bytes.
        other = bell;
        // Adding 256 changes only the high byte: 1234 is 0x04D2 and 1490 is 0x05D2. A comparison
        // of the first byte alone would find no change.
        other.code = 1234 + 256;
        QCOMPARE(RecordDiff::lines(RecordDiff::compare(table, bytesOf(bell), bytesOf(other))),
                 QStringLiteral("Profile ID: 1234 \u2192 1490"));

        QCOMPARE(RecordFields::clamp(chime, 9), 2);
        QCOMPARE(RecordFields::clamp(chime, -1), 0);
    }
};

// Creates the application object the translators are installed on. The .moc include has to stay
// below the class, since Q_OBJECT is used in a .cpp file.
QTEST_MAIN(RecordFieldsTest)
#include "tst_recordfields.moc"
