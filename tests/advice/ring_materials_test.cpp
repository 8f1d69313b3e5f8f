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

// Each (ring, ferrite) pair as the makers' part lists (OpenMagnetics MAS
// cores_stock) have it.
TEST(MakerPart, ListedWithItsPartNumberNotListedOrUnknown) {
  struct Case {
    Series series;
    double outer, inner, height;
    const char* material;
    Listing listing;
    const char* part;
  };
  const Case cases[] = {
      {Series::r, 22.1, 13.7, 7.9, "N87", Listing::listed, "B64290L0719X087"},
      {Series::r, 12.5, 7.5, 5, "n87", Listing::listed, "B64290L0044X087"},
      {Series::r, 10, 6, 4, "N87", Listing::not_listed, ""},
      {Series::r, 20, 10, 7, "N27", Listing::not_listed, ""},
      {Series::r, 20, 10, 7, "N97", Listing::not_listed, ""},
      {Series::tx, 22, 14, 6.4, "3F3", Listing::not_listed, ""},
      {Series::tx, 13, 7.9, 6.4, "3C90", Listing::listed, "TX13/7.9/6.4-3C90"},
      {Series::tx, 14, 9, 5, "3C90", Listing::not_listed, ""},
      {Series::tx, 14, 9, 5, "3C94", Listing::listed, "TX14/9/5-3C94"},
      {Series::tx, 55, 32, 18, "3C90", Listing::not_listed, ""},
      {Series::k, 32, 20, 9, "2000НМ", Listing::unknown, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ring_name(c.series, c.outer, c.inner, c.height) + " " + c.material);
    const Ring ring{ring_name(c.series, c.outer, c.inner, c.height), c.series, c.outer, c.inner,
                    c.height};
    const MakerPart part = maker_part(ring, c.material);
    EXPECT_EQ(part.listing, c.listing);
    EXPECT_EQ(part.part_number, c.part);
  }
  Ring own;
  own.outer_d_mm = 22.1;
  own.inner_d_mm = 13.7;
  own.height_mm = 7.9;
  EXPECT_EQ(maker_part(own, "N87").listing, Listing::unknown);
}

// Every listed part is a ring of the catalogue in a ferrite of the catalogue,
// of a series made in it.
TEST(MakerPart, EveryListedPairIsMadeInItsMaterial) {
  int listed = 0;
  for (const Ring& ring : standard_rings())
    for (const Ferrite& material : ferrites())
      if (maker_part(ring, material.name).listing == Listing::listed) {
        ++listed;
        EXPECT_NE(series_made_in(ring.series, material.name), MadeIn::no)
            << ring.name << " " << material.name;
      }
  EXPECT_GT(listed, 20);
}

}  // namespace
