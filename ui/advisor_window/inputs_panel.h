// The left pane of the advisor window: the transformer's fields, the loads,
// and under "Параметры расчёта" the options, the series, the user's rings
// file and the drawer of rings. It holds the texts as typed and says what is
// wrong with them; it reads nothing into numbers itself (form.h does) and
// loads no file.
//
// A field that cannot be used is framed in red and its reason stands on the
// line kept free under its group, cut short with the whole in its tooltip,
// so that no message moves a field. Above the fields a note says when they
// hold the worked example.
// The pane is never narrower than its fields and scrolls only up and down.
//
// The options are built when they first unfold: most runs never open them,
// and the window shows sooner without them. Until then their values wait in
// the form last set.
//
// Object names: the fields by their form names (bMax … maxRise), each with
// "<name>Message"; exampleNote, optionsToggle, and once unfolded
// optionsPanel, grade, material, ownMaterials, materialsFile, materialMessage,
// insulation, regulation, rectifier, seriesK, seriesR, seriesTX, seriesMessage,
// ownRings, forgetRings, ringsFile, ringsMessage, drawer. The panel itself is
// inputsScroll.
//
// The material list has the user's own materials first, each marked «мой», then
// the catalogue's that no own material of the same name stands in for; a
// material the form names that neither holds is listed as «не загружен».
#pragma once

#include <QScrollArea>
#include <array>
#include <initializer_list>
#include <vector>

#include "ui/advisor_window/form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace advisor_window {

class InputsPanel : public QScrollArea {
  Q_OBJECT

 public:
  // `ownRings`, `drawer` and `ownMaterials` are the window's "Мои кольца…",
  // "Ящик колец…" and "Мои материалы…", which the panel's buttons trigger.
  InputsPanel(QAction* ownRings, QAction* drawer, QAction* ownMaterials, QWidget* parent = nullptr);

  // The texts and choices as they stand, the folded options as last set.
  FormTexts form() const;
  // Puts the form in place without saying "changed" for each field.
  void setForm(const FormTexts& form);

  // Frames each bad field in red with its message below; a message in the
  // folded options unfolds them, since a message nobody sees helps nobody.
  void showMessages(const FormReading& reading);
  // Whether the fields hold the worked example, said above them.
  void showExample(bool example);

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

  bool optionsShown() const;
  void setOptionsShown(bool shown);

  // "не загружены", or the file's name and how many rings it gave.
  void showRingsFile(const QString& fileName, std::size_t rings);
  // Why the user's rings could not be read; empty hides it.
  void showRingsMessage(const QString& message);
  void focusOwnRings();

  // The user's materials, of the file named, listed before the catalogue's;
  // the choice stays on the material of the same name.
  void setOwnMaterials(std::vector<advice::Ferrite> materials, const QString& fileName);
  const std::vector<advice::Ferrite>& ownMaterials() const { return ownMaterials_; }
  // Why the materials file could not be read; empty hides it.
  void showMaterialsMessage(const QString& message);

  // The fields and the toggle in tab order; the unfolded options follow the
  // toggle and lead on to `next`.
  std::vector<QWidget*> tabOrder() const;
  void setNextInTabOrder(QWidget* next) { nextInTabOrder_ = next; }

 signals:
  // A text or a choice changed.
  void changed();
  void forgetRingsRequested();

 private:
  struct NumberField {
    QLabel* caption = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* unit = nullptr;
    QLabel* message = nullptr;
  };

  void createField(Field field, QWidget* parent);
  // The width of the longest caption of an option's field.
  int widestCaption() const;
  // The line under a group that its fields' messages stand on.
  QWidget* messageLine(std::initializer_list<Field> fields, QWidget* parent);
  QWidget* createOptionsPanel();
  void buildOptionsPanel();
  void showOptions(bool open);
  void connectFields(Field first, Field last);
  void showStoredRingsFile();
  void fillMaterials(const std::string& chosen);
  void showMaterialMessage();

  QAction* ownRingsAction_;
  QAction* drawerAction_;
  QAction* ownMaterialsAction_;
  std::array<NumberField, kFieldCount> fields_;
  // The options' controls are null until the options first unfold.
  FormTexts storedForm_;
  QComboBox* grade_ = nullptr;
  QComboBox* material_ = nullptr;
  QComboBox* insulation_ = nullptr;
  QComboBox* regulation_ = nullptr;
  QComboBox* rectifier_ = nullptr;
  std::array<QCheckBox*, 3> series_{};
  QLabel* seriesMessage_ = nullptr;
  QToolButton* optionsToggle_ = nullptr;
  QWidget* optionsPanel_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  QPushButton* ownRingsButton_ = nullptr;
  QPushButton* drawerButton_ = nullptr;
  QLabel* exampleNote_ = nullptr;
  QPushButton* forgetRingsButton_ = nullptr;
  QLabel* ringsFileLabel_ = nullptr;
  QLabel* ringsMessage_ = nullptr;
  QPushButton* ownMaterialsButton_ = nullptr;
  QLabel* materialsFileLabel_ = nullptr;
  QLabel* materialMessage_ = nullptr;
  QWidget* nextInTabOrder_ = nullptr;
  // What the rings file label says, kept for when the options are built.
  QString ringsFileName_;
  std::size_t ringsCount_ = 0;
  // The user's materials and what is said of them, kept for when the options are built.
  std::vector<advice::Ferrite> ownMaterials_;
  QString materialsFileName_;
  QString materialsFileMessage_;    // the file could not be read
  QString readingMaterialMessage_;  // the material named is not loaded
};

}  // namespace advisor_window
