#pragma once
// Why a circuit archive could not be read, and the words the import uses to say so. A read stops
// at its first failure by raising EArchiveFailure, which unwinds every nested record.
#include "platform/exceptions.h"

#include <string>

namespace tsx {

enum class TArchiveFailureKind {
  None,
  ElectroMechanical,
  DestroyedComponent,
  LaterVersion,
  UnknownClass,
  Malformed,
};

// The failure record of the last read: its kind, and for UnknownClass the class name read (at
// most 255 characters).
struct TArchiveFailure
{
  TArchiveFailureKind ArchiveFailureKind = TArchiveFailureKind::None;
  std::string UnknownClassName;
  friend bool operator==(const TArchiveFailure&, const TArchiveFailure&) = default;
};

// The error box text the import shows for a failure; empty for None.
std::string ArchiveFailureMessage(const TArchiveFailure& failure);

class EArchiveFailure : public ETsxError
{
public:
  explicit EArchiveFailure(TArchiveFailureKind kind, std::string unknownClassName = {});
  TArchiveFailure Failure;
};

} // namespace tsx
