/*
 * Tests calculate_design, which reads twelve field texts using the given decimal separator into
 * DesignInputs, computes DesignResults, and returns a verdict along with fifteen slot texts. Each
 * test gets a fresh fixture, so the inputs and results it hands over by reference start out
 * default. Fields are stored one at a time in order, and the first unreadable one stops the run
 * with EConvertError. Faults in the arithmetic come out as the engine's EZeroDivide, EOverflow or
 * EInvalidOp.
 */
#include "engine/design_text.h"

#include "engine/errors.h"
#include "engine/numeric_text.h"
#include "test_support.h"

namespace {

using namespace engine;
using engine_test::ThrowsExactly;
using Texts = FieldTexts;

// calculate_design writes through these references, so a test can preset a field, as core_outer_d
// = 77 below, and then see whether the call overwrote it.
class DesignText : public testing::Test {
 protected:
  DesignInputs inputs;
  DesignResults results;
};

// The twelve fields in the order calculate_design reads them, written with commas to match the ','
// separator passed in every call.
constexpr Texts kWorkedExample = {"0,2", "12", "5", "24", "310", "32",
                                  "20",  "9",  "2", "1",  "0,5", "50"};

TEST_F(DesignText, WritesTheWorkedExampleAsTheSlotsShowIt) {
  const DesignOutcome outcome = calculate_design(kWorkedExample, ',', inputs, results);
  EXPECT_EQ(outcome.verdict, CoreVerdict::adequate);
  const SlotTexts expected = {"113,1", "0,35", "71",   "53,3", "0,33", "41,0", "153", "3,14",
                              "0,54",  "0,85", "0,60", "0,42", "6",    "2",    "11"};
  EXPECT_EQ(outcome.slot_texts, expected);
}

// Only field 8 (500) and the core sizes differ from the worked example, so the wide secondary wire
// lands in slot 9 while slots 1 and 4 move with it.
TEST_F(DesignText, WritesSecondaryWiresAtThreeDigits) {
  // 500 A: 13.416407864998739 mm shows as 13,40 at three digits.
  const Texts big = {"0,2", "5", "5", "24", "310", "100", "60", "30", "500", "1", "0,5", "50"};
  const DesignOutcome outcome = calculate_design(big, ',', inputs, results);
  ASSERT_EQ(outcome.verdict, CoreVerdict::adequate);
  EXPECT_EQ(outcome.slot_texts[9], "13,40");  // L29
  EXPECT_EQ(outcome.slot_texts[1], "2,72");   // L21
  EXPECT_EQ(outcome.slot_texts[4], "20,51");  // L24
}

// With every load at zero, the zero slots read "0,00" and never "-0,00"; the "-1" and "-2" slots
// are what the calculation itself yields.
TEST_F(DesignText, WritesNoLoadWithoutMinusOnNegativeZero) {
  const Texts none = {"0,2", "0", "0", "0", "0", "32", "20", "9", "0", "0", "0", "50"};
  const DesignOutcome outcome = calculate_design(none, ',', inputs, results);
  ASSERT_EQ(outcome.verdict, CoreVerdict::adequate);
  const SlotTexts expected = {"113,1", "0,00", "-1",   "0,0",  "0,00", "0,0", "-2", "3,14",
                              "0,54",  "0,00", "0,00", "0,00", "0",    "0",   "0"};
  EXPECT_EQ(outcome.slot_texts, expected);
}

// Shrinking only the core sizes (fields 5 to 7) turns the verdict to too_small, and in that case
// no slot gets any text at all.
TEST_F(DesignText, LeavesSlotTextsEmptyWhenTooSmall) {
  Texts small = kWorkedExample;
  small[5] = "16";
  small[6] = "10";
  small[7] = "4,5";
  const DesignOutcome outcome = calculate_design(small, ',', inputs, results);
  EXPECT_EQ(outcome.verdict, CoreVerdict::too_small);
  for (const std::string& text : outcome.slot_texts) EXPECT_EQ(text, "");
}

// The message quotes the empty text of field 4 rather than "not read" in field 5, which shows that
// reading stops at the first bad field.
TEST_F(DesignText, StopsAtTheFirstBadFieldWithItsText) {
  Texts texts = kWorkedExample;
  texts[4] = "";
  texts[5] = "not read";
  inputs.core_outer_d = 77;
  EXPECT_THAT([&] { calculate_design(texts, ',', inputs, results); },
              ThrowsExactly<EConvertError>("'' is not a valid floating point value"));
  EXPECT_EQ(inputs.u_load3, 24);       // fields before the bad one were stored
  EXPECT_EQ(inputs.core_outer_d, 77);  // fields after it were not read
}

// Three separate failures: all-zero fields divide by zero, a frequency of 1e400 overflows, and a 3
// V supply gives an invalid operation.
TEST_F(DesignText, ReportsTheFaultsOfTheArithmetic) {
  const Texts zeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  EXPECT_THAT([&] { calculate_design(zeros, ',', inputs, results); },
              ThrowsExactly<EZeroDivide>("Floating point division by zero"));
  Texts overflow = kWorkedExample;
  overflow[11] = "1e400";
  EXPECT_THAT([&] { calculate_design(overflow, ',', inputs, results); },
              ThrowsExactly<EOverflow>("Floating point overflow"));
  Texts low_supply = kWorkedExample;
  low_supply[4] = "3";
  EXPECT_THAT([&] { calculate_design(low_supply, ',', inputs, results); },
              ThrowsExactly<EInvalidOp>("Invalid floating point operation"));
}

}  // namespace
