// A soak run on the real windows: thousands of random user commands — typing
// and pasting every kind of text, Calculate, About and Back by menu action,
// mouse and keyboard — with the clock ticking in between, and the whole
// visible state checked against a model after every one of them.
//
// The run is bounded by its step count and by a wall-clock budget; the budget
// only ends a run early and is never a failure. The seed is printed; setting
// ZELOVIT_SOAK_SEED=<n> replays a run step for step.

#include <gtest/gtest.h>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "engine/design_text.h"
#include "engine/errors.h"
#include "engine/numeric_text.h"
#include "engine/sizing.h"
#include "tests/soak/user_texts.h"
#include "tests/ui/gui_test.h"
#include "ui/about_window/about_window.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/clock_text.h"
#include "ui/platform/controls.h"
#include "ui/platform/menu_bar.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZELOVIT_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELOVIT_SOAK_ASAN 1
#endif
#endif

namespace {

using soak::UserText;

constexpr int kSteps = 3000;
constexpr qint64 kBudgetMs = 60'000;
// Resident memory is read once the first fifth of the steps has warmed up
// Qt's caches, and again at the end.
constexpr int kWarmUpSteps = kSteps / 5;
// Growth allowed after the warm-up: glyphs, fonts and pixmaps Qt keeps once drawn.
constexpr long kRssMarginKb = 20 * 1024;
constexpr std::uint64_t kDefaultSeed = 20240917;
// Huge texts are slow to lay out: a few per run, at random steps. A field
// holding more than kLongText characters is typed over before memory is read.
constexpr qsizetype kLongText = 10'000;
constexpr int kHugeTexts = 4;
// The About window's clock must have ticked at least this often during the run.
constexpr int kMinTicks = 3;
// How many of the latest steps a failure report lists.
constexpr std::size_t kRecentSteps = 12;
// How many error boxes with a wrong text are reported in full.
constexpr int kWrongBoxesListed = 3;

std::uint64_t soakSeed() {
  const char* text = std::getenv("ZELOVIT_SOAK_SEED");
  if (text == nullptr || *text == '\0') return kDefaultSeed;
  return std::strtoull(text, nullptr, 0);
}

// VmRSS of this process in KiB, or -1 when /proc cannot tell.
long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// A text for a log line: at most 40 characters, control characters escaped.
std::string shown(const QString& text) {
  constexpr qsizetype kShown = 40;
  QString head;
  for (const QChar c : text.left(kShown)) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
      head += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      head += c;
    }
  }
  std::string out = "'" + head.toStdString() + "'";
  if (text.size() > kShown) out += "… (" + std::to_string(text.size()) + " characters)";
  return out;
}

// A field's design name in a log line: "E1" … "E12".
std::string fieldName(int number) {
  return QStringLiteral("E%1").arg(number).toStdString();
}

// ---------------------------------------------------------------------------
// What a Calculate command must do, worked out from the field texts with the
// engine's own operations, step by step as the command takes them.

enum class Stop { none, field, assess, windings };

struct Outcome {
  Stop stop = Stop::none;
  std::string kind;
  std::string message;
  engine::CoreVerdict verdict = engine::CoreVerdict::too_small;
  engine::DesignInputs inputs;        // the window's, once the fields are read as far as they go
  std::array<QString, 15> slotTexts;  // when adequate
};

// The user's separator in the whole run: the designs below are typed with it.
constexpr char kSeparator = ',';

