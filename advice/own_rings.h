// The user's own rings, as the ring box of the advisor keeps them and the rings
// file (formats/rings_file.h) holds them: beside its size a ring may say how
// many the user has, its ferrite and its initial permeability μ, measured, or
// the inductance of a test winding with its turns, from which μ follows:
//
//   μ = L·le/(μ0·N²·Ae)      (L in H, le in m, Ae in m², N turns; le and Ae the
//                             ring's effective dimensions, core_loss.h)
//
// And which rings the advice considers: the chosen standard series and the
// user's rings, where a ring of the user's of the same size as a standard one
// stands in its place, so that it is listed once, as the user's.
//
// Examples:
//   mu_from_test_winding(К32×20×9, {186.121 µH, 10 turns})
//     -> 186.121e-6·0.0787499/(4π·10⁻⁷·100·53.0168e-6) = 2200.0
//   rings_to_consider(series К only, own {моё 32×20×9}, not only own)
//     -> the К series less К32×20×9, then моё
//   rings_to_consider(any series, own {моё}, only own) -> моё alone
//   standard_twin(моё 32×20×9) -> К32×20×9
#pragma once

#include <array>
#include <span>
#include <vector>

#include "advice/catalogue.h"

namespace advice {

// Bounds that keep out what no ring on a bench has: they are sanity limits on
// what is typed, not facts of any ferrite. μ as the materials file takes μi.
inline constexpr int kMostPieces = 1'000'000;
inline constexpr double kLargestMu = 100'000;
inline constexpr double kLargestTestInductanceUh = 1e7;  // 10 H
inline constexpr int kMostTestTurns = 10'000;

// A winding put on a ring to measure it: its inductance and its turns.
struct TestWinding {
  double inductance_uh = 0;  // above 0 when given
  int turns = 0;             // 1 … kMostTestTurns when given

  bool given() const { return turns > 0; }
};

// μ of a proper ring (D > d > 0, h > 0) from a given test winding.
double mu_from_test_winding(const Ring& ring, const TestWinding& test);

// The standard ring of the same D, d and h, or nullptr.
const Ring* standard_twin(const Ring& ring);

// The standard rings of the series chosen (К, R, TX), less each that a ring of
// the user's has the size of, then the user's rings, each name and size once;
// with only_own the user's rings alone.
std::vector<Ring> rings_to_consider(const std::array<bool, 3>& series, std::span<const Ring> own,
                                    bool only_own);

}  // namespace advice
