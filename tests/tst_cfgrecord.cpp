// The configuration record on the window's side: the read payloads as the
// page shows them, "Set Defaults", the page's conversions both ways and the
// deploy preparation. The record's bytes alone are tst_cfgpayload.
#include "app/programmingtool.h"
#include "config/callboxcfg.h"
#include "config/callboxrecord.h"
#include "config/cfgpayload.h"
#include "config/page/configurecallbox.h"
#include "findchild.h"
#include "logcapture.h"
#include "protocol/frame.h"
#include "ui/home.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

// Gives the record as it lies in memory. Comparing it with the hex rows relies on the struct
// having no padding: 14 settings bytes and 32 name bytes, 46 in all.
QByteArray bytesOf(const CallboxCfg &cfg)
{
    return QByteArray(reinterpret_cast<const char *>(&cfg), sizeof cfg);
}

// The reverse of bytesOf(). The copy reads sizeof cfg bytes whatever the array holds, so the array
// must have exactly that size.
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
    // fromHex() skips the spaces, which lets the settings be written as separate pairs. A name of
    // 32 bytes gets no fill and so has no closing NUL.
    QByteArray bytes = QByteArray::fromHex(settingsHex);
    Q_ASSERT(bytes.size() == 14 && name.size() <= 32);
    return bytes + name + QByteArray(32 - name.size(), '\0');
}

// Offsets the tests below rely on: byte 0 is the language, 1 the mode, 2 the button, 4 the volume,
// 8 the default flag, 9 to 11 the delays, 12 and 13 the profile ID with its low byte first, and
// the name starts at 14.
const QByteArray kDefault = record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", "CB Unnamed");

// Lets the tests pass a page pointer. Dereferencing it selects the overload from findchild.h,
// since a widget does not convert to the pointer taken here, so the call does not come back to
// this one.
template <typename T>
T *child(const QWidget *page, const char *name)
{
    return child<T>(*page, name);
}

} // namespace

// Checks the record by its bytes at each place where the window changes or shows it.
// parsePayload() runs a whole read against the simulated call box, setDefaults() and
// profileIdBytes() use a window over fake ports, and the others need only a bare page. The page
// does not keep the record it is given: setCfg() spreads it over the widgets and getCfg() builds a
// new one from them, so what the widgets cannot hold comes back changed.
// CallboxRecord::forDeploy() then sets the language and the default flag.
class CfgRecordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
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

void CfgRecordTest::initTestCase()
{
    // QSignalSpy stores signal arguments by their meta type, so the type has to be registered
    // before parsePayload() creates its spy.
    qRegisterMetaType<TransferOutcome>();
}

void CfgRecordTest::parsePayload_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("shortForm"); // how the simulated call box sends it
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QByteArray>("ver");
    QTest::addColumn<QByteArray>("sn");
    // 0 marks a good read. Otherwise it is the whole payload size, because a payload of a wrong
    // size is not parsed even in part.
    QTest::addColumn<int>("left");     // bytes the read leaves unparsed
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("name"); // shown on the page afterwards
    QTest::addColumn<bool>("deploy");

    const QByteArray box7 = record("03 01 00 09 0A 1E 00 0A 00 78 B4 B4 4C 05", "Box 7");
    const QByteArray ver("5.01x   ");
    const QByteArray sn("SN08722AA0001234");
    QTest::newRow("with name") << box7 + ver + sn << false << box7 << ver << sn << 0
                               << "receive cfg data with call Box name!"
                               << "Box 7" << true;
    // 14 + 8 + 16 = 38 bytes. The name is then all zeros, so the page shows it empty and deploy is
    // off.
    QTest::newRow("without name") << box7.left(14) + ver + sn << true << box7.left(14) + QByteArray(32, '\0') << ver << sn
                                  << 0 << "receive cfg data without call Box name!"
                                  << "" << false;

    // Anything else keeps what the window had: the default record, zero ids.
    const QByteArray zeroVer(8, '\0');
    const QByteArray zeroSn(16, '\0');
    QTest::newRow("record only") << box7 << false << kDefault << zeroVer << zeroSn << 46 << "Wrong buffer size: 46"
                                 << "CB Unnamed" << true;
    QTest::newRow("one byte more") << box7 + ver + sn + '\0' << false << kDefault << zeroVer << zeroSn << 71
                                   << "Wrong buffer size: 71" << "CB Unnamed" << true;
    // 37 bytes is one short of the form without a name, the smaller of the two accepted sizes.
    QTest::newRow("one byte less") << (box7 + ver + sn).left(37) << false << kDefault << zeroVer << zeroSn << 37
                                   << "Wrong buffer size: 37" << "CB Unnamed" << true;
}

