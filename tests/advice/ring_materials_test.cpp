// Which materials the standard ring series are made in.
#include "advice/ring_materials.h"

#include <gtest/gtest.h>

#include <string>

#include "advice/ferrite.h"

namespace {

using namespace advice;

TEST(SeriesMadeIn, OneMakersRingsAreNeverMadeInAnothersGrades) {
  struct Case {
    Series series;
    const char* material;
    MadeIn made;
  };
  const Case cases[] = {
      {Series::tx, "N87", MadeIn::no},  // TX 25×15×10 is not made in N87
      {Series::tx, "N97", MadeIn::no},        {Series::tx, "2500НМС", MadeIn::no},
      {Series::k, "3C90", MadeIn::no},  // К rings are not made in 3C90
      {Series::k, "N87", MadeIn::no},         {Series::r, "3f3", MadeIn::no},
      {Series::r, "3C94", MadeIn::no},        {Series::r, "2000HM", MadeIn::no},
      {Series::r, "N87", MadeIn::unknown},    {Series::tx, "3C90", MadeIn::unknown},
      {Series::k, "2000нм", MadeIn::unknown}, {Series::tx, "N88", MadeIn::unknown},
      {Series::user, "N87", MadeIn::yes},     {Series::user, "3C90", MadeIn::yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(series_name(c.series)) + " " + c.material);
    EXPECT_EQ(series_made_in(c.series, c.material), c.made);
  }
}

// Each grade is one maker's, so of the three series at least the two of the
// other makers say no; a material missing from the table would say unknown.
TEST(SeriesMadeIn, EveryMaterialOfTheCatalogueIsRuledOutOfTheOtherMakersSeries) {
  for (const Ferrite& material : ferrites()) {
    SCOPED_TRACE(std::string(material.name));
    int no = 0;
    for (Series series : {Series::k, Series::r, Series::tx})
      no += series_made_in(series, material.name) == MadeIn::no;
    EXPECT_GE(no, 2);
  }
}

}  // namespace
