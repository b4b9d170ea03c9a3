// The configuration record's bytes without a window: the factory record, and
// the reply of a read split into record, software version and serial number.
#include "config/callboxcfg.h"
#include "config/callboxrecord.h"
#include "config/cfgpayload.h"

#include <QTest>

#include <optional>

namespace {
QByteArray bytesOf(const CallboxCfg &cfg)
{
    return QByteArray(reinterpret_cast<const char *>(&cfg), sizeof cfg);
}

// 14 settings bytes given as hex, then the name bytes zero-filled to 32.
QByteArray record(const char *settingsHex, const QByteArray &name)
{
    return QByteArray::fromHex(settingsHex) + name + QByteArray(32 - name.size(), '\0');
}
} // namespace

class CfgPayloadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void factoryRecord()
    {
        QCOMPARE(bytesOf(CallboxRecord::factoryDefault()).toHex(' '),
                 record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", "CB Unnamed").toHex(' '));
    }

    // 70 bytes (record, version, serial number) or 38 (the record without its
    // name); any other size is no reading at all.
    void split_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("withName");
        QTest::addColumn<QByteArray>("cfg");
        const QByteArray box7 = record("03 01 00 09 0A 1E 00 0A 00 78 B4 B4 4C 05", "Box 7");
        const QByteArray ids = QByteArray("5.01x   ") + "SN08722AA0001234";
        QTest::newRow("with name") << box7 + ids << true << true << box7;
        QTest::newRow("without name") << box7.left(14) + ids << true << false << box7.left(14) + QByteArray(32, '\0');
        QTest::newRow("record only") << box7 << false << false << QByteArray();
        QTest::newRow("one byte more") << box7 + ids + '\0' << false << false << QByteArray();
        QTest::newRow("one byte less") << (box7 + ids).left(37) << false << false << QByteArray();
    }
    void split()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, complete);
        QFETCH(bool, withName);
        QFETCH(QByteArray, cfg);
        const std::optional<CfgPayload> reading = splitCfgPayload(payload);
        QCOMPARE(reading.has_value(), complete);
        if (!reading)
            return;
        QCOMPARE(reading->withName, withName);
        QCOMPARE(bytesOf(reading->cfg).toHex(' '), cfg.toHex(' '));
        QCOMPARE(QByteArray(reading->version, kVersionSize), QByteArray("5.01x   "));
        QCOMPARE(QByteArray(reading->serialNumber, kSerialNumberSize), QByteArray("SN08722AA0001234"));
    }
};

QTEST_GUILESS_MAIN(CfgPayloadTest)
#include "tst_cfgpayload.moc"
