// The comparison on the window's side: the page's lists and labels held to
// the engine's words, the deploy question that lists the changes, and the
// marks beside the page's labels through the whole window. The comparison
// itself, against the record's bytes, is tst_recorddiff.
#include "answeringdialogs.h"
#include "findchild.h"
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/callboxrecord.h"
#include "config/page/configurecallbox.h"
#include "config/recorddiff.h"
#include "config/settingsfile.h"
#include "modalcloser.h"
#include "samplerecord.h"
#include "textfit.h"
#include "ui/home.h"
#include "ui/noticedialog.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

using Field = RecordDiff::Field;
Q_DECLARE_METATYPE(Field)

namespace {

struct Row {
    QString label;
    QString before;
    QString after;
};

// What the deploy question showed: its line and its rows.
struct Question {
    QString line;
    QString flagLine; // empty when hidden
    bool tableShown = false;
    QList<Row> rows;
    QSize size;
};

Question readQuestion(QWidget *modal)
{
    Question q;
    q.size = modal->size();
    if (auto *line = modal->findChild<QLabel *>(QStringLiteral("labelChanges")))
        q.line = line->text();
    if (auto *flag = modal->findChild<QLabel *>(QStringLiteral("labelFlag")); flag && !flag->isHidden())
        q.flagLine = flag->text();
    if (auto *table = modal->findChild<QTableWidget *>(QStringLiteral("tableChanges"))) {
        q.tableShown = !table->isHidden();
        for (int row = 0; row < table->rowCount(); ++row)
            q.rows.append({table->item(row, 0)->text(), table->item(row, 1)->text(), table->item(row, 2)->text()});
    }
    return q;
}

// Presses Deploy Settings and reads the question; goes back or confirms.
Question askDeploy(ConfigureCallbox &page, const char *answer = "BackButton")
{
    Question q;
    bool seen = false;
    ModalCloser closer([&](QWidget *modal) {
        if (seen)
            return;
        seen = true;
        q = readQuestion(modal);
        modal->findChild<QPushButton *>(QLatin1String(answer))->click();
    });
    child<QPushButton>(page, "DeploySettingButton")->click();
    return q;
}

// The page's label without its range and the mark of a required field.
QString bareLabel(const QLabel *label)
{
    QString text = label->text();
    text.remove(QRegularExpression(QStringLiteral("\\s*\\*$")));
    text.remove(QRegularExpression(QStringLiteral("\\s*\\(.*\\)$")));
    return text;
}

} // namespace

class RecordDiffPageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_files.isValid()); }

    // The page's lists say each value in the engine's words, so a deploy
    // question and the page never disagree.
    void pageListsUseTheEngineWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("French") << QStringLiteral("fr");
        QTest::newRow("Portuguese") << QStringLiteral("pt");
    }
    void pageListsUseTheEngineWords()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QCoreApplication::applicationDirPath()
                                    + QStringLiteral("/translations/i18n_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        ConfigureCallbox page;
        ToolsSettings settings;
        page.retranslate();

        const struct {
            const char *box;
            Field field;
            int first; // the value of the first item
        } lists[] = {{"CbModeBox", Field::Mode, 0},          {"VolumeBox", Field::Volume, 1},
                     {"BrightnessBox", Field::Brightness, 0}, {"ContrastBox", Field::Contrast, 0},
                     {"ChnBox", Field::Channel, 0},           {"CallCycleBox", Field::CallCycle, 1}};
        for (const auto &list : lists) {
            const QComboBox *box = child<QComboBox>(page, list.box);
            for (int i = 0; i < box->count(); ++i)
                QCOMPARE(RecordDiff::valueText(list.field, list.first + i), box->itemText(i));
            // And nothing past the list.
            QVERIFY(RecordDiff::valueText(list.field, list.first + box->count()).contains(QLatin1String("(")));
        }
        auto *mode = child<QComboBox>(page, "CbModeBox");
        for (int m : {0, 2}) {
            mode->setCurrentIndex(m);
            const QComboBox *buttons = child<QComboBox>(page, "TpPrBtnBox");
            QVERIFY(buttons->count() >= 2);
            for (int i = 0; i < buttons->count(); ++i)
                QCOMPARE(RecordDiff::valueText(Field::TopButton, buttons->itemData(i).toInt()), buttons->itemText(i));
        }
        const QComboBox *languages = child<QComboBox>(settings, "LngBox");
        QCOMPARE(languages->count(), 4);
        for (int i = 0; i < languages->count(); ++i)
            QCOMPARE(RecordDiff::valueText(Field::Language, i), languages->itemText(i));

        QCoreApplication::removeTranslator(&translator);
    }

    // The labels are the page's, without range and mark.
    void labelsAreThePages()
    {
        ConfigureCallbox page;
        const struct {
            const char *label;
            Field field;
        } labels[] = {{"label_ProfileID", Field::ProfileId},       {"label_CallboxName", Field::Name},
                      {"label_CallboxMode", Field::Mode},          {"label_TopProgBtn", Field::TopButton},
                      {"label_Volume", Field::Volume},             {"label_Brightness", Field::Brightness},
                      {"label_Contrast", Field::Contrast},         {"label_SelectChannel", Field::Channel},
                      {"label_CallCycle", Field::CallCycle},       {"label_CycleDelay", Field::CycleDelay},
                      {"label_ChReadyDelay", Field::ChannelReadyDelay}, {"label_HoldOffPeriod", Field::HoldOff}};
        for (const auto &entry : labels)
            QCOMPARE(RecordDiff::label(entry.field), bareLabel(child<QLabel>(page, entry.label)));
    }

    // The deploy question lists what a deploy changes after a settings file
    // was loaded, and says so when nothing changes.
    void deployQuestionListsTheChanges()
    {
        const CallboxCfg box = boxRecord();
        CallboxCfg file = box;
        file.ucMode = 0;
        file.ucVolume = 9;
        CallboxRecord::setName(file, QStringLiteral("Lobby 01"));
        const QString path = writeFile(QStringLiteral("lobby.json"), SettingsFile::write(file));

        AnsweringDialogs dialogs;
        dialogs.open = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };
        ConfigureCallbox page(nullptr, &dialogs);
        page.setCfg(box);
        page.setBoxCfg(box);

        const Question same = askDeploy(page);
        QCOMPARE(same.line, QStringLiteral("The call box already holds these settings."));
        QVERIFY(!same.tableShown);
        QVERIFY(same.rows.isEmpty());
        QCOMPARE(same.flagLine, QString());

        child<QPushButton>(page, "LoadSettingsFileButton")->click();
        const Question changed = askDeploy(page);
        QCOMPARE(changed.line, QStringLiteral("Settings that will change: 3"));
        QVERIFY(changed.tableShown);
        QCOMPARE(changed.rows.size(), 3);
        const QList<Row> expected = {{QStringLiteral("Call Box Name"), QStringLiteral("\"Box 7\""), QStringLiteral("\"Lobby 01\"")},
                                     {QStringLiteral("Call Box Mode"), QStringLiteral("2-Way Call Box"), QStringLiteral("1-Way Help Button")},
                                     {QStringLiteral("Volume"), QStringLiteral("Level 6"), QStringLiteral("Level 9")}};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(changed.rows.at(i).label, expected.at(i).label);
            QCOMPARE(changed.rows.at(i).before, expected.at(i).before);
            QCOMPARE(changed.rows.at(i).after, expected.at(i).after);
        }
        QVERIFY(changed.size.width() >= 400);

        // The language a deploy writes counts too.
        page.setCfg(box);
        page.setDeployLanguage(1);
        const Question french = askDeploy(page);
        QCOMPARE(french.rows.size(), 1);
        QCOMPARE(french.rows.first().label, QStringLiteral("Language"));
        QCOMPARE(french.rows.first().after, QStringLiteral("French"));
        QCOMPARE(french.flagLine, QString());
    }

    // The factory settings flag is no setting a technician can act on: it
    // is no row of the question, and a change of it is one line in words.
    void deployQuestionSaysTheFlagInWords()
    {
        const CallboxCfg factory = CallboxRecord::factoryDefault();
        ConfigureCallbox page;
        page.setCfg(factory);
        page.setBoxCfg(factory);
        // The factory settings under the factory name: the deploy writes 0.
        const Question unchanged = askDeploy(page);
        QCOMPARE(unchanged.line, QStringLiteral("The call box already holds these settings."));
        QVERIFY(!unchanged.tableShown);
        QCOMPARE(unchanged.flagLine, QStringLiteral("The call box will no longer be marked as holding its factory "
                                                    "settings under a name of its own."));

        child<QComboBox>(page, "VolumeBox")->setCurrentIndex(2);
        const Question volume = askDeploy(page);
        QCOMPARE(volume.line, QStringLiteral("Settings that will change: 1"));
        QCOMPARE(volume.rows.size(), 1);
        QCOMPARE(volume.rows.first().label, QStringLiteral("Volume"));
        QVERIFY(!volume.flagLine.isEmpty());

        // A call box that holds 0 and gets the factory settings under a name of its own.
        CallboxCfg named = factory;
        named.ucDefaultFlag = 0;
        page.setBoxCfg(named);
        page.setCfg(factory);
        child<QLineEdit>(page, "CbNameLineEdit")->setText(QStringLiteral("Gate 1"));
        const Question gate = askDeploy(page);
        QCOMPARE(gate.rows.size(), 1);
        QCOMPARE(gate.rows.first().label, QStringLiteral("Call Box Name"));
        QCOMPARE(gate.flagLine, QStringLiteral("The call box will be marked as holding its factory settings under a "
                                               "name of its own."));
    }

    // Every field changed at once: the list scrolls inside a dialog that
    // stays within a 1366x768 screen, in every language.
    void longListScrolls_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"en", "fr", "es", "pt"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void longListScrolls()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QCoreApplication::applicationDirPath()
                                + QStringLiteral("/translations/i18n_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        CallboxCfg box = boxRecord();
        CallboxCfg other = differentOnEveryField(QStringLiteral("Quai de la gare"));
        other.ucLangId = 2;
        other.ucDefaultFlag = 1;
        const QList<RecordDiff::Change> changes = RecordDiff::compare(box, other);
        QCOMPARE(changes.size(), RecordDiff::fields().size());

        ConfigureNotice notice;
        notice.setDetail(QStringLiteral("Mode: Base Station"));
        notice.setChanges(changes);
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        auto *table = child<QTableWidget>(notice, "tableChanges");
        QCOMPARE(table->rowCount(), changes.size() - 1); // every field but the flag
        QVERIFY(!child<QLabel>(notice, "labelFlag")->isHidden());
        QVERIFY2(notice.height() <= 600 && notice.width() <= 1000,
                 qPrintable(QStringLiteral("%1x%2").arg(notice.width()).arg(notice.height())));
        QVERIFY(table->verticalScrollBar()->maximum() > 0);
        // Every column as wide as its text: nothing cut.
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < table->rowCount(); ++r) {
                const int needed = table->fontMetrics().horizontalAdvance(table->item(r, c)->text());
                QVERIFY2(table->columnWidth(c) >= needed,
                         qPrintable(QStringLiteral("column %1 row %2: %3 < %4").arg(c).arg(r).arg(table->columnWidth(c)).arg(needed)));
            }
        }
        auto *confirm = child<QPushButton>(notice, "ConfirmButton");
        QCOMPARE(confirm->visibleRegion(), QRegion(confirm->rect()));
        const QStringList cut = cutOffTexts(&notice);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Every mark shown at once stays in view, with no sideways scrolling, at
    // the default window size of the small screens in every language.
    void allMarksInView_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        for (int language = 0; language < 4; ++language) {
            for (const QSize &screen : {QSize(1366, 768), QSize(1280, 800)})
                QTest::addRow("%d, %dx%d", language, screen.width(), screen.height()) << language << screen;
        }
    }
    void allMarksInView()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        WindowFixture f;
        QVERIFY(f.start());
        ProgrammingTool &w = f.window();
        w.resize(ProgrammingTool::windowSizeForScreen(screen));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Q_EMIT f.home()->requestReadCfg();
        QVERIFY(f.waitForJobEnd());
        Q_EMIT f.toolsSettings()->languageSettingSaved(uchar(language));
        w.switchPage(1);

        // A call box that differs from the page in every field.
        CallboxCfg other = differentOnEveryField(QStringLiteral("Quai"));
        f.configure()->setBoxCfg(other);
        QCOMPARE(f.configure()->markedFields().size(), 12);
        QCoreApplication::processEvents();

        auto *area = child<QScrollArea>(w, "scrollArea");
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        const QList<QLabel *> marks = f.configure()->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^ChangeMark_")));
        QCOMPARE(marks.size(), 12);
        for (QLabel *mark : marks) {
            area->ensureWidgetVisible(mark, 0, 0);
            QCoreApplication::processEvents();
            QVERIFY2(mark->visibleRegion() == QRegion(mark->rect()), qPrintable(mark->objectName()));
        }
    }

    // Through the whole window: marks appear after Load from File and after an
    // edit, and go when a deploy succeeds or a new read arrives.
    void marksAppearAndGo()
    {
        WindowFixture f;
        AnsweringDialogs dialogs;
        f.dialogs = &dialogs;
        const CallboxCfg box = boxRecord();
        f.sim().setRecord(CallboxRecord::bytes(box));
        QVERIFY(f.start());
        ConfigureCallbox *page = f.configure();

        Q_EMIT f.home()->requestReadCfg();
        QVERIFY(f.waitForJobEnd());
        QCOMPARE(f.currentPage(), 1);
        QVERIFY(page->markedFields().isEmpty());

        CallboxCfg file = box;
        file.ucContrast = 4;
        file.ucHoldOff = 40;
        const QString path = writeFile(QStringLiteral("marks.json"), SettingsFile::write(file));
        dialogs.open = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };
        child<QPushButton>(*page, "LoadSettingsFileButton")->click();
        QCOMPARE(page->markedFields(), (QList<Field>{Field::Contrast, Field::HoldOff}));
        auto *mark = child<QLabel>(*page, "ChangeMark_contrast");
        QVERIFY(!mark->isHidden());
        QCOMPARE(mark->toolTip(), QStringLiteral("Differs from the call box, which holds: Level 10"));
        QVERIFY(child<QLabel>(*page, "ChangeMark_volume")->isHidden());

        // An edit back to the call box's value takes its mark away; another edit adds one.
        child<QComboBox>(*page, "ContrastBox")->setCurrentIndex(10);
        QCOMPARE(page->markedFields(), QList<Field>{Field::HoldOff});
        child<QLineEdit>(*page, "PidLineEdit")->setText(QStringLiteral("77"));
        QCOMPARE(page->markedFields(), (QList<Field>{Field::ProfileId, Field::HoldOff}));

        // A deploy that succeeds: the call box holds the page now, and what
        // the question promised is what changed in the call box's bytes.
        const QList<RecordDiff::Change> promised = page->deployChanges();
        QCOMPARE(promised.size(), 2);
        Q_EMIT page->requestPageSwitch(4);
        QVERIFY(f.waitForJobEnd());
        CallboxCfg written;
        QCOMPARE(f.sim().record().size(), int(sizeof written));
        std::memcpy(&written, f.sim().record().constData(), sizeof written);
        QCOMPARE(RecordDiff::lines(RecordDiff::compare(box, written)), RecordDiff::lines(promised));
        QCOMPARE(f.modals().count(), 0);
        QVERIFY(page->markedFields().isEmpty());
        QVERIFY(page->deployChanges().isEmpty());
        QCOMPARE(f.sim().record(), CallboxRecord::bytes(CallboxRecord::forDeploy(page->getCfg(), 0)));

        // An edit, then a new read: the read's record is on the page, unmarked.
        f.window().switchPage(1);
        child<QComboBox>(*page, "VolumeBox")->setCurrentIndex(0);
        QCOMPARE(page->markedFields(), QList<Field>{Field::Volume});
        f.sim().setRecord(CallboxRecord::bytes(file));
        Q_EMIT f.home()->requestReadCfg();
        QVERIFY(f.waitForJobEnd());
        QVERIFY(page->markedFields().isEmpty());
    }
};

QTEST_MAIN(RecordDiffPageTest)
#include "tst_recorddiffpage.moc"
