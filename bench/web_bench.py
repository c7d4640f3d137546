#!/usr/bin/python3
"""Benchmark of the web page in headless Chromium (run by hand, not by CTest).

    /usr/bin/python3 bench/web_bench.py [--web-dir build/web] [--native-bench build/bin/tessarindol_bench]

Measures, with the page served from 127.0.0.1:
  - the preview redraw after an input of the latitude field (median of many;
    from the input event to the new picture painted on the canvas and
    rasterised, forced by reading a pixel back; the page's own figure, to the
    end of its drawing calls, is printed beside it),
  - the first preview (from the start of the page's loading to its first
    picture, median of fresh loads),
  - a whole kit (three PDF pages, bundled stars, 51.1 N) built by the page's
    module, against the native in-process time (BM_KitInMemory/0),
  - what the page loads before its first preview, compressed (gzip -9),
  - with a catalogue of 200,000 stars of one's own: the longest the page's
    thread stops (the longest gap between the ticks of a page timer firing
    every 10 ms) while the catalogue is read and its ZIP written, and the time
    the plate takes to follow the latitude field with it chosen (median),
and prints each against its target.
"""

import argparse
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

# What the page loads before its first preview and its budget: one definition, the first preview's benchmark's.
from web_first_preview import TARGET_SIZE_KB, first_load_sizes
from web_page_driver import browser, serve

TARGET_REDRAW_MS = 16
TARGET_FIRST_PREVIEW_MS = 500
TARGET_KIT_RATIO = 3
TARGET_PAUSE_MS = 500  # the page keeps answering while a large catalogue is read and written
TARGET_FOLLOW_MS = 60  # the plate follows the latitude field at once with a large catalogue chosen
LARGE_CATALOGUE_STARS = 200000


def wait_ready(driver):
    WebDriverWait(driver, 60).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))


def first_preview(driver, url, loads):
    times = []
    for _ in range(loads):
        driver.get(url)
        wait_ready(driver)
        WebDriverWait(driver, 60).until(
            lambda d: d.execute_script("return window.tessarindolPage.timings.firstPreview !== null"))
        times.append(driver.execute_script("return window.tessarindolPage.timings.firstPreview"))
    return times


REDRAWS = """
const [count, done] = arguments;
const field = document.getElementById('latitude');
const preview = document.getElementById('preview-image').getContext('2d');
const timings = window.tessarindolPage.timings;
(async () => {
  timings.redraws.length = 0;
  const painted = [];
  for (let i = 0; i < count; i++) {
    const start = performance.now();
    field.value = (30 + (i % 300) / 10).toFixed(1);
    field.dispatchEvent(new Event('input'));
    preview.getImageData(0, 0, 1, 1);  // the canvas rasterises what was drawn on it
    painted.push(performance.now() - start);
    await new Promise((resolve) => requestAnimationFrame(resolve));
  }
  return [painted, [...timings.redraws]];
})().then(done, (error) => done(String(error)));
"""

KITS = """
const [count] = arguments;
const times = [];
for (let i = 0; i < count; i++) {
  const start = performance.now();
  for (const stem of ['tq_materb', 'tq_rete', 'tq_mater'])
    window.tessarindolPage.buildPage(stem, {latitude: 51.1, format: 'pdf', stars: 'bundled', footer: 'www.tessarindol.org'});
  times.push(performance.now() - start);
}
return times;
"""


# A page timer's ticks: the page's thread is free whenever one fires.
TICKER = """
window.benchTicks = [performance.now()];
window.benchTicker = setInterval(() => window.benchTicks.push(performance.now()), 10);
"""
LONGEST_PAUSE = """
clearInterval(window.benchTicker);
const ticks = [...window.benchTicks, performance.now()];
return Math.max(...ticks.slice(1).map((tick, i) => tick - ticks[i]));
"""
# Latitudes typed into the field, each an input event; the median time the
# page took to handle one (to its new preview drawn).
TYPED_LATITUDES = """
const [done] = arguments;
const field = document.getElementById('latitude');
(async () => {
  const taken = [];
  for (let i = 0; i < 15; i++) {
    const start = performance.now();
    field.value = (40 + i / 10).toFixed(1);
    field.dispatchEvent(new Event('input'));
    taken.push(performance.now() - start);
    await new Promise((resolve) => requestAnimationFrame(resolve));
  }
  return taken.sort((a, b) => a - b)[7];
})().then(done, (error) => done(String(error)));
"""


