#include "engine/outcomecause.h"

namespace OutcomeCause {

QLatin1String nameOf(const TransferOutcome &outcome)
{
    using Status = TransferOutcome::Status;
    using Cause = TransferOutcome::Cause;
    switch (outcome.status) {
    case Status::Succeeded:
    case Status::Cancelled:
        return QLatin1String();
    case Status::DeviceRemoved:
        return kDeviceRemoved;
    case Status::Failed:
        break;
    }
    switch (outcome.cause) {
    case Cause::PortOpen:
        return kNoDevice;
    case Cause::PortBusy:
        return kPortBusy;
    case Cause::File:
    case Cause::FileEmpty:
    case Cause::FileTooLarge:
        return kFile;
    case Cause::None:
    case Cause::Link:
    case Cause::Busy:
        break;
    }
    return kLink;
}

} // namespace OutcomeCause
