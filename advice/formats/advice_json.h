// The advice as JSON for scripts (zelovit-advise --json), written from the
// same records as the text through the one JSON writer (json_writer.h): every
// number so that it reads back as the same double, null where there is none.
//
// Example:
//   advice_json(worked example) -> {"inputs": …, "options": …, "recommended": 0,
//                                   "shortfall": null, "closest": 0, "rings": [...]}
#pragma once

#include <string>

#include "advice/words/report.h"

namespace advice {

std::string advice_json(const ReportRequest& request);

}  // namespace advice
