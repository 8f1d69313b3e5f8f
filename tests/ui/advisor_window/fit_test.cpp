// The window on the screen it opens on, whatever its size and scale (CTest
// runs this on an 800×600, a 1280×800 at 1× and 2×, and a 2560×1440 screen):
// it opens within the screen's free room, every input is in view without
// scrolling sideways, the options fold out without widening the window for
// good, a message under a field moves no field, the drawing keeps its size,
// and the tables end where their columns do.

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "tests/ui/advisor_window/advisor_test.h"
#include "ui/advisor_window/ring_drawing.h"

namespace {

using advisor_window::Field;

constexpr std::array kMainFields = {Field::bMax,         Field::supply,       Field::frequency,
                                    Field::load1Voltage, Field::load1Current, Field::load2Voltage,
                                    Field::load2Current, Field::load3Voltage, Field::load3Current};

class FitTest : public AdvisorWindowTest {
 protected:
  QRect room() const { return window->screen()->availableGeometry(); }

  // Whether the whole of `widget` is in view in the inputs pane.
  bool inView(const QWidget* widget) const {
    const auto* pane = find<QScrollArea>("inputsScroll");
    const QRect shown(widget->mapTo(pane->viewport(), QPoint(0, 0)), widget->size());
    return widget->isVisible() && pane->viewport()->rect().contains(shown);
  }
};

TEST_F(FitTest, OpensWithinTheScreenWithEveryInputInView) {
  SCOPED_TRACE(QStringLiteral("screen %1×%2 at %3×")
                   .arg(room().width())
                   .arg(room().height())
                   .arg(window->devicePixelRatio())
                   .toStdString());
  EXPECT_TRUE(room().contains(window->frameGeometry()))
      << window->frameGeometry().width() << "×" << window->frameGeometry().height();
  for (const Field f : kMainFields) EXPECT_TRUE(inView(field(f))) << advisor_window::index(f);
  EXPECT_TRUE(inView(find<QToolButton>("optionsToggle")));
  EXPECT_FALSE(find<QScrollArea>("inputsScroll")->horizontalScrollBar()->isVisible());

  // The drawing is never squeezed below its own minimum: the panel scrolls instead.
  const auto* drawing = find<advisor_window::RingDrawing>("drawing");
  EXPECT_GE(drawing->width(), drawing->minimumSizeHint().width());
  EXPECT_GE(drawing->height(), drawing->minimumSizeHint().height());
  EXPECT_GT(drawing->minimumSizeHint().width(), window->fontMetrics().height() * 8);
}

TEST_F(FitTest, TheOptionsFoldOutWithoutWideningTheWindowForGood) {
  const int width = window->width();
  find<QToolButton>("optionsToggle")->click();
  QApplication::processEvents();
  EXPECT_TRUE(room().contains(window->frameGeometry()));
  for (const Field f :
       {Field::ku, Field::windingTemp, Field::coat, Field::ambient, Field::maxRise}) {
    QWidget* edit = field(f);
    const auto* pane = find<QScrollArea>("inputsScroll");
    const int left = edit->mapTo(pane->viewport(), QPoint(0, 0)).x();
    EXPECT_GE(left, 0);
    EXPECT_LE(left + edit->width(), pane->viewport()->width()) << advisor_window::index(f);
  }
  find<QToolButton>("optionsToggle")->click();
  QApplication::processEvents();
  EXPECT_EQ(window->width(), width);
}

TEST_F(FitTest, AMessageUnderAFieldMovesNoField) {
  std::vector<QRect> before;
  for (const Field f : kMainFields) before.push_back(field(f)->geometry());
  typeInto(Field::supply, QStringLiteral("x"));
  typeInto(Field::load2Voltage, QString());
  QApplication::processEvents();
  EXPECT_TRUE(message(Field::supply)->isVisible());
  EXPECT_TRUE(message(Field::load2Voltage)->isVisible());
  for (std::size_t i = 0; i < kMainFields.size(); ++i)
    EXPECT_EQ(field(kMainFields[i])->geometry(), before[i]) << i;
  // Cut short, the message is whole in its tooltip.
  EXPECT_EQ(message(Field::supply)->toolTip(), message(Field::supply)->text());
}

TEST_F(FitTest, TheTablesEndWhereTheirColumnsDo) {
  for (QTableView* view : {rings(), windings()}) {
    const QHeaderView* header = view->horizontalHeader();
    const int last = header->logicalIndex(header->count() - 1);
    const QString title = view->model()->headerData(last, Qt::Horizontal).toString();
    int widest = view->fontMetrics().horizontalAdvance(title);
    for (int row = 0; row < view->model()->rowCount(); ++row)
      widest = std::max(widest, view->fontMetrics().horizontalAdvance(
                                    view->model()->index(row, last).data().toString()));
    // Its texts and some padding, however wide the window.
    EXPECT_LT(header->sectionSize(last), widest * 2 + view->fontMetrics().height() * 4)
        << view->objectName().toStdString();
  }
}

}  // namespace
