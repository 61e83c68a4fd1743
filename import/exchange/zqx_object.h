#pragma once
// The base of the exchange file's model: each part of it reads and writes its own record.
namespace tsx {

class TStream;

class TZQXObject
{
public:
  virtual ~TZQXObject() = default;
  // Both raise the silent abort when the stream moves fewer bytes than asked or the record is
  // invalid; what was read before stays in the object.
  virtual void LoadFromStream(TStream& s) = 0;
  virtual void SaveToStream(TStream& s) const = 0;
};

} // namespace tsx