// The model: the engine's phases in the window's order, from the inputs the
// window held before the command, stopping where the window must stop.
Outcome expectedOutcome(const std::array<QString, 12>& fields, const engine::DesignInputs& before) {
  Outcome outcome;
  outcome.inputs = before;
  engine::DesignResults results;
  std::array<QByteArray, 12> utf8;
  engine::FieldTexts texts;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    utf8[i] = fields[i].toUtf8();
    texts[i] = std::string_view(utf8[i].constData(), utf8[i].size());
  }
  try {
    outcome.stop = Stop::field;
    engine::read_fields(texts, kSeparator, outcome.inputs);
    outcome.stop = Stop::assess;
    outcome.verdict = engine::assess_core(outcome.inputs, results);
    if (outcome.verdict == engine::CoreVerdict::adequate) {
      outcome.stop = Stop::windings;
      engine::size_windings(outcome.inputs, results);
      const engine::SlotTexts slotTexts = engine::slot_texts(results, kSeparator);
      for (std::size_t i = 0; i < slotTexts.size(); ++i) {
        outcome.slotTexts[i] = QString::fromStdString(slotTexts[i]);
      }
    }
    outcome.stop = Stop::none;
  } catch (const engine::Exception& error) {
    outcome.kind = engine::kind_name(error.kind());
    outcome.message = error.message();
  }
  return outcome;
}

// What the window shows after the command, from what it showed before.
Screen afterCalculate(Screen screen, const Outcome& outcome) {
  switch (outcome.stop) {
    case Stop::field:
    case Stop::assess:  // nothing has been touched yet
      return screen;
    case Stop::windings:  // only the red banners have been hidden
      screen.red2 = screen.red3 = false;
      return screen;
    case Stop::none:
      break;
  }
  const bool adequate = outcome.verdict == engine::CoreVerdict::adequate;
  screen.green = adequate;
  screen.red2 = screen.red3 = !adequate;
  screen.slotShown.fill(adequate);
  if (adequate) screen.captions = outcome.slotTexts;  // too small: captions stay
  return screen;
}

// ---------------------------------------------------------------------------

// Designs typed field by field, the separator a comma.
struct Design {
  const char* name;
  std::array<const char*, 12> fields;
};
constexpr std::array<Design, 5> kDesigns = {{
    {"the worked example", {"0,2", "12", "5", "24", "310", "32", "20", "9", "2", "1", "0,5", "50"}},
    {"a core too small", {"0,2", "12", "5", "24", "310", "16", "10", "4,5", "2", "1", "0,5", "50"}},
    {"zeros", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"a 500 A secondary",
     {"0,2", "5", "5", "24", "310", "100", "60", "30", "500", "1", "0,5", "50"}},
    {"no load", {"0,2", "0", "0", "0", "0", "32", "20", "9", "0", "0", "0", "50"}},
}};

enum class Way { action, mouse, keys };

// The menu command of one window, and the letter that carries it out from the keyboard.
struct Command {
  QWidget* window;
  platform::MenuBar* bar;
  QAction* item;
  Qt::Key key;         // the first letter of its caption
  const char* letter;  // as that key types it, lower case
};

class Soak : public GuiTest {
 protected:
  void SetUp() override;

  void step(int index);
  // False when the windows have left the model, which ends the run.
  bool windowsMatchTheModel();
  bool inputsMatchTheModel();
  bool errorBoxMatchesTheModel();
  void report(int stepsRun, bool budgetEnded) const;
  void reportRecentSteps() const;

  const std::uint64_t seed_ = soakSeed();
  std::map<std::string, int> steps, outcomes, errors;
  int ticks = 0;
  int wrongBoxes = 0;
  std::vector<std::string> hugeTexts;  // where each went, and the memory it took
  long rssAfterWarmUp = -1;
  long rssAtEnd = -1;

  long settledResidentKb();

 private:
  void typeField(int number, const UserText& text);
  void typeDesign(const Design& design);
  void pasteHuge();
  void calculate();
  void chooseAbout();
  void chooseBack();
  void letTheClockTick();

  void enterField(platform::Edit* edit);
  void typeKeys(QWidget* target, const QString& text);
  void paste(QWidget* target, const QString& text);
  std::string run(const Command& command);
  void log(const std::string& line);

  soak::Random random_{seed_};
  soak::UserTexts texts_{random_};
  std::vector<int> hugeAt_;  // steps that paste a huge text, in order

