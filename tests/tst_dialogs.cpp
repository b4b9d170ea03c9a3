/*
 * Drives the three notice dialogs through their child widgets, found by object name, and checks
 * exec() results, the confirmClicked signal, size limits and translated texts. The data-driven
 * tests share one int column, kind, which makeNotice() turns into a concrete dialog behind the
 * common base pointer. Modal tests go through execWith(), which queues the clicks before exec()
 * blocks; the others construct the dialog, show it if visibility or size matters, and read its
 * widgets directly.
 */
#include "ui/noticedialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {
enum Kind { Update, Configure, Message };

// Message and any value outside the enum both give a MessageNotice.
std::unique_ptr<NoticeDialog> makeNotice(int kind)
{
    switch (kind) {
    case Update:
        return std::make_unique<UpdateNotice>();
    case Configure:
        return std::make_unique<ConfigureNotice>();
    default:
        return std::make_unique<MessageNotice>();
    }
}

// The search is recursive and matches objectName exactly. It gives null when nothing matches, and
// callers use the result at once, so these names must follow the dialogs' own.
QPushButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Differs from QDialog::Rejected (0) and QDialog::Accepted (1), so a timeout can't pass for either
// button.
constexpr int kStillOpen = -1;

// Runs the dialog modally and calls step once its event loop runs. A dialog
// that the step did not close ends with kStillOpen instead of hanging the test.
int execWith(QDialog *dialog, const std::function<void()> &step)
{
    // Zero delay still means queued: step runs inside exec(), so it may capture the caller's
    // locals by reference.
    QTimer::singleShot(0, dialog, step);
    // The dialog is the timer's context object, so destroying it after an early close drops the
    // pending call.
    QTimer::singleShot(5000, dialog, [dialog] { dialog->done(kStillOpen); });
    return dialog->exec();
}

// Stands in for a loaded catalogue: prefixes every text with its context.
class ContextTranslator : public QTranslator
{
public:
    // A QTranslator with no catalogue loaded reports itself empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        if (!source || !*source)
            return QString();
        // Context UpdateNotice and source "Go Back" give "UpdateNotice:Go Back", so a text looked
        // up in another class's context shows the wrong prefix.
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromUtf8(source);
    }
};
}

class DialogsTest : public QObject
{
    Q_OBJECT

private:
    void addKinds()
    {
        // QTest needs the column declared before the first row. The enum goes in as int, which
        // QFETCH must name as the same type.
        QTest::addColumn<int>("kind");
        QTest::newRow("UpdateNotice") << int(Update);
        QTest::newRow("ConfigureNotice") << int(Configure);
        QTest::newRow("MessageNotice") << int(Message);
    }

private Q_SLOTS:
    void confirm_data() { addKinds(); }
    void confirm()
    {
        QFETCH(int, kind);
        auto dialog = makeNotice(kind);
        QSignalSpy spy(dialog.get(), &NoticeDialog::confirmClicked);
        bool openAfterConfirm = false;
        bool buttonsHidden = false;
        bool rowShown = false;
        // Starts at -1 so that a step that never reached the bar can't match the expected 0.
        int progressAtStart = -1;
        int progressAfterUpdate = -1;
        const int result = execWith(dialog.get(), [&] {
            // click() emits synchronously, so the visibility read next already reflects what the
            // dialog did.
            button(dialog.get(), "ConfirmButton")->click();
            openAfterConfirm = dialog->isVisible();
            if (kind != Message)
                return;
            auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
            buttonsHidden = button(dialog.get(), "ConfirmButton")->isHidden() && button(dialog.get(), "BackButton")->isHidden();
            rowShown = dialog->findChild<QWidget *>(QStringLiteral("widgetProgressBar"))->isVisible();
            progressAtStart = bar->value();
            // The cast holds because the early return above leaves only kind Message, for which
            // makeNotice() built a MessageNotice.
            static_cast<MessageNotice *>(dialog.get())->updateProgress(37);
            progressAfterUpdate = bar->value();
            static_cast<MessageNotice *>(dialog.get())->quitAfterComplete();
        });
        // Still 1 for a MessageNotice after quitAfterComplete(), so finishing must not emit the
        // signal again.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(result, int(QDialog::Accepted));
        if (kind == Message) {
            // Confirming starts the upload view; only quitAfterComplete() closes it.
            QVERIFY(openAfterConfirm);
            QVERIFY(buttonsHidden);
            QVERIFY(rowShown);
            QCOMPARE(progressAtStart, 0);
            QCOMPARE(progressAfterUpdate, 37);
        } else {
            QVERIFY(!openAfterConfirm);
        }
    }

    void goBack_data() { addKinds(); }
    void goBack()
    {
        QFETCH(int, kind);
        auto dialog = makeNotice(kind);
        QSignalSpy spy(dialog.get(), &NoticeDialog::confirmClicked);
        const int result = execWith(dialog.get(), [&] { button(dialog.get(), "BackButton")->click(); });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(spy.count(), 0);
    }

    void fixedSize_data() { addKinds(); }
    void fixedSize()
    {
        QFETCH(int, kind);
        auto dialog = makeNotice(kind);
        dialog->show();
        // Larger than the limits in both directions: 600x300 has to be clamped to 400x200.
        dialog->resize(600, 300);
        QCOMPARE(dialog->size(), QSize(400, 200));
        QCOMPARE(dialog->minimumSize(), QSize(400, 200));
        QCOMPARE(dialog->maximumSize(), QSize(400, 200));
    }

    // Each dialog translates its texts in its own context.
    void ownTranslationContext_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tip");
        QTest::newRow("UpdateNotice") << int(Update)
                                      << "UpdateNotice:Please ensure that the software version you select is correct.";
        QTest::newRow("ConfigureNotice")
            << int(Configure)
            << "ConfigureNotice:Remember to use the matching faceplate and power source for the currently selected "
               "mode for optimal performance and safety.";
        QTest::newRow("MessageNotice") << int(Message) << "MessageNotice:Please ensure that the file you select is correct.";
    }
    void ownTranslationContext()
    {
        QFETCH(int, kind);
        QFETCH(QString, tip);
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        auto dialog = makeNotice(kind);
        // The translator is installed only while the dialog is constructed, so the texts compared
        // below must have been set by then.
        QCoreApplication::removeTranslator(&translator);

        // The runtime class name, not NoticeDialog: even texts common to the three dialogs must
        // carry the concrete class as context.
        const QString context = QString::fromLatin1(dialog->metaObject()->className());
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("labelNoticeTip"))->text(), tip);
        QCOMPARE(dialog->windowTitle(), context + QStringLiteral(":Important Notice"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("labelNoticeTitle"))->text(),
                 context + QStringLiteral(":Important Notice"));
        QCOMPARE(button(dialog.get(), "BackButton")->text(), context + QStringLiteral(":Go Back"));
        QCOMPARE(button(dialog.get(), "ConfirmButton")->text(), context + QStringLiteral(":I understand"));
    }

    void messageProgressRowHiddenUntilConfirmed()
    {
        MessageNotice dialog;
        // isVisible() is true only when the parents are shown too, so the button checks below
        // depend on this call.
        dialog.show();
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("widgetProgressBar"))->isHidden());
        QVERIFY(button(&dialog, "ConfirmButton")->isVisible());
        QVERIFY(button(&dialog, "BackButton")->isVisible());
    }
};

// Creates a QApplication, which widgets need, before running the slots.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
