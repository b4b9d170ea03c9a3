#pragma once

#include <QLabel>

// A word-wrapped label that takes the height it is given and asks for none.
// QLabel turns its height for width back on whenever its text or font
// changes; a layout then holds its wrapped lines as a minimum and, short of
// room, squeezes the labels beside it below theirs.
class RoomLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }
};
