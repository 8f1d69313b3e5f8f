"""Works the running program through its AT-SPI tree, as a screen reader or a
GUI test robot does, and with real key events where the keyboard is the point.

Every control is found by what the tree says of it (role, name, description),
never by looking inside the program. Checks go on after a mismatch, so that one
run lists them all; any mismatch fails the run.

Runs under Debian's /usr/bin/python3 (python3-pyatspi). accessibility_test.sh
starts it before the program: it registers for the program's announcements,
writes WORK/listening, and reads the program's process id from WORK/program.pid
once the script has started it. A program that started first could miss the
registration and never announce anything.
usage: accessibility_test.py WORK [--dump]
"""

import os
import re
import signal
import subprocess
import sys
import time
import traceback

import pyatspi
from gi.repository import Atspi, GLib

from client import check, descendants, failures, pump_events, wait_until

WORK = sys.argv[1]
PROGRAM_PID = None  # read once the program has been started
# A call into the program that takes longer than this is a hang. The library's
# own 25 s would outlast the test's time limit and hide which call it was.
Atspi.set_timeout(5000, 15000)


def program_running():
    try:
        with open(f"/proc/{PROGRAM_PID}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


# ---- the tree ----------------------------------------------------------------

def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PROGRAM_PID:
            # Read every property afresh: the program's names change under us.
            app.setCacheMask(Atspi.Cache.NONE)
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def top_level(app, role, name=None):
    """The showing top-level window of that role (and name), or None."""
    for top in app:
        if (top is not None and top.getRoleName() == role
                and (name is None or top.name == name) and showing(top)):
            return top
    return None


def find(root, role, name=None, description=None):
    """The one descendant with that role (and name, and description), or None."""
    found = [n for n in descendants(root)
             if n.getRoleName() == role
             and (name is None or n.name == name)
             and (description is None or n.description == description)]
    return found[0] if len(found) == 1 else None


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def text_of(node):
    return node.queryText().getText(0, -1)


def expect(node, what, *, name=None, description=None, shown=None, text=None, place=None):
    """One check per control, of each property given. place is (x, y, width,
    height) on the screen; a width or height of None takes any positive size."""
    if node is None:
        return check(False, f"{what}: not in the tree")
    wrong = []
    if name is not None and node.name != name:
        wrong.append(f"name {node.name!r}, want {name!r}")
    if description is not None and node.description != description:
        wrong.append(f"description {node.description!r}")
    if shown is not None and showing(node) != shown:
        wrong.append("not showing" if shown else "showing")
    if text is not None and text_of(node) != text:
        wrong.append(f"text {text_of(node)!r}")
    if place is not None:
        got = extents(node)
        if got[2] <= 0 or got[3] <= 0 or any(w is not None and w != g for w, g in zip(place, got)):
            wrong.append(f"extents {got}, want {place}")
    return check(not wrong, what + (": " + "; ".join(wrong) if wrong else ""))


def invoke(node, what):
    """Runs the node's first action; the call must come back at once."""
    if not check(node is not None and node.queryAction().nActions >= 1, f"{what} has an action"):
        return
    start = time.monotonic()
    try:
        node.queryAction().doAction(0)
        error = None
    except GLib.Error as e:  # a call that timed out
        error = e
    took = time.monotonic() - start
    check(error is None and took < 2.0,
          f"invoking {what} returns at once ({took:.2f} s{f', {error}' if error else ''})")


def set_text(field, text, what):
    if field is None:
        return  # its absence has failed a check already
    done = field.queryEditableText().setTextContents(text)
    check(done and wait_until(lambda: text_of(field) == text, 2),
          f"{what} takes {text!r} through its editable text")


def dump(node, depth=0):
    try:
        place = extents(node)
    except NotImplementedError:
        place = None
    state = "" if showing(node) else " (not showing)"
    print(f"{'  ' * depth}{node.getRoleName()} {node.name!r} {place}{state}"
          f" description={node.description[:50]!r}")
    for child in node:
        if child is not None:
            dump(child, depth + 1)


class Announcements:
    """What the program announces, as a screen reader hears it: a control
    shown or hidden, a name changed."""

    SHOWING = "object:state-changed:showing"
    NAME = "object:property-change:accessible-name"

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(
            lambda event: self.heard.append((event.type, event.detail1, event.source.path)))
        for kind in (self.SHOWING, self.NAME):
            self.listener.register(kind)

    def mark(self):
        pump_events()
        return len(self.heard)

    def heard_since(self, mark, kind, node, detail1=None):
        return wait_until(lambda: any(
            k == kind and path == node.path and (detail1 is None or d == detail1)
            for k, d, path in self.heard[mark:]), 2)


# ---- the design ----------------------------------------------------------------

MAIN_TITLE = "Зеловит"
MAIN_CLIENT = (697, 455)

# The input block: each row's caption, its top, and its fields' hints, left to right.
DATA = "Данные, необходимые для расчёта"
INPUT_ROWS = [
    ("Максимальное значение индукции магнитопровода Bмакс., Тесла", 16, [DATA]),
    ("Напряжение(я) подводимое(ые) к нагрузке Uн, В", 40,
     [f"{DATA}. Первое напряжение.", f"{DATA}. Второе напряжение.", f"{DATA}. Третье напряжение."]),
    ("Постоянное напряжение, питающее преобразователь Uпит, В", 64, [DATA]),
    ("Типоразмер тороидального трансформатора, мм", 88,
     [f"{DATA}. Внешний диаметр магнитопровода.", f"{DATA}. Внутренний диаметр магнитопровода.",
      f"{DATA}. Высота магнитопровода."]),
    ("Ток(и), потребляемый(ые) нагрузкой, Iн, А", 112,
     [f"{DATA}. Первый ток.", f"{DATA}. Второй ток.", f"{DATA}. Третий ток."]),
    ("Частота преобразования F, кГц", 136, [DATA]),
]
FIELD_LEFTS = (384, 488, 592)
FIELD_SIZE = (89, 21)

# The results block: each row's caption, its top, and its slots' hints.
RESULT = "Результат расчёта."
RESULT_ROWS = [(caption, top, [f"{RESULT} {hint}" for hint in hints]) for caption, top, hints in [
    ("Габаритная мощность трансформатора Pгаб, Вт", 184,
     ["Габаритная мощность трансформатора Pгаб, Вт."]),
    ("Диаметр провода первичной обмотки Т2, мм", 208, ["Диаметр провода первичной обмотки Т2, мм."]),
    ("Число витков первичной обмотки Т2 w1, витков", 232,
     ["Число витков первичной обмотки Т2 w1, витков."]),
    ("Используемая мощность трансформатора Т2 Pисп, Вт", 256,
     ["Используемая мощность трансформатора Т2 Pисп, Вт."]),
    ("Максимальный ток первичной обмотки Т2 I1, А", 280,
     ["Максимальный ток первичной обмотки Т2 I1, А."]),
    ("Мощность, потребляемая нагрузкой, Pн, Вт", 304, ["Мощность, потребляемая нагрузкой, Pн, Вт."]),
    ("Напряжение на первичной обмотке Т2 U1, B", 328, ["Напряжение на первичной обмотке Т2 U1, B."]),
    ("Площадь окна выбранного магнитопровода So, см2", 352,
     ["Площадь окна выбранного магнитопровода So, см2."]),
    ("Площадь сечения выбранного магнитопровода Sc, см2", 376,
     ["Площадь сечения выбранного магнитопровода Sc, см2."]),
    ("Диаметр провода(ов) вторичной(ых) обмотки(ок) Т2, мм", 400,
     ["Диаметр провода первой вторичной обмотки Т2, мм.",
      "Диаметр провода второй вторичной обмотки Т2, мм.",
      "Диаметр провода третьей вторичной обмотки Т2, мм."]),
    ("Число витков вторичной(ых) обмотки(ок) Т2 w2, витков", 424,
     ["Число витков первой вторичной обмотки Т2 w2, витков.",
      "Число витков второй вторичной обмотки Т2 w2, витков.",
      "Число витков третьей вторичной обмотки Т2 w2, витков."]),
]]
SLOT_LEFTS = (312, 440, 560)
# Slot places in L20…L34 order; the third turns slot stands one pixel lower.
SLOT_PLACES = [(SLOT_LEFTS[c], top) for _, top, hints in RESULT_ROWS for c in range(len(hints))]
SLOT_PLACES[14] = (560, 425)
# One line of the slots' face (Liberation Sans at 13 pixels, for the design's face).
SLOT_HEIGHT = 15
CAPTION_LEFT, CAPTION_HEIGHT = 16, 13

ADEQUATE = "Условие Pгаб > Pисп выполняется"
OTHER_CORE = "Примените другой магнитопровод"
TOO_SMALL = "Pгаб < Pисп"
BANNERS = {ADEQUATE: (422, 192, 259, 23), OTHER_CORE: (422, 201, 259, 25),
           TOO_SMALL: (504, 179, 97, 23)}
FRAMES = [(8, 8, 681, 157), (8, 168, 681, 5), (8, 176, 681, 273)]
PICTURE_NAME = "Принципиальная схема"
PICTURE_HINT = (f"{PICTURE_NAME}. На схеме для упрощения показана одна вторичная обмотка у "
                "трансформатора Т2, но в расчёте их может быть одна, две или три.")
PICTURE_PLACE = (422, 232, 259, 161)
COMMANDS = ("Рассчитать!", "Выйти", "О программе")

# The worked example, typed with the Russian decimal comma, and what it shows.
WORKED = ["0,2", "12", "5", "24", "310", "32", "20", "9", "2", "1", "0,5", "50"]
WORKED_RESULTS = ["113,1", "0,35", "71", "53,3", "0,33", "41,0", "153", "3,14", "0,54",
                  "0,85", "0,60", "0,42", "6", "2", "11"]
SMALL_CORE = WORKED[:5] + ["20", "12", "6"] + WORKED[8:]  # a core too small for the load

ABOUT_TITLE = "О программе"
ABOUT_PLACE = (136, 110)
ABOUT_CLIENT = (530, 339)
CLOCK_TEXT = re.compile(r"\d{1,2}:\d\d:\d\d")


def field_name(caption, hint):
    """A field is named by its row's caption and, in a row of three, by its place:
    '… Uн, В' and '…. Первое напряжение.' -> '… Uн, В, первое напряжение'."""
    return caption if hint == DATA else f"{caption}, {hint.split('. ', 1)[1].rstrip('.').lower()}"


def on_screen(origin, left, top, width=None, height=None):
    return (origin[0] + left, origin[1] + top, width, height)


# ---- the main window ---------------------------------------------------------

class MainWindow:
    """The main window's controls, found by what the tree says of them."""

    def __init__(self, frame):
        self.frame = frame
        self.bar = find(frame, "menu bar")
        fx, fy, fw, fh = extents(frame)
        bar_height = extents(self.bar)[3]
        self.origin = (fx, fy + bar_height)  # the client area lies below the menu bar
        check((fw, fh - bar_height) == MAIN_CLIENT,
              f"main window: client area {MAIN_CLIENT} below the menu bar (frame {fw}x{fh}, bar {bar_height})")
        # (node, name, hint) of E1…E12
        self.fields = [(self.field(row, hint), field_name(caption, hint), hint)
                       for row, (caption, _, hints) in enumerate(INPUT_ROWS) for hint in hints]
        self.slots = [find(frame, "label", description=hint) for _, _, hints in RESULT_ROWS for hint in hints]
        self.banners = {name: find(frame, "label", name=name) for name in BANNERS}

    def field(self, row, hint):
        node = find(self.frame, "text", name=field_name(INPUT_ROWS[row][0], hint))
        if node is None:
            # Misnamed (which fails its own check), it is still told by its hint
            # and, among the three fields sharing one hint, by its order.
            same_hint = [n for n in descendants(self.frame)
                         if n.getRoleName() == "text" and n.description == hint]
            index = sum(hints.count(hint) for _, _, hints in INPUT_ROWS[:row])
            node = same_hint[index] if index < len(same_hint) else None
        return node

    def command(self, name):
        return find(self.bar, "menu item", name=name)


def check_main_layout(main):
    """Every control's role, name, description and place as the window opens."""
    for caption, top, _ in INPUT_ROWS + RESULT_ROWS:
        expect(find(main.frame, "label", name=caption), f"caption {caption!r}", description=caption,
               place=on_screen(main.origin, CAPTION_LEFT, top, None, CAPTION_HEIGHT))
    lefts = [(FIELD_LEFTS[c], top) for _, top, hints in INPUT_ROWS for c in range(len(hints))]
    for (node, name, hint), (left, top) in zip(main.fields, lefts):
        expect(node, f"field {name!r}", name=name, description=hint, text="0",
               place=on_screen(main.origin, left, top, *FIELD_SIZE))
    for i, slot in enumerate(main.slots):
        expect(slot, f"slot L{20 + i}, empty and hidden", name="", shown=False)
    for name, node in main.banners.items():
        expect(node, f"banner {name!r}, hidden", shown=False)
    expect(find(main.frame, "image"), "schematic", name=PICTURE_NAME, description=PICTURE_HINT,
           place=on_screen(main.origin, *PICTURE_PLACE))
    frames = {extents(n) for n in descendants(main.frame) if n.getRoleName() == "filler"}
    for frame in FRAMES:
        check(on_screen(main.origin, *frame) in frames, f"frame at {frame}")
    # The commands lie in the menu bar, left to right.
    bx, by, bw, bh = extents(main.bar)
    x = bx
    for name in COMMANDS:
        item = main.command(name)
        ix, iy, iw, ih = extents(item) if item else (0, 0, 0, 0)
        check(item is not None and x <= ix and iw > 0 and by <= iy and iy + ih <= by + bh,
              f"menu item {name!r} in the bar, right of the one before: {(ix, iy, iw, ih)}")
        x = ix + iw


def calculate(main):
    invoke(main.command("Рассчитать!"), "'Рассчитать!'")


def type_inputs(main, texts):
    for (node, name, _), text in zip(main.fields, texts):
        set_text(node, text, name)


def check_error_box(app, main):
    """A field that is no number: the command returns, and the error box is an
    alert whose text can be read and whose OK can be pressed."""
    set_text(main.fields[0][0], "1.5", "E1")
    calculate(main)
    alert = wait_until(lambda: top_level(app, "alert"))
    if not check(alert is not None, "the error box shows as an alert"):
        return
    message = "'1.5' is not a valid floating point value."
    labels = [n.name for n in descendants(alert) if n.getRoleName() == "label"]
    check(message in labels, f"  it reads {message!r}: {labels}")
    invoke(find(alert, "push button", name="OK"), "its button 'OK'")
    check(wait_until(lambda: top_level(app, "alert") is None), "  the box closes")
    check(not any(n is not None and showing(n) for n in main.slots + list(main.banners.values())),
          "  the window shows what it showed before")


def check_too_small(main, heard):
    mark = heard.mark()
    type_inputs(main, SMALL_CORE)
    calculate(main)
    for name in (OTHER_CORE, TOO_SMALL):
        node = main.banners[name]
        wait_until(lambda: node is not None and showing(node), 3)
        expect(node, f"red banner {name!r} shows", name=name, shown=True,
               place=on_screen(main.origin, *BANNERS[name]))
        check(node is not None and heard.heard_since(mark, heard.SHOWING, node, 1),
              "  and is announced")
    expect(main.banners[ADEQUATE], "green banner hidden", shown=False)
    check(not any(s is not None and showing(s) for s in main.slots), "no result slot shows")


def check_adequate(main, heard):
    mark = heard.mark()
    type_inputs(main, WORKED)
    calculate(main)
    green = main.banners[ADEQUATE]
    wait_until(lambda: green is not None and showing(green), 3)
    expect(green, "green banner shows", name=ADEQUATE, shown=True,
           place=on_screen(main.origin, *BANNERS[ADEQUATE]))
    check(green is not None and heard.heard_since(mark, heard.SHOWING, green, 1), "  and is announced")
    for name in (OTHER_CORE, TOO_SMALL):
        node = main.banners[name]
        expect(node, f"red banner {name!r} hidden", shown=False)
        check(node is not None and heard.heard_since(mark, heard.SHOWING, node, 0), "  and announced so")
    for i, (slot, want, (left, top)) in enumerate(zip(main.slots, WORKED_RESULTS, SLOT_PLACES)):
        expect(slot, f"L{20 + i} reads {want!r}", name=want, shown=True,
               place=on_screen(main.origin, left, top, None, SLOT_HEIGHT))
        check(slot is not None and heard.heard_since(mark, heard.NAME, slot), "  and is announced")


# ---- the keyboard and the clipboard ------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10)


def click(node):
    x, y, w, h = extents(node)
    xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1")


def clipboard():
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=5)
    return out.stdout.decode("utf-8", "replace") if out.returncode == 0 else ""


