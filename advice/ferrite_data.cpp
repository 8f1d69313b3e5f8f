// The power ferrites of the advice, entered by hand from the sources named
// beside each. "MAS" below is the OpenMagnetics MAS material data,
// data/core_materials.ndjson at commit 05457ee65a5a59ddb17e6811e2dbf83422fa336a:
// its "steinmetz" ranges (k, alpha, beta, ct0, ct1, ct2, minimumFrequency,
// maximumFrequency), "saturation" and "curieTemperature". The numbers are
// copied as MAS prints them; where a row is our own fit, the comment says from
// which points and how.
//
// The temperatures of the data: the makers' curves MAS fitted its ct0…ct2 to
// are not part of MAS, so their span is not known to us. What the sources do
// give is the Curie temperature, where the ferrite stops being magnetic at
// all: it is the top of every range below, and no lower limit is set.
//
// The makers' points each row is fitted to and held to (tests/advice/
// ferrite_test.cpp) are in advice/ferrite_points.csv, each with its source;
// scripts/fit_ferrites.py fits the rows to them and prints each row's error,
// the max_error entered below (rounded up to the per cent). A row ends where
// its maker's points end: beyond, the advice says it has no data rather than
// extrapolate. For N97 no maker's point was found (the makers' PDF data
// sheets themselves were not among the sources we could read): its rows are
// MAS's as printed, and the advice calls its loss approximate.
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "advice/ferrite.h"

