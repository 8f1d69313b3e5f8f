// The drawer of rings: the user's own rings as the advisor keeps them, in a
// rings file (rings_file.h) in the user's data folder, edited in a dialog of
// its own. Each change is written at once (QSaveFile: a failed write leaves
// the file as it was and says why). A ring is added whole from the fields
// below the table; a cell of the table is changed in place, and a value that
// is not a ring's is refused with the reason. Rings come in from a rings file
// and go out to one.
//
// Object names (for tests and screen-reader scripts): drawerDialog,
// drawerTable, the new ring's fields drawerName, drawerOuter, drawerInner,
// drawerHeight, drawerQuantity, drawerMaterial, drawerMu, drawerTestL,
// drawerTestN, and drawerAdd, drawerRemove, drawerImport, drawerExport,
// drawerMessage, drawerClose.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "advice/own_rings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace advisor_window {

// ~/.local/share/zelovit/rings.tsv (the user's data folder).
QString defaultDrawerPath();

// The rings of the drawer, read from and written to its file.
class RingBoxModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The table's columns.
  enum Column { name, outer, inner, height, quantity, material, mu, testL, testN, columnCount_ };

  explicit RingBoxModel(QString path, QObject* parent = nullptr);

  // Reads the drawer's file; a missing file is an empty drawer. Returns what
  // is wrong with a file that is there but cannot be used (the drawer is then
  // empty and the file is left alone until the next change); empty when all is well.
  QString load();
  const QString& path() const { return path_; }

  const std::vector<advice::Ring>& rings() const { return rings_; }
  // One per ring, each whole or none.
  std::vector<advice::TestWinding> tests() const;

  // Adds a ring and writes the file; false and `error` when it cannot be written.
  bool add(const advice::Ring& ring, const advice::TestWinding& test, QString& error);
  bool remove(int row, QString& error);
  // Adds the rings of a rings file that the drawer does not hold (same name and size).
  bool importFrom(const QString& file, int& added, QString& error);
  bool exportTo(const QString& file, QString& error) const;

  // Why the last edit of a cell was refused, or what it still lacks; empty when all is well.
  const QString& refusal() const { return refusal_; }

  // The text typed for a column put into `ring` or `test`; what is wrong with it, or empty.
  static QString readCell(int column, const QString& text, advice::Ring& ring,
                          advice::TestWinding& test);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 signals:
  // The rings changed (and were written, or `error` says why not).
  void changed(const QString& error);

 private:
  bool write(QString& error) const;
  QString cellText(int row, int column) const;

  QString path_;
  std::vector<advice::Ring> rings_;
  // As typed: a test winding may be half entered (its inductance or its turns alone),
  // and is then neither written nor given to μ.
  std::vector<advice::TestWinding> tests_;
  QString refusal_;
};

// The dialog that edits the drawer. File questions are asked through the
// window's seams, so that tests answer them.
class RingBoxDialog : public QDialog {
  Q_OBJECT

 public:
  using FileQuestion = std::function<QString(QWidget* parent, const QString& suggested)>;

  RingBoxDialog(RingBoxModel* drawer, FileQuestion askImport, FileQuestion askExport,
                QWidget* parent = nullptr);

  // Adds the ring the fields below the table describe; false, with the
  // reason shown, when they do not describe one.
  bool addFromFields();

 private:
  void createFields();
  void removeSelected();
  void importRings();
  void exportRings();
  void say(const QString& message, bool problem);

  RingBoxModel* drawer_;
  FileQuestion askImport_;
  FileQuestion askExport_;
  QTableView* table_ = nullptr;
  std::array<QLineEdit*, RingBoxModel::columnCount_> fields_{};
  QLabel* message_ = nullptr;
};

}  // namespace advisor_window