def check_copy_all(main):
    """Ctrl+Shift+C puts a plain-text report on the clipboard: each caption in
    the window's order, followed by its row's inputs or results, and the banner."""
    click(main.fields[0][0])
    xdotool("key", "ctrl+shift+c")
    report = wait_until(clipboard, 3) or ""
    if not check(report != "", "Ctrl+Shift+C puts text on the clipboard"):
        return
    print("     " + report.replace("\n", "\n     "))
    inputs = [WORKED[i:j] for i, j in ((0, 1), (1, 4), (4, 5), (5, 8), (8, 11), (11, 12))]
    results = [WORKED_RESULTS[i:j] for i, j in
               ((0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 8), (8, 9), (9, 12), (12, 15))]
    captions = [caption for caption, _, _ in INPUT_ROWS + RESULT_ROWS]
    at = 0
    for k, (caption, values) in enumerate(zip(captions, inputs + results)):
        start = report.find(caption, at)
        if not check(start >= 0, f"the report has {caption!r}, in order"):
            continue
        at = start + len(caption)
        end = report.find(captions[k + 1], at) if k + 1 < len(captions) else -1
        numbers = re.findall(r"-?\d+(?:,\d+)?", report[at:end if end >= 0 else len(report)])
        check(all(v in numbers for v in values), f"  then {values}: {numbers}")
    check(ADEQUATE in report and OTHER_CORE not in report and TOO_SMALL not in report,
          f"the report has the banner shown, {ADEQUATE!r}, and not the hidden ones")


