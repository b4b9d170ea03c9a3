// The configure page: its form, the clamps, the Deploy rule, the mode rules,
// the language change and the three confirmation flows.
#include "answeringdialogs.h"
#include "findchild.h"
#include "config/callboxcfg.h"
#include "config/page/configurecallbox.h"
#include "config/settingsfile.h"
#include "modalcloser.h"
#include "ui/noticedialog.h"
#include "ui/style.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <cstring>

namespace {

// A record with known settings and a name, used wherever a page has to start out filled in. The
// bytes are copied over the start of the struct in its memory order, so a field moved or inserted
// in CallboxCfg changes what they set. The ten characters of the name are copied without a
// terminating zero; what follows them in the record is zero from the memset.
CallboxCfg defaultRecord()
{
    CallboxCfg cfg;
    std::memset(&cfg, 0, sizeof cfg);
    const uchar settings[] = {0x00, 0x00, 0x04, 0x00, 0x08, 0x01, 0x08, 0x0A, 0x01, 0x14, 0x2D, 0x1E, 0x00, 0x00};
    std::memcpy(&cfg, settings, sizeof settings);
    std::memcpy(cfg.ucName, "CB Unnamed", 10);
    return cfg;
}

// The texts in list order, so that one comparison covers the number, the order and the wording of
// the entries.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// An entry without data gives an invalid QVariant, which does not equal one holding 0.
// initialState() depends on that difference to tell the form's own entries from those the page
// builds.
QVariantList itemData(const QComboBox *box)
{
    QVariantList data;
    for (int i = 0; i < box->count(); ++i)
        data << box->itemData(i);
    return data;
}

// Clicks a button of the notice dialog that is open, once.
// A dialog without that button is closed, so that the test fails instead of hanging.
ModalCloser::Action clickOnce(const QString &buttonName, const std::function<void(QWidget *)> &then = {})
{
    // The action is stored and copied as a function object, so the flag lives behind a shared
    // pointer that all copies see. It is set before the click, so a call that comes in during the
    // click or during `then` does nothing.
    auto done = std::make_shared<bool>(false);
    return [=](QWidget *modal) {
        if (*done)
            return;
        *done = true;
        auto *button = modal->findChild<QPushButton *>(buttonName);
        if (!button) {
            // Closing comes first because QFAIL returns from the lambda at once. It records the
            // failure but does not end the test function, which still has to get out of the open
            // dialog.
            modal->close();
            QFAIL(qPrintable("no button " + buttonName));
        }
        // `then` runs after the click and reads from the dialog, so the dialog object must still
        // exist at that point, even if the click has closed it.
        button->click();
        if (then)
            then(modal);
    };
}

} // namespace

// Each test builds its own page, so none depends on another having run before. Widgets are found
// by their object names in the form, whatever the spelling ("SlectBatteryButton"), so a name
// changed in the form has to be changed here too.
class ConfigureCallboxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void initialState();
    void form_data();
    void form();
    void comboItems_data();
    void comboItems();
    void clamp_data();
    void clamp();
    void emptyFieldBlocksDeploy_data();
    void emptyFieldBlocksDeploy();
    void modeRules();
    void firstModeBuildsButtonData();
    void retranslate_data();
    void retranslate();
    void deviceInfo();
    void setDefaults();
    void deploy_data();
    void deploy();
    void updateSoftware_data();
    void updateSoftware();
    void upload_data();
    void upload();
    void wheelLeavesUnfocusedCombos_data();
    void wheelLeavesUnfocusedCombos();
    void dialogsReopenInTheirKindsFolder_data();
    void dialogsReopenInTheirKindsFolder();
    void noticesNameWhatTheyAreAbout();
    void narrowPageStacks();
};

void ConfigureCallboxTest::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants and needs the type registered for that.
    // upload() later reads the message type back out of its spy.
    qRegisterMetaType<E_VR520_MSG_TYPE>();
}

