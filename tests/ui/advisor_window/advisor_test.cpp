/*
 * Implements the shared fixture. SetUp places the settings and rings files inside the temporary
 * folder and opens a window. reopen builds each window with its file, unsaved-changes and message
 * dialogs replaced by lambdas that read and record the fixture's fields. The helpers drive that
 * window with synthetic key and mouse events. main creates the QApplication and runs the program's
 * set-up before any test.
 */
#include "tests/ui/advisor_window/advisor_test.h"

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>
#include <csignal>

#include "app/advisor/startup.h"

void AdvisorWindowTest::SetUp() {
  ASSERT_TRUE(folder.isValid());
  settingsPath = folder.filePath(QStringLiteral("advisor.conf"));
  drawerPath = folder.filePath(QStringLiteral("data/zelovit/rings.tsv"));
  reopen();
}

// Destroys the window at the end of each test, before the fixture and its temporary folder go
// away.
void AdvisorWindowTest::TearDown() {
  window.reset();
}

void AdvisorWindowTest::reopen() {
  if (window) window->close();
  window = std::make_unique<advisor_window::AdvisorWindow>(settingsPath, drawerPath);
  // One lambda answers both the open and the save question. It reads nextFileAnswer at call time,
  // so a test may set it after the window is built.
  const auto answer = [this](QWidget*, advisor_window::AdvisorWindow::FileKind, const QString&) {
    return nextFileAnswer;
  };
  window->setOpenQuestion(answer);
  window->setSaveQuestion(answer);
  window->setChangesQuestion([this](QWidget*, const QString& design) {
    changesAsked << design;
    return changesAnswer;
  });
  window->setMessage([this](QWidget*, const QString& text) { messages << text; });
  window->show();
  // An ASSERT in a void helper only returns from reopen; a failure here still ends the test,
  // because gtest records it as fatal.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

QLineEdit* AdvisorWindowTest::field(advisor_window::Field f) const {
  return find<QLineEdit>(advisor_window::kFieldNames[advisor_window::index(f)]);
}

QLabel* AdvisorWindowTest::message(advisor_window::Field f) const {
  return window->findChild<QLabel*>(field(f)->objectName() + QStringLiteral("Message"));
}

void AdvisorWindowTest::typeInto(advisor_window::Field f, const QString& text) {
  QLineEdit* edit = field(f);
  edit->setFocus();
  edit->selectAll();
  // An empty text deletes the selection; typing nothing would leave the old text selected but in
  // place.
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

void AdvisorWindowTest::typeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Key_unknown carrying the character as text lets any alphabet reach the widget, where
    // QTest::keyClicks would need a key code for each character.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

QStringList AdvisorWindowTest::column(const QTableView* view, int column) {
  QStringList texts;
  const QAbstractItemModel* model = view->model();
  for (int row = 0; row < model->rowCount(); ++row)
    texts << model->index(row, column).data().toString();
  return texts;
}

void AdvisorWindowTest::clickHeader(int column) {
  QHeaderView* header = rings()->horizontalHeader();
  // The middle of the section, in viewport coordinates, so the click lands on that column even
  // after scrolling.
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                  header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void AdvisorWindowTest::clickRow(QTableView* view, int row) {
  const QModelIndex index = view->model()->index(row, 0);
  // Scrolling first keeps visualRect on screen, so the click reaches the row.
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

QString AdvisorWindowTest::writeFile(const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
  file.write(bytes);
  return path;
}

void AdvisorWindowTest::triggerAction(const char* name) {
  QAction* action = window->findChild<QAction*>(QLatin1String(name));
  ASSERT_NE(action, nullptr) << name;
  ASSERT_TRUE(action->isEnabled()) << name;
  action->trigger();
}

bool withFilesNoLargerThan(long bytes, const std::function<bool()>& write) {
  struct rlimit before {};
  // If the limit cannot be read, the failure is recorded and write is never run.
  if (getrlimit(RLIMIT_FSIZE, &before) != 0) {
    ADD_FAILURE() << "getrlimit";
    return true;
  }
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
  // process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  small.rlim_cur = static_cast<rlim_t>(bytes);
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = write();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  return written;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest runs first and removes its own flags, so QApplication sees only the rest.
  QApplication application(argc, argv);
  advisor_app::setUpApplication();
  return RUN_ALL_TESTS();
}
