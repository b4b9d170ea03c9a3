// The names the station gives, over a record held in memory: the rule the
// station's boxes are named by, whatever keeps the bindings.
#include "config/callboxrecord.h"
#include "engine/stationnames.h"
#include "engine/stationrecord.h"

#include <QTest>

namespace {
// A record of bindings only, as any record answers for them.
class BindingsOnly : public BoundNames
{
public:
    // The hash is taken by reference but kept as a copy, so the record does not depend on the
    // caller's hash staying alive or unchanged.
    explicit BindingsOnly(const QHash<QString, QString> &nameOf) : m_nameOf(nameOf) {}
    // A serial with no binding gives a null QString, so an empty name here means "not bound".
    QString boundName(const QString &serial) const override { return m_nameOf.value(serial); }
    // The hash is keyed by serial, so finding who holds a name means walking its values. The
    // asking serial's own entry is passed over: with SN-A bound to "Lobby 01", the answer is false
    // for SN-A and true for SN-B. Names are compared exactly, letter case included.
    bool nameTakenByOther(const QString &name, const QString &serial) const override
    {
        for (auto it = m_nameOf.cbegin(); it != m_nameOf.cend(); ++it) {
            if (it.value() == name && it.key() != serial)
                return true;
        }
        return false;
    }

private:
    QHash<QString, QString> m_nameOf;
};

using Bindings = QHash<QString, QString>;

// Fields not set here keep the defaults of StationProfile; nameOnceRead() starts from this profile
// too and then changes its naming.
StationProfile patternProfile(int start)
{
    StationProfile profile;
    profile.naming = StationProfile::Naming::Pattern;
    profile.pattern = QStringLiteral("Lobby {n}");
    profile.start = start;
    // Pads the number to two figures, so a start of 7 gives "Lobby 07".
    profile.digits = 2;
    return profile;
}
} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so a new case needs only a new row.
class StationNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lowest number from start whose name no other serial holds in the
    // record and no other lane holds now; a box's own binding is no bar.
    void patternGivesTheLowestFreeNumber_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<Bindings>("bound");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QString>("name");
        const QString serial = QStringLiteral("SN-THIS");
        QTest::newRow("nothing taken") << 1 << Bindings() << QStringList() << QStringLiteral("Lobby 01");
        QTest::newRow("from start") << 7 << Bindings() << QStringList() << QStringLiteral("Lobby 07");
        QTest::newRow("bound to another box")
            << 1 << Bindings{{QStringLiteral("SN-A"), QStringLiteral("Lobby 01")}} << QStringList()
            << QStringLiteral("Lobby 02");
        // The one row that binds SN-THIS itself, so the check of next() is skipped for it: next()
        // is given no serial that could claim the binding as its own.
        QTest::newRow("bound to this box") << 1 << Bindings{{serial, QStringLiteral("Lobby 01")}} << QStringList()
                                           << QStringLiteral("Lobby 01");
        QTest::newRow("held by another lane") << 1 << Bindings() << QStringList{QStringLiteral("Lobby 01")}
                                              << QStringLiteral("Lobby 02");
        // The search begins at start, not after the highest bound number, so 01 is given although
        // 02 is bound.
        QTest::newRow("a gap below a bound name")
            << 1 << Bindings{{QStringLiteral("SN-A"), QStringLiteral("Lobby 02")}} << QStringList()
            << QStringLiteral("Lobby 01");
        // 01 is bound to SN-A, 02 is held by a lane and 03 is bound to SN-B, which leaves 04.
        // Checking the bindings alone would stop at 02.
        QTest::newRow("bound and held together")
            << 1
            << Bindings{{QStringLiteral("SN-A"), QStringLiteral("Lobby 01")},
                        {QStringLiteral("SN-B"), QStringLiteral("Lobby 03")}}
            << QStringList{QStringLiteral("Lobby 02")} << QStringLiteral("Lobby 04");
        QTest::newRow("below start is no bar")
            << 5 << Bindings{{QStringLiteral("SN-A"), QStringLiteral("Lobby 01")}} << QStringList()
            << QStringLiteral("Lobby 05");
    }

    void patternGivesTheLowestFreeNumber()
    {
        QFETCH(int, start);
        // The alias is needed in the macro: the comma in QHash<QString, QString> would split it
        // into extra arguments.
        QFETCH(Bindings, bound);
        QFETCH(QStringList, held);
        QFETCH(QString, name);
        const StationProfile profile = patternProfile(start);
        const BindingsOnly record(bound);
        StationNames names(profile);
        // Only a pointer is handed over, so the record is declared before names and is destroyed
        // after it.
        names.setRecord(&record);
        QCOMPARE(names.free(QStringLiteral("SN-THIS"), held), name);
        // The next new box (no serial yet) gets what a box bound to nothing would.
        if (!bound.contains(QStringLiteral("SN-THIS")))
            QCOMPARE(names.next(held), name);
    }

    // The name a box gets once read: its binding first, whatever the profile says.
    void nameOnceRead_data()
    {
        // The enum travels as an int and is cast back in nameOnceRead().
        QTest::addColumn<int>("naming");
        QTest::addColumn<Bindings>("bound");
        QTest::addColumn<Bindings>("listed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        using Naming = StationProfile::Naming;
        const QString serial = QStringLiteral("SN-THIS");
        // Each source has a name of its own (Gate 3 bound, Dock 9 listed, Front Door in the
        // settings), so a result shows which one was used.
        const Bindings bound{{serial, QStringLiteral("Gate 3")}};
        const Bindings listed{{serial, QStringLiteral("Dock 9")}};
        // An empty name is no refusal here: a pattern gives an unbound box no name at this point
        // and reports no problem.
        QTest::newRow("pattern: taken later") << int(Naming::Pattern) << Bindings() << Bindings() << QString() << false;
        QTest::newRow("pattern: bound before") << int(Naming::Pattern) << bound << Bindings() << QStringLiteral("Gate 3")
                                               << false;
        QTest::newRow("list") << int(Naming::List) << Bindings() << listed << QStringLiteral("Dock 9") << false;
        QTest::newRow("list: bound wins") << int(Naming::List) << bound << listed << QStringLiteral("Gate 3") << false;
        // A serial written in other letters in the list is still the box's.
        QTest::newRow("list: other letter case") << int(Naming::List) << Bindings()
                                                 << Bindings{{QStringLiteral("sn-this"), QStringLiteral("Dock 9")}}
                                                 << QStringLiteral("Dock 9") << false;
        QTest::newRow("list: not listed") << int(Naming::List) << Bindings()
                                          << Bindings{{QStringLiteral("SN-OTHER"), QStringLiteral("Dock 9")}}
                                          << QString() << true;
        // A listed name that does not fit is refused with a problem, not cut short: the expected
        // name is empty.
        QTest::newRow("list: too long for the box")
            << int(Naming::List) << Bindings() << Bindings{{serial, QString(80, QLatin1Char('x'))}} << QString()
            << true;
        QTest::newRow("settings file") << int(Naming::FromSettings) << Bindings() << Bindings()
                                       << QStringLiteral("Front Door") << false;
        QTest::newRow("settings file: bound wins") << int(Naming::FromSettings) << bound << Bindings()
                                                   << QStringLiteral("Gate 3") << false;
    }

    void nameOnceRead()
    {
        QFETCH(int, naming);
        QFETCH(Bindings, bound);
        QFETCH(Bindings, listed);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // The settings name is filled in for every row, whatever the naming, so a name taken from
        // the wrong source fails the comparison.
        StationProfile profile = patternProfile(1);
        profile.naming = StationProfile::Naming(naming);
        profile.namesBySerial = listed;
        profile.namesPath = QStringLiteral("names.csv");
        profile.settings = CallboxRecord::factoryDefault();
        CallboxRecord::setName(profile.settings, QStringLiteral("Front Door"));
        const BindingsOnly record(bound);
        StationNames names(profile);
        names.setRecord(&record);
        QString problem;
        QCOMPARE(names.forBox(QStringLiteral("SN-THIS"), &problem), name);
        // Holds when exactly one of the two is true: a refusal must come with a text, and anything
        // else must leave the text empty. An unexpected text is printed on failure.
        QVERIFY2(problem.isEmpty() != refused, qPrintable(problem));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(StationNamesTest)
#include "tst_stationnames.moc"
