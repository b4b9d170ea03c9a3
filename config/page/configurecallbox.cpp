/*
 * Drives the page on which a call box's settings are edited, compared, saved and deployed, and its
 * spoken messages are chosen, played and uploaded. setCfg() spreads a record over the widgets and
 * getCfg() builds one from them again, so the widgets themselves hold the settings being edited.
 * The last record read from the box is kept apart in m_boxCfg, and the change marks show the page
 * against it. The page sends nothing to the box: it emits request signals and opens notices whose
 * confirmation emits more. A message goes from a chosen file through its MessageSlot to a
 * converted file, which preview and upload both use.
 */
#include "config/page/configurecallbox.h"

#include "config/callboxname.h"
#include "config/callboxrecord.h"
#include "config/filesafename.h"
#include "config/languageandkind.h"
#include "config/moduleloader.h"
#include "config/page/callboxnamevalidator.h"
#include "config/page/messagepreview.h"
#include "config/page/messageslot.h"
#include "config/settingsfile.h"
#include "engine/installplaces.h"
#include "ui/filedialogs.h"
#include "ui/noticedialog.h"
#include "ui/style.h"
#include "ui/wheelguard.h"
#include "ui_configurecallbox.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// A numeric field read as a decimal integer; 0 when it holds no number.
qlonglong fieldNumber(const QLineEdit *edit)
{
    // The conversion fails both for text that is no number and for a number too large for 64 bits,
    // so a failure alone doesn't mean 0.
    bool ok = false;
    const qlonglong value = edit->text().toLongLong(&ok);
    if (ok)
        return value;
    // More digits than 64 bits hold is still a number, beyond every range.
    static const QRegularExpression digits(QStringLiteral("^\\s*([+-]?)\\d+\\s*$"));
    // "99999999999999999999" gives the largest value and the same with a minus sign the smallest,
    // so clamping takes them to the right end of the range; "12a" and an empty field give 0.
    const QRegularExpressionMatch match = digits.match(edit->text());
    if (!match.hasMatch())
        return 0;
    return match.captured(1) == QLatin1String("-") ? std::numeric_limits<qlonglong>::min()
                                                   : std::numeric_limits<qlonglong>::max();
}

// Writes the field's number back, limited to the range of its row, and returns it.
int clampField(QLineEdit *edit, CallboxField field)
{
    // Clamping works on the 64-bit value, before it is narrowed to int. An empty field counts as 0
    // and so becomes whatever the row's range makes of 0. Writing the text back emits textChanged
    // when the text differs, which refreshes the marks and the Deploy button, but not
    // editingFinished, so the handlers that call this don't run again.
    const int value = RecordFields::clamp(RecordFields::row(field), fieldNumber(edit));
    edit->setText(QString::number(value));
    return value;
}

// A numeric field as the record stores it: an unsigned 16-bit number, 0 when
// the text is no such number.
quint16 fieldWord(const QLineEdit *edit)
{
    // Unlike fieldNumber(), a number too large doesn't go to the end of a range here: "70000"
    // reads as 0, not 65535.
    return edit->text().toUShort();
}

} // namespace

