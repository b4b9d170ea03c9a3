#pragma once

class QObject;
class QValidator;

namespace CallboxName {

// Refuses characters the display cannot draw (allowedPattern()). Apart from
// the name rules, so that what needs no widgets does without Qt GUI.
QValidator *createValidator(QObject *parent);

} // namespace CallboxName
