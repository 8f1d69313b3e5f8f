"""zelovit-advisor through the AT-SPI tree alone, as a screen reader works it.

Opens the design file $ADVISOR_DESIGN through «Файл → Открыть…» and the file
dialog, types the worked example (0,2 T; 310 V; 50 kHz; 12 V 2 A, 5 V 1 A,
24 V 0,5 A) into the fields found by their names, then reads the recommended
ring and the windings of the selected ring by name, checks the names and roles
of the controls and commands the window has beside the fields, checks that
every control that can take the focus has a name and a description, and ends
the program through its Exit command, answering the question about unsaved
changes. Run by accessibility_test.sh, which provides the buses and the program.
"""
import os
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TITLE = "Зеловит — подбор кольца"

# The field's accessible name, and what to type.
WORKED_EXAMPLE = [
    ("Индукция Bмакс, Тл", "0,2"),
    ("Напряжение питания, В", "310"),
    ("Частота, кГц", "50"),
    ("Нагрузка 1, В", "12"),
    ("Ток нагрузки 1, А", "2"),
    ("Нагрузка 2, В", "5"),
    ("Ток нагрузки 2, А", "1"),
    ("Нагрузка 3, В", "24"),
    ("Ток нагрузки 3, А", "0,5"),
]
# The advice's table for the worked example: the ring, and per winding its
# name, whole turns and wire (nominal × strands).
RECOMMENDED = "TX 25×15×10"
WINDINGS = [
    ("первичная", "90", "0,355"),
    ("вторичная 1", "7", "TIW 3 × 0,574"),
    ("вторичная 2", "3", "TIW 2 × 0,574"),
    ("вторичная 3", "14", "TIW 0,455"),
]

DESIGN = os.environ["ADVISOR_DESIGN"]
# The commands beside the fields: the File, Report and Help menus.
MENU_ITEMS = ["Новый", "Открыть…", "Сохранить", "Сохранить как…", "Мои кольца…",
              "Ящик колец…", "Мои материалы…", "Выход", "Копировать отчёт", "Сохранить PDF…",
              "Руководство", "О программе"]

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def wait_for(predicate, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return predicate()


def find_app():
    def search():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == TITLE:
                return app
        return None
    app = wait_for(search, 20)
    if app is None:
        sys.exit("FAIL no application named " + TITLE)
    return app


def descendants(acc):
    # The tree changes as the window answers (a table's cells come and go):
    # an object gone while the walk reaches it is passed over.
    try:
        children = list(acc)
    except (GLib.Error, ValueError):  # gone: pyatspi counts its children as -1
        return
    for child in children:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None, starts=None):
    for acc in descendants(root):
        try:
            if acc.getRoleName() != role:
                continue
            if name is not None and acc.name != name:
                continue
            if starts is not None and not acc.name.startswith(starts):
                continue
        except GLib.Error:
            continue
        return acc
    return None


def press(acc, modal=False):
    """Does the control's press action. A command that opens a modal dialog
    answers only when the dialog closes: then the call is left waiting."""
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    try:
        actions.doAction(names.index("press") if "press" in names else 0)
    except GLib.Error:
        if not modal:
            raise


def find_window(role, name=None, timeout=10):
    """A top-level window of the application, such as a dialog."""
    def search():
        app = find_app()
        for acc in app:
            if acc is not None and acc.getRoleName() == role and (name is None or acc.name == name):
                return acc
        return None
    return wait_for(search, timeout)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def table_rows(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]


def open_design(frame):
    """«Файл → Открыть…», then the file's name typed into the file dialog."""
    item = find(frame, "menu item", "Открыть…")
    check(item is not None, "a menu item named Открыть…")
    if item is None:
        return
    press(item, modal=True)
    dialog = find_window("dialog") or find_window("file chooser")
    check(dialog is not None, "the file dialog opens")
    if dialog is None:
        return
    name = wait_for(lambda: find(dialog, "text", "Имя файла:"))
    check(name is not None, "the file dialog has a field named Имя файла:")
    if name is None:
        return
    name.queryEditableText().setTextContents(DESIGN)
    button = find(dialog, "push button", "Открыть")
    check(button is not None, "the file dialog has a button named Открыть")
    if button is not None:
        press(button)


