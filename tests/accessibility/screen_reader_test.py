"""The steps of screen_reader_test.sh, and the reading of Orca's log after them.

  await-orca            waits until Orca is on the accessibility bus
  calculator PID        works the calculator with keys while Orca listens
  advisor PID           works the ring advisor with keys while Orca listens
  end-advisor PID       ends the ring advisor through its Exit command
  check                 reads Orca's log: what it said and heard in each step

The controls are found through the AT-SPI tree and worked with real key
events (xdotool), which Orca hears as a user's keys. Each step notes the time
it began in WORK/steps; an utterance belongs to the step it falls in, up to the
start of the next. Checks go on after a mismatch, so that one run lists them all.
usage: screen_reader_test.py WORK MODE [PID]
"""

import datetime
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from client import check, descendants, failures, wait_until

WORK, MODE = sys.argv[1], sys.argv[2]
PID = int(sys.argv[3]) if len(sys.argv) > 3 else None
# A call into a program that takes longer than this is a hang.
Atspi.set_timeout(5000, 15000)


# Between two keys: slower than Orca takes to present a change, quicker than
# the pause after which the advisor says its new recommendation.
KEY_DELAY = 300  # ms


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", str(KEY_DELAY), *names], check=True, timeout=20)


def type_keys(text):
    subprocess.run(["xdotool", "type", "--delay", str(KEY_DELAY), text], check=True, timeout=20)


def begin(step):
    """Notes that `step` begins now, on the clock Orca stamps its log with."""
    with open(f"{WORK}/steps", "a") as steps:
        steps.write(f"{step}\t{datetime.datetime.now():%H:%M:%S.%f}\n")


def note(what, text):
    """Notes what the window showed, which Orca should have said."""
    with open(f"{WORK}/shown", "a") as shown:
        shown.write(f"{what}\t{text}\n")


def read_notes(name):
    with open(f"{WORK}/{name}") as lines:
        return [line.rstrip("\n").split("\t") for line in lines]


# ---- the tree ------------------------------------------------------------------------

def application(pid=None, name=None):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and (app.get_process_id() == pid if pid else app.name == name):
            app.setCacheMask(Atspi.Cache.NONE)  # the programs' names change under us
            return app
    return None


def find(root, role, name):
    return next((n for n in descendants(root) if n.getRoleName() == role and n.name == name), None)


def has(node, state):
    return node is not None and node.getState().contains(state)


def focused(root):
    """Every control of `root` that says it holds the keyboard focus."""
    return [f"{n.getRoleName()} {n.name!r}" for n in descendants(root) if has(n, pyatspi.STATE_FOCUSED)]


def titled(root, title):
    """The window of `title`, or of "FILE — title" and "FILE* — title" once it holds a design."""
    return next((n for n in descendants(root) if n.getRoleName() == "frame"
                 and (n.name == title or n.name.endswith(" — " + title))), None)


def window_of(pid, title):
    app = wait_until(lambda: application(pid), 20)
    frame = app and wait_until(lambda: titled(app, title), 10)
    if not check(frame is not None, f"the window {title!r} is on the accessibility bus"):
        sys.exit(1)
    return frame


