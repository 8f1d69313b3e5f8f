// LineLabel lays out exactly as a QLabel of the same text would, through
// changes of text, font, buddy, alignment and margin, and hands what it does
// not size (rich text, wrapping, a frame) back to QLabel. WrappedLabel is as
// tall for a width as a wrapping QLabel, after every change that moves the text.

#include "ui/platform/line_label.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "tests/ui/platform/font_helpers.h"

namespace {

struct Case {
  const char* what;
  std::function<void(QLabel&)> setUp;
};

void expectSameSizes(const Case& c) {
  SCOPED_TRACE(c.what);
  QWidget parent;
  auto* buddy = new QLineEdit(&parent);
  QLabel plain(&parent);
  platform::LineLabel line(&parent);
  for (QLabel* label : {&plain, static_cast<QLabel*>(&line)}) {
    label->setText(u("Напряжение питания"));
    c.setUp(*label);
    if (label->text().contains(QLatin1Char('&')) && label->objectName() == "buddy")
      label->setBuddy(buddy);
  }
  EXPECT_EQ(line.sizeHint(), plain.sizeHint());
  EXPECT_EQ(line.minimumSizeHint(), plain.minimumSizeHint());
}

TEST(LineLabel, SizesItsTextAsQLabelDoes) {
  const Case cases[] = {
      {"a caption", [](QLabel&) {}},
      {"a unit", [](QLabel& l) { l.setText(u("кГц")); }},
      {"empty", [](QLabel& l) { l.setText(QString()); }},
      {"a mnemonic with a buddy",
       [](QLabel& l) {
         l.setText(u("&Частота"));
         l.setObjectName(QStringLiteral("buddy"));
       }},
      {"an ampersand without a buddy", [](QLabel& l) { l.setText(u("R & D")); }},
      {"lines", [](QLabel& l) { l.setText(u("Отверстие 14,8 мм\nПотери в меди 0,086 Вт")); }},
      {"bold", [](QLabel& l) { embolden(l); }},
      {"larger after measuring",
       [](QLabel& l) {
         (void)l.sizeHint();
         enlargeFont(l, 1.7);
       }},
      {"new text after measuring",
       [](QLabel& l) {
         (void)l.sizeHint();
         l.setText(u("Рекомендуется TX 25×15×10: Pгаб 58,9 Вт"));
       }},
      {"right-aligned with a margin",
       [](QLabel& l) {
         l.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         l.setMargin(3);
         l.setContentsMargins(1, 2, 3, 4);
       }},
      {"a minimum size", [](QLabel& l) { l.setMinimumSize(300, 40); }},
      // Left to QLabel.
      {"rich text", [](QLabel& l) { l.setText(u("<b>жирный</b> и нет")); }},
      {"word wrap", [](QLabel& l) { l.setWordWrap(true); }},
      {"a frame", [](QLabel& l) { l.setFrameStyle(QFrame::Box); }},
  };
  for (const Case& c : cases) expectSameSizes(c);
}

TEST(WrappedLabel, IsAsTallAsAWrappingQLabel) {
  const Case cases[] = {
      {"as made", [](QLabel&) {}},
      {"new text after measuring",
       [](QLabel& l) { l.setText(l.text() + u(" Чтобы оценить их, выберите феррит.")); }},
      {"bold after measuring", [](QLabel& l) { embolden(l); }},
      {"larger after measuring", [](QLabel& l) { enlargeFont(l, 1.7); }},
      {"margins after measuring",
       [](QLabel& l) {
         l.setMargin(5);
         l.setContentsMargins(10, 2, 30, 4);
       }},
  };
  QLabel plain;
  plain.setWordWrap(true);
  platform::WrappedLabel wrapped;
  const QString text = u("Потери в сердечнике и нагрев не оценены: материал не выбран.");
  plain.setText(text);
  wrapped.setText(text);
  const int widths[] = {60, 150, 240, 150, 900, 60};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp(plain);
    c.setUp(wrapped);
    for (const int width : widths) {
      SCOPED_TRACE(width);
      EXPECT_EQ(wrapped.heightForWidth(width), plain.heightForWidth(width));
    }
  }
  EXPECT_GT(wrapped.heightForWidth(60), wrapped.heightForWidth(900));
}

}  // namespace
