#pragma once

#include "engine/stationlane.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace Ui {
class LaneTile;
}

// One lane of the provisioning station on the Provision Many page: where the
// lane is, the box's name (its serial when it has none) and its verdict
// (OK, FAILED, STOPPED) large enough to read from a step away, its serial
// number, the step with its progress and time left, the time on this box,
// and the result in words and in colour (a failure with its sentence and
// its cause), all in the interface language. A box's result stays until the
// next box arrives in the lane. It draws the last copy of the lane it was
// given and nothing else.
class LaneTile : public QFrame
{
    Q_OBJECT

public:
    explicit LaneTile(QWidget *parent = nullptr);
    ~LaneTile() override;

    void setLane(const StationLane &lane);
    const StationLane &lane() const { return m_lane; }
    void retranslate();
    // Scales the tile's type (1: as the style gives it) for a larger tile.
    void setTypeScale(double scale);
    double typeScale() const { return m_scale; }
    // The large verdict of a box's end: OK, FAILED, STOPPED; empty for other states.
    static QString verdictText(StationLane::State result);

    // The words for a step ("read", "messages", ...) and for a cause
    // ("link", "no-device", ...) of the station; the name itself when unknown.
    static QString stepText(const QString &step);
    static QString causeText(const QString &cause);
    // The failure sentence in the interface language.
    static QString sentenceText(const QString &sentence);
    // Why a label was not made, in a few words, for its cause ("printer-refused", ...).
    static QString labelCauseText(const QString &cause);

    // As high as what is read from afar needs: its place, the name, the
    // verdict, the step and its progress. The serial, the cause and the
    // sentence fill what room is left.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

Q_SIGNALS:
    // Print Label: the label of the box in this lane made again.
    void printLabelRequested(int lane);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void draw();
    void fitLargeText();
    // A text shown whole where the label's room allows, else cut with "…".
    void setFitted(QLabel *label, const QString &text);
    void fitText(QLabel *label);
    void keepLabelTextWhole();
    // The label of a box that ended ok: how it came out, and Print Label.
    void setUpLabel();
    void drawLabel();

    Ui::LaneTile *ui = nullptr;
    StationLane m_lane;
    double m_scale = 1.0;
    bool m_fitting = false;
    bool m_fittingText = false;
    QLabel *m_labelText = nullptr;
    QPushButton *m_printLabel = nullptr;
};
