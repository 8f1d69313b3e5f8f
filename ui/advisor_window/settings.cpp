/*
 * Reads and writes WindowState as an INI file through QSettings. loadState checks the format key
 * first: format 1 goes through readFields, with one key per field, and format 2 parses the stored
 * design text with the design-file reader and also takes the design file, the modified flag and
 * the recent list. Any other format, or a file QSettings cannot read, returns the defaults
 * untouched. Each reader assigns only when the stored value has the expected type, length and
 * printable characters, so a bad value leaves its default in place. saveState clears the file and
 * writes every field in format 2.
 */
#include "ui/advisor_window/settings.h"

#include <QSettings>
#include <QStandardPaths>

#include "advice/options/choices.h"

namespace advisor_window {

namespace {

// Written by this window; a file with another format is not ours to read.
constexpr int kFormat = 2;
// The format before, a key a field; still read.
constexpr int kFieldsFormat = 1;
// Longer texts than these are no one's typing: a damaged file.
constexpr qsizetype kLongestField = 64;
// kLongestField and kLongestPath count QString characters; kLongestDesign (1 << 20) counts the
// UTF-8 bytes of the design text.
constexpr qsizetype kLongestPath = 4096;
constexpr qsizetype kLongestDesign = 1 << 20;

// The index in this array is the index into form.series that readFields fills.
constexpr std::array<const char*, 3> kSeriesKeys = {"seriesK", "seriesR", "seriesTX"};

// An empty text passes.
bool printable(const QString& text) {
  for (const QChar c : text)
    if (!c.isPrint()) return false;
  return true;
}

// A stored text, when it is a plausible one.
void readText(const QSettings& settings, const char* key, qsizetype longest, std::string& into) {
  const QVariant value = settings.value(QLatin1String(key));
  // A value of another type, such as a number or a list, leaves `into` unchanged.
  if (value.typeId() != QMetaType::QString) return;
  const QString text = value.toString();
  if (text.size() <= longest && printable(text)) into = text.toStdString();
}

QString readPath(const QSettings& settings, const char* key) {
  std::string path;
  // Gives an empty path when the stored text is missing or rejected.
  readText(settings, key, kLongestPath, path);
  return QString::fromStdString(path);
}

void readBool(const QSettings& settings, const char* key, bool& into) {
  // Only the exact texts "true" and "false" are taken; anything else keeps the caller's default.
  const QString text = settings.value(QLatin1String(key)).toString();
  if (text == QLatin1String("true") || text == QLatin1String("false"))
    into = text == QLatin1String("true");
}

// A choice stored under its option's name, when it names one of `choices`.
template <typename T, std::size_t N>
void readChoice(const QSettings& settings, advice::OptionId id,
                const std::array<advice::Choice<T>, N>& choices, std::string& into) {
  // The key is the option's own name; the string_view is passed with its length because it need
  // not end in a null.
  const std::string_view key = advice::option(id).name;
  const QString name =
      settings.value(QLatin1String(key.data(), static_cast<qsizetype>(key.size()))).toString();
  // The name is taken only when it is one of `choices`, so a later choice_named lookup on it finds
  // a match.
  if (name.size() <= kLongestField && advice::choice_named(choices, name.toStdString()) != nullptr)
    into = name.toStdString();
}

// The form of the format before, a key a field and choice.
void readFields(const QSettings& settings, FormTexts& form) {
  for (std::size_t i = 0; i < kFieldCount; ++i)
    readText(settings, kFieldNames[i], kLongestField, form.texts[i]);
  std::string material;
  readText(settings, "material", kLongestField, material);
  if (advice::find_ferrite(material) != nullptr) form.material = material;
  using advice::OptionId;
  readChoice(settings, OptionId::insulation, advice::kInsulationChoices, form.insulation);
  readChoice(settings, OptionId::regulation, advice::kRegulationChoices, form.regulation);
  readChoice(settings, OptionId::rectifier, advice::kRectifierChoices, form.rectifier);
  std::string grade;
  readChoice(settings, OptionId::grade, advice::kGradeChoices, grade);
  // The grade field holds the choice's value, not its name; the lookup cannot fail because
  // readChoice only fills `grade` with a name it found.
  if (!grade.empty()) form.grade = advice::choice_named(advice::kGradeChoices, grade)->value;
  for (std::size_t k = 0; k < kSeriesKeys.size(); ++k)
    readBool(settings, kSeriesKeys[k], form.series[k]);
}

// The design on screen, written as a design file is; the worked example when it does not read.
void readDesignText(const QSettings& settings, WindowState& state) {
  const QVariant value = settings.value(QStringLiteral("design"));
  if (value.typeId() != QMetaType::QString) return;
  const QByteArray text = value.toString().toUtf8();
  // The byte limit is checked before parsing, so an oversized entry is never handed to the reader.
  if (text.size() > kLongestDesign) return;
  const advice::DesignFile file = advice::read_design(
      std::string_view(text.constData(), static_cast<std::size_t>(text.size())), "advisor.conf");
  // On any read or conversion error the form stays at its default; form and extras are replaced
  // together or not at all.
  if (file.error) return;
  DesignReading reading = readDesign(file.design);
  if (!reading.error.empty()) return;
  state.form = std::move(reading.form);
  state.extras = std::move(reading.extras);
}

QStringList readRecent(const QSettings& settings) {
  QStringList recent;
  const QVariant value = settings.value(QStringLiteral("recentDesigns"));
  // A plain string is accepted too and turned into a one-entry list by toStringList.
  if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString)
    return recent;
  // Invalid entries are skipped without counting, and at most kRecentDesigns paths are kept, in
  // stored order.
  for (const QString& path : value.toStringList())
    if (!path.isEmpty() && path.size() <= kLongestPath && printable(path) &&
        recent.size() < kRecentDesigns)
      recent << path;
  return recent;
}

}  // namespace

