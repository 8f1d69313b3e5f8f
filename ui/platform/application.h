// The application-wide settings every window of the program relies on.
//
// setUpApplication, called once after the QApplication exists:
// - the Fusion style, so controls look and measure the same on every desktop;
// - hints: a control's hint shows once the pointer rests kHintPause ms on it
//   (and at once when another hint is already up), for kHintHidePause ms;
// - the program ends only when its main form closes (Form), not when its last
//   visible window goes: the main window hides while the About window shows;
// - Qt's own texts in the user's language (qtbase translations, when installed);
// - the accessible interfaces of our painted controls (accessibility.h).
#pragma once

namespace platform {

void setUpApplication();

}  // namespace platform
