// The records of the advice and their layouts: the command line's text and
// the report of one ring.
#include "advice/words/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "advice/words/text.h"

namespace {

using namespace advice;

const Inputs kWorked = {0.2, 310, 50, {{{12, 2}, {5, 1}, {24, 0.5}}}};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each column explains itself in one sentence of its own, for a hint on its title.
TEST(ColumnDescription, EveryColumnHasASentenceOfItsOwn) {
  std::vector<std::string_view> seen;
  const auto check = [&seen](std::string_view text, std::string_view title) {
    SCOPED_TRACE(std::string(title));
    EXPECT_GT(text.size(), 10u);
    EXPECT_TRUE(text.ends_with("."));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0);
    seen.push_back(text);
  };
  for (int c = 0; c <= static_cast<int>(RingColumn::note); ++c)
    check(ring_column_description(static_cast<RingColumn>(c)),
          ring_column(static_cast<RingColumn>(c)).title);
  for (int c = 0; c <= static_cast<int>(WindingColumn::loss); ++c)
    check(winding_column_description(static_cast<WindingColumn>(c)),
          winding_column(static_cast<WindingColumn>(c)).title);
}

TEST(AdviceTable, ListsAdequateRingsAndMarksTheRecommendation) {
  const Options options;
  const Advice advice = advise(kWorked, options, standard_rings());
  const std::string table = advice_table({advice, false});
  int marked = 0;
  for (const std::string& line : lines_of(table)) {
    EXPECT_EQ(line.find(" мал "), std::string::npos) << line;
    if (line.ends_with("  рекомендуется")) {
      ++marked;
      EXPECT_EQ(line.rfind("TX 25×15×10 ", 0), 0u) << line;
    }
  }
  EXPECT_EQ(marked, 1);
  EXPECT_NE(table.find("\nРекомендуется TX 25×15×10: Pгаб 58,9 Вт при Pисп 53,3 Вт"),
            std::string::npos);
  EXPECT_NE(table.find("\nвторичная 1 "), std::string::npos);

  const std::string all = advice_table({advice, true});
  EXPECT_NE(all.find("\nК10×6×3 "), std::string::npos);
  EXPECT_NE(all.find(" мал "), std::string::npos);
}

TEST(AdviceTable, SaysWhyThereIsNoRecommendation) {
  const Options options;
  const std::vector<Ring> small = {{"tiny", Series::user, 10, 6, 3}};
  const Advice none = advise(kWorked, options, small);
  const std::string table = advice_table({none, false});
  EXPECT_NE(table.find("Достаточных колец нет"), std::string::npos);
  EXPECT_NE(table.find("\nРекомендации нет: ни одно кольцо не достаточно\n"), std::string::npos);
}

// The command line's text is the report of the ring it details with the rings
// table after the inputs, and nothing else: what the window copies for the same
// ring, line for line.
TEST(AdviceTable, IsTheReportOfTheClosestRingWithTheRingsTable) {
  Options n87;
  n87.material = *find_ferrite("N87");
  n87.max_rise_k = 1;
  Inputs at100 = kWorked;
  at100.f_khz = 100;
  const Options defaults;
  const struct {
    const char* name;
    const Inputs& inputs;
    const Options& options;
  } cases[] = {{"worked", kWorked, defaults}, {"1 K", at100, n87}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Advice advice = advise(c.inputs, c.options, standard_rings());
    ASSERT_TRUE(advice.closest.has_value());
    const ReportRequest request{advice};
    const RingReport report = ring_report(request, &advice.rings[*advice.closest]);
    const std::string plain = report_text(report);
    const std::string table = advice_table(request);
    // The rings table stands between the inputs' blank line and the recommendation.
    const std::size_t inputs_end = plain.find("\n\n") + 2;
    const std::size_t table_end = table.find("\n\n", inputs_end) + 2;
    EXPECT_EQ(table.substr(0, inputs_end), plain.substr(0, inputs_end));
    EXPECT_EQ(table.substr(table_end), plain.substr(inputs_end));
    EXPECT_EQ(table.compare(inputs_end, std::string("Кольцо").size(), "Кольцо"), 0);
    EXPECT_NE(plain.find(report.recommendation + "\n\n" + report.ring.front() + "\n"),
              std::string::npos);
  }
}

// The report's windings table: a title line and a line per winding, aligned.
TEST(RingReport, WindingsAlignedUnderTheirTitles) {
  const Options options;
  const Advice advice = advise(kWorked, options, standard_rings());
  const RingReport report = ring_report({advice}, &advice.rings[*advice.closest]);
  ASSERT_EQ(report.windings.rows.size(), 4u);
  const std::vector<std::string> lines = lines_of(aligned_table(report.windings));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].rfind("первичная", 0), 0u) << lines[1];
  EXPECT_EQ(lines[4].rfind("вторичная 3", 0), 0u) << lines[4];
  const auto width = [](const std::string& s) {
    return std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
  };
  for (const std::string& line : lines) EXPECT_EQ(width(line), width(lines[0])) << line;
  ASSERT_EQ(report.notes.size(), 2u);  // what "Отрезать" is; what R, FR and Pмеди are
  EXPECT_NE(report.notes[1].find("Pмеди = I²·FR·R"), std::string::npos);
  // No ring: the title, the inputs and the recommendation only.
  const RingReport bare = ring_report({advice}, nullptr);
  EXPECT_TRUE(bare.ring.empty());
  EXPECT_TRUE(bare.windings.rows.empty());
  EXPECT_EQ(lines_of(report_text(bare)).size(), 1 + bare.inputs.size() + 2);
}

// Eleven turns are "витков", however the number ends: the report's suggestion
// for a small design at 80 kHz on TX 22×14×6.4 with N87, wound at its first count.
TEST(RingReport, SuggestedTurnsInTheirPluralForm) {
  Options options;
  options.material = *find_ferrite("N87");
  const Inputs small = {0.2, 28, 80, {{{12, 2}, {}, {}}}};
  const Ring tx22{"TX 22×14×6.4", Series::tx, 22, 14, 6.4};
  const Advice advice = wind_ring(small, options, tx22, 9);
  const std::string text = report_text(ring_report({advice}, &advice.rings[0]));
  EXPECT_NE(text.find("первичная обмотка 11 витков"), std::string::npos) << text;
  EXPECT_EQ(text.find("11 виток"), std::string::npos);
}

}  // namespace
