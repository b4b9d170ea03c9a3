#pragma once

#include "config/atomicwrite.h"
#include "engine/provisionreport.h"
#include "engine/stationrecord.h"

#include <QLockFile>

#include <memory>

// The station's record as the CSV report: the file is locked for the
// station (a ".lock" file beside it, held for as long as the station runs:
// one report, one station) and its lines are appended as boxes end.
class ReportRecord : public StationRecord
{
public:
    ReportRecord(const QString &path, FileWriter writer);
    ~ReportRecord() override;

    bool open(QString *problem) override;
    void release() override;
    bool append(const ProvisionReport::Line &line, QString *error) override;
    QString where() const override { return m_report.path(); }
    QString boundName(const QString &serial) const override { return m_report.boundName(serial); }
    bool nameTakenByOther(const QString &name, const QString &serial) const override
    {
        return m_report.nameTakenByOther(name, serial);
    }
    // The report has no column for labels: how each came out goes to the log.
    void noteLabel(const QString &serial, const LabelOutcome &outcome) override;
    bool openToRead(QString *problem) override;
    bool lastLine(const QString &serial, ProvisionReport::Line *line) const override
    {
        return m_report.lastLine(serial, line);
    }

private:
    // The problem when another station holds the report; empty once locked.
    QString lock();

    ProvisionReport m_report;
    std::unique_ptr<QLockFile> m_lock;
};
