#!/usr/bin/python3
"""Frame times of the web page's instrument view in headless Chromium (run by hand, not by CTest).

    /usr/bin/python3 bench/instrument_bench.py [--web-dir build/web] [--frames 300]

The page is served from 127.0.0.1 at 51.1 N with Zürich's longitude and zone;
the Astrolabe tab is opened and the rete is turned by one degree in every
animation frame, first with the bundled catalogue, then with a catalogue of
20,000 stars (every tenth named) chosen through the page's file field. For
each it prints, measured in the page with performance.now():
  - compose: laying the plate, the turned rete and the rule over each other,
  - frame: the whole work of a frame (the readout from the module, the
    compose, the readouts written into the page),
  - rasterised: the frame and its pixels rasterised (a pixel read back from the
    canvas waits for the drawing to be carried out),
  - interval: the time between animation frames (60 frames a second is 16.7 ms),
  - layers: painting the plate, rete and rule layers after the catalogue changed
    (once per change of the options, not per frame),
as p50 and p90, against the target of 16 ms per frame at p90.
"""

import argparse
import pathlib
import random
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from web_page_driver import browser, serve

TARGET_FRAME_MS = 16


def large_catalogue(path, count):
    """`count` stars spread evenly over the sky north of -25 degrees, every tenth named."""
    rng = random.Random(24)
    lines = []
    for n in range(count):
        ra = rng.uniform(0, 360)
        dec = rng.uniform(-25, 90)
        magnitude = rng.uniform(-1, 6)
        named = n % 10 == 0
        lines.append(f"1 {ra:.4f} {dec:.4f} {magnitude:.2f} 0 {1 if named else 0} HIP {n},{f'Star {n}' if named else ''}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


TURN = """
const done = arguments[arguments.length - 1];
const frames = arguments[0];
const instrument = window.tessarindolInstrument;
instrument.frameTimes.length = 0;
const work = [], rasterised = [], intervals = [];
const canvas = document.getElementById("instrument-canvas").getContext("2d", { willReadFrequently: false });
let last = null, n = 0;
function step(now) {
  if (last !== null) intervals.push(now - last);
  last = now;
  const start = performance.now();
  instrument.turnBy(1);
  work.push(performance.now() - start);
  canvas.getImageData(0, 0, 1, 1); // the frame rasterised: a pixel read back waits for it
  rasterised.push(performance.now() - start);
  if (++n < frames) requestAnimationFrame(step);
  else done({ compose: [...instrument.frameTimes], frame: work, rasterised, interval: intervals });
}
requestAnimationFrame(step);
"""


def quantiles(values):
    values = sorted(values)
    pick = lambda q: values[min(len(values) - 1, int(q * len(values)))]
    return pick(0.5), pick(0.9)


def report(name, figures):
    print(name)
    for key in ["compose", "frame", "rasterised", "interval"]:
        p50, p90 = quantiles(figures[key])
        mark = "" if key == "interval" else ("  ok" if p90 <= TARGET_FRAME_MS else "  OVER TARGET")
        print(f"  {key:10s} p50 {p50:6.2f} ms  p90 {p90:6.2f} ms{mark}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", default="build/web", type=pathlib.Path)
    parser.add_argument("--frames", default=300, type=int)
    parser.add_argument("--stars", default=20000, type=int)
    args = parser.parse_args()

    server, url = serve(args.web_dir)
    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        driver = browser(temp / "profile")
        driver.set_script_timeout(120)
        try:
            driver.get(url)
            WebDriverWait(driver, 60).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
            for field, value in [("longitude", "8.55"), ("zone", "Europe/Zurich")]:
                driver.find_element(By.ID, field).send_keys(value)
            driver.find_element(By.ID, "tab-instrument").click()
            driver.execute_script("window.tessarindolInstrument.setDateTime('2026-12-17', '21:00')")
            report("bundled catalogue", driver.execute_async_script(TURN, args.frames))

            catalogue = temp / "large.txt"
            large_catalogue(catalogue, args.stars)
            driver.find_element(By.ID, "tab-tq_mater").click()
            driver.find_element(By.ID, "catalogue").send_keys(str(catalogue))
            WebDriverWait(driver, 60).until(
                lambda d: "large.txt" in d.find_element(By.ID, "stars-note").text)
            layers = driver.execute_script("""
                const start = performance.now();
                document.getElementById('tab-instrument').click();
                return performance.now() - start;""")
            print(f"{args.stars} stars: the tab opened, layers painted and first frame in {layers:.0f} ms")
            report(f"{args.stars} stars", driver.execute_async_script(TURN, args.frames))
        finally:
            driver.quit()
            server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
