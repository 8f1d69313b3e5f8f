/*
 * Keeps the user's own rings, each paired with its test winding in parallel vectors, as a Qt table
 * model backed by a rings file, with a dialog to edit, add, remove, import and export them. Each
 * of add, remove, importFrom and setData rewrites the whole file and then emits changed, carrying
 * the error text or an empty string. readCell turns one column's text into a ring or test winding
 * field and serves both table edits and the new-ring fields below the table. A test winding given
 * in full sets μ, which is then shown but not editable. The dialog reports refusals, errors and
 * successes in a label under the table.
 */
#include "ui/advisor_window/ring_box.h"

#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "advice/formats/rings_file.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"
#include "ui/advisor_window/files.h"
#include "ui/advisor_window/panel_widgets.h"
#include "ui/advisor_window/qt_text.h"

namespace advisor_window {

namespace {

using Field = advice::RingsFileError::Field;

// The table's columns: caption, the rings file's field, and the hint of the new ring's field.
struct ColumnText {
  const char* caption;
  Field field;
  const char* hint;
};
// Indexed by column number, so its order is the order of the model's columns; createFields reuses
// these captions and hints for the new ring's fields.
constexpr std::array<ColumnText, RingBoxModel::columnCount_> kColumns = {{
    {"Название", Field::name, "Как вы называете кольцо; без «#»."},
    {"D, мм", Field::outer_d, "Наружный диаметр кольца в миллиметрах."},
    {"d, мм", Field::inner_d, "Внутренний диаметр кольца в миллиметрах, меньше D."},
    {"h, мм", Field::height, "Высота кольца в миллиметрах."},
    {"Штук", Field::quantity, "Сколько таких колец у вас есть; можно не указывать."},
    {"Феррит", Field::material, "Марка феррита, например N87; пусто, если неизвестна."},
    {"μ", Field::mu, "Измеренная начальная проницаемость; можно не указывать."},
    {"L, мкГн", Field::test_inductance,
     "Индуктивность пробной обмотки в микрогенри: вместе с её витками она даёт μ."},
    {"Витки", Field::test_turns, "Витки пробной обмотки, целое число."},
}};

// Empty text, text of only spaces and a lone "-" (e.g. " - ") all mean the field was left out.
bool blankOrDash(const QString& text) {
  const QString t = text.trimmed();
  return t.isEmpty() || t == QLatin1String("-");
}

// The number in `text` for a ring's field, or what is wrong with it.
QString readNumber(Field field, const QString& text, double& value) {
  // The text is trimmed first, so " 12,5 " and "12,5" read alike, and a refusal quotes the trimmed
  // text.
  const std::string written = text.trimmed().toStdString();
  const std::optional<double> parsed = advice::parse_decimal(written);
  if (!parsed) return qText(advice::not_a_number_text(written));
  if (const auto problem = advice::ring_value_problem(field, *parsed))
    return u("«") + text.trimmed() + u("» — ") + qText(advice::ring_problem_text(*problem, field));
  // value is written only on success; on a refusal the caller's value keeps what it held.
  value = *parsed;
  return {};
}

// An entered test winding, when both its halves are there.
advice::TestWinding complete(const advice::TestWinding& typed) {
  // A half-entered winding, e.g. 100 µH with 0 turns, counts as none and comes back as an empty
  // TestWinding.
  return typed.inductance_uh > 0 && typed.turns > 0 ? typed : advice::TestWinding{};
}

// Names are compared after fold_name and the three dimensions exactly; quantity, material and μ
// are not compared, so a ring differing only in those still counts as the same.
bool sameRing(const advice::Ring& a, const advice::Ring& b) {
  return advice::fold_name(a.name) == advice::fold_name(b.name) && a.outer_d_mm == b.outer_d_mm &&
         a.inner_d_mm == b.inner_d_mm && a.height_mm == b.height_mm;
}

}  // namespace

QString defaultDrawerPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/zelovit/rings.tsv");
}