// The order matters: the widgets must exist before anything is connected or handed to the slots,
// and the last call brings the Deploy button in line with the fields as they stand. `dialogs` is
// borrowed and must outlive the page; when it is null the page makes and owns its own.
ConfigureCallbox::ConfigureCallbox(QWidget *parent, FileDialogs *dialogs)
    : QWidget(parent), ui(new Ui::ConfigureCallbox), m_dialogs(dialogs),
      m_convertedFolder(InstallPlaces::cacheFolder())
{
    if (!m_dialogs) {
        m_ownDialogs = std::make_unique<FileDialogs>();
        m_dialogs = m_ownDialogs.get();
    }
    ui->setupUi(this);
    Style::applyRoles(this);
    WheelGuard::install(this);
    // One timer guards both stages of a preview: first the wait for the player to start, then the
    // wait for it to end. Starting it again replaces the earlier limit.
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    connect(m_previewTimer, &QTimer::timeout, this, &ConfigureCallbox::onPreviewOverdue);

    // The slots are indexed by message type, whose values run from 0 to 2, so messageSlot() and
    // the upload code can go straight from a type to its slot.
    m_slots[ASSURANCE_MSG] = std::make_unique<MessageSlot>(
        ASSURANCE_MSG,
        MessageSlot::Widgets{ui->AssurNameLineEdit, ui->SelectAssurButton, ui->PlayAssurButton, ui->UploadAssurButton});
    m_slots[RADIO_MSG] = std::make_unique<MessageSlot>(
        RADIO_MSG, MessageSlot::Widgets{ui->RadioLineEdit, ui->SelectRadioButton, ui->PlayRadioButton, ui->UploadRadioButton});
    m_slots[BATTERY_MSG] = std::make_unique<MessageSlot>(
        BATTERY_MSG,
        MessageSlot::Widgets{ui->BatteryLineEdit, ui->SlectBatteryButton, ui->PlayBatteryButton, ui->UploadBatteryButton});
    m_messageLanguage = RecordFields::languageName(Language::English);

    ui->DeploySettingButton->setEnabled(true);
    // Hidden explicitly, because updateDeployButton() reads this frame's hidden state as "the name
    // fits".
    ui->frame_CallboxNameOverSize->hide();

    CallboxName::charWidthTable(); // main has built it already; this only makes sure
    ui->CbNameLineEdit->setValidator(CallboxName::createValidator(this));
    ui->CbNameLineEdit->setMaxLength(CallboxName::kMaxLength);

    if (m_convertedFolder.held())
        clearConvertedAudio(m_convertedFolder.path()); // files left from an earlier run

    setShortcuts();
    connect(ui->UpdateSoftButton, &QPushButton::clicked, this, &ConfigureCallbox::onUpdateSoftButtonClicked);
    connect(ui->DeploySettingButton, &QPushButton::clicked, this, &ConfigureCallbox::onDeploySettingButtonClicked);
    connect(ui->UploadAssurButton, &QPushButton::clicked, this, &ConfigureCallbox::onUploadAssurButtonClicked);
    connect(ui->UploadRadioButton, &QPushButton::clicked, this, &ConfigureCallbox::onUploadRadioButtonClicked);
    connect(ui->UploadBatteryButton, &QPushButton::clicked, this, &ConfigureCallbox::onUploadBatteryButtonClicked);
    connect(ui->SelectAssurButton, &QPushButton::clicked, this, &ConfigureCallbox::onSelectAssurClicked);
    connect(ui->SelectRadioButton, &QPushButton::clicked, this, &ConfigureCallbox::onSelectRadioClicked);
    connect(ui->SlectBatteryButton, &QPushButton::clicked, this, &ConfigureCallbox::onSelectBatteryClicked);
    connect(ui->PlayAssurButton, &QPushButton::clicked, this, &ConfigureCallbox::onPlayAssurClicked);
    connect(ui->PlayRadioButton, &QPushButton::clicked, this, &ConfigureCallbox::onPlayRadioClicked);
    connect(ui->PlayBatteryButton, &QPushButton::clicked, this, &ConfigureCallbox::onPlayBatteryClicked);
    connect(ui->SetDefaultsButton, &QPushButton::clicked, this, &ConfigureCallbox::onSetDefaultsButtonClicked);
    connect(ui->SaveSettingsFileButton, &QPushButton::clicked, this,
            &ConfigureCallbox::onSaveSettingsFileButtonClicked);
    connect(ui->LoadSettingsFileButton, &QPushButton::clicked, this,
            &ConfigureCallbox::onLoadSettingsFileButtonClicked);
    connect(ui->CbModeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConfigureCallbox::onCbModeBoxChanged);

    connect(ui->PidLineEdit, &QLineEdit::editingFinished, this,
            [this] { clampField(ui->PidLineEdit, CallboxField::ProfileId); });
    connect(ui->ChnRdyDelayLineEdit, &QLineEdit::editingFinished, this,
            [this] { clampField(ui->ChnRdyDelayLineEdit, CallboxField::ChannelReadyDelay); });
    // The hold-off period never stays above the cycle delay.
    connect(ui->CycleDelayLineEdit, &QLineEdit::editingFinished, this, [this] {
        // The field left last wins. With a hold-off of 8, leaving the cycle delay at 5 lowers the
        // hold-off to 5.
        const int cycleDelay = clampField(ui->CycleDelayLineEdit, CallboxField::CycleDelay);
        if (fieldNumber(ui->HoldOffLineEdit) > cycleDelay)
            ui->HoldOffLineEdit->setText(QString::number(cycleDelay));
    });
    connect(ui->HoldOffLineEdit, &QLineEdit::editingFinished, this, [this] {
        // The other direction: with a cycle delay of 5, leaving the hold-off at 8 raises the cycle
        // delay to 8 instead of cutting the value just typed.
        const int holdOff = clampField(ui->HoldOffLineEdit, CallboxField::HoldOff);
        if (fieldNumber(ui->CycleDelayLineEdit) < holdOff)
            ui->CycleDelayLineEdit->setText(QString::number(holdOff));
    });

    // The name field is not in this list because checkCallboxName() updates the button itself,
    // after it has settled whether the name fits.
    for (QLineEdit *edit : {ui->PidLineEdit, ui->ChnRdyDelayLineEdit, ui->HoldOffLineEdit, ui->CycleDelayLineEdit})
        connect(edit, &QLineEdit::textChanged, this, &ConfigureCallbox::updateDeployButton);
    connect(ui->CbNameLineEdit, &QLineEdit::textChanged, this, &ConfigureCallbox::checkCallboxName);

    using Field = RecordDiff::Field;
    // Ties each record field to the label that is marked when the page differs from the box. A
    // field without an entry here has no label to mark.
    m_marks.add(Field::ProfileId, ui->label_ProfileID);
    m_marks.add(Field::Name, ui->label_CallboxName);
    m_marks.add(Field::Mode, ui->label_CallboxMode);
    m_marks.add(Field::TopButton, ui->label_TopProgBtn);
    m_marks.add(Field::Volume, ui->label_Volume);
    m_marks.add(Field::Brightness, ui->label_Brightness);
    m_marks.add(Field::Contrast, ui->label_Contrast);
    m_marks.add(Field::Channel, ui->label_SelectChannel);
    m_marks.add(Field::CallCycle, ui->label_CallCycle);
    m_marks.add(Field::CycleDelay, ui->label_CycleDelay);
    m_marks.add(Field::ChannelReadyDelay, ui->label_ChReadyDelay);
    m_marks.add(Field::HoldOff, ui->label_HoldOffPeriod);
    for (QComboBox *box : {ui->CbModeBox, ui->TpPrBtnBox, ui->VolumeBox, ui->BrightnessBox, ui->ContrastBox,
                           ui->ChnBox, ui->CallCycleBox})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ConfigureCallbox::updateChangeMarks);
    for (QLineEdit *edit : {ui->PidLineEdit, ui->CbNameLineEdit, ui->ChnRdyDelayLineEdit, ui->HoldOffLineEdit,
                            ui->CycleDelayLineEdit})
        connect(edit, &QLineEdit::textChanged, this, &ConfigureCallbox::updateChangeMarks);

    updateDeployButton();
}

