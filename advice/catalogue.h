// The facts the advice rests on: standard ring cores, standard enamelled round
// copper wire and the constants of copper; the ferrites are in ferrite.h. The
// numbers live in catalogue.cpp, each table beside its source.
//
// Examples:
//   standard_rings().size()                  -> 60 (23 К, 26 R, 11 TX)
//   standard_rings()[18].name                -> "К45×28×12"
//   ring_name(Series::r, 40, 24, 16)         -> "R 40×24×16"
//   ring_name(Series::tx, 22, 14, 6.4)       -> "TX 22×14×6.4"
//   enamelled_wires().front().nominal_mm     -> 0.05
//   enamelled_wires().back().overall_mm(1)   -> 2.578
//   copper().resistivity_20c                 -> 1.7241e-8 Ω·m
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace advice {

// Where a ring comes from: one of the three standard series, or the user's file.
enum class Series { k, r, tx, user };

// "К" (Cyrillic), "R", "TX", "user".
std::string_view series_name(Series series);

struct Ring {
  std::string name;
  Series series = Series::user;
  double outer_d_mm = 0;  // D
  double inner_d_mm = 0;  // d
  double height_mm = 0;   // h
  // What a user may say of a ring of their own (own_rings.h); a standard ring says none of it.
  int quantity = 0;           // how many the user has; 0: not said
  std::string material = {};  // the ferrite as the user names it; empty: not known
  double mu = 0;              // initial permeability, measured; 0: not known
};

// The name users write for a standard ring: "К32×20×9", "R 40×24×16", "TX 22×14×6.4".
std::string ring_name(Series series, double outer_d_mm, double inner_d_mm, double height_mm);

// Every standard ring, series К, then R, then TX, each in the order of its data book.
std::span<const Ring> standard_rings();

// One size of enamelled round copper wire: the nominal bare diameter and the
// largest overall diameter with the enamel of grade 1 (thin) or 2 (thick).
struct WireSize {
  double nominal_mm = 0;
  double overall_grade1_mm = 0;
  double overall_grade2_mm = 0;

  double overall_mm(int grade) const { return grade == 1 ? overall_grade1_mm : overall_grade2_mm; }
};

// The standard sizes, smallest first.
std::span<const WireSize> enamelled_wires();

struct CopperConstants {
  double resistivity_20c;          // ρ20, Ω·m, annealed copper at 20 °C
  double temperature_coefficient;  // α20, 1/K, of ρ near 20 °C
  double mu0;                      // μ0, H/m, copper being non-magnetic
};

const CopperConstants& copper();

}  // namespace advice