void CfgRecordTest::parsePayload()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, cfg);
    QFETCH(QByteArray, ver);
    QFETCH(QByteArray, sn);
    QFETCH(int, left);
    QFETCH(QString, logged);
    QFETCH(QString, name);
    QFETCH(bool, deploy);

    // These bytes read from a call box (their split alone is tst_cfgpayload):
    // the window shows what a good read brought and keeps the defaults it
    // showed after any other.
    QFETCH(bool, shortForm);
    WindowFixture f;
    const int settings = shortForm ? 14 : 46; // where the version starts
    // leftJustified() with truncation gives the simulator parts of exactly 46, 8 and 16 bytes.
    // Where the payload ends early, mid() returns nothing and the part becomes zeros.
    f.sim().setRecord(payload.left(settings).leftJustified(46, '\0', true));
    f.sim().setVersion(payload.mid(settings, 8).leftJustified(8, '\0', true));
    f.sim().setSerial(payload.mid(settings + 8, 16).leftJustified(16, '\0', true));
    f.sim().setCfgForm(shortForm ? CallboxSim::CfgForm::Short : CallboxSim::CfgForm::Full);
    if (left) { // in one packet of the payload's size, zeros after the 70 bytes
        f.sim().setCfgPackets({int(payload.size())});
        f.sim().setAnnouncedCfg(int(payload.size()), 1);
    }
    QVERIFY(f.start());
    ConfigureCallbox *page = f.configure();
    // Puts the page into a known state, so that a refused read can be seen to have changed
    // nothing. Without it the profile ID would differ, as the page starts with 1356 and the
    // factory record holds 0.
    Q_EMIT page->requestSetDefault();
    // The spy has to exist before the read is requested, or it could miss the signal.
    QSignalSpy read(&f.session(), &CallboxSession::finished);

    // Starts after the window is up, so the count of one below covers this read alone.
    LogCapture log;
    Q_EMIT f.home()->requestReadCfg();
    QVERIFY(f.waitForJobEnd());
    QVERIFY2(log.countAny(logged) == 1, qPrintable(logged));
    if (left)
        QVERIFY(log.contains(QtWarningMsg, logged));
    QCOMPARE(f.sim().received(Frame::kAppCfg).size(), 1); // the one request
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().at(1).value<TransferOutcome>().ok(), left == 0);
    // What the window takes: the reading of a good read, nothing of another.
    const CfgPayload reading = read.first().at(2).value<CfgPayload>();
    // A refused read still delivers a payload object, whose version and serial number must be
    // zeros.
    QCOMPARE(QByteArray(reading.version, kVersionSize), ver);
    QCOMPARE(QByteArray(reading.serialNumber, kSerialNumberSize), sn);
    if (!left) {
        QCOMPARE(bytesOf(reading.cfg).toHex(' '), cfg.toHex(' '));
        QCOMPARE(f.modals().count(), 0);
        QCOMPARE(f.currentPage(), 1);
    } else {
        // The message box may open only after the job has ended, so this waits for it. The window
        // then stays on page 0, while a good read moves on to page 1.
        QTRY_COMPARE(f.modals().count(), 1);
        QCOMPARE(f.currentPage(), 0);
    }

    // What the page then shows: the record read, or still the defaults.
    QByteArray shown = bytesOf(page->getCfg());
    // Bytes 0 and 8 are left out: getCfg() fills in language 0 and flag 1 itself, whereas box7 was
    // read with 03 and 00 there.
    QCOMPARE(shown.mid(1, 7).toHex(' '), cfg.mid(1, 7).toHex(' '));
    QCOMPARE(shown.mid(9).toHex(' '), cfg.mid(9).toHex(' '));
    QCOMPARE(child<QLineEdit>(page, "CbNameLineEdit")->text(), name);
    QCOMPARE(child<QPushButton>(page, "DeploySettingButton")->isEnabled(), deploy);
    if (!left)
        QCOMPARE(child<QLabel>(page, "CbSnidLabel")->text(), "VR520X - " + QString::fromLatin1(sn));
}