ConfigureCallbox::~ConfigureCallbox()
{
    // Frees only the structure of pointers. The widgets are children of the page and are deleted
    // later, by QWidget's destructor.
    delete ui;
}

// Shows a record on the page. The mode goes first, because it decides which entries the top button
// list holds before the record's button is looked up in it. The setters emit their change signals
// on the way, so the name check, the marks and the Deploy button follow without further calls.
void ConfigureCallbox::setCfg(const CallboxCfg &cfg)
{
    // A mode beyond 2 leaves the mode box and the button list as they were.
    if (cfg.ucMode <= 2) {
        // This runs onCbModeBoxChanged() at once when the index changes, and that handler compares
        // with the old m_cbMode. Setting m_cbMode first would make it return early on a change to
        // or from mode 2, and the call settings and message cards would keep their old state.
        ui->CbModeBox->setCurrentIndex(cfg.ucMode);
        m_cbMode = cfg.ucMode;
        // Filled here as well, since no signal comes when the index stays the same.
        fillTopButtonList(cfg.ucMode == 2);
    }
    // Looked up by stored value, not by position, as the list differs between modes. A button that
    // the list lacks leaves the selection alone.
    const int topButton = ui->TpPrBtnBox->findData(int(cfg.ucTopBtn));
    if (topButton >= 0)
        ui->TpPrBtnBox->setCurrentIndex(topButton);

    ui->ChnBox->setCurrentIndex(cfg.ucChannel);
    // Volume and call cycle count from 1 in the record and from 0 in their boxes: volume 1 is
    // index 0. A stored 0 becomes index -1, no selection, which getCfg() turns back into 0.
    ui->VolumeBox->setCurrentIndex(cfg.ucVolume - 1);
    ui->CallCycleBox->setCurrentIndex(cfg.ucCallCycle - 1);
    ui->BrightnessBox->setCurrentIndex(cfg.ucBrightness);
    ui->ContrastBox->setCurrentIndex(cfg.ucContrast);

    ui->ChnRdyDelayLineEdit->setText(QString::number(cfg.ucChnRdyDelay));
    ui->CycleDelayLineEdit->setText(QString::number(cfg.ucCycleDelay));
    ui->HoldOffLineEdit->setText(QString::number(cfg.ucHoldOff));
    ui->PidLineEdit->setText(QString::number(cfg.usProfileId));

    // The length is bounded by the array, so a name that fills it without a closing NUL is not
    // read past its end.
    ui->CbNameLineEdit->setText(QString::fromUtf8(cfg.ucName, int(qstrnlen(cfg.ucName, sizeof cfg.ucName))));
}

// Builds a record from what the widgets show now, including text that hasn't been clamped because
// its field still has the focus. The disabled fields of mode 2 are read like the others.
CallboxCfg ConfigureCallbox::getCfg() const
{
    CallboxCfg cfg;
    // Clears the whole record, padding included; the name copied below relies on it for its
    // closing NUL and the zeros after it.
    std::memset(&cfg, 0, sizeof cfg);
    cfg.ucMode = quint8(ui->CbModeBox->currentIndex());
    // The item's data is the value to store, not its index. With nothing selected it reads as 0.
    cfg.ucTopBtn = quint8(ui->TpPrBtnBox->currentData().toInt());
    cfg.ucChannel = quint8(ui->ChnBox->currentIndex());
    cfg.ucVolume = quint8(ui->VolumeBox->currentIndex() + 1);
    cfg.ucCallCycle = quint8(ui->CallCycleBox->currentIndex() + 1);
    cfg.ucBrightness = quint8(ui->BrightnessBox->currentIndex());
    cfg.ucContrast = quint8(ui->ContrastBox->currentIndex());
    cfg.ucDefaultFlag = 1;
    cfg.ucChnRdyDelay = quint8(fieldWord(ui->ChnRdyDelayLineEdit));
    cfg.ucCycleDelay = quint8(fieldWord(ui->CycleDelayLineEdit));
    cfg.ucHoldOff = quint8(fieldWord(ui->HoldOffLineEdit));
    cfg.usProfileId = fieldWord(ui->PidLineEdit);

    // At most 31 bytes so that a NUL always follows, cut before a character
    // that would not fit whole.
    const QByteArray name = ui->CbNameLineEdit->text().toUtf8();
    // For 30 plain letters followed by "é" the text is 32 bytes, so the length starts at 31. The
    // byte at 31 is the second half of "é", a continuation byte, so the length drops to 30; the
    // byte there begins the character and the loop stops, leaving the 30 letters.
    int length = std::min(int(name.size()), int(sizeof cfg.ucName) - 1);
    while (length > 0 && length < name.size() && (uchar(name.at(length)) & 0xC0) == 0x80)
        --length;
    std::memcpy(cfg.ucName, name.constData(), size_t(length));

    // The page has no field for the language. deployChanges() passes the language to forDeploy()
    // separately, and updateChangeMarks() takes it from the box's record.
    cfg.ucLangId = 0;
    return cfg;
}