  // The model: what each field holds, what the results block shows, which
  // window is up, and the error box the last step must have raised.
  std::array<QString, 12> fields_;
  Screen screen_;
  bool aboutShown_ = false;
  std::optional<QString> expectedBox_;
  std::optional<Outcome> lastOutcome_;
  engine::DesignInputs inputsBefore_;

  int index_ = 0;  // of the step under way
  std::deque<std::string> recent_;
};

void Soak::SetUp() {
  GuiTest::SetUp();
  if (HasFatalFailure()) return;
  window()->setDecimalSeparator(kSeparator);
  fields_.fill(QStringLiteral("0"));
  QObject::connect(about().ticker(), &QTimer::timeout, aboutWindow(), [this] { ++ticks; });
  for (int i = 0; i < kHugeTexts; ++i) hugeAt_.push_back(random_.below(kSteps));
  std::sort(hugeAt_.begin(), hugeAt_.end());
}

void Soak::log(const std::string& line) {
  recent_.push_back("step " + std::to_string(index_) + ": " + line);
  if (recent_.size() > kRecentSteps) recent_.pop_front();
}

void Soak::step(int index) {
  expectedBox_.reset();
  lastOutcome_.reset();
  index_ = index;
  if (aboutShown_) {
    if (random_.chance(60)) {
      chooseBack();
    } else {
      letTheClockTick();
    }
    return;
  }
  if (!hugeAt_.empty() && index >= hugeAt_.front()) {
    hugeAt_.erase(hugeAt_.begin());
    pasteHuge();
    return;
  }
  const int roll = random_.below(100);
  if (roll < 45) {
    typeField(1 + random_.below(12), texts_.next());
  } else if (roll < 50) {
    typeDesign(random_.pick(kDesigns));
  } else if (roll < 78) {
    calculate();
  } else if (roll < 82) {
    chooseAbout();
  } else {
    letTheClockTick();
  }
}

// ---------------------------------------------------------------------------
// The user's actions.

void Soak::enterField(platform::Edit* edit) {
  if (random_.chance(50)) {
    // Clicked, then its whole text selected with Ctrl+A.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  } else {
    // Reached by Tab, which selects the whole text.
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
  }
}

// Characters go in as key presses; those no key types (control characters)
// are pasted, as a user would bring them in.
bool typeable(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    if (!QChar::isPrint(c) && QChar::category(c) != QChar::Other_Format) return false;
  }
  return true;
}

void Soak::typeKeys(QWidget* target, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.unicode() < 0x80) {
      QTest::keyClick(target, static_cast<char>(c.unicode()));
      continue;
    }
    // A character beyond 16 bits comes as one key with both halves of its pair.
    const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
    i += length - 1;
  }
}

void Soak::paste(QWidget* target, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  // The clipboard is not left holding a megabyte.
  QGuiApplication::clipboard()->clear();
}

