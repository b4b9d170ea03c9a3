#pragma once

#include <QLatin1String>
#include <QObject>

// The four things a front end asks of a call box. Each transfer, its
// progress and its one outcome carry the kind it belongs to.
namespace Action {
Q_NAMESPACE

enum class Kind { ReadCfg, DeployCfg, UpdateSoftware, UploadAudio };
Q_ENUM_NS(Kind)

// Every kind, in the order above.
constexpr Kind kAll[] = {Kind::ReadCfg, Kind::DeployCfg, Kind::UpdateSoftware, Kind::UploadAudio};

// The kind as the command line and its events name it: "read", "deploy",
// "update", "upload".
QLatin1String name(Kind kind);

} // namespace Action
