// "Зеловит — подбор кольца": the inputs on the left, the rings on the right,
// below them the selected ring's windings and its drawing. Every keystroke
// reads the form and runs the advice again; a field that cannot be used is
// framed in red with the reason under its group, and the last good results
// stay, marked as such, while copying and saving the report wait.
//
// The window is made of three panels (inputs_panel.h, rings_view.h,
// ring_panel.h); it keeps the actions and menus, the splitters, the file
// dialogs, the settings, the design file on screen (design.h: opened, saved,
// its name and a "*" for unsaved changes in the title, asked about before it
// is left), the user's rings (the drawer, drawer.h; a rings file, read again
// when it changes on disk), the user's materials (a materials file,
// advice/materials_file.h, read again when it changes and at each start), and
// carries what one panel says to the others.
// It opens within the screen it is on, at any scale.
//
// Object names (for tests and screen-reader scripts): those of the panels,
// the splitter, and the actions actionNew, actionOpen, actionSave,
// actionSaveAs, actionOwnRings, actionDrawer, actionOwnMaterials, actionQuit, actionCopyReport,
// actionSavePdf, actionGuide, actionAbout; the menu recentMenu.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "advice/advice.h"
#include "advice/words/report.h"
#include "ui/advisor_window/design.h"
#include "ui/advisor_window/form.h"
#include "ui/advisor_window/settings.h"

class QAction;
class QFileSystemWatcher;
class QMenu;
class QSplitter;
class QTimer;

namespace platform {
class Announcer;
}

namespace advisor_window {

class RingBoxDialog;
class InputsPanel;
class RingBoxModel;
class RingPanel;
class RingsView;

class AdvisorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // What a file question is about, for its title and filter.
  enum class FileKind { rings, materials, design, pdf };
  // Asks the user for a file name; empty when cancelled. The tests answer instead.
  using FileQuestion =
      std::function<QString(QWidget* parent, FileKind kind, const QString& suggested)>;
  // Whether to save the changes to the design of that name first.
  enum class Answer { save, discard, cancel };
  using ChangesQuestion = std::function<Answer(QWidget* parent, const QString& design)>;
  // Says something that went wrong and waits to be read. The tests record it.
  using Message = std::function<void(QWidget* parent, const QString& text)>;

  explicit AdvisorWindow(const QString& settingsPath = defaultSettingsPath(),
                         QWidget* parent = nullptr);
  AdvisorWindow(const QString& settingsPath, const QString& drawerPath, QWidget* parent = nullptr);
  ~AdvisorWindow() override;

  void setOpenQuestion(FileQuestion question) { askOpen_ = std::move(question); }
  void setSaveQuestion(FileQuestion question) { askSave_ = std::move(question); }
  void setChangesQuestion(ChangesQuestion question) { askChanges_ = std::move(question); }
  void setMessage(Message message) { tell_ = std::move(message); }

  // Opens the design in the file at `path`: a file that cannot be read, or
  // is no design the window can show, is said why in Russian and leaves the
  // window as it was. Does not ask about unsaved changes; the File menu does.
  bool openDesign(const QString& path);
  // Shows `design` as a new design never saved, as another program hands it
  // over (the calculator's «Подобрать кольцо…», a script): its rings beside
  // the user's, «Без имени» until saved. A design the window cannot show is
  // said why and leaves the window as it was. `origin` names where it came from.
  bool showDesign(const advice::SavedDesign& design, const QString& origin);
  // Writes the design to `path`; a failure says why and leaves a file
  // already at `path` as it was.
  bool saveDesign(const QString& path);
  // The design as it would be saved, in the design file's text.
  std::string designText() const;
  const QString& designFile() const { return designFile_; }
  bool isModified() const;

  // Reads the user's rings from `path` and watches it for changes; an
  // unreadable or bad file leaves the rings as they were and says why beside
  // the button.
  bool loadRingsFile(const QString& path);
  // Reads the user's materials from `path` and watches it for changes; a bad
  // file leaves the materials as they were and says why, as the file's
  // message gives it, beside the button.
  bool loadMaterialsFile(const QString& path);
  // Writes the report with the selected ring's drawing; a failure says why in
  // the status bar and leaves a file already at `path` as it was.
  bool savePdf(const QString& path);
  // The report, with the selected ring when there is one, as "Копировать
  // отчёт" copies it. Without a ring it is still the inputs and the one
  // reason there is no recommendation.
  QString reportText() const;