QString defaultSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zelovit/advisor.conf");
}

WindowState loadState(const QString& path) {
  WindowState state;
  const QSettings settings(path, QSettings::IniFormat);
  // The stored integer reads back as text, so below it is compared with QString::number of each
  // format.
  const QString format = settings.value(QStringLiteral("format")).toString();
  if (settings.status() != QSettings::NoError) return state;
  if (format == QString::number(kFieldsFormat)) {
    readFields(settings, state.form);
  } else if (format == QString::number(kFormat)) {
    readDesignText(settings, state);
    state.designFile = readPath(settings, "designFile");
    readBool(settings, "modified", state.modified);
    state.recentDesigns = readRecent(settings);
  } else {
    // An unknown format also skips the keys common to both formats below.
    return state;
  }
  // The remaining keys are read the same way for both formats.
  state.ringsFile = readPath(settings, "ringsFile");
  state.materialsFile = readPath(settings, "materialsFile");
  readBool(settings, "optionsShown", state.optionsShown);
  readBool(settings, "failingShown", state.failingShown);
  const QVariant geometry = settings.value(QStringLiteral("geometry"));
  if (geometry.typeId() == QMetaType::QByteArray) state.geometry = geometry.toByteArray();
  return state;
}

bool saveState(const QString& path, const WindowState& state) {
  QSettings settings(path, QSettings::IniFormat);
  // Clearing first drops keys left over from the older format.
  settings.clear();
  settings.setValue(QStringLiteral("format"), kFormat);
  settings.setValue(
      QStringLiteral("design"),
      QString::fromStdString(advice::design_text(designOf(state.form, state.extras))));
  settings.setValue(QStringLiteral("designFile"), state.designFile);
  settings.setValue(QStringLiteral("modified"), state.modified);
  settings.setValue(QStringLiteral("recentDesigns"), state.recentDesigns);
  settings.setValue(QStringLiteral("ringsFile"), state.ringsFile);
  settings.setValue(QStringLiteral("materialsFile"), state.materialsFile);
  settings.setValue(QStringLiteral("optionsShown"), state.optionsShown);
  settings.setValue(QStringLiteral("failingShown"), state.failingShown);
  settings.setValue(QStringLiteral("geometry"), state.geometry);
  // sync flushes the file, so the status read next reflects any write error.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace advisor_window
