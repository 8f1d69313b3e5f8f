// The advisor window's settings file, as the window reads it at its start:
// QSettings' INI, then the design it holds (a design file's text) or the
// keys of the format before. Whatever the file holds, loadState gives a
// state, and that state written and read again holds the same design.
//
// The design is what the window keeps, its form as the options of
// zelovit-advise, and those cannot part every text a field takes: a load's
// voltage "5:3" beside a current "1" is written "5:3:1" and reads back as
// "5" and "3:1", and an empty load between two closes up. Both mean the same
// design, and a state read once writes and reads back exactly.
//
// A finding: a crash, a text in the form that no one could have typed (not
// printable, or longer than a field takes), a grade that is not 1 or 2, a
// state whose design does not read back as it was written, or one read once
// that does not read back exactly.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "advice/formats/design_file.h"
#include "advice/words/typed_text.h"
#include "fuzz_support.h"
#include "ui/advisor_window/design.h"
#include "ui/advisor_window/settings.h"

namespace {

QTemporaryDir* folder = nullptr;

advisor_window::WindowState writtenAndRead(const advisor_window::WindowState& state) {
  const QString path = folder->filePath(QStringLiteral("again.conf"));
  QFile::remove(path);
  fuzz::expect(advisor_window::saveState(path, state), "the state could not be written");
  return advisor_window::loadState(path);
}

std::string designText(const advisor_window::WindowState& state) {
  return advice::design_text(advisor_window::designOf(state.form, state.extras));
}

// What the state keeps beside its design.
bool sameBeside(const advisor_window::WindowState& a, const advisor_window::WindowState& b) {
  return a.designFile == b.designFile && a.modified == b.modified &&
         a.recentDesigns == b.recentDesigns && a.ringsFile == b.ringsFile &&
         a.materialsFile == b.materialsFile && a.optionsShown == b.optionsShown &&
         a.failingShown == b.failingShown && a.geometry == b.geometry;
}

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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      fuzz::fail("cannot write the input");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const advisor_window::WindowState state = advisor_window::loadState(path);
  for (const std::string& text : state.form.texts)
    fuzz::expect(advice::printable_utf8(text), "a field's text no one typed");
  fuzz::expect(state.form.grade == 1 || state.form.grade == 2, "a grade that is not 1 or 2");

  const advisor_window::WindowState read = writtenAndRead(state);
  fuzz::expect(designText(read) == designText(state) && sameBeside(read, state),
               "the state written does not read back");
  const advisor_window::WindowState again = writtenAndRead(read);
  fuzz::expect(again.form.texts == read.form.texts && designText(again) == designText(read) &&
                   sameBeside(again, read),
               "a state read once does not read back exactly");
  return 0;
}