RingBoxModel::RingBoxModel(QString path, QObject* parent)
    : QAbstractTableModel(parent), path_(std::move(path)) {}

// The lists are cleared before reading, so a missing or unreadable file leaves the drawer empty;
// the returned problem stays empty when the file simply does not exist.
QString RingBoxModel::load() {
  beginResetModel();
  rings_.clear();
  tests_.clear();
  QString problem;
  advice::RingsFile read;
  if (QFile::exists(path_) && readRingsFile(path_, read, problem)) {
    rings_ = std::move(read.rings);
    tests_ = std::move(read.tests);
  }
  endResetModel();
  return problem;
}

bool RingBoxModel::write(QString& error) const {
  // Creates the file's folder first, so the first save works before the folder exists.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QString reason;
  // Writes tests() rather than tests_, so half-entered windings are saved as none.
  if (writeWhole(path_, advice::rings_file_text(rings_, tests()), reason)) return true;
  error = u("Не удалось записать ящик колец «%1»: %2").arg(path_, reason);
  return false;
}

// Returns whether the file was written; the ring stays in the model even when writing fails.
bool RingBoxModel::add(const advice::Ring& ring, const advice::TestWinding& test, QString& error) {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  rings_.push_back(ring);
  // Rings added here are always marked as the user's series, whatever the caller passed.
  rings_.back().series = advice::Series::user;
  tests_.push_back(test);
  endInsertRows();
  const bool written = write(error);
  emit changed(written ? QString() : error);
  return written;
}

bool RingBoxModel::remove(int row, QString& error) {
  // A row outside the table is ignored and counts as success.
  if (row < 0 || row >= rowCount()) return true;
  beginRemoveRows({}, row, row);
  rings_.erase(rings_.begin() + row);
  tests_.erase(tests_.begin() + row);
  endRemoveRows();
  const bool written = write(error);
  emit changed(written ? QString() : error);
  return written;
}

bool RingBoxModel::importFrom(const QString& path, int& added, QString& error) {
  added = 0;
  advice::RingsFile read;
  // The whole file is read before the model is touched, so a failed read leaves the drawer as it
  // was.
  if (!readRingsFile(path, read, error)) return false;
  beginResetModel();
  for (std::size_t i = 0; i < read.rings.size(); ++i) {
    const advice::Ring& ring = read.rings[i];
    // rings_ grows inside this loop, so a ring listed twice in the file is added once. Imported
    // rings keep the series they were read with, unlike add.
    if (std::any_of(rings_.begin(), rings_.end(),
                    [&](const advice::Ring& held) { return sameRing(held, ring); }))
      continue;
    rings_.push_back(ring);
    tests_.push_back(read.tests[i]);
    ++added;
  }
  endResetModel();
  const bool written = write(error);
  emit changed(written ? QString() : error);
  return written;
}

// Leaves the model and the drawer's own file alone and emits nothing.
bool RingBoxModel::exportTo(const QString& path, QString& error) const {
  QString reason;
  if (writeWhole(path, advice::rings_file_text(rings_, tests()), reason)) return true;
  error = u("Не удалось сохранить «%1»: %2").arg(path, reason);
  return false;
}

int RingBoxModel::rowCount(const QModelIndex& parent) const {
  // A flat table: any valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(rings_.size());
}

int RingBoxModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columnCount_;
}

