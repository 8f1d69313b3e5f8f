// The error kinds of the engine and the text the error box shows for them.
//
// Every failure of a command travels as one of these exceptions, carrying its
// message and its kind. The class tree is
//
//   Exception ← EConvertError                     a text that is not a number
//   Exception ← EExternal ← EMathError ← EInvalidOp, EZeroDivide, EOverflow
//
// Callers that tell the failures apart switch on kind(), never on the class.
//
// Examples:
//   EConvertError("1.5").what()     -> "'1.5' is not a valid floating point value"
//   EZeroDivide().what()            -> "Floating point division by zero"
//   EZeroDivide().kind()            -> ErrorKind::zero_divide
//   kind_name(ErrorKind::overflow)  -> "EOverflow"
//   error_box_text("Floating point overflow") -> "Floating point overflow."
//   error_box_text("Done.")         -> "Done."   (already ends in a full stop)
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

// The kinds of failure, one per concrete exception class.
enum class ErrorKind { convert_error, invalid_op, zero_divide, overflow };

// The class name of a kind ("EConvertError", "EInvalidOp", "EZeroDivide",
// "EOverflow"), as the command line's raw output and the tests write it.
std::string_view kind_name(ErrorKind kind);

class Exception : public std::exception {
 public:
  Exception(ErrorKind kind, std::string message) : kind_(kind), message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const noexcept { return message_; }
  ErrorKind kind() const noexcept { return kind_; }

 private:
  ErrorKind kind_;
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
  EInvalidOp() : EMathError(ErrorKind::invalid_op, "Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError(ErrorKind::zero_divide, "Floating point division by zero") {}
};
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError(ErrorKind::overflow, "Floating point overflow") {}
};

// The message as the error box shows it: a "." is appended unless the message
// is empty or its last character's code is 46 (".") or below. Texts are UTF-8,
// so a message ending in any non-ASCII character gains the full stop too.
std::string error_box_text(std::string_view message);

}  // namespace engine