  const advice::Advice& currentAdvice() const { return advice_; }
  // The ring shown below the table, if any.
  const advice::RingAdvice* selectedRing() const;
  RingBoxModel* drawer() const { return drawer_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createPanels();
  void setTabOrder();

  // The handlers: thin, each reads what it needs and writes the view.
  void recompute();
  void showSelectedRing();
  void chooseRingsFile();
  void forgetRingsFile();
  void ringsFileChanged();
  void chooseMaterialsFile();
  void materialsFileChanged();
  void readAgain(const QString& file, bool (AdvisorWindow::*load)(const QString&),
                 void (InputsPanel::*say)(const QString&), const char* what);
  void watch(const QString& path, const QString& before, const QString& other);
  void showDrawer();
  void chooseAndSavePdf();
  void copyReport();
  void newDesign();
  void chooseAndOpenDesign();
  bool save();
  bool chooseAndSaveDesign();
  void openRecent(const QString& path);
  void showGuide();
  void showAbout();

  // The form, the ring and the extras of `design`; false, having said why
  // after `where`, when the window cannot show it.
  bool takeDesign(const advice::SavedDesign& design, const QString& where);
  // The design file's name, or «Без имени» for a design never saved.
  QString designName() const;
  // Asks about unsaved changes; false when the user would rather stay.
  bool settleChanges();
  void markSaved(const QString& path);
  void rememberRecent(const QString& path);
  void fillRecentMenu();
  void updateTitle();
  // The rings of the user's the advice considers: the drawer's, the rings
  // file's and those a design brought.
  std::vector<advice::Ring> ownRings() const;
  advice::SavedDesign currentDesign() const;

  void restore(const WindowState& state);
  void fitScreen(const QByteArray& saved);
  WindowState currentState() const;

  QString settingsPath_;
  FileQuestion askOpen_;
  FileQuestion askSave_;
  ChangesQuestion askChanges_;
  Message tell_;

  InputsPanel* inputsPanel_ = nullptr;
  RingsView* ringsView_ = nullptr;
  RingPanel* ringPanel_ = nullptr;
  QSplitter* splitter_ = nullptr;

  QAction* actionNew_ = nullptr;
  QAction* actionOpen_ = nullptr;
  QAction* actionSave_ = nullptr;
  QAction* actionSaveAs_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QAction* actionOwnRings_ = nullptr;
  QAction* actionDrawer_ = nullptr;
  QAction* actionOwnMaterials_ = nullptr;
  QAction* actionSavePdf_ = nullptr;
  QAction* actionCopyReport_ = nullptr;
  QAction* actionQuit_ = nullptr;
  QAction* actionGuide_ = nullptr;
  QAction* actionAbout_ = nullptr;
  // Tells screen readers the recommendation once the typing pauses, and the messages.
  platform::Announcer* announcer_ = nullptr;

  // The advice of the last good reading, and the user's materials its
  // options.material may point into, kept while it does.
  advice::Advice advice_;
  std::shared_ptr<const std::vector<advice::Ferrite>> adviceMaterials_;
  // The report of the ring shown, made once for the panel, the clipboard and the PDF.
  advice::RingReport report_;

  // The user's rings: the drawer, and a rings file watched for changes.
  RingBoxModel* drawer_ = nullptr;
  RingBoxDialog* drawerDialog_ = nullptr;
  std::vector<advice::Ring> fileRings_;
  std::vector<advice::TestWinding> fileTests_;
  QString ringsFile_;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* reloadTimer_ = nullptr;  // a file being written changes more than once
  // The user's materials file, watched by the same watcher.
  QString materialsFile_;
  std::shared_ptr<const std::vector<advice::Ferrite>> materials_;
  QTimer* materialsTimer_ = nullptr;

  // The design: what it holds beside the form, its file, and its text when
  // last opened or saved; changes carried over from the last run.
  DesignExtras extras_;
  QString designFile_;
  std::string savedText_;
  bool carriedChanges_ = false;
  QStringList recent_;
};

}  // namespace advisor_window
