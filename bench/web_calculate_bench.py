#!/usr/bin/python3
"""The web page's calculation in headless Chromium beside the native engine.

In the page: one design through the WebAssembly module (the texts copied in,
the engine's answer copied out, as the page does), and the whole Calculate
command as the page runs it (Enter in a field: the engine and the page's
banners and slots). Natively: engine_bench's whole design, on the x87 unit and
on the software extended format. One run prints all, and the ratios.

usage: bench/web_calculate_bench.py --page=build/web [--bench-dir=build/release/bench]
"""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import page_test  # noqa: E402  (the same headless Chromium as the page's test)

MODULE_LOOP = """
const done = arguments[arguments.length - 1];
createZelovitCalculator().then((m) => {
  const texts = ["0,2","12","5","24","310","32","20","9","2","1","0,5","50"];
  const encoder = new TextEncoder(), decoder = new TextDecoder();
  const once = () => {
    const bytes = texts.map((t) => encoder.encode(t));
    const total = bytes.reduce((s, b) => s + b.length, 0);
    const at = m._malloc(total + 1), lengths = m._malloc(48);
    let p = at;
    bytes.forEach((b, k) => { m.HEAPU8.set(b, p); p += b.length; m.HEAP32[(lengths >> 2) + k] = b.length; });
    const a = m._zelovit_calculate(at, lengths, 44);
    const answer = decoder.decode(m.HEAPU8.subarray(a, a + m._zelovit_answer_size()));
    m._free(at); m._free(lengths);
    return answer;
  };
  for (let i = 0; i < 2000; ++i) once();  // warm
  const n = 50000;
  let start = performance.now();
  for (let i = 0; i < n; ++i) once();
  const perDesignUs = (performance.now() - start) * 1000 / n;
  // The engine's call alone, on texts copied in once.
  const bytes = texts.map((t) => encoder.encode(t));
  const at = m._malloc(64), lengths = m._malloc(48);
  let p = at;
  bytes.forEach((b, k) => { m.HEAPU8.set(b, p); p += b.length; m.HEAP32[(lengths >> 2) + k] = b.length; });
  start = performance.now();
  for (let i = 0; i < n; ++i) m._zelovit_calculate(at, lengths, 44);
  const perCallUs = (performance.now() - start) * 1000 / n;
  done({perDesignUs, perCallUs, answer: once()});
});
"""

COMMAND_LOOP = """
const form = document.getElementById('design');
const slot = document.getElementById('L20');
for (let i = 0; i < 200; ++i) form.requestSubmit();  // warm
const n = 5000;
const start = performance.now();
for (let i = 0; i < n; ++i) form.requestSubmit();
return {perCommandUs: (performance.now() - start) * 1000 / n, l20: slot.textContent};
"""


def native(bench):
    run = subprocess.run([bench, "--benchmark_filter=BM_whole_design", "--benchmark_format=json",
                          "--benchmark_min_time=1"], capture_output=True, check=True, text=True)
    result = json.loads(run.stdout)["benchmarks"][0]
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[result["time_unit"]]
    return result["cpu_time"] * scale


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--bench-dir", default="build/release/bench")
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    with tempfile.TemporaryDirectory() as user_data:
        driver = page_test.start_browser("ru-RU", user_data)
        try:
            page_test.open_page(driver, page / "index.html")
            page_test.type_design(driver, page_test.WORKED)
            driver.set_script_timeout(300)
            module = driver.execute_async_script(MODULE_LOOP)
            command = driver.execute_script(COMMAND_LOOP)
            browser = driver.capabilities.get("browserVersion", "?")
        finally:
            driver.quit()
    assert module["answer"].startswith("adequate\n113,1\n"), module["answer"]
    assert command["l20"] == "113,1", command
    unit = native(str(pathlib.Path(args.bench_dir) / "engine_bench"))
    soft_path = pathlib.Path(args.bench_dir) / "engine_bench_soft"
    soft = native(str(soft_path)) if soft_path.exists() else None
    wasm = module["perDesignUs"]
    print(f"Chromium {browser}, the worked example:")
    print(f"  page, one design through the WebAssembly module: {wasm:8.2f} µs")
    print(f"  page, the module's call alone:                     {module['perCallUs']:8.2f} µs"
          f"   wasm/native {module['perCallUs'] / unit:.1f}×")
    print(f"  page, the whole Calculate command (with the DOM):  {command['perCommandUs']:8.2f} µs")
    print(f"  native, x87 unit (engine_bench):                   {unit:8.2f} µs   wasm/native {wasm / unit:.1f}×")
    if soft is not None:
        print(f"  native, software format (engine_bench_soft):       {soft:8.2f} µs   wasm/native {wasm / soft:.1f}×")
    print(f"  (the page's figures are wall-clock time, the native ones CPU time; "
          f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
