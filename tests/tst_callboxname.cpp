// The call box name check: widths, the length and width limits, the
// truncation at the crossing character and the validator.
#include "config/callboxcfg.h"
#include "config/callboxname.h"
#include "config/page/configurecallbox.h"
#include "logcapture.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>

// Tests the name rules of the call box page, first the width table alone, then the whole page.
// Each row of check_data() gives a way for a name to arrive and the state it must leave: the text
// kept, the over-size frame, the deploy button and the last width logged. check() builds a fresh
// page for each row, so no row depends on the one before it. The two limits act apart: a name can
// be too wide at nine characters or too long at sixteen narrow ones.
class CallboxNameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widthTable();
    void check_data();
    void check();
};

void CallboxNameTest::widthTable()
{
    const QHash<QChar, int> &table = CallboxName::charWidthTable();
    QCOMPARE(table.size(), 159);
    // Comparing addresses, not contents, shows that both calls return the same table object.
    QCOMPARE(&CallboxName::charWidthTable(), &table); // built once

    QCOMPARE(CallboxName::charWidth(QLatin1Char(' ')), 64);
    QCOMPARE(CallboxName::charWidth(QLatin1Char('~')), 174);
    QCOMPARE(CallboxName::charWidth(QChar(0x2026)), 171);
    QCOMPARE(CallboxName::charWidth(QChar(0x0153)), 233);
    // Characters outside the table weigh nothing and are not added by a look-up.
    QCOMPARE(CallboxName::charWidth(QChar(0x00DF)), 0);
    // U+007F comes straight after '~', and U+00D0 below lies among accented capitals, so
    // neighbours of listed characters must also give 0 when they are not listed themselves.
    QCOMPARE(CallboxName::charWidth(QChar(0x007F)), 0);
    QCOMPARE(CallboxName::charWidth(QChar(0x00C1)), 167);
    QCOMPARE(CallboxName::charWidth(QChar(0x00D0)), 0);
    // The size is taken again after the misses above, because a look-up that inserted a zero entry
    // for an unknown character would have raised it.
    QCOMPARE(table.size(), 159);
}

// How the name reaches the field:
//   "type"  key by key, through the validator and the maximum length;
//   "paste" in one insertion, through the validator and the maximum length;
//   "set"   from the call box by setCfg, which the validator does not filter.
void CallboxNameTest::check_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<int>("lastWidth"); // last "name width:" logged; -1: none at all
    QTest::addColumn<bool>("deploy");

    const QString m8(8, QLatin1Char('M'));
    // In the rows below, the expected widths are sums over the characters kept, so a change to one
    // table entry changes each row that uses that character.
    QTest::newRow("default name") << "set" << "CB Unnamed" << "CB Unnamed" << false << 1483 << true;
    QTest::newRow("eight M fit") << "type" << m8 << m8 << false << 1792 << true;
    // M weighs 224, so eight make 1792 and fit, while nine make 2016 and cross the limit. The
    // crossing character stays in the field, with the warning shown and deploy off.
    QTest::newRow("ninth M crosses") << "type" << m8 + "M" << m8 + "M" << true << 2016 << false;
    // Once the name is over the limit a further character is removed again, so the text and the
    // logged width stay those of nine M.
    QTest::newRow("tenth M taken back") << "type" << m8 + "MM" << m8 + "M" << true << 2016 << false;
    QTest::newRow("back under the limit") << "type" << m8 + "M\b" << m8 << false << 1792 << true;
    // W weighs 227: eight make 1816, nine make 2043. A paste of twelve is cut after the ninth, the
    // one that crosses, just as with typing.
    QTest::newRow("twelve W pasted") << "paste" << QString(12, QLatin1Char('W')) << QString(9, QLatin1Char('W'))
                                     << true << 2043 << false;
    // Sixteen characters are too long however narrow they are, and -1 says that no width is logged
    // for them.
    QTest::newRow("sixteen i") << "set" << QString(16, QLatin1Char('i')) << QString(16, QLatin1Char('i')) << true
                               << -1 << false;
    QTest::newRow("fifteen i") << "paste" << QString(15, QLatin1Char('i')) << QString(15, QLatin1Char('i'))
                               << false << 15 * 62 << true;
    // Typing a letter and erasing it ends in an empty name with width 0: no warning, yet nothing
    // to deploy.
    QTest::newRow("empty") << "type" << "A\b" << "" << false << 0 << false;
    QTest::newRow("sharp s counts 0") << "set" << QString::fromUtf8("Straße") << QString::fromUtf8("Straße")
                                      << false << 152 + 84 + 87 + 139 + 0 + 136 << true;
    QTest::newRow("full stop typed") << "type" << "A.B" << "AB" << false << 167 + 160 << true;
    // The validator refuses a full stop when typed, as in the row above, but one that comes from
    // the call box stays, is weighed and can be deployed.
    QTest::newRow("full stop from call box") << "set" << "." << "." << false << 68 << true;
    QTest::newRow("marks pasted") << "paste" << "-_':)(*?,/&^%$" << "-_':)(*?,/&^%$" << false << 1456 << true;
    QTest::newRow("more marks typed") << "type" << "#@!\"0" << "#@!0" << false << 454 + 144 << true;
    QTest::newRow("a acute typed") << "type" << QString::fromUtf8("xáy") << "xy" << false << 127 + 121 << true;
    QTest::newRow("accents pasted") << "paste" << QString::fromUtf8("Œuvre à") << QString::fromUtf8("Œuvre à")
                                   << false << 244 + 141 + 124 + 87 + 136 + 64 + 139 << true;
    // The field cuts the twenty characters to its maximum of 16, which is still too long, so the
    // warning shows without a width.
    QTest::newRow("twenty from call box") << "set" << "ABCDEFGHIJKLMNOPQRST" << "ABCDEFGHIJKLMNOP" << true << -1
                                          << false;
}

