// What screen readers hear from an Announcer: they speak it each time it
// shows, so a test records its message at each showing.
//
// Example:
//   Heard heard(voice); voice->announce("PDF сохранён") -> heard.said == {"PDF сохранён"}
#pragma once

#include <QEvent>
#include <QObject>
#include <QStringList>

#include "ui/platform/announcer.h"

class Heard : public QObject {
 public:
  explicit Heard(platform::Announcer* voice) : voice_(voice) { voice_->installEventFilter(this); }

  QStringList said;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) said << voice_->message();
    return false;
  }

 private:
  platform::Announcer* voice_;
};
