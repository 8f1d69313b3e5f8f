// The left pane of the advisor window: the transformer's fields, the loads,
// and under "Параметры расчёта" the options, the series and the user's own
// rings. It holds the texts as typed and says what is wrong with them; it
// reads nothing into numbers itself (form.h does) and loads no file.
//
// The options are built when they first unfold: most runs never open them,
// and the window shows sooner without them. Until then their values wait in
// the form last set.
//
// Object names: the fields by their form names (bMax … maxRise), each with
// "<name>Message" below it; optionsToggle, and once unfolded optionsPanel,
// grade, material, insulation, regulation, rectifier, seriesK, seriesR, seriesTX, seriesMessage,
// ownRings, forgetRings, ringsFile, ringsMessage. The panel itself is inputsScroll.
#pragma once

#include <QScrollArea>
#include <array>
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
  // `ownRings` is the window's "Мои кольца…", which the panel's button triggers.
  explicit InputsPanel(QAction* ownRings, QWidget* parent = nullptr);

  // The texts and choices as they stand, the folded options as last set.
  FormTexts form() const;
  void setForm(const FormTexts& form);

  // Frames each bad field in red with its message below; a message in the
  // folded options unfolds them, since a message nobody sees helps nobody.
  void showMessages(const FormReading& reading);

  bool optionsShown() const;
  void setOptionsShown(bool shown);

  // "не загружены", or the file's name and how many rings it gave.
  void showRingsFile(const QString& fileName, std::size_t rings);
  // Why the user's rings could not be read; empty hides it.
  void showRingsMessage(const QString& message);
  void focusOwnRings();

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
  QWidget* createOptionsPanel();
  void buildOptionsPanel();
  void showOptions(bool open);
  void connectFields(Field first, Field last);
  void showStoredRingsFile();

  QAction* ownRingsAction_;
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
  QPushButton* forgetRingsButton_ = nullptr;
  QLabel* ringsFileLabel_ = nullptr;
  QLabel* ringsMessage_ = nullptr;
  QWidget* nextInTabOrder_ = nullptr;
  // What the rings file label says, kept for when the options are built.
  QString ringsFileName_;
  std::size_t ringsCount_ = 0;
};

}  // namespace advisor_window