// Values of zero or below show as an empty cell, so fields never given stay blank; μ is shown
// without decimals. The default branch is the test winding's turns.
QString RingBoxModel::cellText(int row, int column) const {
  const advice::Ring& ring = rings_[static_cast<std::size_t>(row)];
  const advice::TestWinding& typed = tests_[static_cast<std::size_t>(row)];
  const auto number = [](double value) {
    return value > 0 ? qText(advice::decimal_text(value)) : QString();
  };
  switch (column) {
    case name:
      return qText(ring.name);
    case outer:
      return number(ring.outer_d_mm);
    case inner:
      return number(ring.inner_d_mm);
    case height:
      return number(ring.height_mm);
    case quantity:
      return number(ring.quantity);
    case material:
      return qText(ring.material);
    case mu:
      return ring.mu > 0 ? qText(advice::fixed_text(ring.mu, 0)) : QString();
    case testL:
      return number(typed.inductance_uh);
    default:
      return number(typed.turns);
  }
}

QVariant RingBoxModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return cellText(index.row(), index.column());
    case Qt::ToolTipRole:
      // The μ cell's tip gives the formula when μ came from a complete test winding, otherwise the
      // column's hint.
      if (index.column() == mu && complete(tests_[static_cast<std::size_t>(index.row())]).given())
        return qText(advice::mu_formula_text());
      return u(kColumns[static_cast<std::size_t>(index.column())].hint);
    case Qt::TextAlignmentRole:
      // Name and material read as words, so they sit to the left; the numeric columns sit to the
      // right.
      return QVariant::fromValue(index.column() == name || index.column() == material
                                     ? Qt::AlignLeft | Qt::AlignVCenter
                                     : Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant RingBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only the horizontal header has text; the dialog hides the vertical one.
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount_) return {};
  if (role == Qt::DisplayRole) return u(kColumns[static_cast<std::size_t>(section)].caption);
  if (role == Qt::ToolTipRole) return u(kColumns[static_cast<std::size_t>(section)].hint);
  return {};
}

Qt::ItemFlags RingBoxModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // μ that follows from the test winding is shown, not typed.
  if (index.column() != mu || !complete(tests_[static_cast<std::size_t>(index.row())]).given())
    flags |= Qt::ItemIsEditable;
  return flags;
}

// A copy of the windings with each half-entered one emptied, as they are written to the file.
std::vector<advice::TestWinding> RingBoxModel::tests() const {
  std::vector<advice::TestWinding> whole;
  for (const advice::TestWinding& test : tests_) whole.push_back(complete(test));
  return whole;
}

// Static: works on the caller's ring and winding, returns a refusal or an empty string, and is
// shared by table edits and addFromFields. Name, dimensions and material return from the first
// switch; the optional numeric columns fall through to the code below it.
QString RingBoxModel::readCell(int column, const QString& text, advice::Ring& ring,
                               advice::TestWinding& test) {
  const Field field = kColumns[static_cast<std::size_t>(column)].field;
  double value = 0;
  switch (column) {
    case name: {
      const std::string typed = text.trimmed().toStdString();
      if (const auto problem = advice::ring_name_problem(typed))
        return qText(advice::ring_problem_text(*problem, field));
      ring.name = typed;
      return {};
    }
    case outer:
    case inner:
    case height: {
      // Each dimension is checked alone first, then d against D as they now stand in the ring, so
      // lowering D to d or below is refused as well as raising d to D.
      if (QString wrong = readNumber(field, text, value); !wrong.isEmpty()) return wrong;
      (column == outer   ? ring.outer_d_mm
       : column == inner ? ring.inner_d_mm
                         : ring.height_mm) = value;
      if (ring.inner_d_mm >= ring.outer_d_mm)
        return qText(advice::ring_problem_text(advice::RingsFileError::Problem::not_below_outer,
                                               Field::inner_d));
      return {};
    }
    case material: {
      const std::string typed = text.trimmed().toStdString();
      if (!advice::printable_utf8(typed))
        return qText(
            advice::ring_problem_text(advice::RingsFileError::Problem::unprintable, field));
      // Blank, "-" or "неизвестен" in any letter case all store an empty material, which the
      // field's placeholder stands for.
      const bool unknown =
          blankOrDash(text) || advice::fold_name(typed) == advice::fold_name("неизвестен");
      ring.material = unknown ? std::string() : typed;
      return {};
    }
    default:
      break;
  }
  // Blank or "-" skips parsing and leaves value at 0, so clearing e.g. the Штук cell stores
  // quantity 0, which cellText shows as empty.
  if (!blankOrDash(text))
    if (QString wrong = readNumber(field, text, value); !wrong.isEmpty()) return wrong;
  switch (column) {
    case quantity:
      // The cast drops any fraction the parsed number has.
      ring.quantity = static_cast<int>(value);
      break;
    case mu:
      ring.mu = value;
      break;
    case testL:
      test.inductance_uh = value;
      break;
    default:
      test.turns = static_cast<int>(value);
      break;
  }
  return {};
}