void ConfigureCallboxTest::initialState()
{
    ConfigureCallbox page;
    QVERIFY(!child<QPushButton>(page, "DeploySettingButton")->isEnabled()); // the name is empty
    // The page is never shown in this test, so isVisible() would be false for all its widgets.
    // isHidden() tells whether this frame itself was hidden.
    QVERIFY(child<QFrame>(page, "frame_CallboxNameOverSize")->isHidden());
    QCOMPARE(child<QLineEdit>(page, "CbNameLineEdit")->maxLength(), 16);
    // Without a message file there is nothing to play or upload, so choosing one is the first step
    // open to the user.
    for (const char *name : {"PlayAssurButton", "UploadAssurButton", "PlayRadioButton", "UploadRadioButton",
                             "PlayBatteryButton", "UploadBatteryButton"})
        QVERIFY2(!child<QPushButton>(page, name)->isEnabled(), name);
    for (const char *name : {"SelectAssurButton", "SelectRadioButton", "SlectBatteryButton"})
        QVERIFY2(child<QPushButton>(page, name)->isEnabled(), name);

    const struct {
        const char *name;
        const char *text;
    } texts[] = {
        {"PidLineEdit", "1356"},
        {"CbNameLineEdit", ""},
        {"CycleDelayLineEdit", "45"},
        {"ChnRdyDelayLineEdit", "20"},
        {"HoldOffLineEdit", "30"},
        {"AssurNameLineEdit", "Upload Assurance Message"},
        {"RadioLineEdit", "Upload Radio Message"},
        {"BatteryLineEdit", "Upload Battery Message"},
    };
    for (const auto &t : texts)
        QCOMPARE(child<QLineEdit>(page, t.name)->text(), QString::fromUtf8(t.text));
    for (const char *name : {"AssurNameLineEdit", "RadioLineEdit", "BatteryLineEdit"})
        QVERIFY2(!child<QLineEdit>(page, name)->isEnabled(), name);
    QCOMPARE(child<QLabel>(page, "CbSnidLabel")->text(), QStringLiteral("VR520X - SN08722AAXXXX"));
    QCOMPARE(child<QLabel>(page, "SoftwareLabel")->text(), QStringLiteral("Software Version vr5.01x"));
    QVERIFY(child<QLabel>(page, "label_CallboxNameOverSize")->wordWrap());

    // The form's own top-button items carry no data, so they read as 0.
    auto *top = child<QComboBox>(page, "TpPrBtnBox");
    QCOMPARE(itemTexts(top), QStringList({"Disable", "End alert or call"}));
    // Both entries lack data, so getCfg() gives 0 whichever of them is selected.
    // firstModeBuildsButtonData() covers the step from this list to one with values.
    QCOMPARE(itemData(top), QVariantList({QVariant(), QVariant()}));
    QCOMPARE(page.getCfg().ucTopBtn, quint8(0));
}

// Each row names a widget with its own style sheet, point size and weight. An empty sheet means
// the widget has none of its own, not that it looks unstyled. A card's sheet is built from the
// card's object name, so the name appears twice in those rows.
void ConfigureCallboxTest::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");

    QTest::newRow("serial number") << "CbSnidLabel" << QString() << 14 << true;
    QTest::newRow("left card title") << "label_CallboxInfo" << QString() << 12 << true;
    QTest::newRow("settings card title") << "label_CallSettings" << QString() << 12 << true;
    QTest::newRow("battery card title") << "label_BatteryMsg" << QString() << 12 << true;
    QTest::newRow("body label") << "label_HoldOffPeriod" << QString() << 9 << false;
    QTest::newRow("deploy") << "DeploySettingButton" << Style::deployButton() << 9 << false;
    QTest::newRow("update") << "UpdateSoftButton" << Style::secondaryButton() << 9 << false;
    QTest::newRow("defaults") << "SetDefaultsButton" << Style::secondaryButton() << 9 << false;
    QTest::newRow("battery select") << "SlectBatteryButton" << Style::secondaryButton() << 9 << false;
    QTest::newRow("radio play") << "PlayRadioButton" << Style::secondaryButton() << 9 << false;
    QTest::newRow("left card") << "frameCallboxInfo" << Style::cardFrame("frameCallboxInfo", 3) << 9 << false;
    QTest::newRow("settings card") << "frame1_CallSettings" << Style::cardFrame("frame1_CallSettings", 3) << 9
                                   << false;
    QTest::newRow("battery card") << "frame4_BatteryMsg" << Style::cardFrame("frame4_BatteryMsg", 3) << 9 << false;
    QTest::newRow("combo") << "CallCycleBox" << Style::comboBox() << 9 << false;
    QTest::newRow("line") << "PidLineEdit" << Style::lineEdit() << 9 << false;
    QTest::newRow("name line") << "CbNameLineEdit" << Style::lineEdit() << 9 << false;
    QTest::newRow("file name") << "RadioLineEdit" << Style::fileNameEmpty() << 9 << false;
    QTest::newRow("error") << "label_CallboxNameOverSize" << Style::errorText() << 9 << false;
}

void ConfigureCallboxTest::form()
{
    QFETCH(QString, name);
    QFETCH(QString, sheet);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);

    ConfigureCallbox page;
    // The null check turns a missing or renamed widget into a failed row instead of a crash on the
    // next line.
    auto *widget = page.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet(), sheet);
    // QFont::family() returns the family that was asked for, so this holds even on a machine where
    // the font is not installed.
    QCOMPARE(widget->font().family(), QStringLiteral("Roboto"));
    QCOMPARE(widget->font().pointSize(), pointSize);
    QCOMPARE(widget->font().bold(), bold);
}

// Volume and channel count from 1 and have 10 entries, while brightness and contrast count from 0
// and have 11, though all four end at 10. The call cycle row also covers the singular in "1 time".
void ConfigureCallboxTest::comboItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("last");

    QTest::newRow("mode") << "CbModeBox" << 3 << "1-Way Help Button" << "2-Way Call Box" << "Base Station";
    QTest::newRow("volume") << "VolumeBox" << 10 << "Level 1" << "Level 2" << "Level 10";
    QTest::newRow("brightness") << "BrightnessBox" << 11 << "Level 0" << "Level 1" << "Level 10";
    QTest::newRow("contrast") << "ContrastBox" << 11 << "Level 0" << "Level 1" << "Level 10";
    QTest::newRow("channel") << "ChnBox" << 10 << "Channel 1" << "Channel 2" << "Channel 10";
    QTest::newRow("call cycle") << "CallCycleBox" << 30 << "1 time" << "2 times" << "30 times";
}

