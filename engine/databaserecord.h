#pragma once

#include "config/atomicwrite.h"
#include "engine/provisionrecord.h"
#include "engine/stationprofile.h"
#include "engine/stationrecord.h"

#include <memory>

// The station's record as the provisioning record (ProvisionRecord): a
// SQLite file or a PostgreSQL database that several stations may share.
// The CSV report stays for the scripts that read it: after each box it is
// written anew from the record, whole, with its header (the record is what
// counts). A report already there when the record is first made is taken
// into it once.
class DatabaseRecord : public StationRecord
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseRecord)

public:
    // The profile's record and report; the report goes through `writer`.
    DatabaseRecord(const StationProfile &profile, FileWriter writer);
    ~DatabaseRecord() override;

    bool open(QString *problem) override;
    void release() override;
    QString where() const override { return m_profile.recordAddress; }
    QString boundName(const QString &serial) const override;
    bool nameTakenByOther(const QString &name, const QString &serial) const override;

    Attempt beginBox(const ProvisionReport::Line &line, const QString &position, QString *error) override;
    bool stepDone(Attempt attempt, const QString &step, QString *error) override;
    bool backupKept(Attempt attempt, const QString &file, const QByteArray &settings, QString *error) override;
    TakenName takeName(Attempt attempt, const QString &listed) override;
    bool append(Attempt attempt, const ProvisionReport::Line &line, const QString &position, QString *error) override;
    void noteLabel(const QString &serial, const LabelOutcome &outcome) override;

    // append() in its two halves: the box's end into the record, then the
    // report written anew from it.
    bool finishBox(Attempt attempt, const ProvisionReport::Line &line, const QString &position, QString *error);
    // The report, as the record has every box that ended.
    bool writeReport(QString *error);

private:
    // The record's own error, or a sentence when it gave none.
    QString recordError(const QString &error) const;

    StationProfile m_profile;
    FileWriter m_writer;
    std::unique_ptr<ProvisionRecord> m_record;
    qint64 m_run = -1;
};