ADVISOR_TITLE = "Зеловит — подбор кольца"
# The advisor's fields, by accessible name, and the calculator's texts they take.
ADVISOR_FIELDS = [
    ("Индукция Bмакс, Тл", "0,2"), ("Напряжение питания, В", "310"), ("Частота, кГц", "50"),
    ("Нагрузка 1, В", "12"), ("Ток нагрузки 1, А", "2"), ("Нагрузка 2, В", "5"),
    ("Ток нагрузки 2, А", "1"), ("Нагрузка 3, В", "24"), ("Ток нагрузки 3, А", "0,5"),
]


def advisor_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() != PROGRAM_PID:
            app.setCacheMask(Atspi.Cache.NONE)
            if top_level(app, "frame") is not None and any(
                    top.name.endswith(ADVISOR_TITLE) for top in app if top is not None):
                return app
    return None


def check_ring_advice(main):
    """Ctrl+Shift+K on the worked example starts the ring advisor with the
    calculator's inputs and its ring among the rings. The focus is still in
    the calculator's first field."""
    xdotool("key", "ctrl+shift+k")
    advisor = wait_until(advisor_application, 20)
    if not check(advisor is not None, "Ctrl+Shift+K starts the ring advisor"):
        return
    try:
        frame = wait_until(lambda: top_level(advisor, "frame"), 10)
        check(frame is not None and frame.name == "Без имени* — " + ADVISOR_TITLE,
              f"  its window, a design not yet saved: {frame.name if frame else None!r}")
        for name, want in ADVISOR_FIELDS:
            field = find(frame, "text", name)
            check(field is not None and wait_until(lambda: text_of(field) == want, 3),
                  f"  {name} reads {want!r}: {text_of(field) if field else None!r}")
        rings = find(frame, "table", "Кольца")
        names = []
        if rings is not None:
            cells = rings.queryTable()
            names = [cells.getAccessibleAt(r, 0).name for r in range(cells.nRows)]
        check(any(n.endswith("К32×20×9") for n in names),
              f"  the calculator's ring is among its rings: {names[:12]}")
    finally:
        os.kill(advisor.get_process_id(), signal.SIGTERM)