void CfgRecordTest::setDefaults()
{
    // Declared before the window so that it is destroyed after it.
    FakePorts ports;
    ProgrammingTool w(seamsOver(ports));
    ConfigureCallbox *page = w.findChild<ConfigureCallbox *>();
    const QByteArray other = record("02 02 03 05 02 07 03 04 00 1E 3C 3C 10 27", "Other");
    page->setCfg(recordOf(other));
    // Shows that the page has really left the defaults, without which the check after the click
    // would prove nothing. Only the language (02 to 00) and the flag (00 to 01) differ from what
    // was set.
    QCOMPARE(bytesOf(page->getCfg()).toHex(' '),
             record("00 02 03 05 02 07 03 04 01 1E 3C 3C 10 27", "Other").toHex(' '));

    child<QPushButton>(page, "SetDefaultsButton")->click();

    QCOMPARE(bytesOf(page->getCfg()).toHex(' '), kDefault.toHex(' '));
    QVERIFY(child<QPushButton>(page, "DeploySettingButton")->isEnabled());
}

void CfgRecordTest::profileIdBytes()
{
    // The page starts with profile ID 1356.
    FakePorts ports;
    ProgrammingTool w(seamsOver(ports));
    // What a deploy makes of the page.
    const QByteArray bytes = bytesOf(CallboxRecord::forDeploy(w.findChild<ConfigureCallbox *>()->getCfg(), 0));
    // 1356 is 0x054C, stored with the low byte first as 4c 05.
    QCOMPARE(bytes.mid(12, 2).toHex(' '), QByteArray("4c 05"));
}

void CfgRecordTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out"); // what getCfg builds from the page afterwards

    QTest::newRow("default") << kDefault << kDefault;
    // The highest values the page can show: volume 0A is 10, the delays 78 B4 B4 are 120, 180 and
    // 180, and the profile ID 0F 27 is 0x270F, or 9999.
    QTest::newRow("every field at its top")
        << record("00 01 04 09 0A 1E 0A 0A 01 78 B4 B4 0F 27", QByteArray("Çà Œuvre")) //
        << record("00 01 04 09 0A 1E 0A 0A 01 78 B4 B4 0F 27", QByteArray("Çà Œuvre"));
    QTest::newRow("language and flag are the page's own")
        << record("03 00 00 00 01 01 00 00 00 08 1E 1E 00 00", "x")
        << record("00 00 00 00 01 01 00 00 01 08 1E 1E 00 00", "x");
    QTest::newRow("base station, private reply")
        << record("00 02 03 02 05 05 05 05 01 14 2D 1E 4C 05", "Base")
        << record("00 02 03 02 05 05 05 05 01 14 2D 1E 4C 05", "Base");
    // The allowed buttons depend on the mode. Button 04 is kept in modes 0 and 1 but falls back to
    // 00 in mode 2, which does keep 03 in the row above.
    QTest::newRow("base station has no button 4")
        << record("00 02 04 00 08 01 08 0A 01 14 2D 1E 00 00", "Base")
        << record("00 02 00 00 08 01 08 0A 01 14 2D 1E 00 00", "Base");
    QTest::newRow("call box has no button 2")
        << record("00 01 02 00 08 01 08 0A 01 14 2D 1E 00 00", "Box")
        << record("00 01 00 00 08 01 08 0A 01 14 2D 1E 00 00", "Box");
    // Volumes count from 1 and list indices from 0, so volume 0 becomes index -1 and is turned
    // back into 0.
    QTest::newRow("volume 0 leaves no selection")
        << record("00 00 04 00 00 01 08 0A 01 14 2D 1E 00 00", "Box")
        << record("00 00 04 00 00 01 08 0A 01 14 2D 1E 00 00", "Box");
    // An index past the end selects nothing, which is index -1. Bytes stored as the plain index
    // come back as FF, those stored as index plus one, such as the volume, as 00.
    QTest::newRow("indices past the lists")
        << record("00 00 04 0A 0B 1F 0B 0B 01 14 2D 1E 00 00", "Box")
        << record("00 00 04 FF 00 00 FF FF 01 14 2D 1E 00 00", "Box");
    // A fresh page is in mode 0, so 07 comes back as 00. The button falls back to 00 with it,
    // although mode 0 would accept 04.
    QTest::newRow("unknown mode keeps the page's mode")
        << record("00 07 04 00 08 01 08 0A 01 14 2D 1E 00 00", "Box")
        << record("00 00 00 00 08 01 08 0A 01 14 2D 1E 00 00", "Box");
    // Delays and profile ID are not clamped: values the page would not offer, such as profile
    // 65535, come back unchanged.
    QTest::newRow("delays outside the page's ranges")
        << record("00 00 04 00 08 01 08 0A 01 00 FF 07 FF FF", "Box")
        << record("00 00 04 00 08 01 08 0A 01 00 FF 07 FF FF", "Box");
    // All 32 bytes are letters, so reading the name must stop at the end of the field and not look
    // for a NUL.
    QTest::newRow("name without NUL is cut to the field's 16")
        << record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
        << record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", "ABCDEFGHIJKLMNOP");
    // The explicit length 5 is needed, as a QByteArray made from the literal alone would end at
    // the NUL and lose the CD.
    QTest::newRow("bytes after the NUL are dropped")
        << record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", QByteArray("AB\0CD", 5))
        << record("00 00 04 00 08 01 08 0A 01 14 2D 1E 00 00", "AB");
}

