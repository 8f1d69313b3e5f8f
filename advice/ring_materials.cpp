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

// The rings of the catalogue that their makers list in the catalogue's
// ferrites, with the makers' part numbers: OpenMagnetics MAS (Apache-2.0),
// data/cores_stock.ndjson at commit 026875fad38210a2ab9b4b41076f319751425e9d,
// its ungapped toroids ("functionalDescription": type "toroidal", "shape"
// "T D/d/h", "material") with manufacturerInfo.reference, as Digi-Key lists
// them (manufacturerInfo.name TDK or Ferroxcube). MAS lists no toroid at all in
// N27, N97 or 3F3, and none of the К rings or their grades.
struct ListedPart {
  Series series;
  double outer_d_mm, inner_d_mm, height_mm;
  std::string_view material;
  std::string_view part_number;
};

// clang-format off
constexpr ListedPart kListedParts[] = {
    // TDK N87 ring cores (manufacturerInfo.name "TDK").
    {Series::r, 6.3, 3.8, 2.5, "N87", "B64290P0037X087"},
    {Series::r, 12.5, 7.5, 5, "N87", "B64290L0044X087"},
    {Series::r, 12.7, 7.9, 6.35, "N87", "B64290L0742X087"},
    {Series::r, 14, 9, 5, "N87", "B64290L0658X087"},
    {Series::r, 15.8, 8.9, 4.7, "N87", "B64290L0743X087"},
    {Series::r, 17, 10.7, 6.8, "N87", "B64290L0652X087"},
    {Series::r, 16, 9.6, 6.3, "N87", "B64290L0045X087"},
    {Series::r, 20, 10, 7, "N87", "B64290L0632X087"},
    {Series::r, 22.1, 13.7, 6.35, "N87", "B64290L0638X087"},
    {Series::r, 22.1, 13.7, 7.9, "N87", "B64290L0719X087"},
    {Series::r, 22.1, 13.7, 12.5, "N87", "B64290L0651X087"},
    {Series::r, 25.3, 14.8, 10, "N87", "B64290L0618X087"},
    {Series::r, 25.3, 14.8, 15, "N87", "B64290L0615X087"},
    {Series::r, 25.3, 14.8, 20, "N87", "B64290L0616X087"},
    {Series::r, 29.5, 19, 14.9, "N87", "B64290L0647X087"},
    {Series::r, 34, 20.5, 12.5, "N87", "B64290L0048X087"},
    {Series::r, 36, 23, 15, "N87", "B64290L0674X087"},
    {Series::r, 38.1, 19.05, 12.7, "N87", "B64290L0668X087"},
    {Series::r, 40, 24, 16, "N87", "B64290L0659X087"},
    {Series::r, 41.8, 26.2, 12.5, "N87", "B64290L0022X087"},
    {Series::r, 50, 30, 20, "N87", "B64290L0082X087"},
    {Series::r, 58.3, 40.8, 17.6, "N87", "B64290L0040X087"},
    {Series::r, 63, 38, 25, "N87", "B64290L0699X087"},
    {Series::r, 87, 54.3, 13.5, "N87", "B64290L0730X087"},
    {Series::r, 102, 65.8, 15, "N87", "B64290L0084X087"},
    // Ferroxcube TX toroids (manufacturerInfo.name "Ferroxcube").
    {Series::tx, 10, 6, 4, "3C90", "TX10/6/4-3C90"},
    {Series::tx, 13, 7.1, 4.8, "3C90", "TX13/7.1/4.8-3C90"},
    {Series::tx, 13, 7.9, 6.4, "3C90", "TX13/7.9/6.4-3C90"},
    {Series::tx, 16, 9.1, 4.7, "3C90", "TX16/9.1/4.7-3C90"},
    {Series::tx, 22, 14, 6.4, "3C90", "TX22/14/6.4-3C90"},
    {Series::tx, 22, 14, 13, "3C90", "TX22/14/13-3C90"},
    {Series::tx, 25, 15, 10, "3C90", "TX25/15/10-3C90"},
    {Series::tx, 26, 15, 20, "3C90", "TX26/15/20-3C90"},
    {Series::tx, 36, 23, 10, "3C90", "TX36/23/10-3C90"},
    {Series::tx, 36, 23, 15, "3C90", "TX36/23/15-3C90"},
    {Series::tx, 39, 20, 13, "3C90", "TX39/20/13-3C90"},
    {Series::tx, 40, 24, 16, "3C90", "TX40/24/16-3C90"},
    {Series::tx, 42, 26, 13, "3C90", "TX42/26/13-3C90"},
    {Series::tx, 51, 32, 19, "3C90", "TX51/32/19-3C90"},
    {Series::tx, 58, 41, 18, "3C90", "TX58/41/18-3C90"},
    {Series::tx, 63, 38, 25, "3C90", "TX63/38/25-3C90"},
    {Series::tx, 80, 40, 15, "3C90", "TX80/40/15-3C90"},
    {Series::tx, 140, 106, 25, "3C90", "TX140/106/25-3C90"},
    {Series::tx, 10, 6, 4, "3C94", "TX10/6/4-3C94"},
    {Series::tx, 13, 7.1, 4.8, "3C94", "TX13/7.1/4.8-3C94"},
    {Series::tx, 13, 7.9, 6.4, "3C94", "TX13/7.9/6.4-3C94"},
    {Series::tx, 14, 9, 5, "3C94", "TX14/9/5-3C94"},
    {Series::tx, 16, 9.1, 4.7, "3C94", "TX16/9.1/4.7-3C94"},
    {Series::tx, 16, 9.6, 6.3, "3C94", "TX16/9.6/6.3-3C94"},
    {Series::tx, 20, 10, 7, "3C94", "TX20/10/7-3C94"},
    {Series::tx, 22, 14, 6.4, "3C94", "TX22/14/6.4-3C94"},
    {Series::tx, 22, 14, 13, "3C94", "TX22/14/13-3C94"},
    {Series::tx, 25, 15, 10, "3C94", "TX25/15/10-3C94"},
    {Series::tx, 25, 15, 13, "3C94", "TX25/15/13-3C94"},
    {Series::tx, 26, 15, 10, "3C94", "TX26/15/10-3C94"},
    {Series::tx, 29, 19, 7.6, "3C94", "TX29/19/7.6-3C94"},
    {Series::tx, 29, 19, 15, "3C94", "TX29/19/15-3C94"},
    {Series::tx, 32, 19, 13, "3C94", "TX32/19/13-3C94"},
    {Series::tx, 36, 23, 10, "3C94", "TX36/23/10-3C94"},
    {Series::tx, 36, 23, 15, "3C94", "TX36/23/15-3C94"},
    {Series::tx, 39, 20, 13, "3C94", "TX39/20/13-3C94"},
    {Series::tx, 40, 24, 16, "3C94", "TX40/24/16-3C94"},
    {Series::tx, 42, 26, 13, "3C94", "TX42/26/13-3C94"},
    {Series::tx, 51, 32, 19, "3C94", "TX51/32/19-3C94"},
    {Series::tx, 55, 32, 18, "3C94", "TX55/32/18-3C94"},
    {Series::tx, 58, 41, 18, "3C94", "TX58/41/18-3C94"},
    {Series::tx, 63, 38, 25, "3C94", "TX63/38/25-3C94"},
    {Series::tx, 80, 40, 15, "3C94", "TX80/40/15-3C94"},
    {Series::tx, 102, 66, 15, "3C94", "TX102/66/15-3C94"},
    {Series::tx, 107, 65, 18, "3C94", "TX107/65/18-3C94"},
    {Series::tx, 140, 106, 25, "3C94", "TX140/106/25-3C94"},
};
// clang-format on

}  // namespace

MakerPart maker_part(const Ring& ring, std::string_view material_name) {
  if (ring.series != Series::r && ring.series != Series::tx) return {};
  const std::string folded = fold_name(material_name);
  for (const ListedPart& part : kListedParts)
    if (part.series == ring.series && part.outer_d_mm == ring.outer_d_mm &&
        part.inner_d_mm == ring.inner_d_mm && part.height_mm == ring.height_mm &&
        fold_name(part.material) == folded)
      return {Listing::listed, part.part_number};
  return {Listing::not_listed, {}};
}

MadeIn series_made_in(Series series, std::string_view material_name) {
  if (series == Series::user) return MadeIn::yes;
  const std::string folded = fold_name(material_name);
  for (const SeriesMaterial& entry : kSeriesMaterials)
    if (entry.series == series && fold_name(entry.material) == folded) return entry.made;
  return MadeIn::unknown;
}

}  // namespace advice
