// A label for a caption, a unit or a title: plain text that does not wrap.
//
// QLabel measures its text three times for its size hints, as if it might
// wrap, and measuring a text means shaping it: with a few dozen captions that
// is a good part of the window's start. LineLabel measures once per text,
// font and flags, the way QLabel does, so it lays out exactly as a QLabel
// would. Rich text, word wrap, a frame, an indent or a minimum width are left
// to QLabel itself.
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

class LineLabel : public QLabel {
 public:
  using QLabel::QLabel;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  // The text flags QLabel measures with, or nothing for a label this one does not size.
  std::optional<int> measureFlags() const;

  struct Measured {
    QString text;
    QFont font;
    int flags = 0;
    int margin = 0;
    QMargins contents;
    QSize size;
  };
  mutable std::optional<Measured> measured_;
};

// One line of text that gives up width rather than wrap: cut short with "…"
// where its room ends, the whole text in its tooltip, so that a long message
// under a field never moves the fields below it nor widens the pane.
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Text that wraps to the width it is given, measured once per text, font and
// width. A layout asks a wrapped label its height for a width again and again
// while a window first shows and on every resize, and QLabel lays the text out
// anew each time: two wrapped texts were a tenth of the window's start.
class WrappedLabel : public QLabel {
 public:
  explicit WrappedLabel(QWidget* parent = nullptr);

  int heightForWidth(int width) const override;

 private:
  struct Key {
    QString text;
    QFont font;
    QMargins contents;
    int margin = 0;
    bool operator==(const Key&) const = default;
  };
  mutable Key key_;
  // (width, height) pairs for key_; a handful of widths at most.
  mutable std::vector<std::pair<int, int>> heights_;
};

}  // namespace platform
