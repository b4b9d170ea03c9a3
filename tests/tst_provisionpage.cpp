// "Provision Many" in the window: a profile chosen through the file dialog,
// Start, a call box plugged in and pulled out, against the simulator. The
// rest of the window is locked while the station runs, and closing asks.
// The station and the window's own transfers never drive a port together.
#include "answeringdialogs.h"
#include "app/toolssettings.h"
#include "config/callboxrecord.h"
#include "config/settingsfile.h"
#include "engine/failuresentence.h"
#include "engine/labelprinter.h"
#include "findchild.h"
#include "protocol/messages.h"
#include "textfit.h"
#include "twostationrecord.h"
#include "ui/boxhistorydialog.h"
#include "ui/home.h"
#include "ui/lanetile.h"
#include "ui/provisionpage.h"
#include "ui/style.h"
#include "windowfixture.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {
// Works the window through its own buttons and signals and compares what it shows with what the
// simulated call box received or holds. Some tests hand made-up StationLane values to the page's
// showLane() and check tiles, wording and layout; others choose a profile, press Start, plug the
// simulator in and wait for the labels to change. The window and simulator are rebuilt for each
// test row, while the temporary folder and the dialog answers last for the whole run, so files and
// recorded URLs carry over. Faults, raised limits and dialog answers are set before the window
// opens.
const QByteArray kFleetProfile =
    QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\"}");
// The form in which the fixture records a modal: its kind, a bar, then its text. The same words
// are expected both ways round: a read refused while the station runs, and a station refused while
// a read runs.
const QString kBusyBox = QStringLiteral(
    "Warning|Another transfer to the call box is still running. Wait until it ends and try again.");
// Indexed by the language number that openPageAt() takes, as is kCodes below, so both must keep
// the same order: 2 is "Spanish" and "es". These names label the data rows; the codes go into the
// picture file names.
const char *const kLanguages[] = {"English", "French", "Spanish", "Portuguese"};
const char *const kCodes[] = {"en", "fr", "es", "pt"};

// A lane with nothing but its number, position and state; the other fields keep the defaults of
// StationLane. Number 8 gives the position "3-1.4.8".
StationLane lane(int number, StationLane::State state)
{
    StationLane lane;
    lane.lane = number;
    lane.position = QStringLiteral("3-1.4.%1").arg(number);
    lane.state = state;
    return lane;
}

// A box in each state a lane can show, with the longest texts each has:
// eight lanes, as many as the default window shows.
QList<StationLane> eightLanes()
{
    using State = StationLane::State;
    QList<StationLane> lanes;
    StationLane working = lane(1, State::Provisioning);
    working.port = QStringLiteral("/dev/ttyACM11");
    working.serial = QStringLiteral("SN08722AA1234567");
    working.name = QStringLiteral("Lobby 07");
    working.step = QStringLiteral("software");
    working.percent = 47;
    working.secondsLeft = 754;
    working.boxMs = 83000;
    lanes << working;
    StationLane done = working;
    done.lane = 2;
    done.position = QStringLiteral("3-1.4.2");
    done.state = State::Done;
    done.name = QStringLiteral("Lobby 08");
    done.step.clear();
    done.line.ok = true;
    // Its label not made, with the reason and Print Label.
    done.label = StationLane::Label::Failed;
    done.labelReason = QStringLiteral("the printer QL-800 refused the label: Destination \"QL-800\" is not accepting jobs.");
    done.labelCause = QStringLiteral("printer-refused");
    lanes << done;
    StationLane failed = working;
    failed.lane = 3;
    failed.position = QStringLiteral("3-1.4.3");
    failed.state = State::Failed;
    failed.name.clear();
    failed.step = QStringLiteral("messages");
    failed.line.cause = QStringLiteral("link");
    failed.message = QString::fromLatin1(FailureSentence::of(Action::Kind::UploadAudio, TransferOutcome::Cause::Link));
    lanes << failed;
    StationLane busy = failed;
    busy.lane = 4;
    busy.position = QStringLiteral("3-1.4.4");
    busy.line.cause = QStringLiteral("port-busy");
    busy.message = QString::fromLatin1(FailureSentence::of(Action::Kind::ReadCfg, TransferOutcome::Cause::PortBusy));
    lanes << busy;
    StationLane cancelled = working;
    cancelled.lane = 5;
    cancelled.position = QStringLiteral("3-1.4.5");
    cancelled.state = State::Cancelled;
    cancelled.line.cause = QStringLiteral("interrupted");
    lanes << cancelled;
    StationLane ignored = working;
    ignored.lane = 6;
    ignored.position = QStringLiteral("3-1.4.6");
    ignored.state = State::Ignored;
    ignored.step.clear();
    lanes << ignored;
    // The second row as high as the first: a failure with a long sentence.
    StationLane gone = failed;
    gone.lane = 7;
    gone.position = QStringLiteral("3-1.4.7");
    gone.step = QStringLiteral("settings");
    gone.line.cause = QStringLiteral("no-device");
    gone.message = QString::fromLatin1(FailureSentence::of(Action::Kind::ReadCfg, TransferOutcome::Cause::Link));
    lanes << gone;
    lanes << lane(8, State::Waiting);
    return lanes;
}
// Labels made as the test says: each request kept, each answered from the
// event loop with the next outcome given (made, once they run out).
class ScriptedLabels : public LabelPrinter
{
public:
    QList<LabelOutcome> outcomes;
    QList<LabelContent> asked;

    LabelOutcome check(const LabelSetup &setup) override { return LabelOutcome::succeeded(setup.folder); }
    void print(const LabelSetup &setup, const LabelContent &content, Done done) override
    {
        asked.append(content);
        const LabelOutcome outcome = outcomes.isEmpty() ? LabelOutcome::succeeded(setup.pdfPath(content.serial))
                                                        : outcomes.takeFirst();
        QTimer::singleShot(0, this, [done, outcome] { done(outcome); });
    }
};
} // namespace

class ProvisionPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_fixture;
    // The fixture gets a plain pointer to this object, so it must outlive the window. As a later
    // member it is destroyed before m_fixture, which is why cleanup() has to empty m_fixture
    // first. Its openedUrls and opened also keep their values from one test to the next.
    AnsweringDialogs m_dialogs;
    // One folder for the whole run. The profile and the settings file lie side by side in it, so a
    // profile can name "fleet.json" without a path.
    QTemporaryDir m_dir;

    // Valid only between init() and cleanup(); outside them the pointer is empty.
    WindowFixture &f() { return *m_fixture; }
    // Looked up afresh on each call, so no pointer to a page outlives the window that owned it. It
    // is null if the window has no such page.
    ProvisionPage *page() { return f().window().findChild<ProvisionPage *>(); }

    // Truncate matters because profile.json is written again by later tests: a shorter profile
    // must not keep the tail of a longer one. The file is closed when `file` goes out of scope, so
    // the window can read it as soon as this returns.
    bool writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    // The call box keeps the station waiting for its answer to the frame of
    // `type`, so that the station holds a box in hand.
    void holdTheBoxAt(quint8 type)
    {
        // Silence alone would not hold the box for long: the transfer would time out and the lane
        // would fail while the test still looks at it. Both limits are therefore raised to the
        // time the fixture waits for a job. The tests call this before openOnProfile().
        f().sim().addFault({type, 1, CallboxSim::Fault::Silence});
        f().limits.idleTimeoutMs = WindowFixture::kJobWaitMs;
        f().limits.frameDeadlineMs = WindowFixture::kJobWaitMs;
    }
    // Every question box is recorded in *asked and answered with the button `answer`.
    void answerQuestionsWith(const QString &answer, QStringList *asked)
    {
        // The action stays set after this function returns and writes through `asked`, so that
        // list must live as long as a question can still come up. The answer is copied into it.
        f().setModalAction([answer, asked](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // A modal that is not a message box is neither recorded nor answered here.
            if (!box)
                return;
            *asked << box->text();
            // Buttons are matched by their visible text, so the answer must be spelled as on the
            // button. With no match nothing is clicked and the question stays open.
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
    }

    // Ends on Provision Many with the profile chosen and the station not yet started. A failed
    // check in here returns from this helper only; the calling test goes on with its next line, as
    // with openPageAt().
    void openOnProfile(const QByteArray &profile)
    {
        QVERIFY(writeFile(QStringLiteral("profile.json"), profile));
        // Stands in for the file dialog: whatever title, folder or filter the page passes, the
        // answer is the profile just written.
        m_dialogs.open = [this](QWidget *, const QString &, const QString &, const QString &) {
            return m_dir.filePath(QStringLiteral("profile.json"));
        };
        f().dialogs = &m_dialogs;
        QVERIFY(f().sim().start());
        f().open(); // nothing listed yet: no call box plugged in
        child<QPushButton>(f().window(), "pushButtonProvision")->click();
        QCOMPARE(f().pages()->currentWidget(), static_cast<QWidget *>(page()));
        // The choice is complete when click() returns, since the dialog's answer is there at once.
        // Tests can read the summary or press Start on the next line.
        child<QPushButton>(*page(), "ChooseProfileButton")->click();
    }

    // The window at the default size for `screen`, in `language` (saved on
    // the settings page), on Provision Many.
    void openPageAt(const QSize &screen, int language)
    {
        f().open();
        ProgrammingTool &w = f().window();
        // The size is worked out from the screen passed in, so the layout tests do not depend on
        // the screen they run on.
        w.resize(ProgrammingTool::windowSizeForScreen(screen));
        w.show();
        // Visible regions and scroll bars mean something only once the window is really on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The signal the settings page sends after saving. It arrives with the window already
        // shown, so texts that exist by then have to change in place.
        Q_EMIT f().toolsSettings()->languageSettingSaved(uchar(language));
        child<QPushButton>(w, "pushButtonProvision")->click();
        QCOMPARE(f().pages()->currentWidget(), static_cast<QWidget *>(page()));
    }

    // Null while the lane has no tile. Tests that wait for a box to turn up check for that before
    // they read the lane.
    static LaneTile *tile(ProvisionPage *page, int lane)
    {
        for (LaneTile *tile : page->tiles()) {
            if (tile->lane().lane == lane)
                return tile;
        }
        return nullptr;
    }

    // Whether `text` is `pattern`, each * in it standing for any text.
    static bool matches(const QString &text, const QString &pattern)
    {
        const QStringList parts = pattern.split(QLatin1Char('*'));
        if (!text.startsWith(parts.first()) || !text.endsWith(parts.last()))
            return false;
        int at = int(parts.first().size());
        for (int i = 1; i < parts.size(); ++i) {
            at = int(text.indexOf(parts.at(i), at));
            if (at < 0)
                return false;
            at += int(parts.at(i).size());
        }
        return at <= text.size();
    }

    static QString shown(LaneTile *tile, const char *label) { return child<QLabel>(*tile, label)->text(); }

private Q_SLOTS:
    // The translation is looked up relative to the working folder. Started elsewhere, the language
    // tests would fail with English texts and hide the real cause, so the run ends here with a
    // plain message.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral("translations/i18n_fr.qm")), "run from the build's bin folder");
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        CallboxCfg settings = CallboxRecord::factoryDefault();
        settings.ucMode = 1;
        CallboxRecord::setName(settings, QStringLiteral("Fleet"));
        QVERIFY(writeFile(QStringLiteral("fleet.json"), SettingsFile::write(settings)));
        // Each case starts on a fresh record beside the profile: names bound
        // by an earlier case's boxes would move the pattern's next name.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(m_dir.filePath(QStringLiteral("provision.db") + QLatin1String(suffix)));
        m_fixture = std::make_unique<WindowFixture>();
        m_dialogs.openedUrls.clear(); // each case sees what it opened
        m_dialogs.opened = true;
    }

    // Runs after a failed test as well, so no window, simulator or raised limit reaches the next
    // one.
    void cleanup() { m_fixture.reset(); }

    // A box that ended ok shows how its label came out: one that failed says
    // why, and Print Label makes it again for the same box; a failed box
    // has neither.
    void labelOnTheTile()
    {
        ScriptedLabels labels;
        labels.outcomes = {LabelOutcome::failed(LabelOutcome::Failure::PrinterRefused, QStringLiteral("the printer is out of labels"))};
        f().labelPrinter = &labels;
        openOnProfile(QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,\"digits\":2},"
                                        "\"label\":{\"size\":\"62x29\"}}"));
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(page()->isRunning());
        f().plugIn();
        QTRY_VERIFY_WITH_TIMEOUT(tile(page(), 1) && !labels.asked.isEmpty()
                                     && tile(page(), 1)->lane().label == StationLane::Label::Failed,
                                 20000);
        LaneTile *box = tile(page(), 1);
        // The result fills the room the label leaves; it is whole when pointed at.
        QCOMPARE(child<QLabel>(*box, "LaneResultLabel")->toolTip(), QStringLiteral("Done: unplug the call box"));
        QCOMPARE(shown(box, "LaneLabelText"), QStringLiteral("No label: the printer refused it"));
        QCOMPARE(child<QLabel>(*box, "LaneLabelText")->toolTip(), QStringLiteral("the printer is out of labels"));
        QCOMPARE(labels.asked.first().name, QStringLiteral("Lobby 07"));
        auto *print = child<QPushButton>(*box, "PrintLabelButton");
        QVERIFY(print->isVisibleTo(box));
        print->click();
        QTRY_COMPARE_WITH_TIMEOUT(shown(box, "LaneLabelText"), QStringLiteral("Label printed"), 5000);
        QCOMPARE(labels.asked.size(), 2);
        QCOMPARE(labels.asked.at(1).serial, labels.asked.at(0).serial);
        QCOMPARE(labels.asked.at(1).name, QStringLiteral("Lobby 07"));
        QCOMPARE(child<QLabel>(*page(), "DoneCountLabel")->text(), QStringLiteral("1 done"));

        // In French, and none for a failed box.
        Q_EMIT f().toolsSettings()->languageSettingSaved(uchar(1));
        QCOMPARE(shown(box, "LaneLabelText"), QStringLiteral("Étiquette imprimée"));
        QCOMPARE(print->text(), QStringLiteral("Imprimer"));
        StationLane failed = lane(2, StationLane::State::Failed);
        failed.name = QStringLiteral("Lobby 08");
        failed.label = StationLane::Label::Failed;
        page()->showLane(failed);
        QVERIFY(!child<QLabel>(*tile(page(), 2), "LaneLabelText")->isVisibleTo(tile(page(), 2)));
        QVERIFY(!child<QPushButton>(*tile(page(), 2), "PrintLabelButton")->isVisibleTo(tile(page(), 2)));
        child<QPushButton>(*page(), "StopStationButton")->click();
        f().closeWindow(); // before the labels go
    }

    // One tile per lane, each kept for its lane number: a new copy of a lane
    // redraws its tile, never adds one.
    void threeLanesThreeTiles()
    {
        openPageAt(QSize(1366, 768), 0);
        const QList<StationLane> lanes = eightLanes().mid(0, 3);
        for (const StationLane &lane : lanes)
            page()->showLane(lane);
        StationLane later = lanes.at(0);
        later.percent = 80;
        later.secondsLeft = 65;
        page()->showLane(later);
        QCOMPARE(page()->tiles().size(), 3);
        QCoreApplication::processEvents();

        LaneTile *working = tile(page(), 1);
        QCOMPARE(shown(working, "LanePositionLabel"), QStringLiteral("Lane 1 · 3-1.4.1"));
        QCOMPARE(shown(working, "LaneNameLabel"), QStringLiteral("Lobby 07"));
        QCOMPARE(shown(working, "LaneSerialLabel"), QStringLiteral("SN08722AA1234567"));
        QCOMPARE(shown(working, "LaneStepLabel"), QStringLiteral("Software: 80 %, 1:05 left"));
        QCOMPARE(shown(working, "LaneTimeLabel"), QStringLiteral("1:23"));
        QCOMPARE(child<QLabel>(*working, "LaneTimeLabel")->toolTip(), QStringLiteral("On this box: 1:23"));
        QVERIFY(child<QLabel>(*working, "LaneVerdictLabel")->isHidden()); // no verdict before its end
        QCOMPARE(child<QProgressBar>(*working, "LaneProgressBar")->value(), 80);

        QCOMPARE(shown(tile(page(), 2), "LaneResultLabel"), QStringLiteral("Done: unplug the call box"));
        QCOMPARE(shown(tile(page(), 2), "LaneVerdictLabel"), QStringLiteral("OK"));
        LaneTile *failed = tile(page(), 3);
        // No name before its settings: the serial is what is read from afar.
        QCOMPARE(shown(failed, "LaneNameLabel"), QStringLiteral("SN08722AA1234567"));
        QVERIFY(child<QLabel>(*failed, "LaneSerialLabel")->isHidden());
        QCOMPARE(shown(failed, "LaneVerdictLabel"), QStringLiteral("FAILED"));
        // A long serial is made smaller to fit; the verdict keeps its own
        // large size, never smaller than the name's.
        const double verdictSize = child<QLabel>(*failed, "LaneVerdictLabel")->font().pointSizeF();
        QVERIFY(verdictSize >= child<QLabel>(*failed, "LaneNameLabel")->font().pointSizeF());
        QCOMPARE(verdictSize, child<QLabel>(*tile(page(), 2), "LaneVerdictLabel")->font().pointSizeF());
        QVERIFY(child<QLabel>(*failed, "LaneStepLabel")->isHidden());
        QCOMPARE(shown(failed, "LaneResultLabel"),
                 QStringLiteral("Uploading the message failed. Check the USB-C connection and try again."));
        page()->showLane(eightLanes().at(4)); // stopped in its middle
        QCOMPARE(shown(tile(page(), 5), "LaneVerdictLabel"), QStringLiteral("STOPPED"));
        QCOMPARE(shown(failed, "LaneCauseLabel"), QStringLiteral("Cause: link to the call box"));
        QVERIFY(child<QProgressBar>(*failed, "LaneProgressBar")->isHidden());
        // Told in colour too, and the colours differ.
        QVERIFY(failed->styleSheet() != tile(page(), 2)->styleSheet());
        QVERIFY(working->styleSheet() != tile(page(), 2)->styleSheet());
    }

    // Every word of a failed tile in the interface language: the sentence,
    // the step and the cause, never a code.
    void failureTextsTranslated_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("cause");
        QTest::newRow("French") << 1 << QStringLiteral("L’envoi du message a échoué") << QStringLiteral("Cause");
        QTest::newRow("Spanish") << 2 << QStringLiteral("La carga del mensaje falló") << QStringLiteral("Causa");
        QTest::newRow("Portuguese") << 3 << QStringLiteral("O carregamento da mensagem falhou") << QStringLiteral("Causa");
    }
    void failureTextsTranslated()
    {
        QFETCH(int, language);
        QFETCH(QString, sentence);
        QFETCH(QString, cause);
        openPageAt(QSize(1366, 768), language);
        const QList<StationLane> lanes = eightLanes();
        for (const StationLane &lane : lanes)
            page()->showLane(lane);
        LaneTile *failed = tile(page(), 3);
        // The whole sentence, as its tool tip gives it where the tile shows it cut.
        const QString result = child<QLabel>(*failed, "LaneResultLabel")->toolTip();
        QVERIFY2(result.contains(sentence), qPrintable(result));
        const QString told = shown(failed, "LaneCauseLabel");
        QVERIFY2(told.startsWith(cause), qPrintable(told));
        // No English word left on any tile.
        for (LaneTile *tile : page()->tiles()) {
            for (QLabel *label : tile->findChildren<QLabel *>()) {
                for (const char *english : {"Failed", "unplug", "Lane ", "Serial number", " left", "On this box", "link"})
                    QVERIFY2(!label->text().contains(QLatin1String(english)),
                             qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
            }
        }
    }

    // Eight tiles at the default window size: in rows that the page's width
    // holds, never scrolled sideways, each whole when scrolled to, every text
    // whole, in each language, on the two small screens.
    void tilesFitTheDefaultWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("count");
        for (int language = 0; language < 4; ++language) {
            for (const QSize &screen : {QSize(1366, 768), QSize(1280, 800)})
                QTest::addRow("%s, %dx%d", kLanguages[language], screen.width(), screen.height())
                    << language << screen << 8;
        }
        // Beyond eight the page scrolls down, never sideways.
        QTest::addRow("Portuguese, 1280x800, 13 lanes") << 3 << QSize(1280, 800) << 13;
    }
    void tilesFitTheDefaultWindow()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        QFETCH(int, count);
        openPageAt(screen, language);
        QList<StationLane> lanes = eightLanes();
        for (int more = 9; more <= count; ++more) {
            StationLane again = lanes.at((more - 1) % 8);
            again.lane = more;
            again.position = QStringLiteral("3-1.4.%1").arg(more);
            lanes << again;
        }
        for (const StationLane &lane : lanes)
            page()->showLane(lane);
        QCoreApplication::processEvents();
        QCOMPARE(page()->tiles().size(), count);
        auto *area = child<QScrollArea>(f().window(), "scrollArea");
        QStringList faults;
        if (area->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("the page scrolls sideways");
        if (page()->tileColumns() < 4)
            faults << QStringLiteral("%1 tiles a row in %2 px").arg(page()->tileColumns()).arg(page()->width());
        // Beyond two rows the tiles scroll within their own area.
        auto *tilesArea = child<QScrollArea>(*page(), "LaneTilesScroll");
        if (tilesArea->horizontalScrollBar()->isVisible())
            faults << QStringLiteral("the tiles scroll sideways");
        for (LaneTile *tile : page()->tiles()) {
            area->ensureWidgetVisible(tilesArea, 0, 0);
            tilesArea->ensureWidgetVisible(tile, 0, 0);
            QCoreApplication::processEvents();
            if (tile->visibleRegion() != QRegion(tile->rect()))
                faults << QStringLiteral("lane %1 shows %2x%3 of %4x%5 px")
                              .arg(tile->lane().lane)
                              .arg(tile->visibleRegion().boundingRect().width())
                              .arg(tile->visibleRegion().boundingRect().height())
                              .arg(tile->width())
                              .arg(tile->height());
        }
        // All eight in view at once, scrolled to the tiles.
        QWidget *tiles = child<QWidget>(*page(), "LaneTilesArea");
        area->ensureWidgetVisible(tilesArea, 0, 0);
        if (count <= 8 && tiles->height() > tilesArea->viewport()->height())
            faults << QStringLiteral("the tiles are %1 px high, their area shows %2")
                          .arg(tiles->height())
                          .arg(tilesArea->viewport()->height());
        faults << cutOffTexts(page());
        const QString shot = qEnvironmentVariable("VR520X_SHOTS");
        if (!shot.isEmpty() && screen == QSize(1366, 768) && count == 8) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            f().window().grab().save(QStringLiteral("%1/provision-many-%2.png").arg(shot, QString::fromLatin1(kCodes[language])));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    // Everything a technician reads from a step away, in view without
    // scrolling: the totals, Stop and Retry Failed, and each tile's name,
    // verdict and progress. The faults, each as "what: how much shows".
    static QStringList notInView(ProvisionPage *page)
    {
        QStringList faults;
        const auto check = [&faults](QWidget *widget, const QString &what) {
            if (widget->isHidden())
                return;
            if (widget->visibleRegion() != QRegion(widget->rect()))
                faults << QStringLiteral("%1 shows %2x%3 of %4x%5 px")
                              .arg(what)
                              .arg(widget->visibleRegion().boundingRect().width())
                              .arg(widget->visibleRegion().boundingRect().height())
                              .arg(widget->width())
                              .arg(widget->height());
        };
        for (const char *name : {"DoneCountLabel", "StationCountsLabel", "StopStationButton", "RetryFailedButton",
                                 "StationStateLabel"})
            check(child<QWidget>(*page, name), QString::fromLatin1(name));
        for (LaneTile *tile : page->tiles()) {
            for (const char *name : {"LaneNameLabel", "LaneVerdictLabel", "LaneStepLabel", "LaneProgressBar"})
                check(child<QWidget>(*tile, name), QStringLiteral("lane %1 %2").arg(tile->lane().lane).arg(QLatin1String(name)));
            if (child<QLabel>(*tile, "LaneNameLabel")->isHidden())
                faults << QStringLiteral("lane %1 has no name or serial shown").arg(tile->lane().lane);
        }
        return faults;
    }

    // A run of eight lanes at the default window size of the two small
    // screens, in each language: two boxes fail (one refused, one on the
    // link), one is unplugged in the middle and one is stopped. The totals,
    // Stop and each tile stay in view during the run and at its end, and the
    // tiles keep their boxes' verdicts.
    void eightLaneRunStaysInView_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        for (int language = 0; language < 4; ++language) {
            for (const QSize &screen : {QSize(1366, 768), QSize(1280, 800)})
                QTest::addRow("%s, %dx%d", kLanguages[language], screen.width(), screen.height()) << language << screen;
        }
    }
    void eightLaneRunStaysInView()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        using Fault = CallboxSim::Fault;
        // Lanes 5 and 8 wait in their settings until unplugged or stopped.
        f().limits.idleTimeoutMs = WindowFixture::kJobWaitMs;
        f().limits.frameDeadlineMs = WindowFixture::kJobWaitMs;
        QVERIFY(writeFile(QStringLiteral("profile.json"),
                          QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                            "\"names\":{\"pattern\":\"Lobby {n}\",\"start\":1,\"digits\":2},"
                                            "\"report\":\"run8/report.csv\",\"backups\":\"run8/backups\"}")));
        m_dialogs.open = [this](QWidget *, const QString &, const QString &, const QString &) {
            return m_dir.filePath(QStringLiteral("profile.json"));
        };
        f().dialogs = &m_dialogs;
        QDir(m_dir.filePath(QStringLiteral("run8"))).removeRecursively(); // each run its own report
        openPageAt(screen, language);
        child<QPushButton>(*page(), "ChooseProfileButton")->click();
        std::vector<std::unique_ptr<CallboxSim>> sims;
        QList<SerialPortEntry> ports;
        for (int n = 1; n <= 8; ++n) {
            auto sim = std::make_unique<CallboxSim>();
            sim->setSerial(QByteArrayLiteral("VR520X240600000") + QByteArray::number(n));
            if (n == 3)
                sim->addFault({Frame::kAppCfgUpdateInfo, 1, Fault::Nack});
            if (n == 6)
                sim->addFault({Frame::kAppCfgUpdateInfo, 1, Fault::OtherType, Frame::kAppCfgInfo});
            if (n == 5 || n == 8)
                sim->addFault({Frame::kAppCfgUpdateInfo, 1, Fault::Silence});
            QVERIFY(sim->start());
            SerialPortEntry port = callBoxPort(sim->portName());
            port.position = QStringLiteral("1-1.%1").arg(n);
            ports << port;
            sims.push_back(std::move(sim));
        }
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(page()->isRunning());
        f().ports().ports = ports;
        const auto lane = [this](int n) { return tile(page(), n) ? tile(page(), n)->lane() : StationLane(); };
        const auto settled = [&] {
            for (int n : {1, 2, 3, 4, 6, 7}) {
                const StationLane::State state = lane(n).state;
                if (state != StationLane::State::Done && state != StationLane::State::Failed)
                    return false;
            }
            return lane(5).step == QLatin1String("settings") && lane(8).step == QLatin1String("settings");
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), WindowFixture::kJobWaitMs);
        const QString shots = qEnvironmentVariable("VR520X_SHOTS");
        const QString shot = QStringLiteral("%1/provision-run-%2-%3x%4-%5.png")
                                 .arg(shots, QString::fromLatin1(kCodes[language]))
                                 .arg(screen.width())
                                 .arg(screen.height());
        // The layout settles over a few turns of the event loop.
        const bool settledNow = QTest::qWaitFor([this] { return notInView(page()).isEmpty() && cutOffTexts(page()).isEmpty(); }, 2000);
        Q_UNUSED(settledNow) // what is still wrong is told below
        if (!shots.isEmpty())
            f().window().grab().save(shot.arg(QStringLiteral("mid")));
        QStringList faults = notInView(page());
        faults << cutOffTexts(page());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("during the run:\n  ") + faults.join(QStringLiteral("\n  "))));

        // Lane 5 unplugged in the middle: its failure stays on its tile.
        ports.removeAt(4);
        f().ports().ports = ports;
        QTRY_COMPARE_WITH_TIMEOUT(lane(5).state, StationLane::State::Waiting, WindowFixture::kJobWaitMs);
        QCOMPARE(lane(5).result, StationLane::State::Failed);
        QCOMPARE(lane(5).line.cause, QStringLiteral("device-removed"));
        QStringList asked;
        answerQuestionsWith(QCoreApplication::translate("CloseQuestion", "Stop"), &asked);
        child<QPushButton>(*page(), "StopStationButton")->click();
        QVERIFY(!page()->isRunning());
        const bool settledAtEnd = QTest::qWaitFor([this] { return notInView(page()).isEmpty() && cutOffTexts(page()).isEmpty(); }, 2000);
        Q_UNUSED(settledAtEnd) // what is still wrong is told below
        if (!shots.isEmpty())
            f().window().grab().save(shot.arg(QStringLiteral("end")));
        faults = notInView(page());
        faults << cutOffTexts(page());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("at the end:\n  ") + faults.join(QStringLiteral("\n  "))));

        const QString ok = LaneTile::verdictText(StationLane::State::Done);
        const QString failed = LaneTile::verdictText(StationLane::State::Failed);
        const QString stopped = LaneTile::verdictText(StationLane::State::Cancelled);
        const QString verdicts[] = {ok, ok, failed, ok, failed, failed, ok, stopped};
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(shown(tile(page(), n), "LaneVerdictLabel"), verdicts[n - 1]);
        // The boxes that failed or stopped before their settings frame went
        // (refused, the wrong reply, no reply) hold no name: the name taken
        // for each went back, so its serial is what is large.
        for (int n : {3, 5, 6, 8}) {
            QCOMPARE(shown(tile(page(), n), "LaneNameLabel"), QStringLiteral("VR520X240600000%1").arg(n));
            QCOMPARE(lane(n).line.name, QString());
        }
        const StationCounts counts = page()->station()->counts();
        QCOMPARE(counts.done, 8);
        QCOMPARE(counts.ok, 4);
        QCOMPARE(counts.failed, 3);
        QCOMPARE(counts.stopped, 1);
        QCOMPARE(counts.failedAttempts, 3);
        QCOMPARE(child<QLabel>(*page(), "DoneCountLabel")->text(),
                 QCoreApplication::translate("ProvisionPage", "%1 done").arg(8));
        // The next name the folded profile tells is none a tile shows: the
        // lowest of those given back.
        QStringList names;
        for (int n = 1; n <= 8; ++n) {
            if (!lane(n).name.isEmpty())
                names << lane(n).name;
        }
        QCOMPARE(names.size(), 4);
        const QString folded = child<QLabel>(*page(), "ProfileFoldedLabel")->toolTip();
        const QString next = folded.mid(folded.lastIndexOf(QLatin1Char(' '), folded.size() - 4) + 1);
        QVERIFY2(next.startsWith(QLatin1String("Lobby 0")) && !names.contains(next),
                 qPrintable(folded + QStringLiteral(" / ") + names.join(QStringLiteral(", "))));
    }

    void oneBoxThroughThePage()
    {
        openOnProfile(QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"language\":\"es\",\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,"
                                        "\"digits\":2}}"));
        QVERIFY(child<QLabel>(*page(), "ProfileSummaryLabel")->text().contains(QLatin1String("Lobby 07")));
        auto *start = child<QPushButton>(*page(), "StartStationButton");
        QVERIFY(start->isEnabled());
        start->click();
        QVERIFY(page()->isRunning());
        QVERIFY(!child<QPushButton>(f().window(), "pushButtonHome")->isEnabled());
        QVERIFY(!child<QPushButton>(f().window(), "pushButtonSettings")->isEnabled());
        QCOMPARE(child<QLabel>(*page(), "StationStateLabel")->text(), QStringLiteral("Waiting for call boxes."));

        f().plugIn();
        QTRY_COMPARE_WITH_TIMEOUT(tile(page(), 1) ? int(tile(page(), 1)->lane().state) : -1,
                                  int(StationLane::State::Done), 20000);
        QCOMPARE(child<QLabel>(*page(), "StationStateLabel")->text(), QStringLiteral("Waiting for call boxes (lanes: 1)."));
        QCOMPARE(page()->tiles().size(), 1);
        LaneTile *box = tile(page(), 1);
        QCOMPARE(shown(box, "LaneNameLabel"), QStringLiteral("Lobby 07"));
        QCOMPARE(child<QLabel>(*box, "LaneResultLabel")->toolTip(), QStringLiteral("Done: unplug the call box"));
        QCOMPARE(box->lane().line.name, QStringLiteral("Lobby 07"));
        QCOMPARE(child<QLabel>(*page(), "DoneCountLabel")->text(), QStringLiteral("1 done"));
        QCOMPARE(CallboxRecord::name(*reinterpret_cast<const CallboxCfg *>(f().sim().record().constData())),
                 QStringLiteral("Lobby 07"));
        QCOMPARE(quint8(f().sim().record().at(0)), quint8(2)); // Spanish
        // The window's own presence check stays quiet: the station's boxes come and go.
        f().unplug();
        QTRY_COMPARE_WITH_TIMEOUT(box->lane().state, StationLane::State::Waiting, 5000);
        // Its result stays until the next box arrives.
        QCOMPARE(shown(box, "LaneNameLabel"), QStringLiteral("Lobby 07"));
        QCOMPARE(shown(box, "LaneVerdictLabel"), QStringLiteral("OK"));
        QCOMPARE(f().modals().count(), 0);
        QVERIFY(child<QLabel>(*page(), "ProfileSummaryLabel")->text().contains(QLatin1String("Lobby 08")));

        child<QPushButton>(*page(), "StopStationButton")->click();
        QVERIFY(!page()->isRunning());
        QVERIFY(child<QPushButton>(f().window(), "pushButtonHome")->isEnabled());
        // Stopped, the page still names the box that comes next, not the first of the pattern.
        QVERIFY2(child<QLabel>(*page(), "ProfileSummaryLabel")->text().contains(QLatin1String("Lobby 08")),
                 qPrintable(child<QLabel>(*page(), "ProfileSummaryLabel")->text()));
    }

    // Once a profile is chosen, the page lists every setting it writes, in
    // the configure page's words, and the first three names it gives.
    void chosenProfileShowsItsSettingsAndNames()
    {
        QLabel *list = nullptr;
        openOnProfile(QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,\"digits\":2}}"));
        list = child<QLabel>(*page(), "ProfileSettingsLabel");
        QVERIFY(!list->isHidden());
        QTextDocument shown;
        // The label holds HTML. It is turned into plain text first, so that markup, line breaks
        // and non-breaking spaces between a setting and its value cannot spoil the search.
        shown.setHtml(list->text());
        // As read: one line, blanks of every kind as one.
        const QString text = shown.toPlainText().replace(QChar(0xA0), QLatin1Char(' ')).simplified();
        // The last two come from the profile, not the settings file: numbers 7, 8 and 9 fill the
        // pattern, and with no "language" key each box keeps its own.
        for (const QString &part :
             {QStringLiteral("Profile ID: 0"), QStringLiteral("Call Box Mode: 2-Way Call Box"),
              QStringLiteral("Top Programmable Button: End alert or call"), QStringLiteral("Volume: Level 8"),
              QStringLiteral("Brightness: Level 8"), QStringLiteral("Contrast: Level 10"),
              QStringLiteral("Select Channel: Channel 1"), QStringLiteral("Call Cycle: 1 time"),
              QStringLiteral("Cycle Delay: 45"), QStringLiteral("Channel Ready Delay: 20"),
              QStringLiteral("Hold Off Period: 30"),
              QStringLiteral("Call Box Name: Lobby 07, Lobby 08, Lobby 09, \u2026"),
              QStringLiteral("Language: each call box keeps its own")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + text));
        QCOMPARE(f().sim().received().size(), 0);
    }

    void refusedProfileSendsNothing()
    {
        // Unlike the accepted profile above, this one has a pattern without {n} and gives neither
        // a start nor a number of digits.
        openOnProfile(QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"names\":{\"pattern\":\"Lobby\"}}"));
        QTRY_COMPARE(f().modals().count(), 1);
        // Compared up to the line break only; the reason that follows is not pinned down here.
        QVERIFY2(f().modals().seen().first().startsWith(QStringLiteral("Warning|This profile can't be used.\n")),
                 qPrintable(f().modals().seen().first()));
        QVERIFY(!child<QPushButton>(*page(), "StartStationButton")->isEnabled());
        QVERIFY(f().sim().received().isEmpty());
    }

    void closingWhileRunningAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("holdsBox"); // a call box's transfer runs, not only the wait for one
        QTest::newRow("Keep Running") << QStringLiteral("Keep Running") << false << false;
        QTest::newRow("Stop and Close") << QStringLiteral("Stop and Close") << true << false;
        QTest::newRow("box in hand, Keep Running") << QStringLiteral("Keep Running") << false << true;
        QTest::newRow("box in hand, Stop and Close") << QStringLiteral("Stop and Close") << true << true;
    }

    void closingWhileRunningAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, holdsBox);
        if (holdsBox) {
            holdTheBoxAt(Frame::kAppCfg); // the station's read waits
        }
        openOnProfile(kFleetProfile);
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(page()->isRunning());
        if (holdsBox) {
            f().plugIn();
            QTRY_COMPARE(child<QLabel>(*page(), "StationStateLabel")->text(),
                         QStringLiteral("Running: 1 of 1 lanes busy."));
        }
        QStringList asked;
        answerQuestionsWith(answer, &asked);
        QCloseEvent event;
        QCoreApplication::sendEvent(&f().window(), &event);
        QCOMPARE(asked.size(), 1);
        // Only a box in hand can be left half-written; a waiting station leaves nothing broken.
        QVERIFY2(!asked.first().contains(QLatin1String("without working software")), qPrintable(asked.first()));
        if (!holdsBox)
            QCOMPARE(asked.first(), QStringLiteral("The station is waiting for call boxes. Closing stops the station."));
        QCOMPARE(event.isAccepted(), closes);
        QCOMPARE(page()->isRunning(), !closes);
        QVERIFY(!f().session().isRunning());
    }

    // Stop asks first while a call box is in hand, naming it and its step,
    // and stops at once while the station only waits.
    void stopAsksOnlyWithABoxInHand_data()
    {
        QTest::addColumn<bool>("holdsBox");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("stops");
        QTest::newRow("waiting") << false << QString() << true;
        QTest::newRow("box in hand, Keep Running") << true << QStringLiteral("Keep Running") << false;
        QTest::newRow("box in hand, Stop") << true << QStringLiteral("Stop") << true;
    }
    void stopAsksOnlyWithABoxInHand()
    {
        QFETCH(bool, holdsBox);
        QFETCH(QString, answer);
        QFETCH(bool, stops);
        if (holdsBox) {
            holdTheBoxAt(Frame::kAppCfgUpdateInfo); // the station's deploy waits
        }
        openOnProfile(kFleetProfile);
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(page()->isRunning());
        if (holdsBox) {
            f().plugIn();
            QTRY_VERIFY(tile(page(), 1) && tile(page(), 1)->lane().step == QLatin1String("settings"));
        }
        QStringList asked;
        answerQuestionsWith(answer, &asked);
        const StationLane lane = holdsBox ? tile(page(), 1)->lane() : StationLane();
        child<QPushButton>(*page(), "StopStationButton")->click();
        QCOMPARE(asked.size(), holdsBox ? 1 : 0);
        if (holdsBox) {
            QVERIFY(!lane.name.isEmpty() && !lane.serial.isEmpty());
            const QString box = QStringLiteral("%1 (%2), step: Settings").arg(lane.name, lane.serial);
            QVERIFY2(asked.first().contains(box), qPrintable(asked.first()));
        }
        QCOMPARE(page()->isRunning(), !stops);
        if (holdsBox && stops)
            QCOMPARE(tile(page(), 1)->lane().state, StationLane::State::Cancelled);
        if (!stops)
            QCOMPARE(tile(page(), 1)->lane().state, StationLane::State::Provisioning);
    }

    // The report and the backups open with the desktop's programs, through
    // the seam; before there is any, the page says so and opens nothing.
    // Once the station has written its record, the report opened is a fresh
    // export of it.
    void reportAndBackupsOpenWithTheDesktop()
    {
        openOnProfile(QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"report\":\"opened/report.csv\",\"backups\":\"opened/backups\","
                                        "\"record\":\"opened/provision.db\"}"));
        const StationProfile profile = StationProfile::load(m_dir.filePath(QStringLiteral("profile.json"))).profile;
        QFile::remove(profile.recordAddress);
        child<QPushButton>(*page(), "OpenReportButton")->click();
        QTRY_COMPARE(f().modals().count(), 1);
        QVERIFY2(f().modals().seen().last().startsWith(QStringLiteral("Warning|There is no report yet: ")),
                 qPrintable(f().modals().seen().last()));
        QVERIFY(m_dialogs.openedUrls.isEmpty());

        child<QPushButton>(*page(), "StartStationButton")->click();
        f().plugIn();
        QTRY_COMPARE_WITH_TIMEOUT(tile(page(), 1) ? int(tile(page(), 1)->lane().state) : -1,
                                  int(StationLane::State::Done), 20000);
        child<QPushButton>(*page(), "OpenReportButton")->click();
        child<QPushButton>(*page(), "OpenBackupsButton")->click();
        QCOMPARE(m_dialogs.openedUrls.size(), 2);
        QFile exported(m_dialogs.openedUrls.at(0).toLocalFile());
        QVERIFY2(QFileInfo(exported.fileName()).fileName().startsWith(QLatin1String("vr520x-report-")),
                 qPrintable(exported.fileName()));
        QVERIFY2(exported.open(QIODevice::ReadOnly), qPrintable(exported.fileName()));
        const QByteArray shown = exported.readAll();
        exported.remove();
        QVERIFY(shown.startsWith(QByteArray(ProvisionRecord::kExportHeader.data()) + "\r\n"));
        QCOMPARE(shown.count('\n'), 2); // the header and the one box
        QCOMPARE(m_dialogs.openedUrls.at(1), QUrl::fromLocalFile(QFileInfo(profile.backupsPath).absoluteFilePath()));
        QCOMPARE(f().modals().count(), 1);

        // No program for it: told, not silently dropped.
        m_dialogs.opened = false;
        child<QPushButton>(*page(), "OpenReportButton")->click();
        QTRY_COMPARE(f().modals().count(), 2);
        QVERIFY2(f().modals().seen().last().startsWith(QStringLiteral("Warning|No program of the desktop could open ")),
                 qPrintable(f().modals().seen().last()));
    }

    void historyFieldShowsTheBox_data()
    {
        QTest::addColumn<QString>("record"); // the profile's (empty: none given); made unless gone.db
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("nameLine");
        QTest::addColumn<QStringList>("attempts"); // each: station, lane, result, cause, label
        QTest::addColumn<QString>("backups");
        const QString a = TwoStationRecord::station("bench-a");
        const QString b = TwoStationRecord::station("bench-b");
        QTest::newRow("a box two stations saw")
            << "history.db" << "SN-H" << "SN-H: Lobby 01"
            << QStringList{b + "|5|Failed|device-removed|", a + "|3|OK||Not made: " + TwoStationRecord::kLabelRefused}
            << "Backups, newest first:\n*SN-H-2.json\n*SN-H-1.json";
        QTest::newRow("a scan with blanks around it")
            << "history.db" << " SN-O  " << "SN-O: no name bound to it" << QStringList{a + "|1|Failed|link|"} << "No backup.";
        QTest::newRow("the record beside the profile when it names none")
            << "" << "SN-H" << "SN-H: Lobby 01" << QStringList{b + "|5|Failed|device-removed|", a + "|3|OK||Not made: " + TwoStationRecord::kLabelRefused}
            << "Backups, newest first:\n*SN-H-2.json\n*SN-H-1.json";
        QTest::newRow("a serial never seen")
            << "history.db" << "SN-NONE" << "The record has no call box SN-NONE." << QStringList() << "";
        QTest::newRow("no record yet") << "gone.db" << "SN-H" << "The record can't be read.\nThere is no record at *gone.db."
                                       << QStringList() << "";
    }
    // A serial typed (as a bar-code reader types it) then Return shows the
    // box's name and attempts beside the page, and leaves the serial
    // selected for the next scan; no question box stops the line.
    void historyFieldShowsTheBox()
    {
        QFETCH(QString, record);
        QFETCH(QString, typed);
        QFETCH(QString, nameLine);
        QFETCH(QStringList, attempts);
        QFETCH(QString, backups);
        const QString address = m_dir.filePath(record.isEmpty() ? QStringLiteral("provision.db") : record);
        QFile::remove(address);
        if (record != QLatin1String("gone.db")) {
            QString error;
            QVERIFY2(TwoStationRecord::make(address, &error), qPrintable(error));
        }
        QByteArray profile("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\"");
        if (!record.isEmpty())
            profile += ",\"record\":\"" + record.toUtf8() + '"';
        openOnProfile(profile + '}');
        auto *field = child<QLineEdit>(*page(), "HistorySerialLineEdit");
        QVERIFY(field->isEnabled());
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        BoxHistoryDialog *dialog = page()->historyDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QVERIFY2(matches(dialog->nameLabel()->text(), nameLine),
                 qPrintable(dialog->nameLabel()->text()));
        QTableWidget *table = dialog->attempts();
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (const int column : {1, 2, 3, 4, 7})
                cells << table->item(row, column)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(rows, attempts);
        QCOMPARE(table->isHidden(), attempts.isEmpty());
        if (backups.isEmpty())
            QVERIFY(dialog->backupsLabel()->isHidden());
        else
            QVERIFY2(matches(dialog->backupsLabel()->text(), backups),
                     qPrintable(dialog->backupsLabel()->text()));
        QCOMPARE(field->selectedText(), typed);
        QCOMPARE(f().modals().count(), 0);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gone.db")))); // a lookup makes no record
    }

    // With a record, Open Report opens a fresh export of it, in a file of its own.
    void openReportExportsTheRecord()
    {
        const QString address = m_dir.filePath(QStringLiteral("history.db"));
        QFile::remove(address);
        QString error;
        QVERIFY2(TwoStationRecord::make(address, &error), qPrintable(error));
        openOnProfile(QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"record\":\"history.db\"}"));
        child<QPushButton>(*page(), "OpenReportButton")->click();
        QCOMPARE(f().modals().count(), 0);
        QCOMPARE(m_dialogs.openedUrls.size(), 1);
        QFile opened(m_dialogs.openedUrls.at(0).toLocalFile());
        QVERIFY2(opened.open(QIODevice::ReadOnly), qPrintable(opened.fileName()));
        const QByteArray shown = opened.readAll();
        opened.remove();
        QByteArray expected;
        {
            auto record = ProvisionRecord::open(address, &error);
            QVERIFY2(record && record->exportCsv(QDateTime(), &expected, &error), qPrintable(error));
        }
        QCOMPARE(shown, expected);
        QVERIFY(shown.startsWith(QByteArray(ProvisionRecord::kExportHeader.data()) + "\r\n"));
        QCOMPARE(shown.count('\n'), 4);
    }

    // Retry Failed names the boxes it waits for; once the last failed box is
    // done it says the station takes new boxes again. A refusal is told as
    // one, not as the cable's fault.
    void retryFailedTellsWhatIsLeft()
    {
        f().sim().addFault({Frame::kAppCfgUpdateInfo, 1, CallboxSim::Fault::Nack});
        openOnProfile(kFleetProfile);
        child<QPushButton>(*page(), "StartStationButton")->click();
        f().plugIn();
        QTRY_COMPARE_WITH_TIMEOUT(tile(page(), 1) ? int(tile(page(), 1)->lane().state) : -1,
                                  int(StationLane::State::Failed), 20000);
        // The station's headline, not the lane's failure.
        QCOMPARE(child<QLabel>(*page(), "StationStateLabel")->text(), QStringLiteral("Waiting for call boxes (lanes: 1)."));
        QCOMPARE(child<QLabel>(*tile(page(), 1), "LaneResultLabel")->toolTip(),
                 QStringLiteral("The call box refused the settings."));
        QCOMPARE(child<QLabel>(*tile(page(), 1), "LaneCauseLabel")->toolTip(), QStringLiteral("Cause: refused by the call box"));
        const QString serial = tile(page(), 1)->lane().serial;
        auto *retry = child<QPushButton>(*page(), "RetryFailedButton");
        QVERIFY(retry->isEnabled());
        retry->click();
        const QString retrying = QStringLiteral("Retrying %1: connect them in any lane.").arg(serial);
        QCOMPARE(child<QLabel>(*page(), "StationStateLabel")->text(), retrying);
        f().unplug();
        QTRY_COMPARE(tile(page(), 1)->lane().state, StationLane::State::Waiting);
        QCOMPARE(child<QLabel>(*page(), "StationStateLabel")->text(), retrying);
        QCOMPARE(child<QLabel>(*tile(page(), 1), "LaneVerdictLabel")->text(), QStringLiteral("FAILED")); // kept
        f().plugIn();
        QTRY_COMPARE_WITH_TIMEOUT(tile(page(), 1)->lane().state, StationLane::State::Done, 20000);
        QCOMPARE(child<QLabel>(*page(), "StationStateLabel")->text(),
                 QStringLiteral("No failed call boxes left: waiting for new call boxes."));
        QCOMPARE(f().modals().count(), 0);
    }

    // The page in the window's fonts, every widget of it, and its place in
    // the breadcrumb.
    void windowFontsAndBreadcrumb()
    {
        openPageAt(QSize(1366, 768), 0);
        const QList<StationLane> lanes = eightLanes();
        for (const StationLane &lane : lanes)
            page()->showLane(lane);
        QStringList others;
        // The search goes down into the tiles, so the eight lanes are shown first: labels and bars
        // of every state are then checked along with the page's own widgets.
        for (QWidget *widget : page()->findChildren<QWidget *>()) {
            if (widget->font().family() != QLatin1String(Style::kFontFamily))
                others << widget->objectName() + QStringLiteral(": ") + widget->font().family();
        }
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral(", "))));
        QCOMPARE(f().label("PathLabel")->text(), QStringLiteral("Home / Provision Many"));
    }

    // While the station runs, a read the window is asked for is refused with
    // the one box a busy port gets; the station provisions its call box as
    // if nothing had been asked.
    void readRefusedWhileStationRuns()
    {
        openOnProfile(kFleetProfile);
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(page()->isRunning());
        Q_EMIT f().home()->requestReadCfg(); // as a request that got past the locked menu would
        QVERIFY(!f().session().isRunning());
        QTRY_COMPARE(f().modals().count(), 1);
        QCOMPARE(f().modals().seen().first(), kBusyBox);

        f().plugIn();
        QTRY_COMPARE_WITH_TIMEOUT(tile(page(), 1) ? int(tile(page(), 1)->lane().state) : -1,
                                  int(StationLane::State::Done), 20000);
        QVERIFY(tile(page(), 1)->lane().line.ok);
        QCOMPARE(f().modals().count(), 1);
    }

    // Provision Many is in reach while a read runs: Start is refused then,
    // and the read ends as its own.
    void stationRefusedWhileReadRuns()
    {
        // openOnProfile() does not fit here, since it opens the window with no call box listed and
        // the read has to be running before the page is reached.
        QVERIFY(writeFile(QStringLiteral("profile.json"), kFleetProfile));
        m_dialogs.open = [this](QWidget *, const QString &, const QString &, const QString &) {
            return m_dir.filePath(QStringLiteral("profile.json"));
        };
        f().dialogs = &m_dialogs;
        // The limits are left as they are, unlike in holdTheBoxAt(): this read is meant to run
        // into its timeout and end by itself.
        f().sim().addFault({Frame::kAppCfg, 1, CallboxSim::Fault::Silence});
        QVERIFY(f().start());
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(f().session().isRunning());

        child<QPushButton>(f().window(), "pushButtonProvision")->click();
        child<QPushButton>(*page(), "ChooseProfileButton")->click();
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(!page()->isRunning());
        QCOMPARE(f().modals().seen(), QStringList{kBusyBox});
        // A refused start must not leave the window locked as a running station does.
        QVERIFY(child<QPushButton>(f().window(), "pushButtonHome")->isEnabled());

        // The read still ends with its own failure message, the second modal, which shows that the
        // refused Start did not cut it short or take its place.
        QVERIFY(f().waitForJobEnd());
        QTRY_COMPARE(f().modals().count(), 2);
        QVERIFY2(f().modals().seen().last().startsWith(QStringLiteral("Warning|Reading the call box configuration failed.")),
                 qPrintable(f().modals().seen().last()));
    }

    // The window's presence check leaves the station's call boxes alone: it
    // never tells an unplug, even when it runs with no call box listed.
    void presenceCheckQuietWhileStationRuns()
    {
        openOnProfile(kFleetProfile);
        child<QPushButton>(*page(), "StartStationButton")->click();
        QVERIFY(page()->isRunning());
        QTimer *check = f().timer("deviceCheckTimer");
        // Set up before the timer starts, so that no tick is missed.
        QSignalSpy checks(check, &QTimer::timeout);
        check->start(10); // as a read left running before the station started would
        // Three ticks with no call box listed. By the third, the check has had its chance to
        // complain at least twice.
        QTRY_VERIFY(checks.count() >= 3);
        // Stopped first, so that no further tick can fall between the checks below.
        check->stop();
        QCOMPARE(f().modals().count(), 0);
        QCOMPARE(f().pages()->currentWidget(), static_cast<QWidget *>(page()));
        QVERIFY(page()->isRunning());
    }
};

// Supplies main() with the application object the widgets need. The include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ProvisionPageTest)
#include "tst_provisionpage.moc"
