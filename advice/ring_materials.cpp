// The materials of the standard ring series, entered by hand from the sources
// named beside the table; the rule is stated in ring_materials.h.
//
// Which maker each grade is:
//   N27, N87, N97 — TDK (EPCOS) SIFERRIT: TDK's own material data sheets,
//     tdk-electronics.tdk.com …/pdf-n27.pdf, pdf-n87.pdf, pdf-n97.pdf, as
//     OpenMagnetics' TDK material import lists them (manufacturer "TDK").
//   3C90, 3C94, 3F3 — Ferroxcube grades: Ferroxcube parts E100/60/28-3C94 and
//     UR64/40/20-3F3 in OpenMagnetics MAS data/cores_stock.ndjson (commit
//     026875fad38210a2ab9b4b41076f319751425e9d, Digi-Key listings naming
//     Ferroxcube); for 3C90 no maker's page was read, only third-party
//     references to "Ferroxcube 3C90".
//   2000НМ, 2500НМС — Russian grades of the К rings (catalogue.cpp).
// What was NOT found: the ring tables of TDK ("Toroids (ring cores)", May 2017:
// "All cores are available in the usual materials", power grades not listed
// per size), of Ferroxcube (Data Handbook "Soft Ferrites and Accessories",
// 2013, section "Ferrite toroids": only its contents page was read) and the К
// rings of Михайлова et al., 1983. So no series is marked as made in its own
// maker's grade; that a TX ring is not made in N87 (a TDK grade) holds for every TX.
#include "advice/ring_materials.h"

#include <span>

#include "advice/words/typed_text.h"

namespace advice {

namespace {

struct SeriesMaterial {
  Series series;
  std::string_view material;
  MadeIn made;
};

// clang-format off
constexpr SeriesMaterial kSeriesMaterials[] = {
    // R: TDK/EPCOS ring cores.
    {Series::r, "N87", MadeIn::unknown},  {Series::r, "N97", MadeIn::unknown},
    {Series::r, "N27", MadeIn::unknown},  {Series::r, "3C90", MadeIn::no},
    {Series::r, "3C94", MadeIn::no},      {Series::r, "3F3", MadeIn::no},
    {Series::r, "2000НМ", MadeIn::no},    {Series::r, "2500НМС", MadeIn::no},
    // TX: Ferroxcube toroids.
    {Series::tx, "N87", MadeIn::no},      {Series::tx, "N97", MadeIn::no},
    {Series::tx, "N27", MadeIn::no},      {Series::tx, "3C90", MadeIn::unknown},
    {Series::tx, "3C94", MadeIn::unknown}, {Series::tx, "3F3", MadeIn::unknown},
    {Series::tx, "2000НМ", MadeIn::no},   {Series::tx, "2500НМС", MadeIn::no},
    // К: Russian ferrite rings.
    {Series::k, "N87", MadeIn::no},       {Series::k, "N97", MadeIn::no},
    {Series::k, "N27", MadeIn::no},       {Series::k, "3C90", MadeIn::no},
    {Series::k, "3C94", MadeIn::no},      {Series::k, "3F3", MadeIn::no},
    {Series::k, "2000НМ", MadeIn::unknown}, {Series::k, "2500НМС", MadeIn::unknown},
};
// clang-format on

}  // namespace

MadeIn series_made_in(Series series, std::string_view material_name) {
  if (series == Series::user) return MadeIn::yes;
  const std::string folded = fold_name(material_name);
  for (const SeriesMaterial& entry : kSeriesMaterials)
    if (entry.series == series && fold_name(entry.material) == folded) return entry.made;
  return MadeIn::unknown;
}

}  // namespace advice
