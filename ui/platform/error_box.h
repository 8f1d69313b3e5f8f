// The error box, and the one place where every command and timer tick runs.
//
// A handler's exception never crosses a Qt slot boundary: each command is run
// through runCommand, which turns whatever escapes into the error box (caption
// the application's title, the message with the full-stop rule, stop icon, one
// OK button) and returns to the event loop. Nothing is rolled back.
//
// Tests replace the box with a recorder (setErrorBoxSeam), so no test ever
// blocks on a modal box.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

#include "engine/errors.h"

namespace platform {

// Receives caption and text instead of a real box; an empty function restores the box.
using ErrorBoxSeam = std::function<void(const QString& caption, const QString& text)>;
void setErrorBoxSeam(ErrorBoxSeam seam);

// Shows the box for a message as the error carries it (UTF-8); the full stop is added here.
// Before the box, a mouse capture or pop-up is cancelled; after it, the window
// that was active is activated again with its focus where it was.
void showErrorBox(const std::string& message);

// The text as the box displays it: whole up to 1000 characters; a longer one
// keeps its first and last 500 with "…" between (Ctrl+C copies it whole).
//   shownErrorText("Floating point overflow.") -> "Floating point overflow."
QString shownErrorText(const QString& text);

template <typename Handler>
void runCommand(Handler&& handler) noexcept {
  try {
    handler();
  } catch (const engine::Exception& error) {
    showErrorBox(error.message());  // whole, even past a NUL character in a quoted text
  } catch (const std::exception& error) {
    showErrorBox(error.what());
  } catch (...) {
    showErrorBox(std::string());
  }
}

}  // namespace platform
