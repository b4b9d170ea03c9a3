#include "app/apppaths.h"
#include "logcapture.h"
#include "ui/snackbar.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class SnackBarTest : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        QWidget window;
        LogCapture log;
        SnackBar bar(&window);
        QVERIFY(!bar.isWindow());
        QCOMPARE(bar.size(), QSize(500, 32));
        QCOMPARE(bar.minimumSize(), QSize(500, 32));
        QCOMPARE(bar.maximumSize(), QSize(500, 32));
        QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
        auto *icon = bar.findChild<QLabel *>(QStringLiteral("labelIcon"));
        auto *exit = bar.findChild<QPushButton *>(QStringLiteral("pushButtonExit"));
        QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!exit->icon().isNull());
        QVERIFY(exit->text().isEmpty());
        QVERIFY(log.texts(QtWarningMsg).isEmpty());
    }

    void texts()
    {
        SnackBar bar;
        auto *text = bar.findChild<QLabel *>(QStringLiteral("labelText"));
        bar.setSettingsDeployedText();
        QCOMPARE(text->text(), QStringLiteral("Device settings have been deployed. Reboot your device now."));
        bar.setSoftwareUpdatedText();
        QCOMPARE(text->text(), QStringLiteral("Software version is updated. Reboot your device now."));
    }

    void closeButtonHides()
    {
        QWidget window;
        SnackBar bar(&window);
        window.show();
        bar.show();
        QVERIFY(bar.isVisible());
        LogCapture log;
        bar.findChild<QPushButton *>(QStringLiteral("pushButtonExit"))->click();
        QVERIFY(bar.isHidden());
        QCOMPARE(log.texts(QtDebugMsg), QStringList{QStringLiteral("SnackBar::on_pushButtonExit_clicked()")});
    }

    void missingIcons()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        AppPaths::setBaseDirOverride(empty.path());
        LogCapture log;
        SnackBar bar;
        AppPaths::setBaseDirOverride(QString());
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("labelIcon"))->text(), QStringLiteral("OK"));
        QCOMPARE(bar.findChild<QPushButton *>(QStringLiteral("pushButtonExit"))->text(), QStringLiteral("X"));
        const QStringList expected = {
            QStringLiteral("Label icon file do not exist:  \"%1/icons/icon_Checkmark.24.png\"").arg(empty.path()),
            QStringLiteral("Button icon file do not exist:  \"%1/icons/icon_Close.32.png\"").arg(empty.path()),
        };
        QCOMPARE(log.texts(QtWarningMsg), expected);
    }
};

QTEST_MAIN(SnackBarTest)
#include "tst_snackbar.moc"
