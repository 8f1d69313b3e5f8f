#include "ui/platform/controls.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>
#include <array>
#include <limits>
#include <stdexcept>

#include "ui/platform/look.h"

namespace platform {

namespace {

struct FaceSubstitute {
  const char* requested;
  const char* used;
  QFont::StyleHint hint;
};

// Metric-compatible faces shipped with every Debian desktop: the captions keep
// the widths they were laid out for.
constexpr std::array<FaceSubstitute, 3> kSubstitutes = {{
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
}};

// The flags a caption is measured and drawn with: one line, tabs expanded.
constexpr int kSingleLine = Qt::TextSingleLine | Qt::TextExpandTabs;

}  // namespace

QFont layoutFont(const QString& family, int pixelHeight, bool bold) {
  Q_ASSERT(pixelHeight > 0);
  QFont font;
  QString face = family;
  QFont::StyleHint styleHint = QFont::AnyStyle;
  for (const FaceSubstitute& substitute : kSubstitutes) {
    if (family.compare(QLatin1String(substitute.requested), Qt::CaseInsensitive) == 0) {
      face = QString::fromLatin1(substitute.used);
      styleHint = substitute.hint;
    }
  }
  font.setFamilies({face});
  font.setStyleHint(styleHint);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  // The layouts were measured without kerning.
  font.setKerning(false);
  return font;
}

bool showHint(QWidget* widget, QHelpEvent* event) {
  const QString hint = widget->toolTip();
  if (hint.isEmpty()) {
    event->ignore();  // the parent decides; the windows themselves have no hint
    return false;
  }
  QToolTip::showText(event->globalPos(), hint, widget, widget->rect(), kHintHidePause);
  return true;
}

// ---------------------------------------------------------------------------

Bevel::Bevel(QWidget* parent, Shape shape) : QWidget(parent), shape_(shape) {
  // Only a drawing: the pointer and its hints belong to what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  const bool lowered = shape_ == Shape::lowered;
  QPainter painter(this);
  paintBevel(painter, rect(), lowered ? shadow : highlight, lowered ? highlight : shadow,
             LowerLeftCorner::topLeft);
}

// ---------------------------------------------------------------------------

Label::Label(QWidget* parent, const QColor& color) : QWidget(parent), color_(color) {
  fitToText();
}

void Label::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  fitToText();
  update();
  // A label's accessible name is its caption: a screen reader hears the new text.
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void Label::fitToText() {
  // An empty caption still measures one space, so the label never vanishes.
  const QString measured = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
  resize(fontMetrics().size(kSingleLine, measured));
}

bool Label::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      fitToText();
      break;
    case QEvent::ToolTip:
      return showHint(this, static_cast<QHelpEvent*>(event));
    default:
      break;
  }
  return QWidget::event(event);
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | kSingleLine, caption_);
}

// ---------------------------------------------------------------------------

StaticText::StaticText(QWidget* parent, const QColor& color, const QString& caption)
    : QWidget(parent), caption_(caption), color_(color) {}

QRect StaticText::captionRect() const {
  return rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
}

bool StaticText::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return showHint(this, static_cast<QHelpEvent*>(event));
  return QWidget::event(event);
}

void StaticText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  // Single border, then the flat bevel: an edge line and a one-pixel space.
  painter.fillRect(outer, palette().color(QPalette::WindowText));
  painter.fillRect(outer.adjusted(1, 1, -1, -1), palette().color(QPalette::Dark));
  painter.fillRect(outer.adjusted(2, 2, -2, -2), color_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(captionRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption_);
}

// ---------------------------------------------------------------------------

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  // No length limit of the field's own: any text the user pastes is kept whole.
  setMaxLength(std::numeric_limits<int>::max());
}

bool Edit::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return showHint(this, static_cast<QHelpEvent*>(event));
  return QLineEdit::event(event);
}

void Edit::focusInEvent(QFocusEvent* event) {
  // Entered other than by a click: the whole text is selected, so the first
  // key typed replaces it. Regaining the window's activation is no entering.
  const bool entering = !entered_;
  entered_ = true;
  if (entering && event->reason() != Qt::MouseFocusReason) selectAll();
  QLineEdit::focusInEvent(event);
}

void Edit::focusOutEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) entered_ = false;
  QLineEdit::focusOutEvent(event);
}

namespace {

// Edits touching more characters than this skip the undo history.
constexpr qsizetype kLargeEdit = 4096;

// The clipboard's text exactly as the line edit itself would take it in:
// line breaks and control characters included.
QString clipboardText(QClipboard::Mode mode) {
  return QGuiApplication::clipboard()->text(mode);
}

}  // namespace

void Edit::replaceSelection(const QString& inserted) {
  if (isReadOnly()) return;
  const qsizetype removed = selectedText().size();
  if (removed + inserted.size() <= kLargeEdit) {
    insert(inserted);
    return;
  }
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  QString text = this->text();
  text.replace(start, removed, inserted);
  setText(text);  // starts a fresh undo history
  setCursorPosition(start + static_cast<int>(inserted.size()));
}

void Edit::keyPressEvent(QKeyEvent* event) {
  const qsizetype selected = selectedText().size();
  if (event->matches(QKeySequence::Paste)) {
    replaceSelection(clipboardText(QClipboard::Clipboard));
  } else if (selected <= kLargeEdit) {
    QLineEdit::keyPressEvent(event);
    return;
  } else if (event->matches(QKeySequence::Cut)) {
    QGuiApplication::clipboard()->setText(selectedText());
    replaceSelection(QString());
  } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
    replaceSelection(QString());
  } else if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    replaceSelection(event->text());  // typing over a large selection
  } else {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The menu's own Paste, Cut and Delete go through replaceSelection too.
  for (QAction* action : menu->actions()) {
    const QString name = action->objectName();
    if (name == QLatin1String("edit-paste") || name == QLatin1String("edit-cut") ||
        name == QLatin1String("edit-delete")) {
      action->disconnect();
      connect(action, &QAction::triggered, this, [this, name] {
        if (name == QLatin1String("edit-cut"))
          QGuiApplication::clipboard()->setText(selectedText());
        replaceSelection(name == QLatin1String("edit-paste") ? clipboardText(QClipboard::Clipboard)
                                                             : QString());
      });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the primary selection on X11.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    replaceSelection(clipboardText(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void Edit::dropEvent(QDropEvent* event) {
  if (event->mimeData()->hasText() && event->mimeData()->text().size() > kLargeEdit) {
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    replaceSelection(event->mimeData()->text());
    event->acceptProposedAction();
    return;
  }
  QLineEdit::dropEvent(event);
}

// ---------------------------------------------------------------------------

Image::Image(QWidget* parent, const QString& resource)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {
  if (!renderer_->isValid()) {
    throw std::runtime_error("Cannot read the picture " + resource.toStdString());
  }
}

Image::~Image() = default;

QSize Image::naturalSize() const {
  return renderer_->defaultSize();
}

bool Image::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return showHint(this, static_cast<QHelpEvent*>(event));
  return QWidget::event(event);
}

void Image::paintEvent(QPaintEvent*) {
  // Drawn from the vector source at the screen's own pixel density, so a
  // scaled display shows sharp lines; at its natural size, from the corner.
  const qreal ratio = devicePixelRatioF();
  if (cache_.isNull() || cache_.devicePixelRatio() != ratio) {
    const QSize size = naturalSize();
    cache_ = QPixmap(size * ratio);
    cache_.setDevicePixelRatio(ratio);
    cache_.fill(Qt::transparent);
    QPainter picture(&cache_);
    renderer_->render(&picture, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, cache_);
}

}  // namespace platform
