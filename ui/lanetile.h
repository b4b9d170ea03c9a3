#pragma once

#include "engine/stationlane.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace Ui {
class LaneTile;
}

// One lane of the provisioning station on the Provision Many page: where the
// lane is, the box's name large enough to copy onto a label from a step
// away, its serial number, the step with its progress and time left, the
// time on this box, and the result in words and in colour (a failure with
// its sentence and its cause), all in the interface language. It draws the
// last copy of the lane it was given and nothing else.
class LaneTile : public QFrame
{
    Q_OBJECT

public:
    explicit LaneTile(QWidget *parent = nullptr);
    ~LaneTile() override;

    void setLane(const StationLane &lane);
    const StationLane &lane() const { return m_lane; }
    void retranslate();

    // The words for a step ("read", "messages", ...) and for a cause
    // ("link", "no-device", ...) of the station; the name itself when unknown.
    static QString stepText(const QString &step);
    static QString causeText(const QString &cause);
    // The failure sentence in the interface language.
    static QString sentenceText(const QString &sentence);
    // Why a label was not made, in a few words, for its cause ("printer-refused", ...).
    static QString labelCauseText(const QString &cause);

Q_SIGNALS:
    // Print Label: the label of the box in this lane made again.
    void printLabelRequested(int lane);

private:
    void draw();
    // The label of a box that ended ok: how it came out, and Print Label.
    void setUpLabel();
    void drawLabel();

    Ui::LaneTile *ui = nullptr;
    StationLane m_lane;
    QLabel *m_labelText = nullptr;
    QPushButton *m_printLabel = nullptr;
};
