// The handful of classic controls the windows are built from, with the look
// and behaviour of the desktop toolkit the layouts were drawn for:
//
//   Bevel       a one-pixel box frame, lowered or raised; paints nothing inside
//   Label       auto-sized caption: exactly its text's extent, filled with its colour
//   StaticText  fixed-size banner: single border, flat two-pixel bevel, centred caption
//   Edit        single-line field that selects its whole text when entered by keyboard
//   Image       a vector picture drawn at its natural size, crisp at any pixel ratio
//
// Every control with a hint shows it as a tooltip for kHintHidePause ms.
//
// Examples:
//   Label caption(parent, QColor(255, 255, 0)); caption.setCaption("Частота")
//     -> caption.size() == the text's extent in its font; empty text measures " "
//   Bevel frame(parent, Bevel::Shape::lowered)  -> shadow top/left, highlight bottom/right
#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QHelpEvent;
class QSvgRenderer;

namespace platform {

// How long a hint stays up, and how long the pointer rests before it shows.
inline constexpr int kHintHidePause = 2500;  // ms
inline constexpr int kHintPause = 500;       // ms

// A font by the name the layouts use, at a height in pixels. Faces missing on
// this system are replaced by metric-compatible ones ("MS Sans Serif" and
// "Arial" by Liberation Sans, "Times New Roman" by Liberation Serif).
QFont layoutFont(const QString& family, int pixelHeight, bool bold = false);

// Shows `widget`'s tooltip for a help event the way every hint of the program
// shows: the whole text, gone after kHintHidePause or when the pointer leaves.
// Returns false (event ignored) when the widget has no hint.
bool showHint(QWidget* widget, QHelpEvent* event);

class Bevel : public QWidget {
  Q_OBJECT

 public:
  enum class Shape { lowered, raised };
  Bevel(QWidget* parent, Shape shape);
  Shape shape() const { return shape_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape shape_;
};

class Label : public QWidget {
  Q_OBJECT

 public:
  Label(QWidget* parent, const QColor& color);

  // Sets the text and resizes the label to it at once; the left edge stays.
  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  QColor color() const { return color_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitToText();

  QString caption_;
  QColor color_;
};

class StaticText : public QWidget {
  Q_OBJECT

 public:
  // Border plus bevel on each side: the caption's box is the size less twice this.
  static constexpr int kEdge = 3;

  StaticText(QWidget* parent, const QColor& color, const QString& caption);
  const QString& caption() const { return caption_; }
  QColor color() const { return color_; }
  // The area inside border and bevel, filled with the colour.
  QRect captionRect() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor color_;
};

class Edit : public QLineEdit {
  Q_OBJECT

 public:
  explicit Edit(QWidget* parent);

  // Replaces the selection (or inserts at the cursor) with `inserted`. Large
  // edits bypass the undo history: the line edit records one undo step per
  // character and never gives that memory back, so pasting or typing over a
  // megabyte would keep tens of megabytes for the rest of the session.
  void replaceSelection(const QString& inserted);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // True from the moment the field is entered until the focus moves to
  // another control; a window losing and regaining activation keeps it.
  bool entered_ = false;
};

class Image : public QWidget {
  Q_OBJECT

 public:
  // Loads the picture from a resource path; throws std::runtime_error when it
  // cannot be read, so a window missing its picture fails to be created.
  Image(QWidget* parent, const QString& resource);
  ~Image() override;
  QSize naturalSize() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer* renderer_;
  QPixmap cache_;  // the picture at the last device pixel ratio painted
};

}  // namespace platform