// Both texts are fixed-width and need no closing NUL: kSerialNumberSize and kVersionSize
// characters are read whatever they hold, so the caller must supply at least that many. Blanks at
// either end are trimmed.
void ConfigureCallbox::setDeviceInfo(const char *ver, const char *sn)
{
    ui->CbSnidLabel->setText(tr("VR520X - ") + QString::fromLatin1(sn, kSerialNumberSize).trimmed());
    ui->SoftwareLabel->setText(tr("Software Version") + QStringLiteral(" vr")
                               + QString::fromLatin1(ver, kVersionSize).trimmed());
}

// Kept apart from the constructor because setting a button's text replaces its shortcut with the
// one its text defines, or with none. It must therefore run after each retranslateUi().
void ConfigureCallbox::setShortcuts()
{
    // A button's shortcut works only while the button is shown and enabled.
    ui->DeploySettingButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    ui->UpdateSoftButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    ui->SaveSettingsFileButton->setShortcut(QKeySequence::Save);
    ui->LoadSettingsFileButton->setShortcut(QKeySequence::Open);
}

void ConfigureCallbox::retranslate()
{
    ui->retranslateUi(this);
    setShortcuts();
    for (const auto &slot : m_slots)
        slot->retranslate();

    // Remembered by position, as the rebuilt list holds the same buttons for the same mode, only
    // with new texts.
    const int selected = ui->TpPrBtnBox->currentIndex();
    // The index is -1 when no mode is selected, and then the button list is left empty.
    const int mode = ui->CbModeBox->currentIndex();
    if (mode == 0 || mode == 1 || mode == 2)
        fillTopButtonList(mode == 2);
    else
        ui->TpPrBtnBox->clear();
    ui->TpPrBtnBox->setCurrentIndex(selected >= 0 && selected < ui->TpPrBtnBox->count() ? selected : 0);
    updateChangeMarks(); // the tool tips in the new language
}

// This and the two functions below reach the upload dialog only by signal: runUploadDialog()
// connects them to the dialog it has open, so callers need no pointer to it.
void ConfigureCallbox::setUploadProgress(int value)
{
    Q_EMIT uploadProgress(value);
}

void ConfigureCallbox::quitMsgDialog()
{
    Q_EMIT requestQuitMsgDialog();
}

void ConfigureCallbox::resetMsgDialog()
{
    Q_EMIT requestResetMsgDialog();
}

// Modes 0 and 1 share one list, for which 0 stands here. Each item carries the record's value as
// its data, which setCfg() searches and getCfg() reads, so the texts can be translated freely.
// Clearing drops the selection, so callers choose one afterwards.
void ConfigureCallbox::fillTopButtonList(bool baseStation)
{
    ui->TpPrBtnBox->clear();
    const FieldRow &buttons = RecordFields::row(CallboxField::TopButton);
    for (int button : RecordFields::topButtonsFor(baseStation ? 2 : 0))
        ui->TpPrBtnBox->addItem(RecordFields::valueText(buttons, button), button);
}

void ConfigureCallbox::onCbModeBoxChanged(int index)
{
    // Between modes 0 and 1 only the number is noted, so the chosen top button survives. From 1 to
    // 2 the list is refilled, its first entry is selected and the call settings are switched off;
    // from 2 to 0 the same steps switch them on again.
    const bool wasCallBox = m_cbMode == 0 || m_cbMode == 1;
    if (wasCallBox && (index == 0 || index == 1)) {
        m_cbMode = index;
        return;
    }
    if (m_cbMode == index)
        return;
    fillTopButtonList(index == 2);
    setCallSettingsEnabled(index != 2);
    ui->TpPrBtnBox->setCurrentIndex(0);
    m_cbMode = index;
}

// Disabled fields keep their text, which still goes into the record and still has to be filled in
// for Deploy. The signal tells the surroundings that the page's height may have changed with the
// cards.
void ConfigureCallbox::setCallSettingsEnabled(bool on)
{
    qDebug() << ui->frame1_CallSettings->sizeHint();
    const QList<QWidget *> fields = {ui->CallCycleBox, ui->CycleDelayLineEdit, ui->ChnRdyDelayLineEdit,
                                     ui->HoldOffLineEdit};
    for (QWidget *field : fields)
        field->setEnabled(on);
    for (QWidget *card : {ui->frame2_AssuranceMsg, ui->frame3_RadioMsg, ui->frame4_BatteryMsg})
        card->setVisible(on);
    Q_EMIT cfgContentsChanged();
}

void ConfigureCallbox::updateDeployButton()
{
    bool filled = true;
    for (const QLineEdit *edit : {ui->PidLineEdit, ui->CbNameLineEdit, ui->ChnRdyDelayLineEdit, ui->HoldOffLineEdit,
                                  ui->CycleDelayLineEdit})
        filled = filled && !edit->text().isEmpty();
    // isHidden() tells whether the frame itself was hidden. isVisible() would also be false while
    // the page is not on screen, and a name that is too long would then leave the button enabled.
    ui->DeploySettingButton->setEnabled(filled && ui->frame_CallboxNameOverSize->isHidden());
}

