#pragma once

#include "jobs/transferoutcome.h"
#include "jobs/transferrunner.h"

#include <QString>

// The sentence that tells the user what to do about a failed action, chosen
// by the action and the cause. Written in English; a front end shows it
// translated in the context kContext.
namespace FailureSentence {

extern const char *const kContext;

const char *of(TransferRunner::Kind kind, TransferOutcome::Cause cause);
// The sentence in the interface language.
QString translated(TransferRunner::Kind kind, TransferOutcome::Cause cause);
// The sentence for a failed outcome, with the port filled in where it names
// one: in English, and in the interface language.
QString of(TransferRunner::Kind kind, const TransferOutcome &outcome);
QString translated(TransferRunner::Kind kind, const TransferOutcome &outcome);

} // namespace FailureSentence