void ConfigureCallboxTest::comboItems()
{
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, last);

    ConfigureCallbox page;
    auto *box = page.findChild<QComboBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->count(), count);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->itemText(0), first);
    QCOMPARE(box->itemText(1), second);
    QCOMPARE(box->itemText(count - 1), last);
}

// The rows pin down the limits: 8 to 120 for the ready delay, 0 to 9999 for the profile, 30 to 180
// for the cycle delay and at most 180 for the hold-off. The hold-off may not exceed the cycle
// delay. When they conflict the field just edited wins and the other follows: a hold-off of 90
// raises a cycle delay of 60 to 90, a cycle delay of 40 lowers a hold-off of 90 to 40.
void ConfigureCallboxTest::clamp_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("other");      // the partner field, or empty
    QTest::addColumn<QString>("otherText");  // the partner's text before
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("otherExpected");

    QTest::newRow("ready delay kept") << "ChnRdyDelayLineEdit" << "12" << "" << "" << "12" << "";
    QTest::newRow("ready delay low") << "ChnRdyDelayLineEdit" << "5" << "" << "" << "8" << "";
    QTest::newRow("ready delay empty") << "ChnRdyDelayLineEdit" << "" << "" << "" << "8" << "";
    QTest::newRow("ready delay no number") << "ChnRdyDelayLineEdit" << "abc" << "" << "" << "8" << "";
    QTest::newRow("ready delay high") << "ChnRdyDelayLineEdit" << "121" << "" << "" << "120" << "";
    QTest::newRow("ready delay leading zero") << "ChnRdyDelayLineEdit" << "012" << "" << "" << "12" << "";
    QTest::newRow("profile high") << "PidLineEdit" << "10000" << "" << "" << "9999" << "";
    QTest::newRow("profile negative") << "PidLineEdit" << "-3" << "" << "" << "0" << "";
    QTest::newRow("profile empty") << "PidLineEdit" << "" << "" << "" << "0" << "";
    // These 24 digits fit no integer type, so a plain conversion fails just as it does for
    // letters. The text must still end at the limit on its own side, 9999 or 0.
    QTest::newRow("profile far too high") << "PidLineEdit" << "123456789012345678901234" << "" << "" << "9999" << "";
    QTest::newRow("profile far too low") << "PidLineEdit" << "-123456789012345678901234" << "" << "" << "0" << "";
    // Leading digits do not count when letters follow: the text is no number as a whole and gives
    // the lower limit, not 12.
    QTest::newRow("profile not a number") << "PidLineEdit" << "12a" << "" << "" << "0" << "";
    QTest::newRow("profile top") << "PidLineEdit" << "9999" << "" << "" << "9999" << "";
    QTest::newRow("hold-off raises cycle delay")
        << "HoldOffLineEdit" << "90" << "CycleDelayLineEdit" << "60" << "90" << "90";
    QTest::newRow("cycle delay lowers hold-off")
        << "CycleDelayLineEdit" << "40" << "HoldOffLineEdit" << "90" << "40" << "40";
    QTest::newRow("hold-off below cycle delay")
        << "HoldOffLineEdit" << "30" << "CycleDelayLineEdit" << "45" << "30" << "45";
    // The field is limited first and its partner follows the limited value, so 500 puts 180 into
    // both fields.
    QTest::newRow("hold-off high") << "HoldOffLineEdit" << "500" << "CycleDelayLineEdit" << "45" << "180" << "180";
    QTest::newRow("cycle delay low") << "CycleDelayLineEdit" << "10" << "HoldOffLineEdit" << "30" << "30" << "30";
    // The empty field becomes 30, its lower limit, and that value then pulls the hold-off down
    // from 100 to 30.
    QTest::newRow("cycle delay empty, hold-off high")
        << "CycleDelayLineEdit" << "" << "HoldOffLineEdit" << "100" << "30" << "30";
    QTest::newRow("cycle delay high") << "CycleDelayLineEdit" << "181" << "HoldOffLineEdit" << "30" << "180" << "30";
}

void ConfigureCallboxTest::clamp()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, other);
    QFETCH(QString, otherText);
    QFETCH(QString, expected);
    QFETCH(QString, otherExpected);

    ConfigureCallbox page;
    auto *edit = page.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    // Rows about a single field leave `other` empty, and the null pointer then skips both the
    // setup and the check of a partner.
    QLineEdit *partner = other.isEmpty() ? nullptr : page.findChild<QLineEdit *>(other);
    if (partner)
        partner->setText(otherText);

    // setText() does not emit editingFinished, so text out of range can be put in place first, as
    // with the partner above. The Return key ends the edit as a user would, and the corrected text
    // is expected after it.
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), expected);
    if (partner)
        QCOMPARE(partner->text(), otherExpected);
}

// These are the five text fields of the record. The disabled file name fields are not among them,
// as they do not hold settings.
void ConfigureCallboxTest::emptyFieldBlocksDeploy_data()
{
    QTest::addColumn<QString>("field");
    for (const char *name :
         {"PidLineEdit", "CbNameLineEdit", "ChnRdyDelayLineEdit", "CycleDelayLineEdit", "HoldOffLineEdit"})
        QTest::newRow(name) << name;
}

