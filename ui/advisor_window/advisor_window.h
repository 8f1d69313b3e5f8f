// "Зеловит — подбор кольца": the inputs on the left, the rings on the right,
// below them the selected ring's windings and its drawing. Every keystroke
// reads the form and runs the advice again; a field that cannot be used is
// framed in red with the reason beside it, and the last good results stay.
//
// Object names (for tests and screen-reader scripts): the fields by their
// form names (bMax, supply, frequency, load1Voltage … load3Current, ku,
// windingTemp, coat, ambient, maxRise), each with "<name>Message" beside it;
// optionsToggle, and once the options have unfolded grade, material, seriesK,
// seriesR, seriesTX, seriesMessage, ownRings, forgetRings, ringsFile, ringsMessage;
// showFailing, order, rings, recommendation; ringTitle, ringLines, ringWarnings,
// windings, drawing; copyReport, savePdf; the actions actionOwnRings,
// actionSavePdf, actionCopyReport, actionQuit.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "advice/advice.h"
#include "ui/advisor_window/form.h"
#include "ui/advisor_window/settings.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableView;
class QVBoxLayout;
class QToolButton;

namespace advisor {

class RingDrawing;
class RingsFilter;
class RingsModel;
class WindingsModel;

class AdvisorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Asks the user for a file name; empty when cancelled. The tests answer instead.
  using FileQuestion = std::function<QString(QWidget* parent, const QString& suggested)>;

  explicit AdvisorWindow(const QString& settingsPath = defaultSettingsPath(),
                         QWidget* parent = nullptr);
  ~AdvisorWindow() override;

  void setOpenQuestion(FileQuestion question) { askOpen_ = std::move(question); }
  void setSaveQuestion(FileQuestion question) { askSave_ = std::move(question); }

  // Reads the user's rings from `path`; an unreadable or bad file leaves the
  // rings as they were and says why beside the button.
  bool loadRingsFile(const QString& path);
  bool savePdf(const QString& path);
  // The report of the selected ring, as "Копировать отчёт" copies it.
  QString reportText() const;

  const advice::Advice& currentAdvice() const { return advice_; }
  // The ring shown below the table, if any.
  const advice::RingAdvice* selectedRing() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct NumberField {
    QLabel* caption = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* unit = nullptr;
    QLabel* message = nullptr;
  };

  void createActions();
  QWidget* createInputsPanel();
  QWidget* createOptionsPanel();
  void buildOptionsPanel();
  QWidget* createRingsPanel();
  QWidget* createRingPanel();
  void createField(Field field, QWidget* parent);
  void connectInputs();
  void connectFields(Field first, Field last);
  void setTabOrder();
  static void chainTabOrder(const std::vector<QWidget*>& order);

  // The handlers: thin, each reads what it needs and writes the view.
  void recompute();
  void showAdvice();
  void selectRing();
  void showSelectedRing();
  void fitWindingsHeight();
  void userSelectedRing();
  void applyOrder(int item);
  void followHeader(int section, Qt::SortOrder order);
  void showOptions(bool open);
  void chooseRingsFile();
  void forgetRingsFile();
  void chooseAndSavePdf();
  void copyReport();

  FormTexts formTexts() const;
  void showMessages(const FormReading& reading);
  void showRingsMessage(const QString& message);
  void showRingsFile();
  void restore(const WindowState& state);
  WindowState currentState() const;

  QString settingsPath_;
  FileQuestion askOpen_;
  FileQuestion askSave_;

  // The options' controls are null until the options first unfold; the form
  // as restored holds their values until then.
  std::array<NumberField, kFieldCount> fields_;
  FormTexts storedForm_;
  QComboBox* grade_ = nullptr;
  QComboBox* material_ = nullptr;
  std::array<QCheckBox*, 3> series_{};
  QLabel* seriesMessage_ = nullptr;
  QToolButton* optionsToggle_ = nullptr;
  QWidget* optionsPanel_ = nullptr;
  QScrollArea* inputsScroll_ = nullptr;
  QVBoxLayout* inputsColumn_ = nullptr;
  QPushButton* ownRingsButton_ = nullptr;
  QPushButton* forgetRingsButton_ = nullptr;
  QLabel* ringsFileLabel_ = nullptr;
  QLabel* ringsMessage_ = nullptr;

  QLabel* recommendation_ = nullptr;
  QLabel* staleNote_ = nullptr;
  QCheckBox* showFailing_ = nullptr;
  QComboBox* order_ = nullptr;
  QTableView* ringsView_ = nullptr;
  RingsModel* rings_ = nullptr;
  RingsFilter* filter_ = nullptr;

  QLabel* ringTitle_ = nullptr;
  QLabel* ringLines_ = nullptr;
  QLabel* ringWarnings_ = nullptr;
  QTableView* windingsView_ = nullptr;
  WindingsModel* windings_ = nullptr;
  RingDrawing* drawing_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* pdfButton_ = nullptr;
  QSplitter* splitter_ = nullptr;

  QAction* actionOwnRings_ = nullptr;
  QAction* actionSavePdf_ = nullptr;
  QAction* actionCopyReport_ = nullptr;
  QAction* actionQuit_ = nullptr;

  // The last good reading and its advice.
  advice::Inputs inputs_;
  advice::Options options_;
  advice::Advice advice_;
  std::vector<advice::Ring> ownRings_;
  QString ringsFile_;

  // The ring below the table follows the recommendation until the user picks another.
  bool followRecommendation_ = true;
  QString chosenRing_;
  bool selecting_ = false;  // the selection is being set by the window itself
  bool syncingOrder_ = false;
};

}  // namespace advisor
