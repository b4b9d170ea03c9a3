/*
 * Checks the message strip on its own and inside a window: its texts, their translation, its
 * width, its close button and what it shows without icon files. The tests reach labels and button
 * by object name and read warnings and debug output through LogCapture, which has to exist before
 * the step whose output counts. Translators and the base folder override apply to the whole
 * program, so a test takes them out again once the strip has been set up or read. Translations
 * load from a relative path, which ties those tests to the folder they run in.
 */
#include "ui/apppaths.h"
#include "logcapture.h"
#include "textfit.h"
#include "ui/snackbar.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

class SnackBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction()
    {
        // The window is declared before the strip so that the strip is destroyed first; the other
        // way round the parent would delete a child that lives on the stack.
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
        // The log was opened before the strip was made, so a missing icon would have left a
        // warning here.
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

    // A language change puts the text it shows into the new language at once,
    // the file name it names included.
    void followsTheLanguage_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("english");
        QTest::newRow("deployed") << 0 << "Device settings have been deployed. Reboot your device now.";
        QTest::newRow("updated") << 1 << "Software version is updated. Reboot your device now.";
        QTest::newRow("saved") << 2 << "Settings saved to box.json.";
        QTest::newRow("loaded") << 3 << "Settings loaded from box.json.";
        QTest::newRow("uploaded") << 4 << "The message was uploaded to the call box.";
    }
    void followsTheLanguage()
    {
        QFETCH(int, message);
        QFETCH(QString, english);
        SnackBar bar;
        auto *text = bar.findChild<QLabel *>(QStringLiteral("labelText"));
        const QString file = QStringLiteral("box.json");
        switch (message) {
        case 0:
            bar.setSettingsDeployedText();
            break;
        case 1:
            bar.setSoftwareUpdatedText();
            break;
        case 2:
            bar.setSettingsSavedText(file);
            break;
        case 3:
            bar.setSettingsLoadedText(file);
            break;
        default:
            bar.setMessageUploadedText();
            break;
        }
        QCOMPARE(text->text(), english);

        QTranslator spanish;
        QVERIFY2(spanish.load(QStringLiteral("translations/i18n_es.qm")), "run from the build's bin folder");
        QCoreApplication::installTranslator(&spanish);
        bar.retranslate();
        // Read while Spanish is still installed, so that the removal cannot affect it.
        const QString shown = text->text();
        QCoreApplication::removeTranslator(&spanish);
        QVERIFY2(shown != english, qPrintable(shown));
        // The file name must appear in Spanish exactly where it does in English: in the saved and
        // loaded messages and not in the other three.
        QCOMPARE(shown.contains(file), english.contains(file));

        // Going back to English works only if the strip remembers which message and file it shows,
        // and not just the finished text.
        bar.retranslate();
        QCOMPARE(text->text(), english);
    }

    void closeButtonHides()
    {
        QWidget window;
        SnackBar bar(&window);
        window.show();
        bar.show();
        QVERIFY(bar.isVisible());
        // Opened just before the click, so that debug output from making and showing the strip is
        // not counted.
        LogCapture log;
        bar.findChild<QPushButton *>(QStringLiteral("pushButtonExit"))->click();
        QVERIFY(bar.isHidden());
        QCOMPARE(log.texts(QtDebugMsg), QStringList{QStringLiteral("SnackBar::on_pushButtonExit_clicked()")});
    }

    // On a window narrower than the strip's x position plus 500 px the strip
    // narrows, so its close button stays inside the window.
    void staysInsideTheWindow_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("barWidth");
        // With the strip at x = 200 the expected width is the smaller of 500 and the window's
        // width less 200: 700 just leaves 500, 614 leaves 414 and 480 leaves 280.
        QTest::newRow("wide window") << 1152 << 500;
        QTest::newRow("just wide enough") << 700 << 500;
        QTest::newRow("1024x768 screen") << 614 << 414;
        QTest::newRow("800x600 screen") << 480 << 280;
    }
    void staysInsideTheWindow()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, barWidth);
        QWidget window;
        // This first size has room for the full strip, so the narrowing below comes from the
        // resize and not from the start.
        window.resize(819, 460);
        SnackBar bar(&window);
        bar.move(200, 90);
        window.show();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(windowWidth, 460);
        // Compared without waiting: the strip has to have its new width when resize() returns.
        QCOMPARE(bar.width(), barWidth);
        QCOMPARE(bar.height(), 32);
        auto *exit = bar.findChild<QPushButton *>(QStringLiteral("pushButtonExit"));
        // The point one button width to the right of the button's left edge must fall on the
        // strip's right end, 614 in the window of that width. It is polled, since the layout may
        // place the button a little later.
        QTRY_COMPARE(exit->mapTo(&window, QPoint(exit->width(), 0)).x(), 200 + barWidth);
        QCOMPARE(exit->size(), QSize(32, 32));

        window.resize(1152, 460); // and back to full width
        QCOMPARE(bar.width(), 500);
    }

    // The reminder fits the narrowed strip in every language: it breaks over
    // two lines where one is too short.
    void textFitsOnANarrowWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("deployed");
        for (const char *language : {"en", "fr", "es", "pt"}) {
            QTest::addRow("%s, software updated", language) << QString::fromLatin1(language) << false;
            QTest::addRow("%s, settings deployed", language) << QString::fromLatin1(language) << true;
        }
    }
    void textFitsOnANarrowWindow()
    {
        QFETCH(QString, language);
        QFETCH(bool, deployed);
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral("translations/i18n_%1.qm").arg(language)),
                 "run from the build's bin folder");
        // Installed before the text is set, so the strip takes it in this language from the start.
        QCoreApplication::installTranslator(&translator);
        QWidget window;
        // A window of 614 leaves the strip 414 px, as in the 1024x768 row above.
        window.resize(614, 460);
        SnackBar bar(&window);
        bar.move(200, 90);
        if (deployed)
            bar.setSettingsDeployedText();
        else
            bar.setSoftwareUpdatedText();
        window.show();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = cutOffTexts(&bar);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void missingIcons()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        AppPaths::setBaseDirOverride(empty.path());
        LogCapture log;
        SnackBar bar;
        // The override is needed only while the constructor looks for the icons.
        AppPaths::setBaseDirOverride(QString());
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("labelIcon"))->text(), QStringLiteral("OK"));
        QCOMPARE(bar.findChild<QPushButton *>(QStringLiteral("pushButtonExit"))->text(), QStringLiteral("X"));
        // Label first, then button, with full paths. The two spaces and the quotes are part of the
        // message, as QDebug puts a space between items and quotes around a QString.
        const QStringList expected = {
            QStringLiteral("Label icon file do not exist:  \"%1/icons/icon_Checkmark.24.png\"").arg(empty.path()),
            QStringLiteral("Button icon file do not exist:  \"%1/icons/icon_Close.32.png\"").arg(empty.path()),
        };
        QCOMPARE(log.texts(QtWarningMsg), expected);
    }
};

// Widgets need a QApplication, which this macro sets up.
QTEST_MAIN(SnackBarTest)
#include "tst_snackbar.moc"