namespace advice {

namespace {

constexpr double kNoLowerLimit = -std::numeric_limits<double>::infinity();

std::vector<Ferrite> make_ferrites() {
  std::vector<Ferrite> list;

  // TDK N87. Row 1 keeps MAS's β and ct0…ct2 (MAS row 1–200 kHz) but its
  // k, α are our fit: MAS's own gives 47.9 kW/m³ at 25 kHz, 200 mT, 100 °C,
  // 16 % under TDK's 57. Least squares in log space of ln(Pv/(B^β·ct(100 °C)))
  // = ln k + α·ln f through TDK's two points of this range (25 kHz, 200 mT,
  // 57 kW/m³; 100 kHz, 200 mT, 375 kW/m³), exact with two points. Against
  // TDK's curves as digitised (ferrite_points.csv, magnet-ds, 50–190 kHz,
  // 25–100 °C) it strays −23 … +47 %, the most at 25 °C and on the high (safe)
  // side: its temperature parabola is MAS's, steeper than TDK's curves.
  // Row 2, 200–500 kHz, is fitted by scripts/fit_ferrites.py to TDK's points
  // of ferrite_points.csv in that range (the digitised curves at 200–477 kHz,
  // 25–100 °C, and the table's 300 kHz 100 mT and 500 kHz 50 mT), k, α, β and
  // the temperature parabola together; it strays −23 … +34 %: TDK's curves
  // at these frequencies have their least loss at a temperature that moves with
  // B, which one parabola cannot follow. It ends at 500 kHz, the last point.
  // TDK's table points: data sheet "SIFERRIT material N87", relative core
  // losses at 100 °C, as quoted by a public README citing the data sheet's
  // June 2025 edition (all four) and by our own design review (the first
  // three). μi = 2200 and BS(100 °C) = 390 mT: TDK N87 data sheet, September
  // 2017 (μi also in PrincetonUniversity/magnet src/magnet/constants.py at
  // aa3ec37f87bd8d0910e9da36a79a66128a8c87f4). Curie temperature 210 °C: MAS.
  list.push_back(
      {"N87",
       {{0.001, 200, 2349.9507485822564, 1.3589283856092502, 2.673064377205771,
         0.0067060239272479965, 9.556852105697013e-05, 4.7419625968115545e-07, kUnknownValue, 0.47},
        {200, 500, 0.04067551219, 1.749103687, 2.399025766, 1, 0.00270811561, -4.989769847e-06,
         kUnknownValue, 0.35}},
       {kNoLowerLimit, 210},
       0.390,
       2200,
       "TDK N87. Потери до 200 кГц: OpenMagnetics MAS data/core_materials.ndjson, "
       "коммит 05457ee6 (β, ct0…ct2); k и α подобраны по таблице TDK при 100 °C "
       "(25 кГц 200 мТл 57 кВт/м³, 100 кГц 200 мТл 375). 200–500 кГц: подобрано "
       "по кривым TDK, оцифрованным в PrincetonUniversity/magnet (коммит f3410c5c), "
       "и таблице TDK (300 кГц 100 мТл 390, 500 кГц 50 мТл 215). μi 2200 и "
       "Bs(100 °C) 390 мТл: TDK, SIFERRIT material N87, 2017. Точка Кюри 210 °C: MAS."});

  // TDK N97: MAS rows as printed; BS(100 °C) and Curie temperature: MAS. μi:
  // MAS's table of μi against temperature, at 20 °C (2172); TDK's own figure
  // at 25 °C was not found. No maker's loss point was found (ferrite_points.csv
  // lists none), so nothing holds these rows: the advice calls them approximate
  // by leaving max_error unknown.
  list.push_back({"N97",
                  {{0.001, 200, 955.8320724035124, 1.4217303875004366, 2.5171772556762124,
                    0.0057954380238166205, 8.159641087195737e-05, 3.7542839037745006e-07},
                   {200, 3000, 0.2226197885610058, 2.1109916089503056, 2.303195686364789,
                    0.0012797482177800664, 5.913289990607642e-06, 2.89885571260184e-08}},
                  {kNoLowerLimit, 230},
                  0.4143,
                  2172,
                  "TDK N97. Потери, Bs(100 °C) 414 мТл, μi при 20 °C и точка Кюри 230 °C: "
                  "OpenMagnetics MAS data/core_materials.ndjson, коммит 05457ee6. "
                  "Точек потерь из паспорта TDK не найдено."});

  // TDK N27: one row fitted by scripts/fit_ferrites.py to TDK's curves as
  // digitised in PrincetonUniversity/magnet (ferrite_points.csv, magnet-ds:
  // 50–188 kHz, 25–100 °C), within −12 … +7 %; it ends where those curves end.
  // The same repository's loss measured on an R20×10×7 toroid under sine
  // (src/magnet/data/N27_database.h5) lies 1.5 to 4.9 times lower, the more so
  // the hotter and the lower B. We hold to the curves: they are TDK's typical
  // values, what TDK states for every batch, while the measurement is one ring
  // of one batch by a third party; and they are the safe side for heating.
  // TDK's PDF data sheet itself was not read. BS(100 °C) and Curie
  // temperature: MAS. μi = 2000: PrincetonUniversity/magnet
  // src/magnet/constants.py at aa3ec37f.
  list.push_back({"N27",
                  {{50, 190, 15.95371617, 1.28856432, 2.181089928, 1, 0.006887301305,
                    3.900884439e-05, kUnknownValue, 0.12}},
                  {kNoLowerLimit, 220},
                  0.41089,
                  2000,
                  "TDK N27. Потери 50–190 кГц: подобрано по кривым TDK, оцифрованным в "
                  "PrincetonUniversity/magnet (коммит f3410c5c); измерение на кольце R20 там же "
                  "даёт в 1,5–4,9 раза меньше. Bs(100 °C) 411 мТл и точка Кюри 220 °C: "
                  "OpenMagnetics MAS data/core_materials.ndjson, коммит 05457ee6. μi 2000: "
                  "PrincetonUniversity/magnet, src/magnet/constants.py, коммит aa3ec37f."});

  // Ferroxcube 3C90: one row fitted by scripts/fit_ferrites.py to
  // Ferroxcube's curves at 100 °C as digitised in PrincetonUniversity/magnet
  // (ferrite_points.csv, magnet-ds: 50–197 kHz), k, α, β, within −8 … +11 %;
  // it ends where those curves end. The temperature parabola is MAS's
  // (1 at 100 °C): the digitised curves hold at 100 °C only, so away from it
  // the loss rests on MAS alone. BS(100 °C) and Curie temperature: MAS.
  // μi = 2300: PrincetonUniversity/magnet at aa3ec37f.
  list.push_back({"3C90",
                  {{50, 200, 0.5220207097, 1.584844117, 2.749164729, 2.45, 0.031, 0.000165,
                    kUnknownValue, 0.11}},
                  {kNoLowerLimit, 220},
                  0.38,
                  2300,
                  "Ferroxcube 3C90. Потери 50–200 кГц: подобрано по кривым Ferroxcube при "
                  "100 °C, оцифрованным в PrincetonUniversity/magnet (коммит f3410c5c); "
                  "зависимость от температуры, Bs(100 °C) 380 мТл и точка Кюри 220 °C: "
                  "OpenMagnetics MAS data/core_materials.ndjson, коммит 05457ee6. μi 2300: "
                  "PrincetonUniversity/magnet, src/magnet/constants.py, коммит aa3ec37f."});

  // Ferroxcube 3C94: as 3C90, within −5 … +5 %.
  list.push_back({"3C94",
                  {{50, 200, 1.33153309, 1.481342771, 2.734778727, 1.972776047,
                    0.022263625000000002, 0.00012535900000000002, kUnknownValue, 0.05}},
                  {kNoLowerLimit, 220},
                  0.38,
                  2300,
                  "Ferroxcube 3C94. Потери 50–200 кГц: подобрано по кривым Ferroxcube при "
                  "100 °C, оцифрованным в PrincetonUniversity/magnet (коммит f3410c5c); "
                  "зависимость от температуры, Bs(100 °C) 380 мТл и точка Кюри 220 °C: "
                  "OpenMagnetics MAS data/core_materials.ndjson, коммит 05457ee6. μi 2300: "
                  "PrincetonUniversity/magnet, src/magnet/constants.py, коммит aa3ec37f."});

  // Ferroxcube 3F3: four rows, each fitted by scripts/fit_ferrites.py (k, α,
  // β) to the ends of Ferroxcube's 100 °C lines at its two bounding
  // frequencies (ferrite_points.csv, pt-3f3: 25, 100, 200, 400, 700 kHz). The
  // lines steepen from β 2.7 at 25–100 kHz to 3.06 at 200 kHz and flatten to
  // 2.37 at 400 kHz, so the rows spanning 100–200 and 200–400 kHz stray −14 …
  // +16 % and −28 … +39 %. The temperature parabolas are MAS's. μi ("initial")
  // and Curie temperature: MAS as printed. Its saturation entries read 0.44 T
  // at 100 °C and 0.37 T at 25 °C, the reverse of how saturation goes with
  // temperature; MAS at commit 0512b026 has 0.37 T at 100 °C, taken here.
  list.push_back({"3F3",
                  {{25, 100, 45.80047297, 1.175925387, 2.684093976, 2.041666667,
                    0.020833333000000002, 0.00010416700000000001, kUnknownValue, 0.01},
                   {100, 200, 124.5287052, 1.128717496, 2.901189573, 2.2230232770000002,
                    0.023900302000000002, 0.000116701, kUnknownValue, 0.17},
                   {200, 400, 4.670702247e-07, 2.667045283, 2.647936937, 2.2230232770000002,
                    0.023900302000000002, 0.000116701, kUnknownValue, 0.40},
                   {400, 700, 4.28326409e-06, 2.430090924, 2.361949006, 1.849801672, 0.017134212,
                    8.636200000000001e-05, kUnknownValue, 0.01}},
                  {kNoLowerLimit, 200},
                  0.37,
                  2000,
                  "Ferroxcube 3F3. Потери 25–700 кГц: подобрано по графику Ferroxcube при "
                  "100 °C, прочитанному в cstook/PlanerTransformer.jl, src/FerriteData.jl "
                  "(коммит 07c2f65e); зависимость от температуры, μi 2000 и точка Кюри "
                  "200 °C: OpenMagnetics MAS data/core_materials.ndjson, коммит 05457ee6; "
                  "Bs(100 °C) 370 мТл: MAS, коммит 0512b026."});

  // The Russian 2000НМ and 2500НМС: we found no published loss data, no
  // saturation flux density and no initial permeability with a source, so all
  // are unknown; a user with a handbook table loads it as a materials file.
  list.push_back({"2000НМ",
                  {},
                  {},
                  kUnknownValue,
                  kUnknownValue,
                  "Опубликованных данных о потерях, Bs и μi не найдено; "
                  "свои данные можно загрузить файлом материалов."});
  list.push_back({"2500НМС",
                  {},
                  {},
                  kUnknownValue,
                  kUnknownValue,
                  "Опубликованных данных о потерях, Bs и μi не найдено; "
                  "свои данные можно загрузить файлом материалов."});

  // μi against the core's temperature, −40 … 150 °C: OpenMagnetics MAS
  // data/core_materials.ndjson at commit 0512b026c0c03b80e008b3412af9cf3a71bba029,
  // "permeability"/"initial" (the makers' curves of μi against temperature as
  // MAS tabulates them), every point of that span as printed. 3F3: MAS gives one
  // value only, so its μi(T) is not known.
  const auto set_mu_i_by_temp = [&list](std::string_view name,
                                        std::vector<PermeabilityPoint> curve) {
    for (Ferrite& ferrite : list)
      if (ferrite.name == name) ferrite.mu_i_by_temp = std::move(curve);
  };
  set_mu_i_by_temp("N27", {{-40, 881},  {-30, 977},  {-20, 1092}, {-10, 1201}, {0, 1342},
                           {10, 1506},  {20, 1697},  {30, 1926},  {40, 2298},  {50, 2712},
                           {60, 3137},  {70, 3536},  {80, 3776},  {90, 3465},  {100, 3230},
                           {110, 3018}, {120, 2903}, {130, 2821}, {140, 2788}, {150, 2805}});
  set_mu_i_by_temp("N87", {{-40, 1365}, {-30, 1473}, {-20, 1605}, {-10, 1756}, {0, 1888},
                           {10, 2039},  {20, 2208},  {30, 2409},  {40, 2658},  {50, 2895},
                           {60, 3180},  {70, 3448},  {80, 3712},  {90, 3868},  {100, 3983},
                           {110, 3995}, {120, 3931}, {130, 3862}, {140, 3863}, {150, 3896}});
  set_mu_i_by_temp("N97", {{-40, 1337}, {-30, 1407}, {-20, 1523}, {-10, 1670}, {0, 1826},
                           {10, 1989},  {20, 2172},  {30, 2368},  {40, 2537},  {50, 2774},
                           {60, 3013},  {70, 3266},  {80, 3572},  {90, 3794},  {100, 4057},
                           {110, 4110}, {120, 4061}, {130, 3888}, {140, 3818}, {150, 3785}});
  set_mu_i_by_temp(
      "3C90", {{-40, 1416.09}, {-30, 1502.95}, {-20, 1634.22}, {-10, 1764.42}, {0, 1908.2},
               {10, 2074.27},  {20, 2249.28},  {30, 2478.38},  {40, 2705.02},  {50, 2936.08},
               {60, 3180.75},  {70, 3424.97},  {80, 3622.12},  {90, 3810.62},  {100, 3963.47},
               {110, 4053.94}, {120, 4003.41}, {130, 3940.25}, {140, 3899.6},  {150, 3768.21}});
  set_mu_i_by_temp("3C94", {{-40, 1438}, {-30, 1523}, {-20, 1650}, {-10, 1776}, {0, 1914},
                            {10, 2078},  {20, 2250},  {30, 2474},  {40, 2696},  {50, 2926},
                            {60, 3171},  {70, 3423},  {80, 3613},  {90, 3786},  {100, 3924},
                            {110, 4039}, {120, 4005}, {130, 3952}, {140, 3912}, {150, 3773}});
  return list;
}

}  // namespace

std::span<const Ferrite> ferrites() {
  static const std::vector<Ferrite> list = make_ferrites();
  return list;
}

}  // namespace advice
