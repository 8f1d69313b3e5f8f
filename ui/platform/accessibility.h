// What a screen reader, or a test robot reading the accessibility tree, is
// told about the controls that paint themselves.
//
// Qt describes its own widgets (line edits, plain text edits, QLabel, the
// message box and its buttons); our painted controls get interfaces here:
//
//   Label        role Label,   name = its caption ("" when empty), description = its hint
//   StaticText   role Label,   name = its caption, description = its hint
//   Image        role Graphic, name = its accessibleName, description = its hint
//   a MenuBar command   role MenuItem, name = its caption, one action "Press"
//
// Invoking a command's action only queues the command and returns: a command
// that opens the error box would otherwise hold the caller until the box is
// closed, and a screen reader or test robot waits on the answer.
//
// Example:
//   installAccessibility();
//   QAccessible::queryAccessibleInterface(slot)->text(QAccessible::Name) -> "113,1"
#pragma once

namespace platform {

// Installs the interface factory; once per application, before windows are shown.
void installAccessibility();

}  // namespace platform