void ConfigureCallboxTest::emptyFieldBlocksDeploy()
{
    QFETCH(QString, field);

    ConfigureCallbox page;
    page.setCfg(defaultRecord());
    auto *deploy = child<QPushButton>(page, "DeploySettingButton");
    // The record has to fill all fields first; otherwise a button that was disabled from the start
    // would let the later check pass.
    QVERIFY(deploy->isEnabled());

    // The combo boxes do not matter, even without a selection.
    child<QComboBox>(page, "VolumeBox")->setCurrentIndex(-1);
    QVERIFY(deploy->isEnabled());

    auto *edit = page.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    // The text is removed with the keyboard, so the page sees an edit by the user. No Return
    // follows, so the button has to react to the change of text itself.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!deploy->isEnabled());

    // One digit is enough, even where it is out of range: 9 is below the cycle delay's limit of
    // 30, yet Deploy is enabled. The rule asks whether a field is empty, and the range is dealt
    // with when the edit ends.
    QTest::keyClicks(edit, "9");
    QVERIFY(deploy->isEnabled());
}

void ConfigureCallboxTest::modeRules()
{
    ConfigureCallbox page;
    page.setCfg(defaultRecord());
    auto *mode = child<QComboBox>(page, "CbModeBox");
    auto *top = child<QComboBox>(page, "TpPrBtnBox");
    const QList<QFrame *> cards = {child<QFrame>(page, "frame2_AssuranceMsg"), child<QFrame>(page, "frame3_RadioMsg"),
                   child<QFrame>(page, "frame4_BatteryMsg")};
    const QList<QWidget *> callSettings = {child<QComboBox>(page, "CallCycleBox"),
                                           child<QLineEdit>(page, "CycleDelayLineEdit"),
                                           child<QLineEdit>(page, "ChnRdyDelayLineEdit"),
                                           child<QLineEdit>(page, "HoldOffLineEdit")};
    auto *channel = child<QComboBox>(page, "ChnBox");
    // The spy is created after setCfg(), so whatever loading the record emits is not part of the
    // counts below.
    QSignalSpy changed(&page, &ConfigureCallbox::cfgContentsChanged);

    // The checks return from the lambda when they fail, not from the test, so the test goes on
    // after a recorded failure.
    auto checkCallBoxState = [&] {
        for (QWidget *w : callSettings)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        for (QFrame *card : cards)
            QVERIFY2(!card->isHidden(), qPrintable(card->objectName()));
        QCOMPARE(itemTexts(top), QStringList({"Disable", "End alert or call"}));
        // The data is the value stored in ucTopBtn and differs from the position in the list: "End
        // alert or call" is entry 1 but stands for 4.
        QCOMPARE(itemData(top), QVariantList({0, 4}));
    };

    QCOMPARE(top->currentText(), QStringLiteral("End alert or call"));
    checkCallBoxState();

    // Both call box modes share one list: the selection stays.
    mode->setCurrentIndex(1);
    QCOMPARE(top->currentText(), QStringLiteral("End alert or call"));
    QCOMPARE(page.getCfg().ucTopBtn, quint8(4));
    QCOMPARE(changed.count(), 0);
    checkCallBoxState();

    // Base station has its own list, in which the value 4 does not occur. The selection falls back
    // to "Disable", and that change of the settings is reported once.
    mode->setCurrentIndex(2);
    QCOMPARE(itemTexts(top), QStringList({"Disable", "Call All Available", "Page All Available", "Private Reply"}));
    QCOMPARE(itemData(top), QVariantList({0, 1, 2, 3}));
    QCOMPARE(top->currentIndex(), 0);
    for (QWidget *w : callSettings)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // The channel applies in this mode too, so it stays editable while the four call settings are
    // greyed out and the message cards disappear.
    QVERIFY(channel->isEnabled());
    for (QFrame *card : cards)
        QVERIFY2(card->isHidden(), qPrintable(card->objectName()));
    QCOMPARE(changed.count(), 1);
    // Greyed-out fields still go into the record.
    QCOMPARE(page.getCfg().ucCycleDelay, quint8(45));

    // The value 3 has no entry in the call box list, so going back resets the selection to 0 as
    // well. Choosing the entry and changing the mode add one signal between them.
    top->setCurrentIndex(3);
    mode->setCurrentIndex(0);
    QCOMPARE(top->currentIndex(), 0);
    checkCallBoxState();
    QCOMPARE(changed.count(), 2);
}

void ConfigureCallboxTest::firstModeBuildsButtonData()
{
    // The first mode applied rebuilds the list, even one of the call box modes.
    ConfigureCallbox page;
    auto *top = child<QComboBox>(page, "TpPrBtnBox");
    // The second entry is selected in the form's list, which has no data. Since the texts equal
    // those of the call box list, the data is what shows the rebuild. The selection carried no
    // value that could be found again, so it ends at 0. In modeRules() it survives because a
    // record had already been loaded.
    top->setCurrentIndex(1);
    child<QComboBox>(page, "CbModeBox")->setCurrentIndex(1);
    QCOMPARE(itemData(top), QVariantList({0, 4}));
    QCOMPARE(top->currentIndex(), 0);
}

