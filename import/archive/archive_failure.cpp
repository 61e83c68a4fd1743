/*
 * Words each kind of read failure for the user and builds the exception that carries it. The
 * exception hands the finished text to its base and keeps the kind and class name in Failure, so a
 * catcher can take either.
 */
#include "import/archive/archive_failure.h"

#include <utility>

namespace tsx {

std::string ArchiveFailureMessage(const TArchiveFailure& failure)
{
  // Every kind has its own case; Malformed breaks out to the general text at the end, which also
  // serves a value outside the enum.
  switch (failure.ArchiveFailureKind) {
  case TArchiveFailureKind::None:
    return {};
  case TArchiveFailureKind::ElectroMechanical:
    return "Unable to import this Crocodile Clips circuit as it contains one or more "
           "electro-mechanical components";
  case TArchiveFailureKind::DestroyedComponent:
    return "Unable to import this Crocodile Clips circuit as it contains one or more destroyed "
           "components";
  case TArchiveFailureKind::LaterVersion:
    return "Unable to import this Crocodile Clips circuit. It has been created by a later version "
           "of Crocodile Clips than that supported by this version of Tessarix.";
  case TArchiveFailureKind::UnknownClass: {
    // Class names begin with their class letter, which the message leaves out.
    const std::string& name = failure.UnknownClassName;
    // "CWidget" is shown as 'Widget'. The empty test is needed because substr(1) throws on an
    // empty string.
    return "Unable to import this Crocodile Clips circuit (unknown object '" +
           (name.empty() ? std::string() : name.substr(1)) + "' found)";
  }
  case TArchiveFailureKind::Malformed:
    break;
  }
  return "Unable to import this Crocodile Clips circuit. To import, the circuit must only contain "
         "electrical components.";
}

// The base is initialised before Failure, so the name is copied for the message first and moved
// only afterwards.
EArchiveFailure::EArchiveFailure(TArchiveFailureKind kind, std::string unknownClassName)
    : ETsxError(ArchiveFailureMessage({kind, unknownClassName})), Failure{
                                                                      kind,
                                                                      std::move(unknownClassName)}
{
}

} // namespace tsx
