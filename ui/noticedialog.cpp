#include "ui/noticedialog.h"

#include "ui/style.h"
#include "ui_configurenotice.h"
#include "ui_messagenotice.h"
#include "ui_updatenotice.h"

#include <QBoxLayout>
#include <QLabel>

NoticeDialog::NoticeDialog(QWidget *parent) : QDialog(parent)
{
}

void NoticeDialog::initNotice(QPushButton *backButton, QPushButton *confirmButton, QWidget *progressRow)
{
    Style::applyRoles(this);
    setFixedSize(400, 200);

    m_backButton = backButton;
    m_confirmButton = confirmButton;
    m_progressRow = progressRow;
    connect(backButton, &QPushButton::clicked, this, &QDialog::reject);
    if (progressRow) {
        progressRow->hide();
        connect(confirmButton, &QPushButton::clicked, this, [this] {
            m_progressRow->show();
            m_confirmButton->hide();
            m_backButton->hide();
            emit confirmClicked();
        });
    } else {
        connect(confirmButton, &QPushButton::clicked, this, [this] {
            emit confirmClicked();
            accept();
        });
    }
}

void NoticeDialog::setDetail(const QString &text)
{
    if (!m_detail) {
        auto *tip = findChild<QLabel *>(QStringLiteral("labelNoticeTip"));
        auto *column = qobject_cast<QBoxLayout *>(tip->parentWidget()->layout());
        m_detail = new QLabel(this);
        m_detail->setObjectName(QStringLiteral("labelNoticeDetail"));
        m_detail->setFont(Style::fontForRole(QStringLiteral("label")));
        m_detail->setWordWrap(true);
        // File names are shown as they are, never as markup.
        m_detail->setTextFormat(Qt::PlainText);
        column->insertWidget(column->indexOf(tip) + 1, m_detail);
    }
    m_detail->setText(text);
    m_detail->setVisible(!text.isEmpty());
}

QString NoticeDialog::detail() const
{
    return m_detail ? m_detail->text() : QString();
}

void NoticeDialog::showQuestion()
{
    if (m_progressRow)
        m_progressRow->hide();
    m_confirmButton->show();
    m_backButton->show();
}

UpdateNotice::UpdateNotice(QWidget *parent) : NoticeDialog(parent), ui(new Ui::UpdateNotice)
{
    ui->setupUi(this);
    initNotice(ui->BackButton, ui->ConfirmButton);
}

UpdateNotice::~UpdateNotice()
{
    delete ui;
}

ConfigureNotice::ConfigureNotice(QWidget *parent) : NoticeDialog(parent), ui(new Ui::ConfigureNotice)
{
    ui->setupUi(this);
    initNotice(ui->BackButton, ui->ConfirmButton);
}

ConfigureNotice::~ConfigureNotice()
{
    delete ui;
}

MessageNotice::MessageNotice(QWidget *parent) : NoticeDialog(parent), ui(new Ui::MessageNotice)
{
    ui->setupUi(this);
    initNotice(ui->BackButton, ui->ConfirmButton, ui->widgetProgressBar);
}

MessageNotice::~MessageNotice()
{
    delete ui;
}

void MessageNotice::updateProgress(int value)
{
    ui->progressBar->setValue(value);
}

void MessageNotice::quitAfterComplete()
{
    accept();
}

void MessageNotice::restart()
{
    ui->progressBar->setValue(0);
    showQuestion();
}
