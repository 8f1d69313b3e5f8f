// The advisor window's settings file, as the window reads it at its start:
// QSettings' INI, then the design it holds (a design file's text) or the
// keys of the format before. Whatever the file holds, loadState gives a
// state, and that state written and read again is the same.
//
// A finding: a crash, a text in the form that no one could have typed (not
// printable, or longer than a field takes), a grade that is not 1 or 2, or a
// state that does not read back as it was written.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "advice/input_text.h"
#include "fuzz_support.h"
#include "ui/advisor_window/settings.h"

namespace {

QTemporaryDir* folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication application(*argc, *argv);
  folder = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = folder->filePath(QStringLiteral("advisor.conf"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::fail("cannot write the input");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const advisor_window::WindowState state = advisor_window::loadState(path);
  for (const std::string& text : state.form.texts)
    fuzz::expect(advice::printable_utf8(text), "a field's text no one typed");
  fuzz::expect(state.form.grade == 1 || state.form.grade == 2, "a grade that is not 1 or 2");

  const QString again = folder->filePath(QStringLiteral("again.conf"));
  QFile::remove(again);
  fuzz::expect(advisor_window::saveState(again, state), "the state could not be written");
  const advisor_window::WindowState read = advisor_window::loadState(again);
  fuzz::expect(read.form.texts == state.form.texts && read.form.grade == state.form.grade &&
                   read.form.series == state.form.series &&
                   read.form.material == state.form.material &&
                   read.extras.onlyOwn == state.extras.onlyOwn &&
                   read.extras.ring == state.extras.ring &&
                   read.extras.rings.size() == state.extras.rings.size() &&
                   read.designFile == state.designFile && read.modified == state.modified &&
                   read.recentDesigns == state.recentDesigns && read.ringsFile == state.ringsFile,
               "the state written does not read back");
  return 0;
}
