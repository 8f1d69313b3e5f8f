// The advice as JSON for scripts, written from the same records as the text:
// every number so that it reads back as the same double, null where there is
// none.
//
// Examples:
//   json_number(53.3)           -> "53.3"    (shortest round trip)
//   json_number(1.0 / 3)        -> "0.3333333333333333"
//   json_number(NaN)            -> "null"
//   json_string("К\"1\"\n")     -> "\"К\\\"1\\\"\\n\""
//   advice_json(worked example) -> {"inputs": …, "options": …, "recommended": 0,
//                                   "shortfall": null, "closest": 0, "rings": [...]}
#pragma once

#include <string>
#include <string_view>

#include "advice/words/report.h"

namespace advice {

std::string advice_json(const ReportRequest& request);

std::string json_number(double value);
std::string json_string(std::string_view text);

}  // namespace advice
