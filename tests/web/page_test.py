#!/usr/bin/python3
"""The calculator page in Debian's Chromium, headless, worked as a user works it:
typing into the fields, pressing Enter or the button, reading what the page shows.
Each design's reading is held against zelovit-batch's text for the same texts.

usage: page_test.py --page=DIR --batch=PROGRAM [--screenshots=DIR]
"""
import argparse
import pathlib
import random
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

WORKED = ["0,2", "12", "5", "24", "310", "32", "20", "9", "2", "1", "0,5", "50"]
WORKED_SLOTS = ["113,1", "0,35", "71", "53,3", "0,33", "41,0", "153", "3,14", "0,54", "0,85",
                "0,60", "0,42", "6", "2", "11"]
ADEQUATE = "Условие Pгаб > Pисп выполняется"
TOO_SMALL = "Pгаб < Pисп\nПримените другой магнитопровод"

# What the page shows, in one look: the banners and slots shown, the error box.
READ_PAGE = """
const shown = (id) => !document.getElementById(id).hidden;
const box = document.getElementById('error-box');
return {
  adequate: shown('StaticText1'), tooSmall: shown('StaticText3'), otherCore: shown('StaticText2'),
  slots: Array.from({length: 15}, (_, k) => document.getElementById('L' + (20 + k)))
              .filter((slot) => !slot.hidden).map((slot) => slot.textContent),
  box: box.open ? document.getElementById('error-text').textContent : null,
  focus: document.activeElement ? document.activeElement.id : null,
  verdict: document.getElementById('verdict').textContent,
};
"""

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def start_browser(language, user_data):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run",
                 "--disable-dev-shm-usage", f"--user-data-dir={user_data}", f"--lang={language}",
                 "--window-size=1280,800"):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def open_page(driver, page):
    driver.get(page.as_uri())
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))


def field(driver, k):
    return driver.find_element(By.ID, f"E{k + 1}")


def type_design(driver, texts, finish=Keys.ENTER):
    """From the keyboard, as a user does: into E1, its text selected, then Tab
    to each next field (which selects what it holds) and a new text over it;
    an empty text deletes what is selected. Enter calculates."""
    keys = [Keys.CONTROL, "a", Keys.NULL]
    for k, text in enumerate(texts):
        keys.append(text if text else Keys.DELETE)
        keys.append(Keys.TAB if k < len(texts) - 1 else finish)
    field(driver, 0).send_keys(*keys)


def reading(driver):
    """The page's answer as zelovit-batch writes it; closes the error box."""
    page = driver.execute_script(READ_PAGE)
    if page["box"] is not None:
        driver.switch_to.active_element.send_keys(Keys.ENTER)  # the box's OK
        return "error\t" + page["box"], page
    if page["tooSmall"] and page["otherCore"] and not page["adequate"] and not page["slots"]:
        return "too_small", page
    if page["adequate"] and len(page["slots"]) == 15:
        return "adequate\t" + "\t".join(page["slots"]), page
    return "unclear: " + repr(page), page


def calculate(driver):
    driver.find_element(By.ID, "N1").click()


def batch_answers(batch, designs, separator):
    lines = "".join("\t".join(d) + "\n" for d in designs)
    run = subprocess.run([batch, f"--separator={separator}"], input=lines.encode(),
                         capture_output=True, check=True)
    return run.stdout.decode().split("\n")[:len(designs)]


def number_text(rng):
    """A number as a user might type it, with a comma."""
    kind = rng.random()
    if kind < 0.6:
        value = rng.uniform(0.01, 500)
        text = f"{value:.{rng.randint(0, 4)}f}"
    elif kind < 0.75:
        text = str(rng.randint(0, 100))
    elif kind < 0.85:
        text = f"{rng.uniform(1, 9):.2f}e{rng.randint(-5, 5)}"
    elif kind < 0.93:
        text = f"-{rng.uniform(0, 50):.1f}"
    else:
        text = rng.choice(["0", ",5", "5,", " 12 ", "+3", "1e-400", "00012,500", "1E+3"])
    return text.replace(".", ",")