bool RingBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
    return false;
  const auto row = static_cast<std::size_t>(index.row());
  // Edits go to copies, so a refused value leaves the row as it was; refusal_ keeps the reason for
  // the dialog.
  advice::Ring ring = rings_[row];
  advice::TestWinding test = tests_[row];
  refusal_ = readCell(index.column(), value.toString(), ring, test);
  if (!refusal_.isEmpty()) return false;
  // Taken before the row is overwritten, to know whether the edit broke a winding that was
  // complete.
  const bool hadTest = complete(tests_[row]).given();
  // E.g. with 100 µH and 10 turns, changing the turns to 20 recomputes μ; clearing them leaves a
  // half winding and sets μ to 0.
  if (complete(test).given())
    ring.mu = advice::mu_from_test_winding(ring, complete(test));
  else if (hadTest)
    ring.mu = 0;  // the μ it gave goes with it
  rings_[row] = ring;
  tests_[row] = test;
  // The whole row is announced because a test winding edit can change the μ cell as well.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount_ - 1));
  // A half winding is kept, unlike in addFromFields, but a warning is left in refusal_. It is set
  // after dataChanged, so the dialog's dataChanged handler has just cleared the message and its
  // closeEditor handler shows this warning.
  if (!complete(test).given() && (test.inductance_uh > 0) != (test.turns > 0))
    refusal_ = qText(advice::ring_problem_text(advice::RingsFileError::Problem::test_half,
                                               Field::test_inductance));
  QString error;
  const bool written = write(error);
  emit changed(written ? QString() : error);
  // Returns true even when writing failed, since the edit itself was taken; the failure reaches
  // the dialog through changed.
  return true;
}

RingBoxDialog::RingBoxDialog(RingBoxModel* drawer, FileQuestion askImport, FileQuestion askExport,
                             QWidget* parent)
    : QDialog(parent),
      drawer_(drawer),
      askImport_(std::move(askImport)),
      askExport_(std::move(askExport)) {
  setObjectName(QStringLiteral("drawerDialog"));
  setWindowTitle(u("Ящик колец"));
  auto* column = new QVBoxLayout(this);
  auto* intro = new QLabel(
      u("Ваши кольца: они считаются вместе со стандартными и отмечаются в таблице колец. "
        "Значение в таблице меняется двойным щелчком или клавишей F2."),
      this);
  intro->setWordWrap(true);
  column->addWidget(intro);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("drawerTable"));
  table_->setModel(drawer_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(false);
  describe(table_, u("Мои кольца в ящике"),
           u("Кольца ящика: название, размеры, число, феррит, μ и пробная обмотка."));
  column->addWidget(table_, 1);
  createFields();
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("drawerMessage"));
  message_->setWordWrap(true);
  column->addWidget(message_);

  auto* buttons = new QHBoxLayout;
  const auto button = [&](const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(u(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setToolTip(u(hint));
    // The accessible name drops the "&" shortcut marker and the ellipsis from the caption.
    describe(b, QString(u(caption)).remove(QLatin1Char('&')).remove(u("…")), u(hint));
    buttons->addWidget(b);
    return b;
  };
  connect(button("drawerRemove", "&Удалить", "Убирает выбранное кольцо из ящика."),
          &QPushButton::clicked, this, &RingBoxDialog::removeSelected);
  connect(button("drawerImport", "Добавить из &файла…",
                 "Добавляет в ящик кольца из файла колец, которых в нём ещё нет."),
          &QPushButton::clicked, this, &RingBoxDialog::importRings);
  connect(button("drawerExport", "&Сохранить в файл…",
                 "Сохраняет кольца ящика в файл колец, который можно открыть как «Мои кольца»."),
          &QPushButton::clicked, this, &RingBoxDialog::exportRings);
  buttons->addStretch(1);
  // Closing only accepts the dialog, since each change has already been written.
  connect(button("drawerClose", "&Закрыть", "Закрывает ящик; всё уже сохранено."),
          &QPushButton::clicked, this, &QDialog::accept);
  column->addLayout(buttons);

  // After each edit the message shows the model's refusal, which is empty on success, so an
  // earlier message is cleared.
  connect(drawer_, &RingBoxModel::dataChanged, this, [this] { say(drawer_->refusal(), true); });
  connect(drawer_, &RingBoxModel::changed, this, [this](const QString& error) {
    if (!error.isEmpty()) say(error, true);
  });
  // A refused edit emits no dataChanged, so the refusal is shown when the editor closes.
  connect(table_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this] { say(drawer_->refusal(), true); });
  // Sized in character widths and line heights so the dialog grows with the font.
  resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 28);
}

