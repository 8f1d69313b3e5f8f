// The report of one ring as A4 PDF pages: the report's title, its inputs,
// the recommendation, the ring's lines and warnings, its windings as a ruled
// table with the notes below, and the drawing of the ring to scale with its
// legend and caption. The words are the report's own (advice/words/report.h).
// What does not fit on a page flows to the next: a paragraph and a table's
// row are kept whole, a table's titles stand again at the top of a new page,
// and the drawing goes to a page of its own rather than shrink below a size
// one can read. Tables are set at 8 pt at least, their cells wrapped where
// the page is too narrow. Every page's footer gives the date, the design, the
// program and "стр. N из M".
//
// The page is written to a temporary file beside `path` and put in its place
// only when complete, so that a failed save leaves an older file as it was.
#pragma once

#include <QDate>
#include <QString>

#include "advice/words/report.h"
#include "ui/advisor_window/ring_drawing.h"

namespace advisor_window {

// What the footer says beside the page's number.
struct PdfFooter {
  QDate date;
  QString design;   // the design file's name, or «Без имени»
  QString program;  // the program's name and version
};

// Writes the pages to `path`; false with `error` saying why when it could not
// be written completely.
bool writePdf(const QString& path, const advice::RingReport& report, const Drawing& drawing,
              const PdfFooter& footer, QString& error);

}  // namespace advisor_window
