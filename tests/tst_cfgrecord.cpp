// The configuration record: the default record, the read payloads, "Set
// Defaults", the page's conversions both ways and the deploy preparation.
#include "engine/portlister.h"
#include "app/programmingtool.h"
#include "config/cfgpayload.h"
#include "config/callboxcfg.h"
#include "config/configurecallbox.h"
#include "logcapture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>

namespace {

QByteArray bytesOf(const CallboxCfg &cfg)
{
    return QByteArray(reinterpret_cast<const char *>(&cfg), sizeof cfg);
}

CallboxCfg recordOf(const QByteArray &bytes)
{
    CallboxCfg cfg;
    Q_ASSERT(bytes.size() == int(sizeof cfg));
    std::memcpy(&cfg, bytes.constData(), sizeof cfg);
    return cfg;
}

// 14 settings bytes given as hex, then the name bytes zero-filled to 32.
QByteArray record(const char *settingsHex, const QByteArray &name)
{
    QByteArray bytes = QByteArray::fromHex(settingsHex);
    Q_ASSERT(bytes.size() == 14 && name.size() <= 32);
    return bytes + name + QByteArray(32 - name.size(), '\0');
}

const QByteArray kDefault = record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", "CB Unnamed");

template <typename T>
T *child(const QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

} // namespace

class ProgrammingToolTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void defaultRecord();
    void parsePayload_data();
    void parsePayload();
    void setDefaults();
    void profileIdBytes();
    void roundTrip_data();
    void roundTrip();
    void nameBytes_data();
    void nameBytes();
    void defaultFlag_data();
    void defaultFlag();
};

void ProgrammingToolTest::initTestCase()
{
    PortLister::setOverride([] { return QList<SerialPortEntry>(); });
}

void ProgrammingToolTest::cleanupTestCase()
{
    PortLister::setOverride(PortLister::Function());
}

void ProgrammingToolTest::defaultRecord()
{
    QCOMPARE(bytesOf(ProgrammingTool::initDefaultCfg()).toHex(' '), kDefault.toHex(' '));
    ProgrammingTool w;
    QCOMPARE(bytesOf(w.m_defaultCfg), kDefault);
}

void ProgrammingToolTest::parsePayload_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QByteArray>("ver");
    QTest::addColumn<QByteArray>("sn");
    QTest::addColumn<int>("left");     // bytes left in the receive buffer
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("name"); // shown on the page afterwards
    QTest::addColumn<bool>("deploy");

    const QByteArray box7 = record("03 01 00 09 0A 1E 00 0A 00 78 B4 B4 4C 05", "Box 7");
    const QByteArray ver("5.01x   ");
    const QByteArray sn("SN08722AA0001234");
    QTest::newRow("with name") << box7 + ver + sn << box7 << ver << sn << 0
                               << "receive cfg data with call Box name!"
                               << "Box 7" << true;
    QTest::newRow("without name") << box7.left(14) + ver + sn << box7.left(14) + QByteArray(32, '\0') << ver << sn
                                  << 0 << "receive cfg data without call Box name!"
                                  << "" << false;

    // Anything else keeps what the window had: the default record, zero ids.
    const QByteArray zeroVer(8, '\0');
    const QByteArray zeroSn(16, '\0');
    QTest::newRow("record only") << box7 << kDefault << zeroVer << zeroSn << 46 << "Wrong buffer size: 46"
                                 << "CB Unnamed" << true;
    QTest::newRow("one byte more") << box7 + ver + sn + 'x' << kDefault << zeroVer << zeroSn << 71
                                   << "Wrong buffer size: 71" << "CB Unnamed" << true;
    QTest::newRow("one byte less") << (box7 + ver + sn).left(37) << kDefault << zeroVer << zeroSn << 37
                                   << "Wrong buffer size: 37" << "CB Unnamed" << true;
}

