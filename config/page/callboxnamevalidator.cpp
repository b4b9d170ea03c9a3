// The name field's validator, the one part of the call box name rules that
// needs Qt GUI.
#include "config/page/callboxnamevalidator.h"

#include "config/callboxname.h"

#include <QRegularExpressionValidator>

namespace CallboxName {

QValidator *createValidator(QObject *parent)
{
    return new QRegularExpressionValidator(allowedPattern(), parent);
}

} // namespace CallboxName