// topButton is the value in the record and index the position it must be shown at. They agree for
// base station, but in two-way mode the value 4 is entry 1.
void ConfigureCallboxTest::retranslate_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("topButton");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");

    QTest::newRow("base station") << 2 << 3
                                  << QStringList({"Disable", "Call All Available", "Page All Available", "Private Reply"})
                                  << 3;
    QTest::newRow("two-way") << 1 << 4 << QStringList({"Disable", "End alert or call"}) << 1;
    QTest::newRow("one-way") << 0 << 0 << QStringList({"Disable", "End alert or call"}) << 0;
}

void ConfigureCallboxTest::retranslate()
{
    QFETCH(int, mode);
    QFETCH(int, topButton);
    QFETCH(QStringList, items);
    QFETCH(int, index);

    ConfigureCallbox page;
    CallboxCfg cfg = defaultRecord();
    cfg.ucMode = quint8(mode);
    cfg.ucTopBtn = quint8(topButton);
    page.setCfg(cfg);
    auto *top = child<QComboBox>(page, "TpPrBtnBox");
    // Checked before the language change too, so that the same check afterwards proves the
    // selection was kept and not merely set by then.
    QCOMPARE(top->currentIndex(), index);
    const char sn[16] = {'S', 'N', '1'};
    const char ver[8] = {'6'};
    page.setDeviceInfo(ver, sn);
    child<QLineEdit>(page, "AssurNameLineEdit")->setText(QStringLiteral("hello.mp3"));

    // The device label and the message file name are set to other texts beforehand, because a
    // language change puts the form's texts back there. After it the serial number reads as the
    // placeholder until setDeviceInfo() is called again. The mode, the top button and the name the
    // user gave must survive.
    page.retranslate();

    QCOMPARE(itemTexts(top), items);
    QCOMPARE(top->currentIndex(), index);
    QCOMPARE(page.getCfg().ucTopBtn, quint8(topButton));
    QCOMPARE(child<QComboBox>(page, "CbModeBox")->currentIndex(), mode);
    QCOMPARE(child<QLineEdit>(page, "AssurNameLineEdit")->text(), QStringLiteral("Upload Assurance Message"));
    QCOMPARE(child<QLabel>(page, "CbSnidLabel")->text(), QStringLiteral("VR520X - SN08722AAXXXX"));
    QCOMPARE(child<QLineEdit>(page, "CbNameLineEdit")->text(), QStringLiteral("CB Unnamed"));
}

void ConfigureCallboxTest::deviceInfo()
{
    ConfigureCallbox page;
    // Both arrays have a fixed size and no terminating zero, so the page has to go by their
    // lengths of 16 and 8 bytes. Padding spaces are trimmed at either end.
    const char sn[16] = {' ', 'S', 'N', '0', '8', '7', '2', '2', 'A', 'A', '1', '2', '3', '4', ' ', ' '};
    const char ver[8] = {'5', '.', '0', '2', 'a', ' ', ' ', ' '};
    page.setDeviceInfo(ver, sn);
    QCOMPARE(child<QLabel>(page, "CbSnidLabel")->text(), QStringLiteral("VR520X - SN08722AA1234"));
    QCOMPARE(child<QLabel>(page, "SoftwareLabel")->text(), QStringLiteral("Software Version vr5.02a"));

    // Bytes above 0x7F are Latin-1.
    const char sn2[16] = {'S', 'N', '\xC9', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D'};
    page.setDeviceInfo(ver, sn2);
    QCOMPARE(child<QLabel>(page, "CbSnidLabel")->text(), QString::fromUtf8("VR520X - SNÉ123456789ABCD"));
}

void ConfigureCallboxTest::setDefaults()
{
    ConfigureCallbox page;
    QSignalSpy spy(&page, &ConfigureCallbox::requestSetDefault);
    // No ModalCloser is running here, so the request has to go out without a confirmation. A modal
    // dialog would hold up the click.
    child<QPushButton>(page, "SetDefaultsButton")->click();
    QCOMPARE(spy.count(), 1);
}

void ConfigureCallboxTest::deploy_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("switches");

    QTest::newRow("confirmed") << "ConfirmButton" << 1;
    QTest::newRow("gone back") << "BackButton" << 0;
}

void ConfigureCallboxTest::deploy()
{
    QFETCH(QString, button);
    QFETCH(int, switches);

    ConfigureCallbox page;
    page.setCfg(defaultRecord());
    QSignalSpy spy(&page, &ConfigureCallbox::requestPageSwitch);
    QString dialogClass;
    // The closer has to exist before the click below, since the click returns only once the dialog
    // has been answered. `then` notes the class name, which lets the test identify the dialog
    // without including its header.
    ModalCloser closer(clickOnce(button, [&](QWidget *modal) {
        dialogClass = QString::fromLatin1(modal->metaObject()->className());
        QCOMPARE(modal->parentWidget(), &page);
    }));

    child<QPushButton>(page, "DeploySettingButton")->click();

    // The name stays empty if no dialog opens, so this also proves that the user was asked.
    QCOMPARE(dialogClass, QStringLiteral("ConfigureNotice"));
    QCOMPARE(spy.count(), switches);
    if (switches)
        QCOMPARE(spy.first().first().toInt(), 4);
}

