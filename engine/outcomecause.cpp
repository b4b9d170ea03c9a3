#include "engine/outcomecause.h"

namespace OutcomeCause {

Kind of(const TransferOutcome &outcome)
{
    using Status = TransferOutcome::Status;
    using Cause = TransferOutcome::Cause;
    switch (outcome.status) {
    case Status::Succeeded:
    case Status::Cancelled:
        return Kind::None;
    case Status::DeviceRemoved:
        return Kind::DeviceRemoved;
    case Status::Failed:
        break;
    }
    switch (outcome.cause) {
    case Cause::PortOpen:
        return Kind::NoDevice;
    case Cause::PortBusy:
        return Kind::PortBusy;
    case Cause::PortPermission:
        return Kind::Permission;
    case Cause::File:
    case Cause::FileEmpty:
    case Cause::FileTooLarge:
        return Kind::File;
    case Cause::None:
    case Cause::Link:
    case Cause::Busy:
        break;
    }
    return Kind::Link;
}

QLatin1String name(Kind kind)
{
    switch (kind) {
    case Kind::None:
        break;
    case Kind::Link:
        return QLatin1String("link");
    case Kind::File:
        return QLatin1String("file");
    case Kind::PortBusy:
        return QLatin1String("port-busy");
    case Kind::DeviceRemoved:
        return QLatin1String("device-removed");
    case Kind::NoDevice:
        return QLatin1String("no-device");
    case Kind::Usage:
        return QLatin1String("usage");
    case Kind::Permission:
        return QLatin1String("permission");
    }
    return QLatin1String();
}

} // namespace OutcomeCause
