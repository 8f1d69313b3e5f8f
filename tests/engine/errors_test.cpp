/*
 * Checks the engine's error classes. The math faults derive from EExternal and EConvertError does
 * not, though every class derives from Exception and std::exception. Each class carries a fixed
 * message (EConvertError quotes its rejected text) and a kind that kind_name maps back to the
 * class name. error_box_text adds a full stop depending on the last byte of a message.
 */
#include "engine/errors.h"

#include <type_traits>

#include "test_support.h"

namespace {

using namespace engine;

// Every check is a static_assert and so fails at compile time; SUCCEED only marks the test as run.
TEST(ErrorKinds, FormTheClassTree) {
  static_assert(std::is_base_of_v<std::exception, Exception>);
  static_assert(std::is_base_of_v<Exception, EConvertError>);
  static_assert(!std::is_base_of_v<EExternal, EConvertError>);
  static_assert(std::is_base_of_v<Exception, EExternal>);
  static_assert(std::is_base_of_v<EExternal, EMathError>);
  static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
  static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
  static_assert(std::is_base_of_v<EMathError, EOverflow>);
  SUCCEED();
}

// EConvertError wraps its text in single quotes even when the text is empty, which gives "''".
TEST(ErrorKinds, CarryTheirMessages) {
  EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
  EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
  EXPECT_STREQ(EConvertError("1.5").what(), "'1.5' is not a valid floating point value");
  EXPECT_STREQ(EConvertError("").what(), "'' is not a valid floating point value");
}

// kind() is called through a const Exception&, so the derived class must supply the kind even when
// only the base is in hand.
TEST(ErrorKinds, AreReadOnTheBaseAndNamedAfterTheirClass) {
  const EConvertError convert("x");
  const EInvalidOp invalid;
  const EZeroDivide zero;
  const EOverflow overflow;
  struct Case {
    const Exception& error;
    ErrorKind kind;
    std::string_view name;
  };
  const Case cases[] = {
      {convert, ErrorKind::convert_error, "EConvertError"},
      {invalid, ErrorKind::invalid_op, "EInvalidOp"},
      {zero, ErrorKind::zero_divide, "EZeroDivide"},
      {overflow, ErrorKind::overflow, "EOverflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.error.kind(), c.kind);
    EXPECT_EQ(kind_name(c.error.kind()), c.name);
  }
}

// Tabs, a control byte, Cyrillic, an emoji, 100000 digits and an embedded NUL (added through
// std::string, since a literal would end there) must all come back byte for byte.
TEST(ErrorKinds, QuoteTheRejectedTextWhole) {
  const std::string text =
      "  \t\x01йцук😀 " + std::string(100000, '9') + std::string(1, '\0') + "x ";
  const EConvertError error(text);
  EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
}

// The rule goes by the last byte alone: '7' (55) and '/' (47) gain a stop, while '.' (46), '-'
// (45), ')' (41), '%' (37), '!' (33), space and 0x1f do not. The empty string stays empty.
TEST(ErrorBoxText, AppendsAFullStopAfterCodesAbove46) {
  struct Case {
    std::string message;
    std::string shown;
  };
  const Case cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'' is not a valid floating point value", "'' is not a valid floating point value."},
      {"ends in digit 7", "ends in digit 7."},
      {"slash/", "slash/."},  // code 47, the first to gain it
      {"ends in full stop.", "ends in full stop."},
      {"ends in bracket)", "ends in bracket)"},
      {"ends in percent%", "ends in percent%"},
      {"ends in space ", "ends in space "},
      {"ends in minus-", "ends in minus-"},
      {"ends in bang!", "ends in bang!"},
      {"control\x1f", "control\x1f"},
      {"Кириллица", "Кириллица."},  // a multi-byte character's bytes are above 46
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(error_box_text(c.message), c.shown);
  }
}

}  // namespace
