/*
 * Builds the engine's error texts: the quoted rejection of a text that is not a number, the class
 * name of each error kind, and the error box's closing full stop.
 */
#include "engine/errors.h"

namespace engine {

namespace {

std::string quoted_rejection(std::string_view text) {
  static constexpr std::string_view kTail = "' is not a valid floating point value";
  std::string message;
  // One extra byte for the opening quote, so the three appends need no further allocation.
  message.reserve(text.size() + kTail.size() + 1);
  message += '\'';
  message += text;
  message += kTail;
  return message;
}

}  // namespace

EConvertError::EConvertError(std::string_view rejected_text)
    : Exception(ErrorKind::convert_error, quoted_rejection(rejected_text)) {}

std::string_view kind_name(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::convert_error:
      return "EConvertError";
    case ErrorKind::invalid_op:
      return "EInvalidOp";
    case ErrorKind::zero_divide:
      return "EZeroDivide";
    case ErrorKind::overflow:
      return "EOverflow";
  }
  return "Exception";  // not reached: every kind is named above
}

std::string error_box_text(std::string_view message) {
  constexpr unsigned char kFullStop = '.';  // code 46
  std::string text(message);
  // A message ending in "!" (33) or ")" (41) stays as it is, while one ending in a digit such as
  // "0" (48) gains the full stop.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > kFullStop) text += '.';
  return text;
}

}  // namespace engine