void ProgrammingToolTest::parsePayload()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, cfg);
    QFETCH(QByteArray, ver);
    QFETCH(QByteArray, sn);
    QFETCH(int, left);
    QFETCH(QString, logged);
    QFETCH(QString, name);
    QFETCH(bool, deploy);

    // The split itself, on the bytes alone.
    const std::optional<CfgPayload> split = splitCfgPayload(payload);
    QCOMPARE(split.has_value(), left == 0);
    if (split) {
        QCOMPARE(bytesOf(split->cfg).toHex(' '), cfg.toHex(' '));
        QCOMPARE(QByteArray(split->version, kVersionSize), ver);
        QCOMPARE(QByteArray(split->serialNumber, kSerialNumberSize), sn);
    }

    ProgrammingTool w;
    w.m_cfg = w.m_defaultCfg;
    w.m_rxBuffer = payload;

    LogCapture log;
    QCOMPARE(w.parseCfgPayload(), left == 0);
    QVERIFY2(log.countAny(logged) == 1, qPrintable(logged));
    if (left)
        QVERIFY(log.contains(QtWarningMsg, logged));

    QCOMPARE(bytesOf(w.m_cfg).toHex(' '), cfg.toHex(' '));
    QCOMPARE(QByteArray(w.m_ucVer, kVersionSize), ver);
    QCOMPARE(QByteArray(w.m_ucSNID, kSerialNumberSize), sn);
    QCOMPARE(w.m_rxBuffer.size(), left);

    // What a finished read then shows.
    w.m_configureCallbox->setCfg(w.m_cfg);
    w.m_configureCallbox->setDeviceInfo(w.m_ucVer, w.m_ucSNID);
    QCOMPARE(child<QLineEdit>(w.m_configureCallbox, "CbNameLineEdit")->text(), name);
    QCOMPARE(child<QPushButton>(w.m_configureCallbox, "DeploySettingButton")->isEnabled(), deploy);
    if (!left)
        QCOMPARE(child<QLabel>(w.m_configureCallbox, "CbSnidLabel")->text(), "VR520X - " + QString::fromLatin1(sn));
}

void ProgrammingToolTest::setDefaults()
{
    ProgrammingTool w;
    const QByteArray other = record("02 02 03 05 02 07 03 04 00 1E 3C 3C 10 27", "Other");
    w.m_cfg = recordOf(other);
    w.m_configureCallbox->setCfg(w.m_cfg);
    QCOMPARE(bytesOf(w.m_configureCallbox->getCfg()).toHex(' '),
             record("00 02 03 05 02 07 03 04 01 1E 3C 3C 10 27", "Other").toHex(' '));

    child<QPushButton>(w.m_configureCallbox, "SetDefaultsButton")->click();

    QCOMPARE(bytesOf(w.m_cfg), kDefault);
    QCOMPARE(bytesOf(w.m_configureCallbox->getCfg()).toHex(' '), kDefault.toHex(' '));
    QVERIFY(child<QPushButton>(w.m_configureCallbox, "DeploySettingButton")->isEnabled());
}

void ProgrammingToolTest::profileIdBytes()
{
    // The page starts with profile ID 1356.
    ProgrammingTool w;
    w.updateCfgFromPage();
    const QByteArray bytes = bytesOf(w.m_cfg);
    QCOMPARE(bytes.mid(12, 2).toHex(' '), QByteArray("4c 05"));
}

void ProgrammingToolTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out"); // what getCfg builds from the page afterwards

    QTest::newRow("default") << kDefault << kDefault;
    QTest::newRow("every field at its top")
        << record("00 01 04 09 0A 1E 0A 0A 01 78 B4 B4 0F 27", QByteArray("Çà Œuvre")) //
        << record("00 01 04 09 0A 1E 0A 0A 01 78 B4 B4 0F 27", QByteArray("Çà Œuvre"));
    QTest::newRow("language and flag are the page's own")
        << record("03 00 00 00 01 01 00 00 00 08 1E 1E 00 00", "x")
        << record("00 00 00 00 01 01 00 00 01 08 1E 1E 00 00", "x");
    QTest::newRow("base station, private reply")
        << record("00 02 03 02 05 05 05 05 01 14 2D 1E 4C 05", "Base")
        << record("00 02 03 02 05 05 05 05 01 14 2D 1E 4C 05", "Base");
    QTest::newRow("base station has no button 4")
        << record("00 02 04 00 08 01 08 0A 01 14 2D 1E 00 00", "Base")
        << record("00 02 00 00 08 01 08 0A 01 14 2D 1E 00 00", "Base");
    QTest::newRow("call box has no button 2")
        << record("00 01 02 00 08 01 08 0A 01 14 2D 1E 00 00", "Box")
        << record("00 01 00 00 08 01 08 0A 01 14 2D 1E 00 00", "Box");
    QTest::newRow("volume 0 leaves no selection")
        << record("00 00 04 00 00 01 08 0A 01 14 2D 1E 00 00", "Box")
        << record("00 00 04 00 00 01 08 0A 01 14 2D 1E 00 00", "Box");
    QTest::newRow("indices past the lists")
        << record("00 00 04 0A 0B 1F 0B 0B 01 14 2D 1E 00 00", "Box")
        << record("00 00 04 FF 00 00 FF FF 01 14 2D 1E 00 00", "Box");
    QTest::newRow("unknown mode keeps the page's mode")
        << record("00 07 04 00 08 01 08 0A 01 14 2D 1E 00 00", "Box")
        << record("00 00 00 00 08 01 08 0A 01 14 2D 1E 00 00", "Box");
    QTest::newRow("delays outside the page's ranges")
        << record("00 00 04 00 08 01 08 0A 01 00 FF 07 FF FF", "Box")
        << record("00 00 04 00 08 01 08 0A 01 00 FF 07 FF FF", "Box");
    QTest::newRow("name without NUL is cut to the field's 16")
        << record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
        << record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", "ABCDEFGHIJKLMNOP");
    QTest::newRow("bytes after the NUL are dropped")
        << record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", QByteArray("AB\0CD", 5))
        << record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", "AB");
}

