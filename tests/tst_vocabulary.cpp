// The words every front end shares: the file names made from call box
// names and serial numbers, the names of message kinds and languages.
#include "config/filesafename.h"
#include "config/languageandkind.h"

#include <QTest>

class VocabularyTest : public QObject
{
    Q_OBJECT

private slots:
    // A name that one of the two systems refuses, or takes for something
    // else, never reaches a file name; what both take stays as typed.
    void fileSafeName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Box 7" << "Box 7";
        QTest::newRow("serial") << "SN-A001" << "SN-A001";
        QTest::newRow("accents kept") << "Hôtel Élan" << "Hôtel Élan";
        QTest::newRow("path marks") << "Gate/2\\3" << "Gate_2_3";
        QTest::newRow("marks Windows refuses") << "Gate/2: *East*" << "Gate_2_ _East_";
        QTest::newRow("quotes and pipes") << "a\"b<c>d|e?" << "a_b_c_d_e_";
        QTest::newRow("control characters") << QStringLiteral("a\tb\x01") << "a_b_";
        QTest::newRow("surrounding blanks") << "  Box 7  " << "Box 7";
        QTest::newRow("trailing dots") << "Box 7..." << "Box 7";
        QTest::newRow("only dots") << ".." << "fallback";
        QTest::newRow("empty") << "" << "fallback";
        QTest::newRow("only blanks") << "   " << "fallback";
        QTest::newRow("device name") << "CON" << "_CON";
        QTest::newRow("device name, any case") << "com1" << "_com1";
        QTest::newRow("device name with extension") << "nul.txt" << "_nul.txt";
        QTest::newRow("longer than a device name") << "CONSOLE" << "CONSOLE";
        QTest::newRow("port number ten is no device") << "COM10" << "COM10";
    }
    void fileSafeName()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(FileSafeName::of(text, QStringLiteral("fallback")), name);
    }

    // Names are taken exactly as written: a near miss is no name.
    void namesParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");     // -1: no kind
        QTest::addColumn<int>("language"); // -1: no language
        QTest::newRow("assurance") << "assurance" << int(ASSURANCE_MSG) << -1;
        QTest::newRow("radio") << "radio" << int(RADIO_MSG) << -1;
        QTest::newRow("battery") << "battery" << int(BATTERY_MSG) << -1;
        QTest::newRow("en") << "en" << -1 << 0;
        QTest::newRow("fr") << "fr" << -1 << 1;
        QTest::newRow("es") << "es" << -1 << 2;
        QTest::newRow("pt") << "pt" << -1 << 3;
        QTest::newRow("capitals") << "Radio" << -1 << -1;
        QTest::newRow("capital code") << "FR" << -1 << -1;
        QTest::newRow("surrounding blank") << "fr " << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
        QTest::newRow("other language") << "de" << -1 << -1;
    }
    void namesParse()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, language);
        const std::optional<E_VR520_MSG_TYPE> parsedKind = MessageKind::parse(text);
        QCOMPARE(parsedKind ? int(*parsedKind) : -1, kind);
        if (parsedKind)
            QCOMPARE(QString(MessageKind::name(*parsedKind)), text);
        const std::optional<quint8> parsedLanguage = Language::parse(text);
        QCOMPARE(parsedLanguage ? int(*parsedLanguage) : -1, language);
        if (parsedLanguage)
            QCOMPARE(QString(Language::code(*parsedLanguage)), text);
    }
};

QTEST_GUILESS_MAIN(VocabularyTest)
#include "tst_vocabulary.moc"