def design_table():
    rng = random.Random(40)
    designs = []
    # Random designs around sensible sizes, a core big or small, a field odd.
    for _ in range(170):
        outer = rng.uniform(10, 120)
        inner = rng.uniform(0.3, 0.8) * outer
        design = [f"{rng.uniform(0.05, 0.4):.2f}", f"{rng.uniform(1, 60):.1f}",
                  f"{rng.uniform(0, 60):.1f}", f"{rng.uniform(0, 60):.1f}",
                  f"{rng.uniform(100, 400):.0f}", f"{outer:.1f}", f"{inner:.1f}",
                  f"{rng.uniform(3, 40):.1f}", f"{rng.uniform(0, 10):.2f}",
                  f"{rng.uniform(0, 10):.2f}", f"{rng.uniform(0, 10):.2f}",
                  f"{rng.uniform(10, 200):.0f}"]
        design = [t.replace(".", ",") for t in design]
        if rng.random() < 0.3:
            design[rng.randrange(12)] = number_text(rng)
        designs.append(design)
    # Every error kind, and the edges of the text rules.
    def worked_with(k, text):
        design = list(WORKED)
        design[k] = text
        return design
    for k, text in [(4, ""), (0, "1.5"), (2, "abc"), (5, " "), (11, "1e4933"), (11, "1e400"),
                    (8, "1 000"), (9, "1,5,3"), (6, "--1"), (3, "- 1"), (7, "0x10"), (1, "e3"),
                    (0, "12e4932"), (10, "1e5000"), (4, "число"), (1, "  1,5 x  ")]:
        designs.append(worked_with(k, text))
    designs.append(["0"] * 12)  # division by zero in the windings
    designs.append(worked_with(8, "-2"))  # the root of a negative number
    designs.append(worked_with(4, "0"))  # a zero supply: division by zero
    designs.append(worked_with(11, "1e300"))  # a frequency too large
    designs.append(worked_with(5, "1e200"))  # a core too large to compute
    designs.append(worked_with(0, "1e-320"))
    designs.append(["0,2", "0", "0", "0", "0", "32", "20", "9", "0", "0", "0", "50"])  # no load
    designs.append(worked_with(5, "16")[:6] + ["10", "4,5"] + WORKED[8:])  # too small
    designs.append(["0,2", "5", "5", "24", "310", "100", "60", "30", "500", "1", "0,5", "50"])
    for k in range(12):  # each field empty, one at a time
        designs.append(worked_with(k, ""))
    for k in range(12):  # each field far beyond a double, one at a time
        designs.append(worked_with(k, "1e308" if k % 2 else "-1e308"))
    return designs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--batch", required=True)
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve() / "index.html"
    started = time.monotonic()

    with tempfile.TemporaryDirectory() as user_data:
        driver = start_browser("ru-RU", user_data)
        try:
            open_page(driver, page)
            # The worked example, from the keyboard: E1 has the focus with its
            # "0" selected, Tab moves on and selects the next field, Enter calculates.
            check(driver.switch_to.active_element.get_attribute("id") == "E1", "E1 has the focus")
            for k, text in enumerate(WORKED):
                active = driver.switch_to.active_element
                check(active.get_attribute("id") == f"E{k + 1}", f"Tab reaches E{k + 1}")
                active.send_keys(text + (Keys.TAB if k < 11 else Keys.ENTER))
            answer, shown = reading(driver)
            check(answer == "adequate\t" + "\t".join(WORKED_SLOTS), f"worked example: {answer}")
            time.sleep(0.2)
            check(driver.execute_script(READ_PAGE)["verdict"] == ADEQUATE, "the verdict is said")
            check(field(driver, 1).get_attribute("aria-label") ==
                  "Напряжение(я) подводимое(ые) к нагрузке Uн, В, первое напряжение",
                  "a field's accessible name")

            # A phone's width: everything within it, nothing to scroll sideways.
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})
            time.sleep(0.3)
            check(driver.execute_script("return document.documentElement.scrollWidth") <= 360,
                  "the page fits 360 px")
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

            if args.screenshots:
                out = pathlib.Path(args.screenshots)
                out.mkdir(parents=True, exist_ok=True)
                for width, height in ((360, 740), (1280, 800), (2560, 1440)):
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 700})
                    time.sleep(0.3)
                    driver.save_screenshot(str(out / f"page_{width}x{height}.png"))
                driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

            # An earlier result stays when the windings fault, as in the window.
            type_design(driver, ["0"] * 12, finish=Keys.TAB)
            calculate(driver)
            page_now = driver.execute_script(READ_PAGE)
            check(page_now["box"] == "Floating point division by zero.", f"zeros: {page_now['box']}")
            check(page_now["focus"] == "error-ok", "the error box's OK has the focus")
            check(page_now["adequate"] and page_now["slots"] == WORKED_SLOTS,
                  "the earlier result stays after a fault in the windings")
            driver.switch_to.active_element.send_keys(Keys.ENTER)
            check(driver.switch_to.active_element.get_attribute("id") == "N1",
                  "the focus goes back after the error box")

            # A core too small: the red banners, no results.
            too_small = WORKED[:5] + ["16", "10", "4,5"] + WORKED[8:]
            type_design(driver, too_small, finish=Keys.TAB)
            calculate(driver)
            answer, shown = reading(driver)
            check(answer == "too_small", f"too small: {answer}")
            time.sleep(0.2)
            check(driver.execute_script(READ_PAGE)["verdict"] == TOO_SMALL, "too small is said")

            # The table, held against zelovit-batch.
            designs = design_table()
            expected = batch_answers(args.batch, designs, ",")
            kinds = set()
            for design, want in zip(designs, expected):
                type_design(driver, design)
                got, _ = reading(driver)
                message = want.split("\t")[1] if want.startswith("error\t") else ""
                kinds.add("not a number" if "is not a valid" in message else message or want.split("\t")[0])
                check(got == want, f"{design!r}: page {got!r}, zelovit-batch {want!r}")
            print(f"{len(designs)} designs compared; outcomes seen: {sorted(kinds)}")
            check(len(designs) >= 200, "at least 200 designs")
            for kind in ("adequate", "too_small", "not a number", "Floating point division by zero.",
                         "Invalid floating point operation.", "Floating point overflow."):
                check(kind in kinds, f"the table has {kind}")
        finally:
            driver.quit()

    # The same page where the browser's language writes a point: "1.5" is a number there.
    with tempfile.TemporaryDirectory() as user_data:
        driver = start_browser("en-US", user_data)
        try:
            open_page(driver, page)
            worked = [t.replace(",", ".") for t in WORKED]
            type_design(driver, worked)
            got, _ = reading(driver)
            want = batch_answers(args.batch, [worked], ".")[0]
            check(got == want and "113.1" in got, f"with a point: page {got!r}, zelovit-batch {want!r}")
            type_design(driver, WORKED)
            got, _ = reading(driver)
            check(got == "error\t'0,2' is not a valid floating point value.", f"a comma there: {got!r}")
        finally:
            driver.quit()

    # Served over http, then the server gone: the service worker's copy still
    # opens and calculates.
    with tempfile.TemporaryDirectory() as user_data:
        server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "--bind", "127.0.0.1",
                                   "--directory", str(page.parent), "0"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        driver = start_browser("ru-RU", user_data)
        try:
            port = int(server.stdout.readline().split(" port ")[1].split()[0])
            address = f"http://127.0.0.1:{port}/"
            driver.get(address)
            driver.set_script_timeout(30)
            driver.execute_async_script(
                "navigator.serviceWorker.ready.then(() => arguments[arguments.length - 1](true))")
            driver.get(address)
            check(driver.execute_script("return !!navigator.serviceWorker.controller"),
                  "a service worker serves the page")
            server.terminate()
            server.wait()
            driver.get(address)
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))
            type_design(driver, WORKED)
            got, _ = reading(driver)
            check(got == "adequate\t" + "\t".join(WORKED_SLOTS), f"offline: {got!r}")
        finally:
            driver.quit()
            server.kill()

    print(f"page test: {time.monotonic() - started:.1f} s, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
