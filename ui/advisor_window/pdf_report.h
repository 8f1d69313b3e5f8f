// The report of one ring as an A4 PDF page: a heading, the inputs and
// options, the recommendation, the chosen ring, its windings as a ruled table,
// and the drawing of the ring to scale with its legend.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/advisor_window/ring_drawing.h"

namespace advisor {

struct PdfReport {
  QString title;           // the program's title, and the PDF's
  QStringList paragraphs;  // each a line or a few, before the table
  QStringList tableTitles;
  std::vector<QStringList> tableRows;
  QStringList notes;  // after the table
  Drawing drawing;
};

// Writes `report` to `path`; false with `error` set when it could not be written.
bool writePdf(const QString& path, const PdfReport& report, QString& error);

}  // namespace advisor