void Soak::typeField(int number, const UserText& text) {
  platform::Edit* edit = field(number);
  enterField(edit);
  const char* how = "keys";
  if (text.text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else if (typeable(text.text)) {
    typeKeys(edit, text.text);
  } else {
    paste(edit, text.text);
    how = "pasted";
  }
  fields_[number - 1] = text.text;
  ++steps[std::string("type ") + soak::kindName(text.kind)];
  log(fieldName(number) + " <- " + shown(text.text) + " (" + soak::kindName(text.kind) + ", " +
      how + ")");
}

void Soak::typeDesign(const Design& design) {
  for (std::size_t i = 0; i < 12; ++i) {
    platform::Edit* edit = field(static_cast<int>(i) + 1);
    enterField(edit);
    typeKeys(edit, u(design.fields[i]));
    fields_[i] = u(design.fields[i]);
  }
  ++steps[std::string("type ") + design.name];
  log(std::string("E1 … E12 <- ") + design.name);
}

void Soak::pasteHuge() {
  const int number = 1 + random_.below(12);
  platform::Edit* edit = field(number);
  const UserText text = texts_.huge();
  // Pasted whole, then a few digits typed at its end.
  const QString typed = QString::number(random_.below(1000));
  const long rssBefore = residentKb();
  enterField(edit);
  paste(edit, text.text);
  typeKeys(edit, typed);
  fields_[number - 1] = text.text + typed;
  ++steps["paste a huge text"];
  const std::string line = fieldName(number) + " <- " + shown(fields_[number - 1]) +
                           " (huge, pasted); resident " + std::to_string(rssBefore) + " -> " +
                           std::to_string(residentKb()) + " KiB";
  hugeTexts.push_back("step " + std::to_string(index_) + ": " + line);
  log(line);
}

std::string Soak::run(const Command& command) {
  QWidget* focus = QApplication::focusWidget();
  const bool keysReach =
      command.window->isActiveWindow() && focus != nullptr && focus->window() == command.window;
  // Both drawn every time, so that a replay takes the same steps whatever the window manager does.
  const Way way = static_cast<Way>(random_.below(3));
  const bool alt = random_.chance(50);
  if (way == Way::keys && !keysReach) {
    QTest::mouseClick(command.bar, Qt::LeftButton, Qt::NoModifier,
                      command.bar->actionGeometry(command.item).center());
    return "mouse, the window not active for keys";
  }
  switch (way) {
    case Way::action:
      EXPECT_TRUE(command.item->isEnabled());
      command.item->trigger();
      return "menu action";
    case Way::mouse:
      QTest::mouseClick(command.bar, Qt::LeftButton, Qt::NoModifier,
                        command.bar->actionGeometry(command.item).center());
      return "mouse";
    case Way::keys:
      break;
  }
  // Alt alone or F10 makes the bar active, then the first letter of the caption.
  QTest::keyClick(focus, alt ? Qt::Key_Alt : Qt::Key_F10);
  clickKey(focus, command.key, u(command.letter));
  return alt ? "Alt, letter" : "F10, letter";
}

void Soak::calculate() {
  inputsBefore_ = window()->designInputs();
  const Outcome outcome = expectedOutcome(fields_, inputsBefore_);
  const std::string way = run({window(), menuBar(), action("N1"), kEr, "р"});
  screen_ = afterCalculate(screen_, outcome);
  if (outcome.stop != Stop::none) {
    expectedBox_ = QString::fromUtf8(engine::error_box_text(outcome.message));
  }
  static constexpr std::array<const char*, 4> kStops = {"", "in field", "in assess_core",
                                                        "in size_windings"};
  if (outcome.stop == Stop::none) {
    ++outcomes[outcome.verdict == engine::CoreVerdict::adequate ? "adequate" : "too small"];
  } else {
    ++errors[outcome.kind + " " + kStops[static_cast<std::size_t>(outcome.stop)]];
  }
  ++steps["calculate by " + way];
  log("Calculate (" + way + ") -> " +
      (outcome.stop == Stop::none ? "ok" : outcome.kind + " " + shown(*expectedBox_)));
  lastOutcome_ = outcome;
}

void Soak::chooseAbout() {
  const std::string way = run({window(), menuBar(), action("N3"), kO, "о"});
  aboutShown_ = true;
  ++steps["about by " + way];
  log("About (" + way + ")");
}

void Soak::chooseBack() {
  const std::string way = run({aboutWindow(), about().menuBar(), about().backItem(), kEn, "н"});
  aboutShown_ = false;
  ++steps["back by " + way];
  log("Back (" + way + ")");
}

// Resident memory read in a state that compares from one reading to the next:
// no field holds a huge text any more (the user has typed over it), and the
// allocator has handed its free pages back to the system.
long Soak::settledResidentKb() {
  if (aboutShown_) chooseBack();
  for (std::size_t i = 0; i < 12; ++i) {
    if (fields_[i].size() <= kLongText) continue;
    platform::Edit* edit = field(static_cast<int>(i) + 1);
    enterField(edit);
    fields_[i] = QString::number(random_.below(10));
    typeKeys(edit, fields_[i]);
    ++steps["type over a huge text before reading the memory"];
    log(fieldName(static_cast<int>(i) + 1) + " <- " + shown(fields_[i]) + " over a huge text");
  }
  QCoreApplication::processEvents();
  malloc_trim(0);
  return residentKb();
}

void Soak::letTheClockTick() {
  const int ms = random_.below(50);
  QTest::qWait(ms);
  ++steps["wait"];
  log("wait " + std::to_string(ms) + " ms");
}

// ---------------------------------------------------------------------------
// The invariants.

bool Soak::windowsMatchTheModel() {
  bool holds = true;
  const auto check = [&holds](bool condition) {
    holds = holds && condition;
    return condition;
  };
  for (std::size_t i = 0; i < 12; ++i) {
    const QString text = field(static_cast<int>(i) + 1)->text();
    if (!check(text == fields_[i])) {
      ADD_FAILURE() << "E" << i + 1 << " holds " << shown(text) << ", typed " << shown(fields_[i]);
    }
  }
  const Screen now = screen();
  if (!check(!(now.green && (now.red2 || now.red3)))) {
    ADD_FAILURE() << "the green banner shows together with a red one";
  }
  if (!check(std::adjacent_find(now.slotShown.begin(), now.slotShown.end(),
                                std::not_equal_to<>()) == now.slotShown.end())) {
    ADD_FAILURE() << "some result slots are shown, others hidden";
  }
  if (!check(now == screen_)) {
    ADD_FAILURE() << "the results block shows " << ::testing::PrintToString(now) << "\ninstead of "
                  << ::testing::PrintToString(screen_);
  }
  if (!check(window()->isVisible() != aboutWindow()->isVisible() &&
             aboutWindow()->isVisible() == aboutShown_)) {
    ADD_FAILURE() << "main window " << (window()->isVisible() ? "up" : "hidden")
                  << ", About window " << (aboutWindow()->isVisible() ? "up" : "hidden")
                  << ", expected " << (aboutShown_ ? "About" : "main") << " alone";
  }
  return holds && inputsMatchTheModel();
}

// A stop at field Ek: E1 … E(k−1) were read and stored, the fields after it not read.
bool Soak::inputsMatchTheModel() {
  if (!lastOutcome_) return true;
  const engine::DesignInputs& inputs = window()->designInputs();
  bool holds = true;
  for (int i = 0; i < 12; ++i) {
    const double now = inputs.*engine::kInputFields[i];
    const double expected = lastOutcome_->inputs.*engine::kInputFields[i];
    if (std::bit_cast<std::uint64_t>(now) != std::bit_cast<std::uint64_t>(expected)) {
      ADD_FAILURE() << "the input of E" << i + 1 << " is " << now << ", expected " << expected;
      holds = false;
    }
  }
  return holds;
}

// Whether a box came is part of the model; a box with the wrong text is
// counted and the run goes on, the first few listed in full.
bool Soak::errorBoxMatchesTheModel() {
  const std::vector<RecordedBox> came = boxes.take();
  if (came.size() != (expectedBox_ ? 1u : 0u)) {
    ADD_FAILURE() << came.size() << " error boxes, expected " << (expectedBox_ ? 1 : 0)
                  << (came.empty() ? "" : ", the first: " + shown(came[0].text));
    return false;
  }
  if (came.empty()) return true;
  const QString caption = QGuiApplication::applicationDisplayName();
  if (came[0].caption != caption || came[0].text != *expectedBox_) {
    if (++wrongBoxes <= kWrongBoxesListed) {
      ADD_FAILURE() << "the error box reads " << ::testing::PrintToString(came[0].text) << " under "
                    << ::testing::PrintToString(came[0].caption) << ", expected "
                    << ::testing::PrintToString(*expectedBox_) << " under "
                    << ::testing::PrintToString(caption);
      reportRecentSteps();
    }
  }
  return true;
}

void Soak::reportRecentSteps() const {
  std::printf("soak: seed %llu; the latest steps:\n", static_cast<unsigned long long>(seed_));
  for (const std::string& line : recent_) std::printf("  %s\n", line.c_str());
}

void Soak::report(int stepsRun, bool budgetEnded) const {
  const auto print = [](const char* title, const std::map<std::string, int>& counts) {
    std::printf("soak: %s\n", title);
    for (const auto& [name, count] : counts) std::printf("  %6d  %s\n", count, name.c_str());
  };
  std::printf("soak: seed %llu (ZELOVIT_SOAK_SEED replays it), %d of %d steps%s\n",
              static_cast<unsigned long long>(seed_), stepsRun, kSteps,
              budgetEnded ? ", ended by the time budget" : "");
  print("steps by kind", steps);
  print("calculations that ran to their end", outcomes);
  print("errors by kind and place", errors);
  std::printf("soak: huge texts\n");
  for (const std::string& line : hugeTexts) std::printf("  %s\n", line.c_str());
  std::printf("soak: error boxes with a wrong text %d\n", wrongBoxes);
  std::printf("soak: clock ticks seen %d\n", ticks);
  std::printf(
      "soak: resident memory, huge texts typed over and free heap pages returned: "
      "after warm-up %ld KiB, at the end %ld KiB (%+ld KiB)\n",
      rssAfterWarmUp, rssAtEnd, rssAtEnd - rssAfterWarmUp);
}

}  // namespace