def large_catalogue(driver, folder):
    """With a catalogue of LARGE_CATALOGUE_STARS stars of one's own: (the page's longest pause while it is read
    and its ZIP written, the median time the plate takes to follow the latitude field), in milliseconds."""
    sky = pathlib.Path(folder) / "large sky.txt"
    sky.write_text("".join(f"1 {(n * 137.507764) % 360:.2f} {(n * 0.00059) % 119 - 29:.2f} {(n % 70) / 10 - 1:.1f} "
                           "0 0 ,\n" for n in range(LARGE_CATALOGUE_STARS)), encoding="ascii")
    # The ZIP is written, not saved.
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "deny"})
    driver.execute_script(TICKER)
    driver.find_element(By.ID, "catalogue").send_keys(str(sky))
    WebDriverWait(driver, 120).until(
        lambda d: d.find_element(By.ID, "stars-note").text == f"Stars from {sky.name}.")
    button = driver.find_element(By.ID, "download-kit")
    button.click()
    WebDriverWait(driver, 120).until(lambda d: button.get_attribute("aria-busy") is None)
    pause = driver.execute_script(LONGEST_PAUSE)
    driver.find_element(By.ID, "tab-tq_mater").click()
    follow = driver.execute_async_script(TYPED_LATITUDES)
    if not isinstance(follow, (int, float)):
        raise RuntimeError(follow)
    return pause, follow


def native_kit_ms(bench):
    result = subprocess.run([bench, "--benchmark_filter=BM_KitInMemory/0$", "--benchmark_repetitions=9",
                             "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                            capture_output=True, text=True, check=True)
    for run in json.loads(result.stdout)["benchmarks"]:
        if run.get("aggregate_name") == "median":
            factor = {"ms": 1, "us": 1e-3, "ns": 1e-6}[run["time_unit"]]
            return run["real_time"] * factor
    raise RuntimeError("no median in the benchmark's output")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", default="build/web", type=pathlib.Path)
    parser.add_argument("--native-bench", default="build/bin/tessarindol_bench")
    parser.add_argument("--redraws", type=int, default=300)
    parser.add_argument("--loads", type=int, default=15)
    parser.add_argument("--kits", type=int, default=200)
    args = parser.parse_args()

    server, url = serve(args.web_dir)
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            loads = first_preview(driver, url, args.loads)
            # The page starts with the revised kit (a newcomer's); the redraw
            # is measured for it and for the classic kit, the kit in the page
            # for the classic kit, which the native benchmark builds.
            measured = driver.execute_async_script(REDRAWS, args.redraws)
            driver.find_element(By.ID, "classic-kit").click()
            classic = driver.execute_async_script(REDRAWS, args.redraws)
            for result in (measured, classic):
                if not isinstance(result, list):
                    raise RuntimeError(result)
            revised_redraws, _ = measured
            redraws, drawing_calls = classic
            driver.execute_script(KITS, 20)  # warm-up
            kits = driver.execute_script(KITS, args.kits)
            pause, follow = large_catalogue(driver, profile)
        finally:
            driver.quit()
            server.shutdown()

    native = native_kit_ms(args.native_bench)
    sizes = first_load_sizes(args.web_dir)
    total = sum(sizes.values())
    kit = statistics.median(kits)
    rows = [
        ("preview redraw after an input, classic kit (median)", f"{statistics.median(redraws):.2f} ms",
         f"<= {TARGET_REDRAW_MS} ms", statistics.median(redraws) <= TARGET_REDRAW_MS),
        ("preview redraw after an input, revised kit (median)", f"{statistics.median(revised_redraws):.2f} ms",
         f"<= {TARGET_REDRAW_MS} ms", statistics.median(revised_redraws) <= TARGET_REDRAW_MS),
        ("first preview after the page starts loading (median)", f"{statistics.median(loads):.0f} ms",
         f"<= {TARGET_FIRST_PREVIEW_MS} ms", statistics.median(loads) <= TARGET_FIRST_PREVIEW_MS),
        ("whole kit in the page (median) / native in-process", f"{kit:.2f} ms / {native:.2f} ms = {kit / native:.2f}x",
         f"<= {TARGET_KIT_RATIO}x", kit / native <= TARGET_KIT_RATIO),
        ("loaded before the first preview, gzip -9", f"{total / 1000:.0f} KB", f"<= {TARGET_SIZE_KB} KB",
         total / 1000 <= TARGET_SIZE_KB),
        (f"{LARGE_CATALOGUE_STARS:,} stars read, ZIP written: longest pause", f"{pause:.0f} ms",
         f"<= {TARGET_PAUSE_MS} ms", pause <= TARGET_PAUSE_MS),
        ("with them, the plate follows the latitude (median)", f"{follow:.1f} ms", f"<= {TARGET_FOLLOW_MS} ms",
         follow <= TARGET_FOLLOW_MS),
    ]
    for name, value, target, met in rows:
        print(f"{name:55} {value:32} {target:10} {'met' if met else 'MISSED'}")
    print("redraw p90: {:.2f} ms; to the end of the drawing calls: median {:.2f} ms; first preview min/max: "
          "{:.0f}/{:.0f} ms".format(statistics.quantiles(redraws, n=10)[-1], statistics.median(drawing_calls),
                                    min(loads), max(loads)))
    print("compressed sizes: " + ", ".join(f"{name} {size / 1000:.1f} KB" for name, size in sizes.items()))
    return 0 if all(met for *_, met in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
