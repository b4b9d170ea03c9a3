// Settings files without a window: the file's form, every check of a load,
// the checks in the interface language, and saving and loading as the
// command line does.
#include "config/settingsfile.h"
#include "samplerecord.h"
#include "settingsfilecases.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>


class SettingsFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The file is readable JSON with a named key for every setting.
    void fileForm()
    {
        const QJsonDocument document = QJsonDocument::fromJson(SettingsFile::write(cfgOf(sampleRecord())));
        QVERIFY(document.isObject());
        const QVariantMap expected{
            {"format", "vr520x-settings"}, {"version", 1},          {"profileId", 1356}, {"name", "Box 7"},
            {"mode", 1},                   {"topButton", 4},        {"volume", 5},       {"brightness", 2},
            {"contrast", 9},               {"channel", 3},          {"callCycle", 7},    {"cycleDelay", 60},
            {"channelReadyDelay", 12},     {"holdOff", 40},
        };
        QCOMPARE(document.object().toVariantMap(), expected);
    }

    // Every file a load is tried with: a valid one gives back the settings
    // that were saved, an invalid one its first problem.
    void loadFile_data() { addSettingsFileCases(); }
    void loadFile()
    {
        QFETCH(Changes, changes);
        QFETCH(QByteArray, raw);
        QFETCH(QString, problem);
        const CallboxCfg saved = cfgOf(sampleRecord());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fleet.json"));
        QString error;
        QVERIFY2(SettingsFile::save(path, saved, &error), qPrintable(error));
        const QByteArray bytes = changedFile(bytesOf(path), changes, raw);
        QVERIFY(!bytes.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        const SettingsFile::Result loaded = SettingsFile::load(path);
        QCOMPARE(loaded.problem, problem);
        if (problem.isEmpty())
            QCOMPARE(CallboxRecord::bytes(loaded.cfg), CallboxRecord::bytes(saved));
    }

    // A problem names the field in the interface language, as the page does.
    void problemInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("problem");
        QTest::newRow("out of range") << "cycleDelay" << QJsonValue(200) << "Délai de cycle : 200 est hors de 30–180";
        QTest::newRow("missing") << "holdOff" << QJsonValue(QJsonValue::Undefined) << "Période d’attente : absent";
        QTest::newRow("above another field")
            << "holdOff" << QJsonValue(90) << "Période d’attente : 90 dépasse Délai de cycle (60)";
    }
    void problemInTheInterfaceLanguage()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, problem);
        QTranslator french;
        QVERIFY2(french.load(QStringLiteral("translations/i18n_fr.qm")), "run from the build's bin folder");
        QCoreApplication::installTranslator(&french);
        QJsonObject object = QJsonDocument::fromJson(SettingsFile::write(cfgOf(sampleRecord()))).object();
        if (value.isUndefined())
            object.remove(key);
        else
            object.insert(key, value);
        const SettingsFile::Result result = SettingsFile::read(QJsonDocument(object).toJson());
        QCoreApplication::removeTranslator(&french);
        QCOMPARE(result.problem, problem);
    }

    // The same save and load without the page, as a command line uses them.
    void saveAndLoadWithoutThePage()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fleet.json"));
        const CallboxCfg cfg = cfgOf(sampleRecord());
        QString error;
        QVERIFY2(SettingsFile::save(path, cfg, &error), qPrintable(error));
        QCOMPARE(bytesOf(path), SettingsFile::write(cfg));
        const SettingsFile::Result loaded = SettingsFile::load(path);
        QVERIFY2(loaded.ok(), qPrintable(loaded.problem));
        QCOMPARE(SettingsFile::write(loaded.cfg), SettingsFile::write(cfg));

        CallboxCfg wrong = cfg;
        wrong.ucVolume = 0;
        QVERIFY(!SettingsFile::save(path, wrong, &error));
        QCOMPARE(error, QStringLiteral("Volume: 0 is outside 1–10"));
        QCOMPARE(bytesOf(path), SettingsFile::write(cfg));
    }

};

QTEST_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"