void ProgrammingToolTest::roundTrip()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);

    ConfigureCallbox page;
    page.setCfg(recordOf(in));
    QCOMPARE(bytesOf(page.getCfg()).toHex(' '), out.toHex(' '));
    if (in.at(4) == 0)
        QCOMPARE(child<QComboBox>(&page, "VolumeBox")->currentIndex(), -1);
}

void ProgrammingToolTest::nameBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    const QString ellipsis(QChar(0x2026));
    QTest::newRow("ascii") << "Box 7" << QByteArray("Box 7");
    QTest::newRow("fifteen two-byte letters") << QString(15, QChar(0x00E9)) << QString(15, QChar(0x00E9)).toUtf8();
    QTest::newRow("ten ellipses, 30 bytes") << ellipsis.repeated(10) << ellipsis.repeated(10).toUtf8();
    QTest::newRow("eleven ellipses, 33 bytes") << ellipsis.repeated(11) << ellipsis.repeated(10).toUtf8();
    QTest::newRow("ten ellipses and two letters")
        << ellipsis.repeated(10) + "ab" << ellipsis.repeated(10).toUtf8() + "a";
    QTest::newRow("ten ellipses and a two-byte letter")
        << ellipsis.repeated(10) + QChar(0x00E9) << ellipsis.repeated(10).toUtf8();
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // four bytes, two UTF-16 units
    QTest::newRow("four-byte characters") << smile.repeated(8) << smile.repeated(7).toUtf8();
}

void ProgrammingToolTest::nameBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    // Names like these can only come from the call box; the validator keeps them out of typing.
    ConfigureCallbox page;
    child<QLineEdit>(&page, "CbNameLineEdit")->setText(name);
    const CallboxCfg cfg = page.getCfg();
    QCOMPARE(QByteArray(cfg.ucName, sizeof cfg.ucName).toHex(' '),
             (bytes + QByteArray(32 - bytes.size(), '\0')).toHex(' '));
}

void ProgrammingToolTest::defaultFlag_data()
{
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<int>("langId");
    QTest::addColumn<int>("flag");

    const char *defaults = "00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00";
    QTest::newRow("default settings, own name") << record(defaults, "Gate 3") << 0 << 1;
    QTest::newRow("default settings, default name") << kDefault << 0 << 0;
    QTest::newRow("default settings, empty name") << record(defaults, "") << 0 << 1;
    QTest::newRow("volume changed") << record("00 00 04 00 07 01 08 0A 01 14 2D 1E 00 00", "Gate 3") << 0 << 0;
    QTest::newRow("profile changed") << record("00 00 04 00 08 01 08 0A 01 14 2D 1E 01 00", "Gate 3") << 0 << 0;
    QTest::newRow("French") << record(defaults, "Gate 3") << 1 << 0;
    QTest::newRow("flag 0 from the call box") << record("00 00 04 00 08 01 08 0A 00 14 2D 1E 00 00", "Gate 3") << 0
                                              << 1;
}

void ProgrammingToolTest::defaultFlag()
{
    QFETCH(QByteArray, shown);
    QFETCH(int, langId);
    QFETCH(int, flag);

    ProgrammingTool w;
    w.m_configureCallbox->setCfg(recordOf(shown));
    w.m_langID = quint8(langId);
    w.updateCfgFromPage();

    QByteArray expected = bytesOf(w.m_configureCallbox->getCfg());
    expected[0] = char(langId);
    expected[8] = char(flag);
    QCOMPARE(bytesOf(w.m_cfg).toHex(' '), expected.toHex(' '));
}

QTEST_MAIN(ProgrammingToolTest)
#include "tst_cfgrecord.moc"