void ConfigureCallbox::checkCallboxName()
{
    const QString name = ui->CbNameLineEdit->text();
    // A name beyond kFitLength is reported as too long without being measured.
    if (name.size() > CallboxName::kFitLength) {
        ui->frame_CallboxNameOverSize->show();
        updateDeployButton();
        return;
    }

    const CallboxName::Fit fit = CallboxName::measure(name);
    // The nested check triggered by setText() works on a strictly shorter text, so the repetition
    // comes to an end.
    if (fit.length < name.size())
        ui->CbNameLineEdit->setText(name.left(fit.length)); // runs this check again on the shorter text
    qDebug() << "name width:" << fit.width;
    ui->frame_CallboxNameOverSize->setHidden(fit.width <= CallboxName::kMaxWidth);
    updateDeployButton();
}

// Has to follow every change of m_isPlaying. All slots are told, not just the playing one, since
// they share a single player.
void ConfigureCallbox::updateAudioButtons()
{
    for (const auto &slot : m_slots)
        slot->setPreviewRunning(m_isPlaying);
}

namespace {
int minimumWidthOf(const QWidget *w)
{
    return qMax(w->minimumSizeHint().width(), w->minimumWidth());
}
} // namespace

QSize ConfigureCallbox::minimumSizeHint() const
{
    // As narrow as the stacked page, however it is laid out now: the width
    // the page is given decides whether it stacks.
    QSize size = QWidget::minimumSizeHint();
    const QMargins m = layout()->contentsMargins();
    // When stacked, the buttons form two columns of two, each as wide as its wider button.
    const int buttons = qMax(minimumWidthOf(ui->SaveSettingsFileButton), minimumWidthOf(ui->LoadSettingsFileButton))
                        + ui->gridLayout_Top->horizontalSpacing()
                        + qMax(minimumWidthOf(ui->DeploySettingButton), minimumWidthOf(ui->UpdateSoftButton));
    // Stacked parts lie under one another, so the widest decides. With buttons of 206, labels of
    // 150 and cards of 200 and 300 the result is 300 plus margins, where side by side the cards
    // alone would need over 500. Reporting that larger width would keep the page from ever being
    // made narrow enough to stack.
    const int stacked = std::max({buttons, minimumWidthOf(ui->CbSnidLabel), minimumWidthOf(ui->SoftwareLabel),
                                  minimumWidthOf(ui->widgetLeft), minimumWidthOf(ui->widgetRight)});
    size.setWidth(stacked + m.left() + m.right());
    return size;
}

void ConfigureCallbox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    reflow();
}

// Chooses between the wide and the stacked layout from the page's current width and moves the
// widgets only when the choice changes.
void ConfigureCallbox::reflow()
{
    const QMargins m = layout()->contentsMargins();
    const int room = width() - m.left() - m.right();
    const int spacing = ui->gridLayout_Top->horizontalSpacing();
    const int topRow = minimumWidthOf(ui->CbSnidLabel) + spacing
                       + qMax(minimumWidthOf(ui->SaveSettingsFileButton), minimumWidthOf(ui->LoadSettingsFileButton))
                       + spacing
                       + qMax(minimumWidthOf(ui->DeploySettingButton), minimumWidthOf(ui->UpdateSoftButton));
    const int cardRow =
        minimumWidthOf(ui->widgetLeft) + ui->horizontalLayout_Main->spacing() + minimumWidthOf(ui->widgetRight);
    // One row that doesn't fit is enough to stack both, so the head and the cards always change
    // together.
    const bool stacked = room < qMax(topRow, cardRow);
    // The signal at the end can lead to another resize, which comes back here; an unchanged choice
    // ends that round.
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;

    // The action buttons: beside the name and version, or in two rows under them.
    QGridLayout *top = ui->gridLayout_Top;
    const int firstButtonRow = stacked ? 2 : 0;
    // Taking a widget out of the grid neither deletes nor hides it: it stays a child of the page
    // and is put back into a new cell below.
    for (QWidget *w : {static_cast<QWidget *>(ui->CbSnidLabel), static_cast<QWidget *>(ui->SoftwareLabel),
                       static_cast<QWidget *>(ui->SaveSettingsFileButton),
                       static_cast<QWidget *>(ui->DeploySettingButton),
                       static_cast<QWidget *>(ui->LoadSettingsFileButton), static_cast<QWidget *>(ui->UpdateSoftButton)})
        top->removeWidget(w);
    // When stacked, the labels span columns 0 to 3, over both button columns, so a long name
    // doesn't widen a single column and push the buttons aside.
    const int labelSpan = stacked ? 4 : 1;
    top->addWidget(ui->CbSnidLabel, 0, 0, 1, labelSpan);
    top->addWidget(ui->SoftwareLabel, 1, 0, 1, labelSpan);
    top->addWidget(ui->SaveSettingsFileButton, firstButtonRow, 2);
    top->addWidget(ui->DeploySettingButton, firstButtonRow, 3);
    top->addWidget(ui->LoadSettingsFileButton, firstButtonRow + 1, 2);
    top->addWidget(ui->UpdateSoftButton, firstButtonRow + 1, 3);
    top->setVerticalSpacing(stacked ? 6 : 0);
    // The head is fixed at 60 pixels in the wide layout. Stacked, it has four rows and both limits
    // are lifted, or the lower rows would be squeezed.
    ui->widgetTop->setMinimumHeight(stacked ? 0 : 60);
    ui->widgetTop->setMaximumHeight(stacked ? QWIDGETSIZE_MAX : 60);

    // The cards: side by side, or the call box card above the others.
    ui->horizontalLayout_Main->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Side by side the cards share the width 2 to 3. Stacked, the factors would divide the height
    // instead, so they are reset.
    ui->horizontalLayout_Main->setStretch(0, stacked ? 0 : 2);
    ui->horizontalLayout_Main->setStretch(1, stacked ? 0 : 3);
    // The page area takes the new height.
    Q_EMIT cfgContentsChanged();
}

