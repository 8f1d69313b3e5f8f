// The main window: twelve input fields, fifteen result slots, the verdict
// banners, the schematic and the menu bar of three commands.
//
// A fixed tool window whose client area below the menu bar is 697 × 455 at
// 96 dpi, silver, centred on the desktop when first shown. Every control
// carries its design name as objectName, which is how tests and the layout
// tables know it:
//
// clang-format off
//   C++ name                  objectName
//   MainWindow                Form1
//   fields_[0 … 11]           E1 … E12         B max; loads U1 … U3; supply; D, d, h;
//                                              loads I1 … I3; F
//   resultSlots_[0 … 14]      L20 … L34
//   adequateBanner_           StaticText1      green "Условие Pгаб > Pисп выполняется"
//   otherCoreBanner_          StaticText2      red "Примените другой магнитопровод"
//   tooSmallBanner_           StaticText3      red "Pгаб < Pисп"
//   menuBar_                  MainMenu1
//   calculateAction_          N1               calculate()
//   exitAction_               N2               exit()
//   aboutAction_              N3               showAbout()
//   (created, not kept)       Label1 … Label17 captions, Bevel1 … Bevel3 frames,
//                                              Image1 schematic
// clang-format on
//
// Commands (menu bar; Alt or F10, then the first letter, from the keyboard):
//   "Рассчитать!"  calculate(): fields -> engine -> banners and result slots;
//                  screen readers are told the verdict, the focus stays put
//   "Выйти"        exit(): closes the window, which ends the program
//   "О программе"  showAbout(): asks for the About window (aboutRequested);
//                  start-up, which owns both windows, does the switching
// Each command runs through platform::runCommand: whatever it throws ends in
// the error box and the window stays usable.
#pragma once

#include <QStringList>
#include <array>

#include "engine/sizing.h"
#include "ui/platform/form.h"

class QAction;

namespace platform {
class Announcer;
}

namespace platform {
class Edit;
class Label;
class MenuBar;
class StaticText;
}  // namespace platform

namespace main_window {

class MainWindow : public platform::Form {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The design of the last Calculate command (what it read and computed so far).
  const engine::DesignInputs& designInputs() const { return inputs_; }
  const engine::DesignResults& designResults() const { return results_; }

  // The decimal separator numbers are read and written with: the user's, read
  // at construction and again when the system announces changed regional settings.
  char decimalSeparator() const { return separator_; }
  void setDecimalSeparator(char separator) { separator_ = separator; }

  void calculate();
  void exit();
  void showAbout();
  // Puts report() on the clipboard (Ctrl+Shift+C, or "Копировать всё" in the
  // results block's context menu).
  void copyAll();
  // Has screen readers read report() out (Ctrl+Shift+R); the focus stays.
  void speakAll();
  // Asks for the ring advisor on this design (ringAdviceRequested): from
  // "Подобрать кольцо…" in the results block's context menu, or Ctrl+Shift+K.
  void adviseRing();
  // The design as zelovit-advise's options, the fields' texts as typed: B,
  // the supply, the frequency, and each load whose voltage or current is not
  // "0" ("--b=0,2", "--supply=310", "--freq=50", "--load=12:2", …).
  QStringList adviceOptions() const;
  // The ring's D, d and h as typed.
  QStringList ringTexts() const;

  // The window as plain text: each input caption with its fields' texts, the
  // banners shown, and each result caption with its slots' texts while shown.
  QString report() const;
  // The captions of the banners shown, top to bottom, one a line.
  QString verdict() const;

 signals:
  void aboutRequested();
  // The advisor, on this design and this ring (adviceOptions(), ringTexts()).
  void ringAdviceRequested(const QStringList& options, const QStringList& ring);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setUpWindow();
  void createFrames();
  void createCaptions();
  void createPicture();
  void createResultSlots();
  void createSeparator();
  void createFields();
  void createBanners();
  void createMenu();
  void createCopying();
  void createAnnouncer();

  // "Копировать" (the text of the caption, slot or banner at `at`) and "Копировать всё".
  void showCopyMenu(QPoint at, QPoint globalAt);

  std::array<platform::Edit*, 12> fields_{};
  std::array<platform::Label*, 15> resultSlots_{};
  platform::StaticText* adequateBanner_ = nullptr;
  platform::StaticText* otherCoreBanner_ = nullptr;
  platform::StaticText* tooSmallBanner_ = nullptr;
  platform::MenuBar* menuBar_ = nullptr;
  QAction* calculateAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QAction* aboutAction_ = nullptr;
  // Tells screen readers the verdict of each Calculate and, on request, the report.
  platform::Announcer* announcer_ = nullptr;

  char separator_;
  // The design of the last Calculate command, kept for the whole run.
  engine::DesignInputs inputs_;
  engine::DesignResults results_;
};

}  // namespace main_window
