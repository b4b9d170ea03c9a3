#pragma once

#include <QMetaType>

// Kind of a spoken message of the call box.
enum E_VR520_MSG_TYPE {
    ASSURANCE_MSG = 0,
    RADIO_MSG = 1,
    BATTERY_MSG = 2,
};

Q_DECLARE_METATYPE(E_VR520_MSG_TYPE)
