#include "ui/advisor_window/settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace advisor_window {

namespace {

// Written by this window; a file with another format is not ours to read.
constexpr int kFormat = 1;
// Longer texts than these are no one's typing: a damaged file.
constexpr qsizetype kLongestField = 64;
constexpr qsizetype kLongestPath = 4096;

constexpr std::array<const char*, 3> kSeriesKeys = {"seriesK", "seriesR", "seriesTX"};

bool printable(const QString& text) {
  for (const QChar c : text)
    if (!c.isPrint()) return false;
  return true;
}

// A stored text, when it is a plausible one.
void readText(const QSettings& settings, const char* key, qsizetype longest, std::string& into) {
  const QVariant value = settings.value(QLatin1String(key));
  if (value.typeId() != QMetaType::QString) return;
  const QString text = value.toString();
  if (text.size() <= longest && printable(text)) into = text.toStdString();
}

void readBool(const QSettings& settings, const char* key, bool& into) {
  const QString text = settings.value(QLatin1String(key)).toString();
  if (text == QLatin1String("true") || text == QLatin1String("false"))
    into = text == QLatin1String("true");
}

}  // namespace

QString defaultSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zelovit/advisor.conf");
}

WindowState loadState(const QString& path) {
  WindowState state;
  const QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError ||
      settings.value(QStringLiteral("format")).toString() != QString::number(kFormat))
    return state;
  for (std::size_t i = 0; i < kFieldCount; ++i)
    readText(settings, kFieldNames[i], kLongestField, state.form.texts[i]);
  std::string material;
  readText(settings, "material", kLongestField, material);
  if (advice::find_ferrite(material) != nullptr) state.form.material = material;
  std::string insulation;
  readText(settings, "insulation", kLongestField, insulation);
  if (insulation == "tiw" || insulation == "tape" || insulation == "none")
    state.form.insulation = insulation;
  std::string regulation;
  readText(settings, "regulation", kLongestField, regulation);
  if (regulation == "none" || regulation == "pwm") state.form.regulation = regulation;
  std::string rectifier;
  readText(settings, "rectifier", kLongestField, rectifier);
  if (rectifier == "ideal" || rectifier == "bridge" || rectifier == "centre-tap")
    state.form.rectifier = rectifier;
  const QString grade = settings.value(QStringLiteral("grade")).toString();
  if (grade == QLatin1String("1") || grade == QLatin1String("2")) state.form.grade = grade.toInt();
  for (std::size_t k = 0; k < kSeriesKeys.size(); ++k)
    readBool(settings, kSeriesKeys[k], state.form.series[k]);
  std::string ringsFile;
  readText(settings, "ringsFile", kLongestPath, ringsFile);
  state.ringsFile = QString::fromStdString(ringsFile);
  readBool(settings, "optionsShown", state.optionsShown);
  readBool(settings, "failingShown", state.failingShown);
  const QVariant geometry = settings.value(QStringLiteral("geometry"));
  if (geometry.typeId() == QMetaType::QByteArray) state.geometry = geometry.toByteArray();
  return state;
}

bool saveState(const QString& path, const WindowState& state) {
  QSettings settings(path, QSettings::IniFormat);
  settings.clear();
  settings.setValue(QStringLiteral("format"), kFormat);
  for (std::size_t i = 0; i < kFieldCount; ++i)
    settings.setValue(QLatin1String(kFieldNames[i]), QString::fromStdString(state.form.texts[i]));
  settings.setValue(QStringLiteral("grade"), state.form.grade);
  settings.setValue(QStringLiteral("material"), QString::fromStdString(state.form.material));
  settings.setValue(QStringLiteral("insulation"), QString::fromStdString(state.form.insulation));
  settings.setValue(QStringLiteral("regulation"), QString::fromStdString(state.form.regulation));
  settings.setValue(QStringLiteral("rectifier"), QString::fromStdString(state.form.rectifier));
  for (std::size_t k = 0; k < kSeriesKeys.size(); ++k)
    settings.setValue(QLatin1String(kSeriesKeys[k]), state.form.series[k]);
  settings.setValue(QStringLiteral("ringsFile"), state.ringsFile);
  settings.setValue(QStringLiteral("optionsShown"), state.optionsShown);
  settings.setValue(QStringLiteral("failingShown"), state.failingShown);
  settings.setValue(QStringLiteral("geometry"), state.geometry);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace advisor_window