void ConfigureCallbox::setMessageLanguage(const QString &name)
{
    m_messageLanguage = name;
}

// From the first call on, the page has something to compare with: until then no marks are shown
// and the deploy notice lists no changes.
void ConfigureCallbox::setBoxCfg(const CallboxCfg &cfg)
{
    m_boxCfg = cfg;
    m_boxKnown = true;
    updateChangeMarks();
}

void ConfigureCallbox::setDeployLanguage(quint8 id)
{
    m_deployLanguage = id;
}

// Compares with the record as it would be deployed, language included, while the marks cover only
// what the page shows. An empty list can mean no differences or an unknown box, so callers check
// m_boxKnown to tell them apart.
QList<RecordDiff::Change> ConfigureCallbox::deployChanges() const
{
    if (!m_boxKnown)
        return {};
    return RecordDiff::compare(m_boxCfg, CallboxRecord::forDeploy(getCfg(), m_deployLanguage));
}

void ConfigureCallbox::updateChangeMarks()
{
    if (!m_boxKnown) {
        m_marks.clear();
        return;
    }
    // The page's fields only: the language and the flag are no field of it.
    CallboxCfg page = getCfg();
    // Copied from the box so that these two bytes compare equal and can't produce a change.
    page.ucLangId = m_boxCfg.ucLangId;
    page.ucDefaultFlag = m_boxCfg.ucDefaultFlag;
    m_marks.show(RecordDiff::compare(m_boxCfg, page));
}

void ConfigureCallbox::onSetDefaultsButtonClicked()
{
    Q_EMIT requestSetDefault();
}

// Confirming only asks for page 4. The notice lives on the stack, and its connections end with it
// when exec() returns.
void ConfigureCallbox::onDeploySettingButtonClicked()
{
    ConfigureNotice notice(this);
    notice.setDetail(tr("Mode: %1").arg(ui->CbModeBox->currentText()));
    if (m_boxKnown)
        notice.setChanges(deployChanges());
    connect(&notice, &ConfigureNotice::confirmClicked, this, [this] { Q_EMIT requestPageSwitch(4); });
    notice.exec();
}

void ConfigureCallbox::onUpdateSoftButtonClicked()
{
    const QString path = m_dialogs->openFile(this, tr("select update software"), m_softwareFolder, tr("(*.bin)"));
    if (path.isEmpty())
        return;
    const QFileInfo image(path);
    m_softwareFolder = image.absolutePath();
    // Announced before the notice opens, so whoever receives the path has it by the time a
    // confirmation asks for page 3.
    Q_EMIT requestSoftware(path);

    UpdateNotice notice(this);
    notice.setDetail(image.fileName() + QStringLiteral(" · ") + QLocale().formattedDataSize(image.size()));
    connect(&notice, &UpdateNotice::confirmClicked, this, [this] { Q_EMIT requestPageSwitch(3); });
    notice.exec();
}

void ConfigureCallbox::runUploadDialog(MessageSlot &slot)
{
    // Set before the dialog runs, because confirmClicked carries no message type and
    // onUploadConfirm() looks the slot up by this member.
    m_uploadType = slot.type();
    MessageNotice notice(this);
    QStringList detail{slot.title()};
    if (slot.hasFile())
        detail << slot.sourceName();
    detail << m_messageLanguage;
    notice.setDetail(detail.join(QStringLiteral(" · ")));
    connect(&notice, &MessageNotice::confirmClicked, this, &ConfigureCallbox::onUploadConfirm);
    // These connections let the dialog follow the upload while exec() is running, and they go when
    // the notice is destroyed on return.
    connect(this, &ConfigureCallbox::uploadProgress, &notice, &MessageNotice::updateProgress);
    connect(this, &ConfigureCallbox::requestQuitMsgDialog, &notice, &MessageNotice::quitAfterComplete);
    connect(this, &ConfigureCallbox::requestResetMsgDialog, &notice, &MessageNotice::restart);
    notice.exec();
}

void ConfigureCallbox::onUploadAssurButtonClicked()
{
    runUploadDialog(messageSlot(ASSURANCE_MSG));
}

void ConfigureCallbox::onUploadRadioButtonClicked()
{
    runUploadDialog(messageSlot(RADIO_MSG));
}

void ConfigureCallbox::onUploadBatteryButtonClicked()
{
    runUploadDialog(messageSlot(BATTERY_MSG));
}

void ConfigureCallbox::onUploadConfirm()
{
    Q_EMIT requestUploadAudio(messageSlot(m_uploadType).convertedPath(), m_uploadType);
}

bool ConfigureCallbox::clearConvertedAudio(const QString &folder)
{
    return ConvertedFolder::clear(folder);
}