def check_alt_shift(main):
    """Alt+Shift (how many users switch keyboard layout) must not arm the menu
    bar: the next letter goes into the field, even the Exit command's letter."""
    field = main.fields[-1][0]
    click(field)
    before = text_of(field)
    xdotool("keydown", "alt", "keydown", "shift", "keyup", "shift", "keyup", "alt")
    xdotool("key", "Cyrillic_ve")
    wait_until(lambda: not program_running() or "в" in text_of(field), 3)
    if check(program_running(), "after Alt+Shift, then 'в': the program still runs"):
        check("в" in text_of(field), f"  the field took the letter: {before!r} -> {text_of(field)!r}")


# ---- the About window -------------------------------------------------------------

def check_about(app, main, heard):
    invoke(main.command("О программе"), "'О программе'")
    about = wait_until(lambda: top_level(app, "frame", ABOUT_TITLE))
    if not check(about is not None, "the About window shows"):
        return
    check(top_level(app, "frame", MAIN_TITLE) is None, "  the main window does not")
    fx, fy, fw, fh = extents(about)
    bar = find(about, "menu bar")
    bar_height = extents(bar)[3]
    check((fx, fy) == ABOUT_PLACE and (fw, fh - bar_height) == ABOUT_CLIENT,
          f"  at {ABOUT_PLACE}, client area {ABOUT_CLIENT} below the bar: {(fx, fy, fw, fh)}, bar {bar_height}")
    origin = (fx, fy + bar_height)

    memo = find(about, "text", name=ABOUT_TITLE)
    expect(memo, f"  its text, named {ABOUT_TITLE!r}", place=on_screen(origin, 16, 16, 497, 249))
    if memo is not None:
        first_line = text_of(memo).split("\n", 1)[0]
        check(first_line.startswith(" Программа «Зеловит»"), f"  reads first {first_line!r}")

    clocks = [n for n in descendants(about)
              if n.getRoleName() == "label" and CLOCK_TEXT.fullmatch(n.name)]
    if check(len(clocks) == 1, "  a clock, a label named by the time"):
        clock = clocks[0]
        expect(clock, "  the clock", place=on_screen(origin, 208, 288))
        mark, first = heard.mark(), clock.name
        wait_until(lambda: clock.name != first, 2)
        check(clock.name != first and CLOCK_TEXT.fullmatch(clock.name),
              f"  its name changes within 2 s: {first!r} -> {clock.name!r}")
        check(heard.heard_since(mark, heard.NAME, clock), "  and is announced")

    invoke(find(bar, "menu item", name="Назад"), "'Назад'")
    frame = wait_until(lambda: top_level(app, "frame", MAIN_TITLE))
    check(frame is not None and top_level(app, "frame", ABOUT_TITLE) is None,
          "back: the main window shows, the About window does not")
    if frame is not None:
        # Shown again, the main window is active, with a field focused.
        check(wait_until(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), 3), "  it is active")
        check(any(n.getRoleName() == "text" and n.getState().contains(pyatspi.STATE_FOCUSED)
                  for n in descendants(frame)), "  a field has the focus")


