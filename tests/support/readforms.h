#pragma once

#include <QList>
#include <QTest>

// The forms a call box sends its record in, as the columns "shortForm" (the
// 38-byte form without the name) and "packets" (how the simulator splits the
// reply; empty: one packet) of a data table.
inline void addReadForms()
{
    QTest::addColumn<bool>("shortForm");
    QTest::addColumn<QList<int>>("packets");
    QTest::newRow("70 bytes in one packet") << false << QList<int>{};
    QTest::newRow("70 bytes in two packets of 35") << false << QList<int>{35, 35};
    QTest::newRow("38-byte form") << true << QList<int>{};
}