def give_keyboard(frame, title):
    """There is no window manager: the window is given the keyboard as one would."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                            capture_output=True, text=True, timeout=20).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=20)
    check(wait_until(lambda: has(frame, pyatspi.STATE_ACTIVE)), f"{title!r} is active")


def press(node):
    node.queryAction().doAction(0)


def set_text(field, text):
    field.queryEditableText().setTextContents(text)
    wait_until(lambda: field.queryText().getText(0, -1) == text, 3)


# ---- the steps ----------------------------------------------------------------------

def await_orca():
    check(wait_until(lambda: application(name="orca"), 30) is not None, "Orca is on the bus")
    time.sleep(1)  # and listening


WORKED = ["0,2", "12", "5", "24", "310", "32", "20", "9", "2", "1", "0,5", "50"]
SMALL_CORE = {5: "10", 6: "6", 7: "3"}  # D, d, h: a core too small for the load
GREEN = "Условие Pгаб > Pисп выполняется"
RED = ("Pгаб < Pисп", "Примените другой магнитопровод")
FIRST_INPUT = "Максимальное значение индукции магнитопровода Bмакс., Тесла"
QUIET = 3.0  # s: a few ticks of the hidden About window's clock


def calculator():
    frame = window_of(PID, "Зеловит")
    give_keyboard(frame, "Зеловит")
    fields = [n for n in descendants(frame) if n.getRoleName() == "text"]
    check(len(fields) == 12, f"twelve fields: {len(fields)}")
    first = fields[0]
    check(wait_until(lambda: has(first, pyatspi.STATE_FOCUSED)), "the first field has the focus")
    banner = find(frame, "label", GREEN)

    def calculate(step, texts):
        for i, text in texts.items():
            set_text(fields[i], text)
        begin(step)
        keys("F10", "Return")  # "Рассчитать!", the menu bar's first item
        time.sleep(2)
        check(focused(frame) == [f"text {FIRST_INPUT!r}"],
              f"{step}: the focus stays in the first field: {focused(frame)}")

    calculate("worked example", dict(enumerate(WORKED)))
    check(has(banner, pyatspi.STATE_SHOWING), "  the green banner shows")
    calculate("too small a core", SMALL_CORE)
    check(not has(banner, pyatspi.STATE_SHOWING), "  the green banner is gone")
    begin("the report on request")
    keys("ctrl+shift+r")
    time.sleep(2)
    begin("the About window hidden")
    time.sleep(QUIET)
    begin("the About window shown")
    press(find(frame, "menu item", "О программе"))
    about = wait_until(lambda: find(application(PID), "frame", "О программе"))
    time.sleep(QUIET)
    if check(about is not None, "the About window shows"):
        press(find(about, "menu item", "Назад"))
    check(wait_until(lambda: has(frame, pyatspi.STATE_SHOWING)), "back in the main window")
    time.sleep(2)  # while Orca presents the window and its focused field
    begin("the About window hidden again")
    time.sleep(QUIET)
    begin("the calculator ends")
    press(find(frame, "menu item", "Выйти"))


ADVISOR = "Зеловит — подбор кольца"
# The worked example but for the flux density, which is typed last, key by key.
ADVISOR_FIELDS = [("Напряжение питания, В", "310"), ("Частота, кГц", "50"),
                  ("Нагрузка 1, В", "12"), ("Ток нагрузки 1, А", "2"),
                  ("Нагрузка 2, В", "5"), ("Ток нагрузки 2, А", "1"),
                  ("Нагрузка 3, В", "24"), ("Ток нагрузки 3, А", "0,5")]
B_FIELD = "Индукция Bмакс, Тл"
# The rings table announced: its name, its role, or a row read out from its ring's name on.
TABLE = re.compile(r"Кольца|таблиц|^(?:К|R|TX )[\d,]+×")
COPIED = "Отчёт о кольце скопирован в буфер обмена"


def recommendation(frame):
    return next((n.name for n in descendants(frame)
                 if n.getRoleName() == "label" and n.name.startswith("Рекомендуется")), None)


def advisor():
    frame = window_of(PID, ADVISOR)
    give_keyboard(frame, ADVISOR)
    b_field = find(frame, "text", B_FIELD)
    check(wait_until(lambda: has(b_field, pyatspi.STATE_FOCUSED)), "the focus is in " + B_FIELD)
    fields = [(find(frame, "text", name), text) for name, text in ADVISOR_FIELDS]
    time.sleep(1)
    begin("the loads set at once")
    for field, text in fields:
        set_text(field, text)
    time.sleep(2)
    note("recommended for the loads", recommendation(frame))
    # Every key but the first two gives a new recommendation: 0,2, 0,25 and 0,2
    # again, each well inside the pause that makes one worth saying.
    begin("B typed key by key")
    keys("ctrl+a")
    type_keys("0,25")
    keys("BackSpace")
    time.sleep(2)
    note("recommended for B", recommendation(frame))
    check(focused(frame) == [f"text {B_FIELD!r}"],
          f"while typing, only {B_FIELD!r} says it has the focus: {focused(frame)}")
    begin("the report copied")
    keys("ctrl+shift+c")
    time.sleep(2)
    begin("the table given the focus")
    find(frame, "table", "Кольца").queryComponent().grabFocus()
    cells = wait_until(lambda: [n for n in focused(frame) if n.startswith("table cell ")], 3)
    check(len(cells) == 1, f"the rings table given the focus: its current cell has it too: {cells}")
    note("the current ring", next(n.name for n in descendants(frame)
                                  if n.getRoleName() == "table cell" and has(n, pyatspi.STATE_FOCUSED)))
    time.sleep(2)
    begin("Orca ends")


def end_advisor():
    """The typed changes are not saved: the question on leaving them is answered so."""
    try:
        press(find(window_of(PID, ADVISOR), "menu item", "Выход"))
    except GLib.Error:
        pass  # the question is modal: the press answers only once it closes
    app = application(PID)
    question = wait_until(lambda: next((n for n in app if n is not None and
                                        n.getRoleName() in ("alert", "dialog")), None), 10)
    discard = question and find(question, "push button", "Не сохранять")
    if check(discard is not None, "leaving unsaved changes asks, with a button Не сохранять"):
        press(discard)


# ---- the log ------------------------------------------------------------------------

STAMP = r"(\d\d):(\d\d):(\d\d\.\d+) - "
# The utterance is quoted; the voice it is said in follows, as a dict or a list of one.
SPOKEN = re.compile(STAMP + r"SPEECH OUTPUT: '(.*?)' ?(?:voice=\w+ ?)?\[?\{'[a-z-]+':", re.S)
CLOCK_EVENT = re.compile(STAMP + r"EVENT MANAGER: object:property-change:accessible-name "
                         r"for \[label \| \d{1,2}:\d\d:\d\d\]")


def seconds(h, m, s):
    return int(h) * 3600 + int(m) * 60 + float(s)


def read_log():
    """The steps, each with what Orca said and how many clock names it heard in it."""
    steps = [(name, seconds(*stamp.split(":"))) for name, stamp in read_notes("steps")]
    start = steps[0][1]

    def step_at(h, m, s):
        t = seconds(h, m, s)
        if t < start - 43200:
            t += 86400  # past midnight
        inside = [name for name, begun in steps if begun <= t]
        return inside[-1] if inside else None

    with open(f"{WORK}/orca.log", encoding="utf-8", errors="replace") as log:
        text = log.read()
    said = {name: [] for name, _ in steps}
    clock = {name: 0 for name, _ in steps}
    for m in SPOKEN.finditer(text):
        step = step_at(*m.groups()[:3])
        if step:
            # An utterance over several lines goes on indented in the log.
            said[step].append(" ".join(m.group(4).split()))
    for m in CLOCK_EVENT.finditer(text):
        step = step_at(*m.groups())
        if step:
            clock[step] += 1
    return said, clock


def check_log():
    said, clock = read_log()
    for step, utterances in said.items():
        print(f"--- {step}: Orca said")
        for utterance in utterances:
            print(f"     {utterance}")

    def spoken(step, *parts):
        """The utterances of `step` holding each of `parts`, in that order."""
        pattern = re.compile(".*".join(re.escape(part) for part in parts))
        return [u for u in said[step] if pattern.search(u)]

    check(len(spoken("worked example", GREEN)) == 1, f"the worked example's verdict: {GREEN!r}")
    check(len(spoken("too small a core", *RED)) == 1,
          f"a too small core's verdict, both red banners in one: {RED}")
    check(not spoken("too small a core", GREEN), "  and not the green one")
    check(len(spoken("the report on request", FIRST_INPUT + ": 0,2", *RED)) == 1,
          "Ctrl+Shift+R reads the report out")
    for step in ("the About window hidden", "the About window hidden again"):
        check(not said[step], f"{step}: nothing said")
        check(clock[step] == 0, f"{step}: its clock announces nothing ({clock[step]} names heard)")
    check(clock["the About window shown"] >= QUIET - 1,
          f"the About window shown: its clock's new names are heard each second "
          f"({clock['the About window shown']})")
    shown = dict(read_notes("shown"))
    for step, what, how in (("the loads set at once", "recommended for the loads",
                             "eight quick changes"),
                            ("B typed key by key", "recommended for B", "three keys typed in B")):
        check(spoken(step, "Рекомендуется") == spoken(step, shown[what]) and
              len(spoken(step, shown[what])) == 1,
              f"{how}: one recommendation said, once they had settled: {shown[what]!r}")
    check(shown["recommended for the loads"] != shown["recommended for B"],
          "  and the second is another than the first")
    for step in ("the loads set at once", "B typed key by key"):
        table = [u for u in said[step] if TABLE.search(u)]
        check(not table, f"{step}: no table announced while the focus is in a field {table}")
    check(len(spoken("the report copied", COPIED)) == 1, f"the status message: {COPIED!r}")
    ring = shown["the current ring"]
    check(spoken("the table given the focus", "Кольца") and
          any(u.startswith(ring) for u in said["the table given the focus"]),
          f"the table given the focus: the table, then its current row, {ring!r}")


try:
    {"await-orca": await_orca, "calculator": calculator, "advisor": advisor,
     "end-advisor": end_advisor, "check": check_log}[MODE]()
except Exception as error:
    import traceback
    traceback.print_exc()
    check(False, f"{MODE} stopped: {error!r}")
print(f"{MODE}: {len(failures)} check(s) failed" if failures else f"{MODE}: all checks passed")
sys.exit(1 if failures else 0)
