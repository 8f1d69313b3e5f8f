// The report of one ring as an A4 PDF page: the report's title, its inputs,
// the recommendation, the ring's lines and warnings, its windings as a ruled
// table with the notes below, and the drawing of the ring to scale with its
// legend. The words are the report's own (advice/report.h).
//
// The page is written to a temporary file beside `path` and put in its place
// only when complete, so that a failed save leaves an older file as it was.
#pragma once

#include <QString>

#include "advice/words/report.h"
#include "ui/advisor_window/ring_drawing.h"

namespace advisor_window {

// Writes the page to `path`; false with `error` saying why when it could not
// be written completely.
bool writePdf(const QString& path, const advice::RingReport& report, const Drawing& drawing,
              QString& error);

}  // namespace advisor_window