// The new ring's fields under the table, captioned as its columns.
void RingBoxDialog::createFields() {
  auto* grid = new QGridLayout;
  for (int c = 0; c < RingBoxModel::columnCount_; ++c) {
    const ColumnText& text = kColumns[static_cast<std::size_t>(c)];
    auto* caption = new QLabel(u(text.caption), this);
    auto* edit = new QLineEdit(this);
    // Indexed like kColumns, one object name per column.
    static constexpr std::array<const char*, RingBoxModel::columnCount_> kNames = {
        "drawerName",     "drawerOuter", "drawerInner", "drawerHeight", "drawerQuantity",
        "drawerMaterial", "drawerMu",    "drawerTestL", "drawerTestN"};
    edit->setObjectName(QLatin1String(kNames[static_cast<std::size_t>(c)]));
    edit->setToolTip(u(text.hint));
    describe(edit, u("Новое кольцо: ") + u(text.caption), u(text.hint));
    caption->setBuddy(edit);
    grid->addWidget(caption, 0, c);
    grid->addWidget(edit, 1, c);
    // The name column gets the most room, then material, then each numeric column.
    grid->setColumnStretch(c, c == 0 ? 3 : c == RingBoxModel::material ? 2 : 1);
    fields_[static_cast<std::size_t>(c)] = edit;
  }
  QStringList materials;
  for (const advice::Ferrite& m : advice::ferrites()) materials << qText(m.name);
  // Offers known ferrite names, in any letter case, while any other text is still accepted.
  auto* completer = new QCompleter(materials, this);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  fields_[RingBoxModel::material]->setCompleter(completer);
  fields_[RingBoxModel::material]->setPlaceholderText(u("неизвестен"));
  fields_[RingBoxModel::mu]->setToolTip(u("Измеренная μ; или оставьте пусто и введите пробную "
                                          "обмотку: ") +
                                        qText(advice::mu_formula_text()));
  auto* add = new QPushButton(u("&Добавить"), this);
  add->setObjectName(QStringLiteral("drawerAdd"));
  add->setAutoDefault(false);
  describe(add, u("Добавить кольцо"), u("Добавляет в ящик кольцо, описанное в полях выше."));
  add->setToolTip(add->accessibleDescription());
  connect(add, &QPushButton::clicked, this, &RingBoxDialog::addFromFields);
  grid->addWidget(add, 1, RingBoxModel::columnCount_);
  auto* box = new QVBoxLayout;
  box->addWidget(new QLabel(u("Новое кольцо:"), this));
  box->addLayout(grid);
  // Relies on layout() being the column made in the constructor, which calls this after adding the
  // table and before the message label, so the fields stand between them.
  static_cast<QVBoxLayout*>(layout())->addLayout(box);
}