def main():
    # A dialog opened by a command holds the command's answer back: do not wait long for it.
    Atspi.set_timeout(2000, 20000)
    app = find_app()
    frame = wait_for(lambda: find(app, "frame", TITLE))
    check(frame is not None, "the window is named " + TITLE)

    # The last run's design is on screen, with another answer.
    banner = find(frame, "label", starts="Рекомендуется")
    check(banner is not None and RECOMMENDED not in banner.name,
          "the last run's design shows another ring: " + (banner.name if banner else "none"))

    # A design file opened through the menu: its values, and its name in the title.
    open_design(frame)
    bmax = wait_for(lambda: find(frame, "text", "Индукция Bмакс, Тл"))
    check(bmax is not None and wait_for(lambda: bmax.queryText().getText(0, -1) == "0,15", 5),
          "the opened design's B reads 0,15")
    titled = wait_for(lambda: frame.name.startswith("блок.zelovit — "), 5)
    check(titled, "the title names the design file: " + frame.name)

    for name, text in WORKED_EXAMPLE:
        field = find(frame, "text", name)
        check(field is not None, "a field named " + name)
        if field is None:
            continue
        field.queryEditableText().setTextContents(text)
        check(wait_for(lambda: field.queryText().getText(0, -1) == text, 5),
              name + " reads " + text)

    banner = wait_for(lambda: find(frame, "label", starts="Рекомендуется " + RECOMMENDED))
    check(banner is not None, "the recommendation names " + RECOMMENDED)
    selected = find(frame, "label", "Выбранное кольцо: " + RECOMMENDED)
    check(selected is not None, "the selected ring is " + RECOMMENDED)

    rings = find(frame, "table", "Кольца")
    check(rings is not None and table_rows(rings)[0][0] == RECOMMENDED,
          "the rings table starts with " + RECOMMENDED)

    windings = find(frame, "table", "Обмотки выбранного кольца")
    check(windings is not None, "a table named Обмотки выбранного кольца")
    if windings is not None:
        cells = windings.queryTable()
        titles = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
        check(titles[:2] == ["Обмотка", "Витки"] and "Провод, мм" in titles,
              "its columns: " + ", ".join(titles))
        rows = table_rows(windings)
        wire = titles.index("Провод, мм") if "Провод, мм" in titles else 0
        read = [(row[0], row[1], row[wire]) for row in rows]
        check(read == WINDINGS, "the windings read %s" % read)

    drawing = find(frame, "image", "Чертёж кольца")
    check(drawing is not None and "первичная: 90 витков" in drawing.description,
          "the drawing describes the windings")

    # Every control that can take the focus says what it is.
    unnamed = []
    for acc in descendants(frame):
        state = acc.getState()
        if not (showing(acc) and state.contains(pyatspi.STATE_FOCUSABLE)):
            continue
        if acc.getRoleName() in ("table cell", "list item", "label"):
            continue
        if not acc.name or not acc.description:
            unnamed.append("%s %r %r" % (acc.getRoleName(), acc.name, acc.description))
    check(not unnamed, "every focusable control has a name and a description " + repr(unnamed))

    # The commands and controls beside the fields, by name and role.
    for name in MENU_ITEMS:
        check(find(frame, "menu item", name) is not None, "a menu item named " + name)
    for role, name in [("menu item", "Файл"), ("menu item", "Отчёт"), ("menu item", "Справка"),
                       ("menu item", "Недавние"), ("check box", "Только мои кольца"),
                       ("check box", "Показать все кольца")]:
        check(find(frame, role, name) is not None, "a %s named %s" % (role, name))
    facts = find(frame, "label", starts="Скин-слой ")
    check(facts is not None and "Pн 41,0 Вт" in facts.name,
          "the skin depth and the load's power: " + (facts.name if facts else "none"))

    # The Exit command, through its menu item; the typed changes are not saved.
    exit_item = find(frame, "menu item", "Выход")
    check(exit_item is not None, "a menu item named Выход")
    if exit_item is not None:
        press(exit_item, modal=True)
        question = find_window("alert") or find_window("dialog")
        check(question is not None, "closing with unsaved changes asks first")
        discard = find(question, "push button", "Не сохранять") if question else None
        check(discard is not None, "the question has a button named Не сохранять")
        if discard is not None:
            press(discard)

    if failures:
        sys.exit("%d failed" % len(failures))


main()
