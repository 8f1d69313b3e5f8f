// The advisor window's files on disk: read whole, written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

#include "advice/formats/rings_file.h"

namespace advisor_window {

// Reads the whole file at `path`; false, with why, when it cannot be opened.
bool readWhole(const QString& path, QByteArray& content, QString& reason);

// Reads and parses a rings file; false with `error` in Russian: "Не удалось
// открыть «NAME»: …" or the first bad line.
bool readRingsFile(const QString& path, advice::RingsFile& rings, QString& error);

// Writes `text` to the file at `path` through a temporary file that takes its
// place only when complete (QSaveFile): on failure the file there is as it
// was, and `reason` says why.
bool writeWhole(const QString& path, std::string_view text, QString& reason);

}  // namespace advisor_window
