#pragma once
// The program's exception classes share one base, so every event handler and command boundary can
// catch them in one place and show their message.
#include <stdexcept>
#include <string>
#include <utility>

namespace tsx {

class ETsxError : public std::runtime_error
{
public:
  explicit ETsxError(const std::string& message) : std::runtime_error(message) {}
};

// The silent abort: ends the current command; the top-level handler shows nothing for it.
class EAbort : public ETsxError
{
public:
  EAbort() : ETsxError("") {}
};

// A byte stream could not take or give the full count asked of it. Reason holds the system's
// words for a file that could not be written, when there are any.
class EStreamWriteError : public ETsxError
{
public:
  explicit EStreamWriteError(std::string reason = {}) : ETsxError(""), Reason(std::move(reason)) {}
  std::string Reason;
};

class EStreamReadError : public ETsxError
{
public:
  EStreamReadError() : ETsxError("Stream read error") {}
};

class EFileOpenError : public ETsxError
{
public:
  explicit EFileOpenError(const std::string& path) : ETsxError("Cannot open file " + path) {}
};

} // namespace tsx