void CfgRecordTest::roundTrip()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);

    // A new page for each row, since the row with the unknown mode depends on the state a page
    // starts in.
    ConfigureCallbox page;
    page.setCfg(recordOf(in));
    QCOMPARE(bytesOf(page.getCfg()).toHex(' '), out.toHex(' '));
    if (in.at(4) == 0)
        QCOMPARE(child<QComboBox>(&page, "VolumeBox")->currentIndex(), -1);
}

// The name may fill at most 31 of its 32 bytes, so that a NUL always follows, and it is cut only
// between whole characters. Each input has at most 16 UTF-16 units, so the line edit's own limit
// does not shorten it first.
void CfgRecordTest::nameBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    const QString ellipsis(QChar(0x2026));
    QTest::newRow("ascii") << "Box 7" << QByteArray("Box 7");
    QTest::newRow("fifteen two-byte letters") << QString(15, QChar(0x00E9)) << QString(15, QChar(0x00E9)).toUtf8();
    QTest::newRow("ten ellipses, 30 bytes") << ellipsis.repeated(10) << ellipsis.repeated(10).toUtf8();
    // 33 bytes are too many. Dropping one whole ellipsis leaves 30, and the byte that is still
    // free stays zero instead of taking part of a character.
    QTest::newRow("eleven ellipses, 33 bytes") << ellipsis.repeated(11) << ellipsis.repeated(10).toUtf8();
    // 30 + 2 = 32 bytes would fill the field without a NUL, so the b goes and 31 bytes remain.
    QTest::newRow("ten ellipses and two letters")
        << ellipsis.repeated(10) + "ab" << ellipsis.repeated(10).toUtf8() + "a";
    QTest::newRow("ten ellipses and a two-byte letter")
        << ellipsis.repeated(10) + QChar(0x00E9) << ellipsis.repeated(10).toUtf8();
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // four bytes, two UTF-16 units
    // Eight make 32 bytes, one too many, so the cut falls back to seven, or 28 bytes, and does not
    // split a surrogate pair.
    QTest::newRow("four-byte characters") << smile.repeated(8) << smile.repeated(7).toUtf8();
}

void CfgRecordTest::nameBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    // Names like these can only come from the call box; the validator keeps them out of typing.
    ConfigureCallbox page;
    child<QLineEdit>(&page, "CbNameLineEdit")->setText(name);
    const CallboxCfg cfg = page.getCfg();
    // Comparing all 32 bytes also checks that the rest of the field is zero.
    QCOMPARE(QByteArray(cfg.ucName, sizeof cfg.ucName).toHex(' '),
             (bytes + QByteArray(32 - bytes.size(), '\0')).toHex(' '));
}

// The flag is 1 only when the settings are the factory ones, the language is 0 and the name is not
// the factory name. An empty name counts as a different one.
void CfgRecordTest::defaultFlag_data()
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
    // The flag that was read has no effect, since it is worked out anew from the settings, name
    // and language.
    QTest::newRow("flag 0 from the call box") << record("00 00 04 00 08 01 08 0A 00 14 2D 1E 00 00", "Gate 3") << 0
                                              << 1;
}

void CfgRecordTest::defaultFlag()
{
    QFETCH(QByteArray, shown);
    QFETCH(int, langId);
    QFETCH(int, flag);

    // What a deploy makes of the page with the saved language (the window
    // hands in its language: deploySendsTheSavedLanguage in tst_jobs).
    ConfigureCallbox page;
    page.setCfg(recordOf(shown));
    const CallboxCfg deployed = CallboxRecord::forDeploy(page.getCfg(), quint8(langId));

    // Starting from the page's own record and replacing bytes 0 and 8 also proves that forDeploy()
    // changes nothing else.
    QByteArray expected = bytesOf(page.getCfg());
    expected[0] = char(langId);
    expected[8] = char(flag);
    QCOMPARE(bytesOf(deployed).toHex(' '), expected.toHex(' '));
}

// These tests create widgets, so they need the application object that QTEST_MAIN sets up; the
// guiless variant used by tst_cfgpayload would not do.
QTEST_MAIN(CfgRecordTest)
#include "tst_cfgrecord.moc"
