/*
 * Checks the progress page and the result page on their own, without the main window around them.
 * Each test builds a fresh page, drives it through its public calls or a button click, and reads
 * the result from child widgets found by object name or from a signal spy. The texts a page is
 * built with serve as the baseline for those set later.
 */
#include "ui/updated.h"
#include "ui/updating.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class PagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void updatedButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        // The numbers are stack positions in the main window: 1 is the configure page, 0 is Home.
        QTest::newRow("I understand") << "ConfirmButton" << 1;
        QTest::newRow("Provision another Call Box") << "ProvisionAnotherButton" << 0;
    }
    void updatedButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, index);
        Updated page;
        QSignalSpy spy(&page, &Updated::requestPageSwitch);
        page.findChild<QPushButton *>(button)->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), index);
    }

    void softwareUpdatedShowsOnlyConfirm()
    {
        Updated page;
        page.hideProvisionAnotherButton();
        // Children of a page that is not shown never count as visible, so without this call the
        // check on ConfirmButton would fail.
        page.show();
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("ConfirmButton"))->isVisible());
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("ProvisionAnotherButton"))->isVisible());
    }

    void updatingProgress()
    {
        Updating page;
        auto *bar = page.findChild<QProgressBar *>(QStringLiteral("UpdatingProgressBar"));
        QCOMPARE(bar->value(), 0);
        page.setProgress(100);
        // Compared with the bar's own limits, so the form may use another range as long as 100
        // fills the bar and 0 empties it.
        QCOMPARE(bar->value(), bar->maximum());
        page.setProgress(0);
        QCOMPARE(bar->value(), bar->minimum());
    }

    // The headlines go back to the form placeholders until the window sets them again.
    void retranslateRestoresPlaceholders()
    {
        Updating updating;
        auto *updatingLabel = updating.findChild<QLabel *>(QStringLiteral("UpdatingLabel"));
        // Read before any text is set, so that it can be compared with the label after
        // retranslate().
        const QString updatingPlaceholder = updatingLabel->text();
        QCOMPARE(updatingPlaceholder, QStringLiteral("Updating VR520X - RID48023038jk with latest software"));
        updating.setUpdatingText(QStringLiteral("Deploying VR520X - 0123456789ABCDEF configuration and settings"));
        QCOMPARE(updatingLabel->text(), QStringLiteral("Deploying VR520X - 0123456789ABCDEF configuration and settings"));
        updating.retranslate();
        QCOMPARE(updatingLabel->text(), updatingPlaceholder);

        Updated updated;
        // Hidden before retranslate() runs, so the last check can tell whether the new texts
        // brought the button back.
        updated.hideProvisionAnotherButton();
        auto *updatedLabel = updated.findChild<QLabel *>(QStringLiteral("UpdatedLabel"));
        const QString updatedPlaceholder = updatedLabel->text();
        QCOMPARE(updatedPlaceholder, QStringLiteral("VR520X - RID48023038jk is updated with latest software"));
        updated.setUpdatedText(QStringLiteral("VR520X - 0123456789ABCDEF deployment successful"));
        QCOMPARE(updatedLabel->text(), QStringLiteral("VR520X - 0123456789ABCDEF deployment successful"));
        updated.retranslate();
        QCOMPARE(updatedLabel->text(), updatedPlaceholder);
        // Which buttons an instance shows is fixed at start-up, not by a language change.
        QVERIFY(updated.findChild<QPushButton *>(QStringLiteral("ProvisionAnotherButton"))->isHidden());
    }
};

QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
