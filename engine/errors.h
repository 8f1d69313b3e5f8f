// The error kinds of the engine and the text the error box shows for them.
//
// Every failure of a command travels as one of these exceptions, carrying its
// message. The class tree is
//
//   Exception ← EConvertError                     a text that is not a number
//   Exception ← EExternal ← EMathError ← EInvalidOp, EZeroDivide, EOverflow
//
// Examples:
//   EConvertError("1.5").what()  -> "'1.5' is not a valid floating point value"
//   EZeroDivide().what()         -> "Floating point division by zero"
//   error_box_text("Floating point overflow") -> "Floating point overflow."
//   error_box_text("Done.")      -> "Done."   (already ends in a full stop)
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A text that is not a number; the message quotes the whole text, untrimmed.
class EConvertError : public Exception {
 public:
  explicit EConvertError(std::string_view rejected_text);
};

// Faults of the arithmetic unit.
class EExternal : public Exception {
  using Exception::Exception;
};
class EMathError : public EExternal {
  using EExternal::EExternal;
};
class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// The message as the error box shows it: a "." is appended unless the message
// is empty or its last character's code is 46 (".") or below. Texts are UTF-8,
// so a message ending in any non-ASCII character gains the full stop too.
std::string error_box_text(std::string_view message);

}  // namespace engine