// `answer` is the path the file dialog returns, and an empty one means it was cancelled, after
// which nothing may follow. With a path the confirmation appears; going back from it only keeps
// the page from switching.
void ConfigureCallboxTest::updateSoftware_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("switches");

    QTest::newRow("cancelled") << "" << "" << false << 0;
    QTest::newRow("confirmed") << "/images/vr5.02.bin" << "ConfirmButton" << true << 1;
    QTest::newRow("gone back") << "/images/vr5.02.bin" << "BackButton" << true << 0;
}

void ConfigureCallboxTest::updateSoftware()
{
    QFETCH(QString, answer);
    QFETCH(QString, button);
    QFETCH(bool, dialog);
    QFETCH(int, switches);

    QStringList asked;
    QWidget *dialogParent = nullptr;
    AnsweringDialogs dialogs;
    // This function takes the place of the real file dialog. It notes who asked, with which
    // caption and filter, and answers with the path of the row.
    dialogs.open = [&](QWidget *parent, const QString &caption, const QString &, const QString &filter) {
        asked << caption << filter;
        dialogParent = parent;
        return answer;
    };
    // The page gets a pointer to the dialogs. They are declared before it and so are destroyed
    // after it, which keeps the pointer valid for the page's whole life.
    ConfigureCallbox page(nullptr, &dialogs);
    QSignalSpy software(&page, &ConfigureCallbox::requestSoftware);
    QSignalSpy switched(&page, &ConfigureCallbox::requestPageSwitch);

    // The value stays -1 if the signal never comes, turns 1 if it comes with no modal dialog open,
    // and 0 if one is open at that moment.
    int softwareBeforeDialog = -1;
    QString dialogClass;
    ModalCloser closer(clickOnce(button, [&](QWidget *modal) {
        dialogClass = QString::fromLatin1(modal->metaObject()->className());
    }));
    // The path is handed over before the dialog asks.
    connect(&page, &ConfigureCallbox::requestSoftware, &page, [&] {
        softwareBeforeDialog = QApplication::activeModalWidget() ? 0 : 1;
    });

    child<QPushButton>(page, "UpdateSoftButton")->click();

    // Two entries also mean that the file dialog was opened once; a second time would add two
    // more.
    QCOMPARE(asked, QStringList({"select update software", "(*.bin)"}));
    QCOMPARE(dialogParent, &page);
    QCOMPARE(dialogClass, dialog ? QStringLiteral("UpdateNotice") : QString());
    // The path is emitted even when the user goes back afterwards, so a receiver must not take
    // this signal alone as the order to update. The page switch is what the confirmation decides.
    QCOMPARE(software.count(), dialog ? 1 : 0);
    if (dialog) {
        QCOMPARE(software.first().first().toString(), answer);
        QCOMPARE(softwareBeforeDialog, 1);
    }
    QCOMPARE(switched.count(), switches);
    if (switches)
        QCOMPARE(switched.first().first().toInt(), 3);
}

// The slots are named as text and called through the meta-object system, so the compiler does not
// notice when one is renamed.
void ConfigureCallboxTest::upload_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("type");

    QTest::newRow("assurance") << QByteArray("onUploadAssurButtonClicked") << int(ASSURANCE_MSG);
    QTest::newRow("radio") << QByteArray("onUploadRadioButtonClicked") << int(RADIO_MSG);
    QTest::newRow("battery") << QByteArray("onUploadBatteryButtonClicked") << int(BATTERY_MSG);
}

void ConfigureCallboxTest::upload()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, type);

    ConfigureCallbox page;
    QSignalSpy requested(&page, &ConfigureCallbox::requestUploadAudio);
    QSignalSpy progress(&page, &ConfigureCallbox::uploadProgress);

    // Confirm, follow the progress, then close as a finished upload does.
    QString dialogClass;
    // Neither value can be -1 in a good run, so a dialog that never opened is not mistaken for one
    // that showed no progress.
    int shownProgress = -1;
    int requestedWhileOpen = -1;
    ModalCloser closer(clickOnce(QStringLiteral("ConfirmButton"), [&](QWidget *modal) {
        dialogClass = QString::fromLatin1(modal->metaObject()->className());
        // The confirm button starts the upload but leaves the dialog open. The request must
        // already have gone out by now, and the dialog then shows the progress it is given.
        requestedWhileOpen = requested.count();
        page.setUploadProgress(37);
        shownProgress = modal->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
        QVERIFY(modal->isVisible());
        // Nothing else closes the dialog after the confirmation, so without this call the slot
        // invoked below would not return.
        page.quitMsgDialog();
    }));

    // The Upload buttons stay disabled until a message file is chosen.
    QVERIFY(QMetaObject::invokeMethod(&page, slot.constData()));

    QCOMPARE(dialogClass, QStringLiteral("MessageNotice"));
    QCOMPARE(requestedWhileOpen, 1);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().at(0).toString(), QString()); // no file chosen yet
    QCOMPARE(requested.first().at(1).value<E_VR520_MSG_TYPE>(), E_VR520_MSG_TYPE(type));
    QCOMPARE(shownProgress, 37);
    QCOMPARE(progress.count(), 1);
    QVERIFY(!QApplication::activeModalWidget());

    // The dialog has gone with its connections.
    page.setUploadProgress(80);
    page.quitMsgDialog();
    QCOMPARE(progress.count(), 2);
}