void CallboxNameTest::check()
{
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, warning);
    QFETCH(int, lastWidth);
    QFETCH(bool, deploy);

    ConfigureCallbox page;
    auto *name = page.findChild<QLineEdit *>(QStringLiteral("CbNameLineEdit"));
    auto *frame = page.findChild<QFrame *>(QStringLiteral("frame_CallboxNameOverSize"));
    auto *deployButton = page.findChild<QPushButton *>(QStringLiteral("DeploySettingButton"));
    QVERIFY(name && frame && deployButton);

    // Created after the page, so that messages from building it do not count as widths of this
    // row.
    LogCapture log;
    if (how == QLatin1String("type")) {
        // QTest::keyClicks() takes ASCII only; "\b" is a backspace.
        for (const QChar c : input) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(name, Qt::Key_Backspace);
            else
                QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    } else if (how == QLatin1String("paste")) {
        name->insert(input);
    } else {
        CallboxCfg cfg;
        std::memset(&cfg, 0, sizeof cfg);
        // Volume 0 would leave the volume box without a selection, so the zeroed record gets a
        // real one. The three delays are the factory record's 14 2D 1E in decimal.
        cfg.ucVolume = 1;
        cfg.ucCallCycle = 1;
        cfg.ucChnRdyDelay = 20;
        cfg.ucCycleDelay = 45;
        cfg.ucHoldOff = 30;
        const QByteArray bytes = input.toUtf8();
        // The copy is bounded by the field, and a shorter name ends at the zeros set by memset.
        std::memcpy(cfg.ucName, bytes.constData(), size_t(qMin(bytes.size(), int(sizeof cfg.ucName))));
        page.setCfg(cfg);
    }

    QCOMPARE(name->text(), expected);
    // isHidden() is used because the page is never shown: isVisible() would be false for its
    // children in either case.
    QCOMPARE(frame->isHidden(), !warning);
    QCOMPARE(deployButton->isEnabled(), deploy);

    const QStringList widths = log.texts(QtDebugMsg).filter(QStringLiteral("name width:"));
    if (lastWidth < 0) {
        QVERIFY2(widths.isEmpty(), qPrintable(widths.join(QLatin1Char('\n'))));
    } else {
        QVERIFY(!widths.isEmpty());
        // One row can log several widths, one for each change, and the last belongs to the final
        // text.
        QCOMPARE(widths.last(), QStringLiteral("name width: %1").arg(lastWidth));
    }
}

QTEST_MAIN(CallboxNameTest)
#include "tst_callboxname.moc"