TEST_F(Soak, ThousandsOfRandomCommandsKeepEveryInvariant) {
  ASSERT_EQ(QGuiApplication::applicationDisplayName(), QString::fromUtf8(app::kTitle));
  QElapsedTimer clock;
  clock.start();
  int index = 0;
  bool budgetEnded = false;
  bool modelHolds = true;
  for (; index < kSteps; ++index) {
    if (clock.elapsed() > kBudgetMs) {
      budgetEnded = true;
      break;
    }
    step(index);
    QCoreApplication::processEvents();
    const bool windowsHold = windowsMatchTheModel();
    modelHolds = errorBoxMatchesTheModel() && windowsHold;
    if (!modelHolds) {
      reportRecentSteps();
      break;
    }
    if (index + 1 == kWarmUpSteps) rssAfterWarmUp = settledResidentKb();
  }
  // The clock must have ticked during the run; a short run waits for it here.
  QElapsedTimer extra;
  extra.start();
  while (ticks < kMinTicks && extra.elapsed() < 5000) QTest::qWait(50);
  QTest::qWait(10);  // the last tick's handler runs after its timer event
  if (modelHolds) {
    rssAtEnd = settledResidentKb();
    EXPECT_TRUE(windowsMatchTheModel());
  }
  report(index, budgetEnded);
  RecordProperty("seed", std::to_string(seed_));
  RecordProperty("steps", index);
  RecordProperty("clock_ticks", ticks);
  RecordProperty("rss_after_warm_up_kib", static_cast<int>(rssAfterWarmUp));
  RecordProperty("rss_at_end_kib", static_cast<int>(rssAtEnd));

  EXPECT_EQ(wrongBoxes, 0)
      << "error boxes with a wrong caption or text (the first are listed above)";
  EXPECT_GE(ticks, kMinTicks);
  EXPECT_FALSE(about().clock()->text().isEmpty()) << "the clock never showed the time";
#if defined(ZELOVIT_SOAK_ASAN)
  std::printf(
      "soak: memory growth not checked: AddressSanitizer keeps freed memory in quarantine\n");
#else
  if (rssAfterWarmUp > 0 && rssAtEnd > 0) {
    EXPECT_LE(rssAtEnd - rssAfterWarmUp, kRssMarginKb)
        << "resident memory grew after the warm-up: " << rssAfterWarmUp << " KiB -> " << rssAtEnd
        << " KiB";
  }
#endif
}