void ConfigureCallbox::selectAudioFile(MessageSlot &slot)
{
    const QString chosen =
        m_dialogs->openFile(this, tr("Select Audio File"), m_messageFolder, QStringLiteral("*.wav *.mp3 *.m4a"));
    if (chosen.isEmpty())
        return;
    const QFileInfo source(chosen);
    // Remembered before the conversion, so the next dialog opens in this folder even when the file
    // is refused.
    m_messageFolder = source.absolutePath();
    // The slot answers with the text of a problem, or an empty one when it has taken the file.
    const QString problem = slot.take(chosen, convertedAudioFolder(), convertedAudioPath(source, slot));
    if (!problem.isEmpty())
        warnAboutAudio(problem);
}

QString ConfigureCallbox::convertedAudioPath(const QFileInfo &source, const MessageSlot &slot) const
{
    // Base name up to the first full stop, suffix after the last one:
    // Intro.Final.MP3 becomes <cache>/converted_audio/Introfrommp3.wav.
    const QString name = convertedAudioFolder() + QLatin1Char('/') + source.baseName() + QLatin1String("from")
                         + source.suffix().toLower();
    const QString usual = name + QLatin1String(".wav");
    // Two sources of the same name, from two folders, chosen for two kinds:
    // the second kind gets a name of its own rather than the first one's file.
    const bool takenByOther = std::any_of(m_slots.cbegin(), m_slots.cend(), [&](const auto &other) {
        // The slot's own file doesn't count as taken, so choosing the same source again for one
        // kind reuses its name. With Intro.mp3 from two folders, the first kind gets
        // Introfrommp3.wav and the second the same name with "_" and its tag before ".wav".
        return other.get() != &slot && other->convertedPath() == usual;
    });
    return takenByOther ? name + QLatin1Char('_') + slot.tag() + QLatin1String(".wav") : usual;
}

