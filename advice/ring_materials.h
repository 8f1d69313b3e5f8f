// Which ferrites each standard ring series is made in, as the makers'
// catalogues show it: per series, not per size (no size of a series was found
// to differ from its series). A ring of one maker is made only in that maker's
// grades; whether a maker makes its rings in each of its own grades is known
// only where a source says so, and is otherwise unknown. A user's own ring
// counts as made in any material.
//
// Examples:
//   series_made_in(Series::tx, "N87")     -> no      (a TDK grade; TX is Ferroxcube's)
//   series_made_in(Series::k, "3C90")     -> no      (a Ferroxcube grade; К is Russian)
//   series_made_in(Series::r, "3f3")      -> no      (names folded as find_ferrite does)
//   series_made_in(Series::r, "N87")      -> unknown (TDK's own grade, ring table not read)
//   series_made_in(Series::user, "N87")   -> yes
//   series_made_in(Series::tx, "N88")     -> unknown (not a material of ours)
#pragma once

#include <string_view>

#include "advice/catalogue.h"

namespace advice {

enum class MadeIn { yes, no, unknown };

MadeIn series_made_in(Series series, std::string_view material_name);

// Whether the ring's maker lists this size in this ferrite, as distributors
// list the makers' parts (OpenMagnetics MAS data/cores_stock.ndjson): listed,
// with the maker's part number; not listed (a ring of series R or TX, whose
// makers' lists were read, missing from them); or unknown (the К rings and the
// user's own, for which no such list was read).
//   maker_part(R 22.1×13.7×7.9, "N87")  -> listed, "B64290L0719X087"
//   maker_part(TX 22×14×6.4, "3F3")      -> not_listed (no 3F3 ring is listed)
//   maker_part(К32×20×9, "2000НМ")       -> unknown
enum class Listing { listed, not_listed, unknown };

struct MakerPart {
  Listing listing = Listing::unknown;
  std::string_view part_number;  // the maker's, when listed
};

MakerPart maker_part(const Ring& ring, std::string_view material_name);

}  // namespace advice
