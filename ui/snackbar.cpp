/*
 * Shows a one-line message in a strip over its parent window until it is closed. The set and show
 * calls all lead to showText(), which remembers the message and file name so that retranslate()
 * can build the sentence again in a new language. The set calls change only the text;
 * showSettingsSaved() and showSettingsLoaded() also shorten the file name and show the strip. Its
 * width is worked out again whenever the parent is resized or the strip is moved or shown.
 */
#include "ui/snackbar.h"

#include "ui/style.h"
#include "ui_snackbar.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>

namespace {
constexpr int kFullWidth = 500;
}

SnackBar::SnackBar(QWidget *parent) : QWidget(parent), ui(new Ui::SnackBar)
{
    ui->setupUi(this);
    Style::applyRoles(this);

    // Frameless only, without a window type: the strip stays a child of the window.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);

    const QString checkmark = Style::findIcon(QStringLiteral("/icons/icon_Checkmark.24.png"), "Label icon file do not exist: ");
    if (!checkmark.isEmpty())
        ui->labelIcon->setPixmap(QPixmap(checkmark));
    else
        ui->labelIcon->setText(tr("OK"));

    const QString close = Style::findIcon(QStringLiteral("/icons/icon_Close.32.png"), "Button icon file do not exist: ");
    if (!close.isEmpty()) {
        ui->pushButtonExit->setIcon(QIcon(close));
        ui->pushButtonExit->setIconSize(QSize(32, 32));
    } else {
        // Without its icon the button would be blank, so it gets a letter.
        ui->pushButtonExit->setText(tr("X"));
    }

    // A child is not told when its parent is resized, so the strip watches the parent's events.
    if (parent)
        parent->installEventFilter(this);
    fitIntoParent();
}

SnackBar::~SnackBar()
{
    delete ui;
}

void SnackBar::setSoftwareUpdatedText()
{
    showText(Message::SoftwareUpdated);
}

void SnackBar::setSettingsDeployedText()
{
    showText(Message::SettingsDeployed);
}

void SnackBar::setSettingsSavedText(const QString &fileName)
{
    showText(Message::SettingsSaved, fileName);
}

void SnackBar::setSettingsLoadedText(const QString &fileName)
{
    showText(Message::SettingsLoaded, fileName);
}

void SnackBar::setMessageUploadedText()
{
    showText(Message::MessageUploaded);
}

void SnackBar::showSettingsSaved(const QString &filePath)
{
    setSettingsSavedText(shortFileName(filePath));
    show();
}

void SnackBar::showSettingsLoaded(const QString &filePath)
{
    setSettingsLoadedText(shortFileName(filePath));
    show();
}

QString SnackBar::shortFileName(const QString &filePath)
{
    // A long name is shortened in the middle, where the end still shows.
    QString name = QFileInfo(filePath).fileName();
    // 19 characters, the ellipsis and the last 20 make 40 again, and the file's extension stays
    // readable. A name of exactly 40 is left whole.
    if (name.size() > 40)
        name = name.left(19) + QChar(0x2026) + name.right(20);
    return name;
}

void SnackBar::retranslate()
{
    showText(m_message, m_fileName);
}

void SnackBar::showText(Message message, const QString &fileName)
{
    m_message = message;
    // From retranslate() the argument is m_fileName itself; assigning it to itself changes
    // nothing.
    m_fileName = fileName;
    QString text;
    switch (message) {
    case Message::None:
        // With no message yet, retranslate() leaves the label as it is.
        return;
    case Message::SoftwareUpdated:
        text = tr("Software version is updated. Reboot your device now.");
        break;
    case Message::SettingsDeployed:
        text = tr("Device settings have been deployed. Reboot your device now.");
        break;
    case Message::SettingsSaved:
        text = tr("Settings saved to %1.").arg(fileName);
        break;
    case Message::SettingsLoaded:
        text = tr("Settings loaded from %1.").arg(fileName);
        break;
    case Message::MessageUploaded:
        text = tr("The message was uploaded to the call box.");
        break;
    }
    ui->labelText->setText(text);
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitIntoParent();
    // The parent's event is only observed and goes on to the parent as usual.
    return QWidget::eventFilter(watched, event);
}

void SnackBar::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The room to the window's right edge depends on x(). Only the width is set, so this does not
    // cause another move.
    fitIntoParent();
}

void SnackBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitIntoParent();
}

void SnackBar::fitIntoParent()
{
    const QWidget *window = parentWidget();
    if (!window)
        return;
    const QMargins m = ui->horizontalLayout_2->contentsMargins();
    // Room for the icon, the close button, the gaps on both sides of the text and the margins, so
    // the button stays within the strip when no room is left for text.
    const int smallest = ui->labelIcon->maximumWidth() + ui->pushButtonExit->maximumWidth()
                         + 2 * ui->horizontalLayout_2->spacing() + m.left() + m.right();
    // At x = 20 a window 800 wide leaves 780, cut to 500, and one 400 wide leaves 380.
    setFixedWidth(qBound(smallest, window->width() - x(), kFullWidth));
}

// Qt connects this slot by its name when setupUi() runs, so renaming it or the button breaks the
// link. The strip is only hidden and can be shown again.
void SnackBar::on_pushButtonExit_clicked()
{
    qDebug() << "SnackBar::on_pushButtonExit_clicked()";
    hide();
}
