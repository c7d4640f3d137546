#!/usr/bin/python3
"""The web page's first preview from a cold start, served and from disk.

    /usr/bin/python3 bench/web_first_preview.py [--web-dir build/web] [--profiles 5]

For each way of opening the page (served by a local HTTP server on 127.0.0.1,
and opened from disk as a file:// URL), starts headless Chromium with a fresh,
empty profile, opens the page and reads the time from the start of the
navigation to the page's mark "tessarindol-first-preview", set once the first
preview has been drawn and the frame that shows it has been painted. Prints
the median and the range over the fresh profiles against the target, and the
size of what the page loads before its first preview (gzip -9, summed) against
its budget. Exits non-zero when a target is missed.
"""

import argparse
import gzip
import html.parser
import pathlib
import statistics
import sys
import tempfile

from selenium.webdriver.support.ui import WebDriverWait

from web_page_driver import browser, serve

TARGET_FIRST_PREVIEW_MS = 500
TARGET_SIZE_KB = 300


def first_preview_files(web_dir):
    """What the page fetches before its first preview: the page and the style sheets and scripts it names (the
    whole kit module and the instrument view come just after it, the towns and their search when the town field
    is first used)."""
    names = FilesNamed()
    names.feed((web_dir / "index.html").read_text(encoding="utf-8"))
    return ["index.html", *names.files]


class FilesNamed(html.parser.HTMLParser):
    """The style sheets and scripts a page names, in its order."""

    def __init__(self):
        super().__init__()
        self.files = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "script" and attrs.get("src"):
            self.files.append(attrs["src"])
        elif tag == "link" and attrs.get("rel") == "stylesheet":
            self.files.append(attrs["href"])


def first_load_sizes(web_dir):
    """What the page loads before its first preview: each file's size, gzip -9, in bytes."""
    return {name: len(gzip.compress((web_dir / name).read_bytes(), compresslevel=9))
            for name in first_preview_files(web_dir)}


def first_preview_ms(url, chromedriver):
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile, chromedriver)
        try:
            driver.get(url)
            WebDriverWait(driver, 60).until(lambda d: d.execute_script(
                "return performance.getEntriesByName('tessarindol-first-preview').length > 0"))
            return driver.execute_script(
                "return performance.getEntriesByName('tessarindol-first-preview')[0].startTime")
        finally:
            driver.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", default="build/web", type=pathlib.Path)
    parser.add_argument("--chromedriver", default="/usr/bin/chromedriver")
    parser.add_argument("--profiles", type=int, default=5)
    args = parser.parse_args()
    web_dir = args.web_dir.resolve()

    server, served = serve(web_dir)
    urls = {"served": served,
            "file://": (web_dir / "index.html").as_uri()}
    met = True
    try:
        for name, url in urls.items():
            times = [first_preview_ms(url, args.chromedriver) for _ in range(args.profiles)]
            median = statistics.median(times)
            met &= median <= TARGET_FIRST_PREVIEW_MS
            print(f"first preview, {name:8} median {median:5.0f} ms (min {min(times):.0f}, max {max(times):.0f}, "
                  f"{len(times)} fresh profiles)   target <= {TARGET_FIRST_PREVIEW_MS} ms   "
                  f"{'met' if median <= TARGET_FIRST_PREVIEW_MS else 'MISSED'}")
    finally:
        server.shutdown()

    sizes = first_load_sizes(web_dir)
    total = sum(sizes.values()) / 1000
    met &= total <= TARGET_SIZE_KB
    print(f"loaded before the first preview, gzip -9: {total:.0f} KB   target <= {TARGET_SIZE_KB} KB   "
          f"{'met' if total <= TARGET_SIZE_KB else 'MISSED'}")
    print("  " + ", ".join(f"{name} {size / 1000:.1f} KB" for name, size in sizes.items()))
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
