// The main window: twelve input fields, fifteen result slots, the verdict
// banners, the schematic and the menu bar of three commands.
//
// A fixed tool window whose client area below the menu bar is 697 × 455 at
// 96 dpi, silver, centred on the desktop when first shown. Every control
// carries its name as objectName ("E1", "L20", "StaticText1", "N1", ...).
//
// Commands (menu bar; Alt or F10, then the first letter, from the keyboard):
//   N1 "Рассчитать!"  N1Click: fields -> engine -> banners and result slots
//   N2 "Выйти"        N2Click: closes the window, which ends the program
//   N3 "О программе"  N3Click: hides this window, shows the About window
// Each command runs through platform::runCommand: whatever it throws ends in
// the error box and the window stays usable.
#pragma once

#include <array>

#include "engine/sizing.h"
#include "ui/platform/form.h"

class QAction;

namespace platform {
class Bevel;
class Edit;
class Image;
class Label;
class MenuBar;
class StaticText;
}  // namespace platform

class TForm1 : public platform::Form {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  platform::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
  platform::Edit *E1, *E2, *E3, *E4, *E5, *E6, *E7, *E8, *E9, *E10, *E11, *E12;
  platform::MenuBar* MainMenu1;
  QAction *N1, *N2, *N3;
  platform::Label *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14,
      *Label15, *Label16, *Label17;
  platform::Label *L20, *L21, *L22, *L23, *L24, *L25, *L26, *L27, *L28, *L29, *L30, *L31, *L32;
  platform::Image* Image1;
  platform::Label *L33, *L34;
  platform::Bevel *Bevel1, *Bevel2, *Bevel3;
  platform::StaticText *StaticText1, *StaticText2, *StaticText3;

  // The same controls by number: E[0] is E1 … E[11] is E12; L[0] is L20 … L[14] is L34.
  std::array<platform::Edit*, 12> E{};
  std::array<platform::Label*, 15> L{};

  // The design of the last Calculate command (what it read and computed so far).
  const engine::DesignInputs& designInputs() const { return inputs_; }
  const engine::DesignResults& designResults() const { return results_; }

  void N2Click();  // Exit
  void N3Click();  // About
  void N1Click();  // Calculate

 protected:
  void changeEvent(QEvent* event) override;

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

  // The design of the last Calculate command, kept for the whole run.
  engine::DesignInputs inputs_;
  engine::DesignResults results_;
};

// The one main window, assigned at start-up before its construction begins.
extern TForm1* Form1;