bool RingBoxDialog::addFromFields() {
  advice::Ring ring;
  advice::TestWinding test;
  for (int c = 0; c < RingBoxModel::columnCount_; ++c) {
    const QString text = fields_[static_cast<std::size_t>(c)]->text();
    // The first four columns (name, D, d, h) are required; an empty one goes to readCell and is
    // refused there.
    const bool required = c <= RingBoxModel::height;
    if (!required && blankOrDash(text)) continue;
    if (const QString wrong = RingBoxModel::readCell(c, text, ring, test); !wrong.isEmpty()) {
      // The first field refused gets the focus, and its caption prefixes the message.
      say(u(kColumns[static_cast<std::size_t>(c)].caption) + u(": ") + wrong, true);
      fields_[static_cast<std::size_t>(c)]->setFocus();
      return false;
    }
  }
  // Unlike a table edit, a half winding is refused here outright.
  if ((test.inductance_uh > 0) != (test.turns > 0)) {
    say(qText(advice::ring_problem_text(advice::RingsFileError::Problem::test_half,
                                        Field::test_inductance)),
        true);
    return false;
  }
  if (test.given()) {
    // A typed μ together with a full test winding is refused rather than one of them chosen.
    if (ring.mu > 0) {
      say(u("μ: ") + qText(advice::ring_problem_text(advice::RingsFileError::Problem::mu_twice,
                                                     Field::mu)),
          true);
      return false;
    }
    ring.mu = advice::mu_from_test_winding(ring, test);
  }
  QString error;
  // A failed write is reported by the model's changed signal; the fields keep their text so
  // nothing typed is lost.
  if (!drawer_->add(ring, test, error)) return false;
  for (QLineEdit* field : fields_) field->clear();
  fields_.front()->setFocus();
  say(u("Кольцо «%1» добавлено").arg(qText(ring.name)), false);
  return true;
}

void RingBoxDialog::removeSelected() {
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid()) return;
  // The name is read before removing, while the row still exists.
  const QString name = drawer_->index(current.row(), RingBoxModel::name).data().toString();
  QString error;
  if (drawer_->remove(current.row(), error)) say(u("Кольцо «%1» убрано").arg(name), false);
}

void RingBoxDialog::importRings() {
  const QString path = askImport_(this, QDir::homePath());
  // An empty path means the file question was cancelled.
  if (path.isEmpty()) return;
  int added = 0;
  QString error;
  if (!drawer_->importFrom(path, added, error)) {
    say(error, true);
    return;
  }
  // plural picks the Russian form for the count, e.g. 1 кольцо, 3 кольца, 5 колец.
  say(u("Добавлено из «%1»: %2")
          .arg(QFileInfo(path).fileName(),
               qText(advice::plural(added, "кольцо", "кольца", "колец"))),
      false);
}

void RingBoxDialog::exportRings() {
  QString path = askExport_(this, QDir::homePath() + QStringLiteral("/мои кольца.tsv"));
  if (path.isEmpty()) return;
  QString error;
  if (drawer_->exportTo(path, error))
    say(u("Кольца ящика сохранены в «%1»").arg(QFileInfo(path).fileName()), false);
  else
    say(error, true);
}

void RingBoxDialog::say(const QString& message, bool problem) {
  message_->setText(message);
  QPalette palette = message_->palette();
  // A normal message takes the dialog's own text colour, undoing the error colour of an earlier
  // message.
  palette.setColor(QPalette::WindowText,
                   problem ? kErrorColor : this->palette().color(QPalette::WindowText));
  message_->setPalette(palette);
}

}  // namespace advisor_window