// The wheel over a combo box that does not have the focus changes nothing,
// and is left unaccepted: the window system's wheel event then goes on to
// the page around it, which scrolls. With the focus the wheel works.
void ConfigureCallboxTest::wheelLeavesUnfocusedCombos_data()
{
    QTest::addColumn<QByteArray>("combo");
    QTest::addColumn<int>("start");
    // Starting at 1 leaves room on both sides, so the wheel could change the entry in either
    // direction. The last check needs an entry at start + 1, which is why the top button, with two
    // entries, starts at 0.
    for (const char *name : {"CbModeBox", "VolumeBox", "BrightnessBox", "ContrastBox", "ChnBox", "CallCycleBox"})
        QTest::newRow(name) << QByteArray(name) << 1;
    QTest::newRow("TpPrBtnBox") << QByteArray("TpPrBtnBox") << 0; // two entries in this mode
}

void ConfigureCallboxTest::wheelLeavesUnfocusedCombos()
{
    QFETCH(QByteArray, combo);
    QFETCH(int, start);
    QScrollArea area;
    // The scroll area takes ownership of the page in setWidget(), so the page is not deleted here.
    auto *page = new ConfigureCallbox;
    area.setWidget(page);
    area.setWidgetResizable(true);
    area.resize(700, 300); // much shorter than the page
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    auto *box = child<QComboBox>(*page, combo.constData());
    box->setCurrentIndex(start);
    area.ensureWidgetVisible(box);
    // A newly shown window may give the focus to one of its widgets, so it is moved to the area
    // explicitly before the box is tested without it.
    area.setFocus();
    QVERIFY(!box->hasFocus());
    QSignalSpy changed(box, QOverload<int>::of(&QComboBox::currentIndexChanged));

    const auto wheel = [&](int steps) {
        // 120 units are one notch of a wheel, and a negative value turns towards the user, which
        // in a combo box means the next entry. sendEvent() delivers at once, so the event can live
        // on the stack and be asked afterwards whether it was accepted.
        const QPoint at = box->rect().center();
        QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
        return event.isAccepted();
    };
    QVERIFY2(!wheel(-3), "the wheel goes on to the page");
    QVERIFY(!wheel(3));
    QCOMPARE(box->currentIndex(), start);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!box->hasFocus()); // the wheel did not take the focus either
    // StrongFocus accepts Tab and clicks but not the wheel. With WheelFocus, turning the wheel
    // would give the box the focus and so get round the rule.
    QCOMPARE(box->focusPolicy(), Qt::StrongFocus);

    // Once the user has put the focus there, the wheel does change it.
    box->setFocus();
    // The focus may arrive only once the window is active, so the test waits for it.
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(wheel(-1));
    QCOMPARE(box->currentIndex(), start + 1);
}

// Each kind of file dialog starts where the user last took a file of that
// kind, and no other kind follows it there.
void ConfigureCallboxTest::dialogsReopenInTheirKindsFolder_data()
{
    // The row for the message picks a text file, and its folder has to be remembered all the same.
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("software") << QByteArray("UpdateSoftButton") << "image.bin";
    QTest::newRow("message") << QByteArray("SelectAssurButton") << "not-audio.txt";
    QTest::newRow("settings file") << QByteArray("LoadSettingsFileButton") << "box.json";
}

void ConfigureCallboxTest::dialogsReopenInTheirKindsFolder()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, fileName);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    // The captions serve as keys, so the three kinds of dialog need different captions to be told
    // apart.
    QMap<QString, QStringList> startedIn; // caption: folders the dialog started in
    QString answer; // cancelled
    AnsweringDialogs dialogs;
    dialogs.open = [&](QWidget *, const QString &caption, const QString &start, const QString &) {
        startedIn[caption] << start;
        return answer;
    };
    ConfigureCallbox page(nullptr, &dialogs);
    {
        // The inner block closes the file, so its content is on disk before the page reads it. It
        // holds the page's own settings, which makes it a loadable file for the settings row.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SettingsFile::write(page.getCfg()));
    }
    // A confirmation is left through Go Back, a warning closed.
    ModalCloser closer([](QWidget *modal) {
        if (auto *back = modal->findChild<QPushButton *>(QStringLiteral("BackButton")))
            back->click();
        else
            ModalCloser::acceptModal(modal);
    });

    for (const char *name : {"UpdateSoftButton", "SelectAssurButton", "LoadSettingsFileButton"})
        child<QPushButton>(page, name)->click();
    // Three keys prove that each button opened a dialog of its own. The cancelled answers must
    // leave no folder behind.
    QCOMPARE(startedIn.size(), 3);
    for (const QStringList &starts : startedIn)
        QCOMPARE(starts, QStringList{QString()}); // the first time: the working folder

    // One kind chosen from the folder, then every kind asked again.
    answer = path;
    child<QPushButton>(page, button.constData())->click();
    // The lambda reads `answer` by reference, so clearing it makes the dialogs of the second round
    // count as cancelled. They still record the folder they started in, which is the last entry of
    // each list.
    answer.clear();
    for (const char *name : {"UpdateSoftButton", "SelectAssurButton", "LoadSettingsFileButton"})
        child<QPushButton>(page, name)->click();
    int inFolder = 0;
    for (const QStringList &starts : startedIn) {
        if (starts.last() == QFileInfo(path).absolutePath())
            ++inFolder;
        else
            QCOMPARE(starts.last(), QString());
    }
    // One kind starts in the file's folder and the other two still start with an empty path, so
    // the kinds do not share one remembered folder.
    QCOMPARE(inFolder, 1);
}

