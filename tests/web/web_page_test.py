#!/usr/bin/python3
"""The web page in a real browser (headless Chromium through Selenium).

The page is served from a server started on 127.0.0.1 and also opened from
disk (file://). Latitudes are typed (good and bad ones) and the slider is
moved with the keyboard; the notes and the preview are checked against the
command line run with the same latitude, and every page and the whole kit
are downloaded through the page's buttons and compared byte for byte with the
pages the command line writes for the same settings. The kit's options
(language, paper, layout, guide) are checked the same way: the controls offer
the command line's choices, the tabs and the buttons follow the pages the
command line writes, and the downloads are its files. So are the place's
fields: the town field against --place (picked from its list, from disk too),
the longitude and zone fields against --longitude and --zone, and the zones'
offsets against published summer-time rules. So is a star catalogue of one's
own (--stars FILE), on A4 and on the sheets of a paper or a diameter of one's
own.

The page's defaults follow the browser: under a German locale the page speaks
German and offers the revised kit with its guide in German on A4, under a US
locale English on Letter; the place, the whole preview and the download are
on the first screen at desktop and phone width. The checks of the classic kit
start from its button, one click from the defaults.

--sweep: all 901 latitudes from 0.0 to 90.0, typed into the field; the mater
front the page builds for each, as PDF and SVG, against the command line's.

The checks are grouped by concern beside this script: web_page.py (the browser,
the page, the command line, a download checked), page_field_checks.py,
page_place_checks.py, page_catalogue_checks.py and page_defaults_checks.py.
"""

import argparse
import hashlib
import pathlib
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_catalogue_checks import check_catalogue_sample, check_large_catalogue, check_own_catalogue  # noqa: E402
from page_defaults_checks import defaults_test, whole_module_late_test  # noqa: E402
from page_field_checks import (  # noqa: E402
    LATITUDE_TEXTS, OPTION_CASES, check_cutout, check_cutter, check_footer, check_latitudes, check_option_controls,
    check_option_downloads, check_page_furniture, check_refusals_clear, check_slider, check_tabs, check_year)
from page_place_checks import check_place, pick_zurich  # noqa: E402
from web_page import CommandLine, Failure, Page, check, check_downloads, start_browser, start_server  # noqa: E402


def fast_test(page, cli, downloads, stars, own_catalogue, full):
    """Every check when `full`; else a few latitudes and one kit (the page opened a second way)."""
    page.cli = cli
    check_latitudes(page, cli, LATITUDE_TEXTS if full else ["47.4", "95", "abc"])
    check_slider(page)
    check_tabs(page, stars)
    bundled = ["--stars", str(stars)]
    for latitude, format in [("51.1", "pdf"), ("0.0", "svg")][:2 if full else 1]:
        check_downloads(page, cli, downloads, latitude, format, "", bundled)
    if not full:
        # The towns are scripts beside the page, loaded from disk too.
        pick_zurich(page)
        return
    check_option_controls(page, cli)
    check_page_furniture(page, cli)
    check_refusals_clear(page, cli, cli.workdir)
    check_large_catalogue(page, cli, downloads, cli.workdir)
    check_year(page, cli, downloads)
    check_cutout(page, cli, downloads, stars)
    check_cutter(page, cli, downloads)
    check_place(page, cli, downloads, stars)
    # One combination of options here; the others with the slow sweep.
    check_option_downloads(page, cli, downloads, stars, OPTION_CASES[:1])
    check_footer(page, cli, downloads)
    check_own_catalogue(page, cli, downloads, own_catalogue)
    check_catalogue_sample(page, cli, downloads, stars.with_name("stars_sample.txt"))


def sweep_test(page, cli):
    """The mater front at every latitude, typed into the field, as PDF and SVG."""
    latitudes = [f"{tenths / 10:.1f}" for tenths in range(901)]
    page.driver.set_script_timeout(1500)
    for format in ["pdf", "svg"]:
        digests = page.driver.execute_async_script("""
            const [latitudes, format, done] = arguments;
            const field = document.getElementById('latitude');
            (async () => {
              const out = [];
              const preview = document.getElementById('preview-image');
              for (const text of latitudes) {
                const before = preview.dataset.drawing;
                field.value = text;
                field.dispatchEvent(new Event('input'));
                if (preview.dataset.latitude !== text) throw new Error(`the preview is not the plate for ${text}`);
                if (preview.dataset.drawing === before)
                  throw new Error(`the preview was not drawn for ${text}`);
                const page = window.tessarindolPage.buildPage('tq_mater', {format});
                const digest = await crypto.subtle.digest('SHA-256', page.bytes);
                out.push([...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join(''));
              }
              return out;
            })().then(done, (error) => done(String(error)));
        """, latitudes, format)
        check(isinstance(digests, list), f"the sweep failed in the page: {digests}")
        out = pathlib.Path(tempfile.mkdtemp(dir=cli.workdir))
        for latitude, digest in zip(latitudes, digests):
            result = cli.run("--no-stars", "--format", format, "-o", str(out), latitude)
            check(result.returncode == 0, result.stderr)
            expected = hashlib.sha256((out / f"tq_mater.{format}").read_bytes()).hexdigest()
            check(digest == expected, f"tq_mater.{format} at {latitude}: the page's differs from the command line's")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", required=True, type=pathlib.Path)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--stars", required=True, type=lambda p: pathlib.Path(p).resolve())
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--chromedriver", default="/usr/bin/chromedriver")
    parser.add_argument("--sweep", action="store_true")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        downloads = temp / "downloads"
        downloads.mkdir()
        own = temp / "my stars.txt"
        own.write_bytes(b"".join(args.stars.read_bytes().splitlines(keepends=True)[:60]))
        cli = CommandLine(args.cli, temp)
        server = start_server(args.web_dir)
        driver = start_browser(args.chromium, args.chromedriver, temp / "profile", downloads)
        try:
            origins = {"http": f"http://127.0.0.1:{server.server_address[1]}/index.html",
                       "file": (args.web_dir.resolve() / "index.html").as_uri()}
            for origin, url in origins.items():
                if args.sweep and origin == "file":
                    continue
                start = time.monotonic()
                page = Page(driver, url)
                if args.sweep:
                    page.cli = cli
                    check_option_downloads(page, cli, downloads, args.stars, OPTION_CASES[1:])
                    sweep_test(page, cli)
                else:
                    fast_test(page, cli, downloads, args.stars, own, full=origin == "http")
                print(f"{origin}: passed in {time.monotonic() - start:.1f} s")
            if not args.sweep:
                start = time.monotonic()
                whole_module_late_test(driver, origins["http"])
                print(f"the page before its whole module: passed in {time.monotonic() - start:.1f} s")
                start = time.monotonic()
                defaults_test(args, origins["http"], cli, temp)
                print(f"defaults under German and US locales: passed in {time.monotonic() - start:.1f} s")
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            driver.quit()
            server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
