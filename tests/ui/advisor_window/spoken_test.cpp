// What the advisor tells screen readers beside its accessibility tree: the new
// recommendation once the typing pauses, and its status messages and errors.

#include <QLabel>
#include <QTest>
#include <functional>

#include "tests/ui/advisor_window/advisor_test.h"
#include "tests/ui/platform/heard.h"

using platform::Announcer;

TEST_F(AdvisorWindowTest, ScreenReadersHearTheNewRecommendationOnceTheTypingPauses) {
  Heard heard(find<Announcer>("announcer"));
  QLabel* recommendation = find<QLabel>("recommendation");
  const QString before = recommendation->text();
  // 0, 0,2 (the answer shown) and 0,25, key by key, well within the pause.
  typeInto(advisor_window::Field::bMax, u("0,25"));
  EXPECT_TRUE(heard.said.isEmpty());
  QTest::qWait(Announcer::kSettlePause * 2);
  EXPECT_NE(recommendation->text(), before);
  EXPECT_EQ(heard.said, QStringList{recommendation->text()});
}

TEST_F(AdvisorWindowTest, ScreenReadersHearEveryStatusMessageAndError) {
  Heard heard(find<Announcer>("announcer"));
  struct Case {
    std::function<void()> act;
    const char* heardFirst;
  };
  const Case cases[] = {
      {[this] { triggerAction("actionCopyReport"); }, "Отчёт о кольце скопирован в буфер обмена"},
      {[this] {
         nextFileAnswer = folder.filePath(QStringLiteral("отчёт.pdf"));
         triggerAction("actionSavePdf");
       },
       "PDF сохранён: "},
      {[this] { window->savePdf(folder.filePath(QStringLiteral("нет/отчёт.pdf"))); },
       "Не удалось сохранить PDF"},
      {[this] { window->loadRingsFile(folder.filePath(QStringLiteral("нет такого"))); },
       "Не удалось открыть «нет такого»"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heardFirst);
    const qsizetype before = heard.said.size();
    c.act();
    ASSERT_EQ(heard.said.size(), before + 1);
    EXPECT_TRUE(heard.said.last().startsWith(u(c.heardFirst))) << heard.said.last().toStdString();
  }
}