// The confirmations name the image with its size, the mode, and the message,
// its file and the language of the slot it goes to.
void ConfigureCallboxTest::noticesNameWhatTheyAreAbout()
{
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("vr5.02.bin"));
    {
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The size in the notice is read from the file, so it has to exist: 2048 bytes are shown
        // as 2.00 KiB.
        file.write(QByteArray(2048, 'x'));
    }
    AnsweringDialogs dialogs;
    dialogs.open = [&](QWidget *, const QString &, const QString &, const QString &) { return image; };
    ConfigureCallbox page(nullptr, &dialogs);
    // The name is needed for the Deploy button, which stays disabled while the field is empty; a
    // click on it would then do nothing.
    child<QLineEdit>(page, "CbNameLineEdit")->setText(QStringLiteral("Gate 4"));
    child<QComboBox>(page, "CbModeBox")->setCurrentIndex(1);
    page.setMessageLanguage(QStringLiteral("Spanish"));

    QStringList details;
    // Each dialog is closed without a confirmation, and the detail is noted for those that are
    // notices. Any other dialog would leave the list short and fail the comparison.
    ModalCloser closer([&](QWidget *modal) {
        if (auto *notice = qobject_cast<NoticeDialog *>(modal))
            details << notice->detail();
        modal->close();
    });
    child<QPushButton>(page, "UpdateSoftButton")->click();
    child<QPushButton>(page, "DeploySettingButton")->click();
    QVERIFY(QMetaObject::invokeMethod(&page, "onUploadRadioButtonClicked"));
    // The details come in the order of the three calls. No message file was chosen, so the last
    // one names the message and the language alone. The outer parentheses are needed because the
    // macro would otherwise split its arguments at the commas between the braces.
    QCOMPARE(details, (QStringList{QStringLiteral("vr5.02.bin · 2.00 KiB"), QStringLiteral("Mode: 2-Way Call Box"),
                                   QStringLiteral("Radio message · Spanish")}));
}

// Narrow, the action buttons go under the name and the cards into one
// column; wide, they are side by side. Either way nothing needs more room
// than the page has.
void ConfigureCallboxTest::narrowPageStacks()
{
    // In a scroll area, as in the window: the page gets the width there is.
    QScrollArea area;
    auto *page = new ConfigureCallbox;
    area.setWidget(page);
    area.setWidgetResizable(true);
    area.resize(1000, 900);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // The new layout is applied while events are processed after the resize, so the state is
    // waited for and not read at once.
    QTRY_VERIFY(!page->isStacked());
    auto *left = child<QWidget>(*page, "widgetLeft");
    auto *right = child<QWidget>(*page, "widgetRight");
    // Equal heights mean that the two columns stand side by side; stacked, the right one lies
    // below the left.
    QTRY_COMPARE(left->y(), right->y());

    area.resize(560, 900);
    QTRY_VERIFY(page->isStacked());
    QTRY_VERIFY(right->y() > left->y());
    // A resizable widget in a scroll area grows beyond the viewport when its minimum width demands
    // it. Equal widths therefore show that the content fits into 560 pixels.
    QCOMPARE(page->width(), area.viewport()->width()); // nothing wider than the area
    auto *name = child<QLabel>(*page, "CbSnidLabel");
    auto *deploy = child<QPushButton>(*page, "DeploySettingButton");
    // Label and button may sit in different containers, so both positions are converted to the
    // page's coordinates before they are compared.
    QVERIFY(deploy->mapTo(page, QPoint()).y() > name->mapTo(page, QPoint()).y());
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        // The right edge of each button shown has to lie within the page. Hidden ones are left
        // out, as the layout gives them no place.
        if (button->isVisible())
            QVERIFY2(button->mapTo(page, QPoint(button->width(), 0)).x() <= page->width(),
                     qPrintable(button->objectName()));
    }

    // Widening again checks that the change works in both directions and that the columns return
    // to the same height.
    area.resize(1000, 900);
    QTRY_VERIFY(!page->isStacked());
    QTRY_COMPARE(left->y(), right->y());
}

// The tests create widgets, so this main function sets up a full QApplication, unlike the one for
// tests without a GUI.
QTEST_MAIN(ConfigureCallboxTest)
#include "tst_configurecallbox.moc"
