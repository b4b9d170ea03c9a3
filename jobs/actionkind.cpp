/*
 * Gives each kind one fixed word; UploadAudio leaves the switch for the last return, so every path
 * yields a word.
 */
#include "jobs/actionkind.h"

namespace Action {

QLatin1String name(Kind kind)
{
    switch (kind) {
    case Kind::ReadCfg:
        return QLatin1String("read");
    case Kind::DeployCfg:
        return QLatin1String("deploy");
    case Kind::UpdateSoftware:
        return QLatin1String("update");
    case Kind::UploadAudio:
        break;
    }
    return QLatin1String("upload");
}

} // namespace Action