# ---- the run ----------------------------------------------------------------------

def program_started():
    """The program's process id, once accessibility_test.sh has written it."""
    try:
        with open(f"{WORK}/program.pid") as pid:
            return int(pid.read())
    except (OSError, ValueError):
        return None


def run():
    global PROGRAM_PID
    heard = Announcements()
    pump_events()
    with open(f"{WORK}/listening", "w") as listening:
        listening.write("1\n")
    PROGRAM_PID = wait_until(program_started, 20)
    if not check(PROGRAM_PID is not None, "the program was started"):
        return
    app = wait_until(application, 20)
    if not check(app is not None, "the program is in the accessibility tree"):
        return
    frame = wait_until(lambda: top_level(app, "frame", MAIN_TITLE), 10)
    if not check(frame is not None, "its main window shows"):
        return
    if "--dump" in sys.argv:
        dump(app)
    main = MainWindow(frame)
    check_main_layout(main)
    check_error_box(app, main)
    check_too_small(main, heard)
    check_adequate(main, heard)
    check_copy_all(main)
    check_ring_advice(main)
    check_about(app, main, heard)
    check_alt_shift(main)
    if program_running():
        invoke(main.command("Выйти"), "'Выйти'")


try:
    run()
except Exception as error:
    traceback.print_exc()
    check(False, f"the client stopped: {error!r}")
finally:
    if failures:
        app = application() if program_running() else None
        if app is not None:
            print("--- the tree as the test saw it last")
            dump(app)
    print(f"{len(failures)} check(s) failed" if failures else "all checks passed")
    sys.exit(1 if failures else 0)
