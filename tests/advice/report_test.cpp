// The texts of the advice: numbers for people and for JSON, and what the table lists.
#include "advice/report.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace advice;

const Inputs kWorked = {0.2, 310, 50, {{{12, 2}, {5, 1}, {24, 0.5}}}};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumberText, ForPeopleFixedWithAComma) {
  EXPECT_EQ(fixed_text(0.29554, 3), "0,296");
  EXPECT_EQ(fixed_text(153.4, 0), "153");
  EXPECT_EQ(fixed_text(-0.04, 1), "0,0");
  EXPECT_EQ(fixed_text(-0.0, 2), "0,00");
  EXPECT_EQ(fixed_text(-14.78, 1), "-14,8");
  EXPECT_EQ(fixed_text(kNaN, 2), "—");
  EXPECT_EQ(fixed_text(INFINITY, 2), "—");
  EXPECT_EQ(signed_text(6.51, 1), "+6,5");
  EXPECT_EQ(signed_text(-0.01, 1), "0,0");
  EXPECT_EQ(signed_text(0, 1), "0,0");
  EXPECT_EQ(signed_text(-2.35, 1), "-2,4");
}

TEST(NumberText, JsonNumbersReadBackToTheSameDouble) {
  EXPECT_EQ(json_number(53.3), "53.3");
  EXPECT_EQ(json_number(1.0 / 3), "0.3333333333333333");
  EXPECT_EQ(json_number(kNaN), "null");
  EXPECT_EQ(json_number(-INFINITY), "null");
  for (double value : {113.09733552888001, 0.1 + 0.2, 5e-324, 1.7976931348623157e308, -0.0}) {
    SCOPED_TRACE(value);
    const double back = std::strtod(json_number(value).c_str(), nullptr);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value));
  }
}

TEST(NumberText, JsonStringsEscapeQuotesBackslashesAndControls) {
  EXPECT_EQ(json_string("К\"1\"\n"), "\"К\\\"1\\\"\\n\"");
  EXPECT_EQ(json_string("a\\b\t\x7f"), "\"a\\\\b\\u0009\\u007f\"");
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(AdviceTable, ListsAdequateRingsAndMarksTheRecommendation) {
  const Options options;
  const Advice advice = advise(kWorked, options, standard_rings());
  const std::string table = advice_table({kWorked, options, advice, false});
  int marked = 0;
  for (const std::string& line : lines_of(table)) {
    EXPECT_EQ(line.find(" мал "), std::string::npos) << line;
    if (line.find("◀ рекомендуется") != std::string::npos) {
      ++marked;
      EXPECT_EQ(line.rfind("TX 25×15×10 ", 0), 0u) << line;
    }
  }
  EXPECT_EQ(marked, 1);
  EXPECT_NE(table.find("Рекомендуется TX 25×15×10: Pгаб 58,9 Вт при Pисп 53,3 Вт"),
            std::string::npos);
  EXPECT_NE(table.find("\nвторичная 1 "), std::string::npos);

  const std::string all = advice_table({kWorked, options, advice, true});
  EXPECT_NE(all.find("\nК10×6×3 "), std::string::npos);
  EXPECT_NE(all.find(" мал "), std::string::npos);
}

TEST(AdviceTable, SaysWhyThereIsNoRecommendation) {
  const Options options;
  const std::vector<Ring> small = {{"tiny", Series::user, 10, 6, 3}};
  const Advice none = advise(kWorked, options, small);
  const std::string table = advice_table({kWorked, options, none, false});
  EXPECT_NE(table.find("Достаточных колец нет"), std::string::npos);
  EXPECT_NE(table.find("Рекомендации нет: ни одно кольцо не достаточно."), std::string::npos);
}

}  // namespace
