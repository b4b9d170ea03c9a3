#pragma once

#include "config/callboxcfg.h"

#include <QByteArray>
#include <QString>

// Building the configuration record that goes to the call box.
namespace CallboxRecord {

// The factory record: what "Set Defaults" puts on the page.
CallboxCfg factoryDefault();

// The record to deploy from the settings a front end holds: the language set,
// and the default flag 1 exactly when every setting equals the factory record
// and only the name differs from the factory name.
CallboxCfg forDeploy(const CallboxCfg &settings, quint8 languageId);

// The name as text, and a name put into the record: at most 31 bytes of
// UTF-8 so that a NUL always follows, cut before a character that would not
// fit whole, the rest zero.
QString name(const CallboxCfg &cfg);
void setName(CallboxCfg &cfg, const QString &name);

QByteArray bytes(const CallboxCfg &cfg);

} // namespace CallboxRecord