void ConfigureCallbox::warnAboutAudio(const QString &text)
{
    QMessageBox::warning(this, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

namespace {
// How long a converted message plays: 16-bit mono samples at 11025 a
// second after the 44 bytes of its header.
int playingMs(const QString &path)
{
    // A file of 220544 bytes has 220500 after the header, or 110250 samples, which play for 10000
    // ms. A missing file has size 0 and gives 0 rather than a negative time.
    const qint64 samples = qMax<qint64>(0, QFileInfo(path).size() - 44) / 2;
    // Capped at half the range of int, which leaves room for the margin that onPreviewStarted()
    // adds.
    return int(qMin<qint64>(samples * 1000 / 11025, std::numeric_limits<int>::max() / 2));
}

// The preview module's player.
MessagePreview *previewFromModule(QObject *parent, const MessagePreview::Events &events)
{
    QString why;
    // resolve() returns an untyped function pointer; the cast is right only while the module
    // exports this symbol with the signature of MessagePreviewFactory.
    const auto make = reinterpret_cast<MessagePreviewFactory>(
        ModuleLoader::resolve(QStringLiteral(VR520X_PREVIEW_MODULE), VR520X_PREVIEW_SYMBOL, &why));
    if (!make) {
        qWarning() << "preview failed:" << why;
        return nullptr;
    }
    return make(parent, events);
}
} // namespace

// Starts a preview of the slot's converted file. It ends in endPreview(), reached when the player
// reports its end or when the timer runs out, so a silent player can't leave the page in the
// playing state.
void ConfigureCallbox::playAudio(MessageSlot &slot)
{
    const QString path = slot.convertedPath();
    if (path.isEmpty())
        return;
    // Takes away the problem shown by an earlier attempt.
    slot.showPreviewProblem(nullptr);
    // Made at the first preview, from its module: the player loads Qt
    // Multimedia and the platform's media back end, which start-up does not need.
    if (!m_preview) {
        MessagePreview::Events events;
        events.ended = [this](bool failed, const QString &reason) { onPreviewEnded(failed, reason); };
        events.started = [this] { onPreviewStarted(); };
        // A factory set in m_makePreview takes the place of the module. After a failure m_preview
        // stays null, so the next Play tries again.
        m_preview.reset(m_makePreview ? m_makePreview(this, events) : previewFromModule(this, events));
        if (!m_preview) {
            slot.showPreviewProblem([] { return tr("the message player could not be loaded"); });
            return;
        }
    }
    // Asked before every Play: the media back end can't even make a player
    // without its plugins, and they may be installed while the tool runs.
    const QString package = m_preview->missingPackage();
    if (!package.isEmpty()) {
        qWarning().noquote() << "preview failed: no audio player plugins, install" << package;
        slot.showPreviewProblem([package] { return tr("no audio player plugins are installed: install %1").arg(package); });
        return;
    }
    // The state, the slot and the timer are all set before play(), because the handlers ignore
    // events while m_isPlaying is false. A player that reports from within play() is then still
    // heard, and an immediate end also stops the timer.
    m_isPlaying = true;
    m_previewStarted = false;
    m_previewSlot = &slot;
    updateAudioButtons();
    m_previewTimer->start(m_previewLimits.startMs);
    m_preview->play(QFileInfo(path).absoluteFilePath());
}

void ConfigureCallbox::onPreviewStarted()
{
    // A repeated report must not start the time limit afresh, and one that arrives after the
    // preview has ended is dropped.
    if (!m_isPlaying || m_previewStarted)
        return;
    m_previewStarted = true;
    // Replaces the limit for starting with one for ending: the message's playing time plus a
    // margin.
    m_previewTimer->start(playingMs(m_previewSlot->convertedPath()) + m_previewLimits.marginMs);
}

void ConfigureCallbox::onPreviewOverdue()
{
    if (!m_isPlaying)
        return;
    if (m_previewStarted)
        failPreview([] { return tr("the player did not stop at its end"); });
    else
        failPreview([] { return tr("the player did not start"); });
}

void ConfigureCallbox::onPreviewEnded(bool failed, const QString &reason)
{
    // Reports that arrive after the preview was ended, by the timer for instance, are ignored.
    if (!m_isPlaying)
        return;
    if (failed && reason.isEmpty())
        failPreview([] { return tr("the player gave no reason"); });
    else if (failed)
        failPreview([reason] { return reason; }); // the player's own words
    else
        endPreview();
}

// The reason comes as a function rather than a text, so a translated one can be produced again in
// another language; the log line evaluates it once here.
void ConfigureCallbox::failPreview(const std::function<QString()> &reason)
{
    qWarning().noquote() << "preview failed:" << reason();
    // Saved first, as endPreview() clears m_previewSlot.
    MessageSlot *slot = m_previewSlot;
    endPreview();
    if (slot)
        slot->showPreviewProblem(reason);
}

// The one way back to the idle state, for success and failure alike. The player itself is kept for
// the next preview.
void ConfigureCallbox::endPreview()
{
    if (!m_isPlaying)
        return;
    m_previewTimer->stop();
    m_preview->stop();
    m_isPlaying = false;
    m_previewSlot = nullptr;
    updateAudioButtons();
}

void ConfigureCallbox::onSelectAssurClicked()
{
    selectAudioFile(messageSlot(ASSURANCE_MSG));
}

void ConfigureCallbox::onSelectRadioClicked()
{
    selectAudioFile(messageSlot(RADIO_MSG));
}

void ConfigureCallbox::onSelectBatteryClicked()
{
    selectAudioFile(messageSlot(BATTERY_MSG));
}

void ConfigureCallbox::onPlayAssurClicked()
{
    playAudio(messageSlot(ASSURANCE_MSG));
}

void ConfigureCallbox::onPlayRadioClicked()
{
    playAudio(messageSlot(RADIO_MSG));
}

void ConfigureCallbox::onPlayBatteryClicked()
{
    playAudio(messageSlot(BATTERY_MSG));
}

QString ConfigureCallbox::suggestedSettingsPath() const
{
    // A call box named "A/B" suggests "A_B.json", and an empty name "settings.json". Until a
    // folder is known the bare file name is returned.
    const QString name = FileSafeName::of(ui->CbNameLineEdit->text(), QStringLiteral("settings")) + QLatin1String(".json");
    return m_settingsFolder.isEmpty() ? name : QDir(m_settingsFolder).filePath(name);
}

void ConfigureCallbox::warnAboutSettingsFile(const QString &text, const QString &detail)
{
    // The detail may quote the file, which is not to be read as markup.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"),
                    detail.isEmpty() ? text : text + QLatin1Char('\n') + detail, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ConfigureCallbox::onSaveSettingsFileButtonClicked()
{
    // Every file the page writes loads again: settings that came from a call
    // box outside the page's ranges are not saved.
    const CallboxCfg cfg = getCfg();
    // Checked before the file dialog, so nobody picks a name for settings that would be refused.
    // The same record is saved below, not one read anew from the page.
    const QString problem = SettingsFile::problemOf(cfg);
    if (!problem.isEmpty()) {
        qWarning() << "settings file not saved:" << problem;
        warnAboutSettingsFile(tr("The settings file could not be saved."), problem);
        return;
    }

    QString path = m_dialogs->saveFile(this, tr("Save Settings File"), suggestedSettingsPath(),
                                       tr("Call box settings (*.json)"));
    if (path.isEmpty())
        return;
    // "dock" becomes "dock.json", while "dock.v2" already has a suffix and stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".json");

    QString error;
    if (!SettingsFile::save(path, cfg, &error, m_fileWriter)) {
        qWarning() << "settings file not saved:" << path << error;
        warnAboutSettingsFile(tr("The settings file could not be saved."), error);
        return;
    }
    // Reached only after a successful save, so a failed one doesn't change the folder offered next
    // time.
    m_settingsFolder = QFileInfo(path).absolutePath();
    qInfo() << "settings saved to" << path;
    Q_EMIT settingsFileSaved(path);
}

void ConfigureCallbox::onLoadSettingsFileButtonClicked()
{
    const QString path =
        m_dialogs->openFile(this, tr("Load Settings File"), m_settingsFolder, tr("Call box settings (*.json)"));
    if (path.isEmpty())
        return;

    const SettingsFile::Result result = SettingsFile::load(path);
    // The file is judged as a whole before any widget is touched, so a refused one leaves the page
    // as it was.
    if (!result.ok()) {
        qWarning() << "settings file refused:" << path << result.problem;
        warnAboutSettingsFile(tr("This file is not a valid call box settings file."), result.problem);
        return;
    }
    m_settingsFolder = QFileInfo(path).absolutePath();
    applySettings(result.cfg);
    qInfo() << "settings loaded from" << path;
    Q_EMIT settingsFileLoaded(path);
}

void ConfigureCallbox::applySettings(const CallboxCfg &cfg)
{
    // The mode rules, the name check and the Deploy rule run on the way in.
    setCfg(cfg);
    // Then the clamps, as when the user leaves each field.
    for (QLineEdit *edit : {ui->PidLineEdit, ui->CycleDelayLineEdit, ui->ChnRdyDelayLineEdit, ui->HoldOffLineEdit})
        Q_EMIT edit->editingFinished();
}
