/*
 * Builds the labels and scroll panes the advisor window's panels share. Both message labels go
 * through redHidden, which names the label, sets its window-text colour to kErrorColor on a copy
 * of its own palette and hides it, so they differ only in wrapping versus eliding; headline bolds
 * a one-line label's own font.
 */
#include "ui/advisor_window/panel_widgets.h"

#include <QLabel>
#include <QScrollArea>

#include "ui/platform/line_label.h"

namespace advisor_window {

void describe(QWidget* widget, const QString& name, const QString& description) {
  widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

namespace {

QLabel* redHidden(QLabel* label, const QString& objectName) {
  label->setObjectName(objectName);
  QPalette red = label->palette();
  red.setColor(QPalette::WindowText, kErrorColor);
  label->setPalette(red);
  label->hide();
  return label;
}

}  // namespace

QLabel* messageLabel(const QString& objectName, QWidget* parent) {
  return redHidden(new platform::WrappedLabel(parent), objectName);
}

QLabel* fieldMessage(const QString& objectName, QWidget* parent) {
  return redHidden(new platform::ElidedLabel(parent), objectName);
}

QLabel* headline(const QString& objectName, QWidget* parent) {
  auto* label = new platform::LineLabel(parent);
  label->setObjectName(objectName);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

void makePane(QScrollArea* pane, const QString& objectName, QWidget* content) {
  pane->setObjectName(objectName);
  // Resizable, the content is stretched to the pane's width, which with the horizontal bar off
  // leaves only vertical scrolling.
  pane->setWidgetResizable(true);
  pane->setWidget(content);
  pane->setFrameShape(QFrame::NoFrame);
  pane->setFocusPolicy(Qt::NoFocus);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace advisor_window
