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
offsets against published summer-time rules.

The page's defaults follow the browser: under a German locale the page speaks
German and offers the revised kit with its guide in German on A4, under a US
locale English on Letter; the place, the whole preview and the download are
on the first screen at desktop and phone width. The checks of the classic kit
start from its button, one click from the defaults.

--sweep: all 901 latitudes from 0.0 to 90.0, typed into the field; the mater
front the page builds for each, as PDF and SVG, against the command line's.
"""

import argparse
import functools
import hashlib
import http.server
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import zipfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

STEMS = ["tq_materb", "tq_rete", "tq_mater"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def start_server(directory):
    handler = functools.partial(QuietHandler, directory=str(directory))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def start_browser(chromium, chromedriver, profile, downloads, locale="en-GB"):
    """Chromium speaking `locale` (its navigator.languages), as a browser set up in that country."""
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", f"--user-data-dir={profile}", "--window-size=1280,1000",
                 f"--lang={locale}"]:
        options.add_argument(flag)
    options.add_experimental_option("prefs", {
        "intl.accept_languages": locale,
        "download.default_directory": str(downloads),
        "download.prompt_for_download": False,
        "profile.default_content_setting_values.automatic_downloads": 1,
    })
    return webdriver.Chrome(service=Service(executable_path=chromedriver), options=options)


class CommandLine:
    """Pages written by the native program, cached by their settings."""

    def __init__(self, program, workdir):
        self.program = str(pathlib.Path(program).resolve())
        self.workdir = pathlib.Path(workdir)
        self.cache = {}

    def run(self, *args):
        return subprocess.run([self.program, *args], capture_output=True, text=True, cwd=self.workdir)

    def pages(self, *args):
        """The pages written, by name, in the order the program lists them."""
        if args not in self.cache:
            out = pathlib.Path(tempfile.mkdtemp(dir=self.workdir))
            result = self.run(*args, "-o", str(out))
            check(result.returncode == 0, f"tessarindol {' '.join(args)}: {result.stderr}")
            names = [pathlib.Path(line).name for line in result.stdout.splitlines()]
            check(sorted(names) == sorted(p.name for p in out.iterdir()),
                  f"tessarindol {' '.join(args)} lists {names}, writes {sorted(p.name for p in out.iterdir())}")
            self.cache[args] = {name: (out / name).read_bytes() for name in names}
        return self.cache[args]

    def latitude_note(self, text):
        """(accepted, the note the command line prints about the latitude)."""
        out = tempfile.mkdtemp(dir=self.workdir)
        result = self.run("--no-stars", "-o", out, "--", text)
        notes = [line.removeprefix("tessarindol: ") for line in result.stderr.splitlines()]
        return result.returncode == 0, " ".join(notes)


class Page:
    def __init__(self, driver, url, classic_kit=True):
        """The page loaded; with `classic_kit` its button chooses the classic kit (the command line's default),
        which the checks of the command line's defaults start from."""
        self.driver = driver
        driver.get(url)
        WebDriverWait(driver, 60).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
        self.field = driver.find_element(By.ID, "latitude")
        self.slider = driver.find_element(By.ID, "latitude-slider")
        if classic_kit:
            driver.find_element(By.ID, "classic-kit").click()

    def type_latitude(self, text):
        # Select all, delete, then the text key by key.
        self.field.send_keys(Keys.CONTROL, "a", Keys.NULL, Keys.BACKSPACE, text)

    def note(self):
        return self.driver.find_element(By.ID, "latitude-note").text

    def preview_latitude(self):
        return self.driver.find_element(By.ID, "preview-image").get_attribute("data-latitude")

    def preview_identity(self):
        """The preview's drawing number: a new one for every page drawn."""
        return self.driver.find_element(By.ID, "preview-image").get_attribute("data-drawing")

    def preview_text(self):
        return self.driver.execute_script("return window.tessarindolPage.previewText()")

    def set_option(self, name, value):
        self.driver.find_element(By.CSS_SELECTOR, f"input[name={name}][value={value}]").click()

    def set_kit_options(self, language="", paper="a4", layout="classic", guide=False):
        """Sets the four kit options through their controls, as a user would (the layout before the language:
        the revised layout offers no classic texts)."""
        self.set_option("paper", paper)
        self.set_option("layout", layout)
        Select(self.driver.find_element(By.ID, "language")).select_by_value(language)
        box = self.driver.find_element(By.ID, "guide")
        if box.is_enabled() and box.is_selected() != guide:
            box.click()

    def tabs(self):
        return [tab.get_attribute("data-stem") for tab in self.driver.find_elements(By.CSS_SELECTOR, "[role=tab]:not(#tab-instrument)")]

    def download_stems(self):
        return [b.get_attribute("data-stem") for b in self.driver.find_elements(By.CSS_SELECTOR, "button.page-download")]

    def set_footer(self, text):
        footer = self.driver.find_element(By.ID, "footer")
        footer.send_keys(Keys.CONTROL, "a")
        footer.send_keys(Keys.BACKSPACE)
        footer.send_keys(text)


def download(page, downloads, button_css, expected_name):
    """Clicks a download button; the downloaded file's bytes."""
    target = downloads / expected_name
    if target.exists():
        target.unlink()
    page.driver.find_element(By.CSS_SELECTOR, button_css).click()
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        if target.exists() and not list(downloads.glob("*.crdownload")):
            data = target.read_bytes()
            target.unlink()
            return data
        time.sleep(0.05)
    raise Failure(f"{expected_name} was not downloaded (folder holds {sorted(p.name for p in downloads.iterdir())})")


# Latitude texts as typed: the command line decides whether each is a latitude
# and what it says about it; the page must say the same.
LATITUDE_TEXTS = ["47.4", "0", "90", "95", "-5", "51.15", "+7.", ".5", "89.96", "12.34567890123456789012345",
                  "1" * 400, "0." + "0" * 60 + "1",
                  "abc", "1e5", "5,5", "nan", "inf", " 51", "51 ", "--5", ".",
                  "47,5", "51.1\u00b0", "51.1\u00b0 N", "51 N", "\u221233.9", "33.9S", "47,5,1"]


def check_latitudes(page, cli, texts):
    for text in texts:
        accepted, cli_note = cli.latitude_note(text)
        # Typed key by key: the preview before the last key is the one a refused text must leave.
        page.type_latitude(text[:-1])
        before = page.preview_identity()
        if text:
            page.field.send_keys(text[-1])
        invalid = page.field.get_attribute("aria-invalid") == "true"
        note = page.note()
        check(invalid != accepted, f"latitude {text!r}: page invalid={invalid}, command line accepted={accepted}")
        if accepted:
            check(note == cli_note, f"latitude {text!r}: page says {note!r}, command line {cli_note!r}")
            drawn = float(page.field.get_attribute("value") and page.preview_latitude())
            svg = cli.pages("--no-stars", "--format", "svg", f"{drawn:.1f}")["tq_mater.svg"]
            check(page.preview_text().encode() == svg, f"latitude {text!r}: the preview is not the plate for {drawn}")
        else:
            check(text.strip() in note or not text, f"latitude {text!r}: the message {note!r} does not name the text")
            check(page.preview_identity() == before, f"latitude {text!r}: the preview changed for a refused latitude")
            check(not page.driver.find_element(By.ID, "download-kit").is_enabled(),
                  f"latitude {text!r}: downloads stay enabled")


def check_slider(page):
    page.type_latitude("45")
    before = page.preview_text()
    page.slider.send_keys(Keys.ARROW_RIGHT)
    check(page.field.get_attribute("value") == "45.1", f"slider right: field shows {page.field.get_attribute('value')}")
    check(page.preview_latitude() == "45.1", "slider right: the preview is not the plate for 45.1")
    check(page.preview_text() != before, "slider right: the preview did not change")
    page.slider.send_keys(Keys.END)
    check(page.field.get_attribute("value") == "90.0", "slider end: the field does not show 90.0")
    check(page.preview_latitude() == "90.0", "slider end: the preview is not the plate for 90.0")
    # A typed latitude moves the slider to the value drawn.
    page.type_latitude("33.33")
    check(page.slider.get_attribute("value") == "33.3", f"slider after typing: {page.slider.get_attribute('value')}")


def check_tabs(page, stars):
    page.driver.find_element(By.ID, "tab-tq_mater").send_keys(Keys.ARROW_RIGHT)
    selected = page.driver.find_element(By.CSS_SELECTOR, "[role=tab][aria-selected=true]").get_attribute("id")
    check(selected == "tab-tq_rete", f"arrow key on the tabs selects {selected}")
    rete = page.cli.pages("--stars", str(stars), "--format", "svg")["tq_rete.svg"]
    check(page.preview_text().encode() == rete, "the rete tab does not show the rete with the bundled stars")
    check_preview_canvas(page, "Rete")
    page.driver.find_element(By.ID, "tab-tq_mater").click()
    check_preview_canvas(page, "Mater front (plate)")


def check_preview_canvas(page, title):
    """The preview is an image to assistive technology, named like its caption, and painted with ink."""
    preview = page.driver.find_element(By.ID, "preview-image")
    caption = page.driver.find_element(By.ID, "preview-caption").text
    label = preview.get_attribute("aria-label")
    check(preview.get_attribute("role") == "img", "the preview is not an image to assistive technology")
    check(label == f"{title}: {caption}", f"the preview is labelled {label!r}")
    inked = page.driver.execute_script("""
        const canvas = document.getElementById('preview-image');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let inked = 0;
        for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] < 384) inked++;
        return inked / (canvas.width * canvas.height);
    """)
    check(0.005 < inked < 0.5, f"{title}: {inked:.2%} of the preview is inked")


def check_downloads(page, cli, downloads, latitude, format, extra_page_args, cli_args, typed=True):
    """The page's downloads against the command line's pages; `typed`: the latitude is typed into the field and
    given to the command line, else the page's field already holds it (from a town) and the command line has none."""
    if typed:
        page.type_latitude(latitude)
    page.set_option("format", format)
    expected = cli.pages(*cli_args, "--format", format, *([latitude] if typed else []))
    stems = [name.removesuffix(f".{format}") for name in expected]
    check(page.download_stems() == stems,
          f"{extra_page_args}: the page offers {page.download_stems()}, the command line writes {stems}")
    count = {3: "three", 4: "four"}.get(len(stems), str(len(stems)))
    check(f" {count} " in page.driver.find_element(By.ID, "download-kit").text,
          f"{extra_page_args}: the kit button does not say {count} pages")
    for stem in stems:
        name = f"{stem}.{format}"
        data = download(page, downloads, f"button.page-download[data-stem={stem}]", name)
        check(data == expected[name], f"{name} at {latitude} {extra_page_args}: the download differs from the command line's")
    archive = download(page, downloads, "#download-kit", f"tessarindol_{float(latitude):.1f}N_{format}.zip")
    with zipfile.ZipFile(__import__("io").BytesIO(archive)) as kit:
        check(kit.testzip() is None, "the kit archive is damaged")
        check(kit.namelist() == list(expected), f"the kit archive holds {kit.namelist()}, not {list(expected)}")
        for name in kit.namelist():
            check(kit.read(name) == expected[name], f"{name} in the kit archive differs from the command line's")
    # Beside the ZIP, for PDF: the whole kit as one PDF, the file of --one-file.
    one_file = page.driver.find_element(By.ID, "download-one-file")
    if format == "pdf":
        check(one_file.is_displayed() and f"({count} pages)" in one_file.text,
              f"{extra_page_args}: the one-PDF button is hidden or does not say {count} pages: {one_file.text!r}")
        whole = cli.pages(*cli_args, "--format", format, "--one-file", *([latitude] if typed else []))
        check(list(whole) == ["tq_kit.pdf"], f"tessarindol --one-file writes {list(whole)}")
        data = download(page, downloads, "#download-one-file", "tq_kit.pdf")
        check(data == whole["tq_kit.pdf"],
              f"tq_kit.pdf at {latitude} {extra_page_args}: the one-PDF download differs from --one-file's")
    else:
        check(not one_file.is_displayed(), "the one-PDF button is offered for SVG pages, which have no pages")


# The kit's options as the command line takes them and as the page's controls set them.
OPTION_CASES = [
    (["--layout", "revised", "--lang", "fr"], dict(layout="revised", language="fr")),
    (["--lang", "de", "--paper", "letter"], dict(language="de", paper="letter")),
    (["--guide"], dict(guide=True)),
]


def check_option_controls(page, cli):
    """The controls offer the command line's choices, in its order, and the guide box follows the layout."""
    driver = page.driver
    language = Select(driver.find_element(By.ID, "language"))
    values = [o.get_attribute("value") for o in language.options]
    names = [o.text for o in language.options]
    check(values == ["", "en", "de", "fr", "es", "it", "nl", "pt"], f"the language list holds {values}")
    check(names[1:] == ["English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Português"]
          and names[0].startswith("Classic"), f"the languages are named {names}")
    check(language.first_selected_option.get_attribute("value") == "", "the classic kit does not have the classic texts")
    # Every choice offered is one the command line takes, and one it refuses is not offered.
    for name, words in [("paper", ["a4", "letter"]), ("layout", ["classic", "revised"])]:
        offered = [r.get_attribute("value") for r in driver.find_elements(By.CSS_SELECTOR, f"input[name={name}]")]
        check(offered == words, f"the {name} choices are {offered}")
        checked = driver.find_element(By.CSS_SELECTOR, f"input[name={name}]:checked").get_attribute("value")
        check(checked == words[0], f"the {name} {checked} is checked in the classic kit (en-GB)")
    refused = cli.run("--lang", "xx", "--no-stars")
    check(refused.returncode == 2 and "choose one of en, de, fr, es, it, nl, pt" in refused.stderr,
          f"the command line's --lang xx: {refused.stderr!r}")

    box = driver.find_element(By.ID, "guide")
    note = driver.find_element(By.ID, "guide-note")
    check(not box.is_selected() and box.is_enabled(), "the guide box is checked or held in the classic kit")
    for chosen in [False, True]:
        if box.is_selected() != chosen:
            box.click()
        page.set_option("layout", "revised")
        check(box.is_selected() and not box.is_enabled() and note.text,
              "the revised layout does not check and hold the guide box, or does not say why")
        check(driver.execute_script("return window.tessarindolPage.readOptions().guide") == chosen,
              "the options do not keep the user's guide choice under the revised layout")
        page.set_option("layout", "classic")
        check(box.is_selected() == chosen and box.is_enabled() and not note.text,
              "the classic layout does not give back the user's guide choice")
    if box.is_selected():
        box.click()

    # The tabs follow the pages the command line writes; each shows its page.
    page.type_latitude("51.1")
    for cli_args, controls in OPTION_CASES:
        page.set_kit_options(**controls)
        expected = cli.pages("--no-stars", "--format", "svg", *cli_args, "51.1")
        stems = [name.removesuffix(".svg") for name in expected]
        check(sorted(page.tabs()) == sorted(stems), f"{cli_args}: the tabs are {page.tabs()}, the pages {stems}")
        page.set_option("stars", "none")
        for stem in page.tabs():
            driver.find_element(By.ID, f"tab-{stem}").click()
            check(page.preview_text().encode() == expected[f"{stem}.svg"],
                  f"{cli_args}: the {stem} tab does not show the command line's page")
        canvas = driver.find_element(By.ID, "preview-image")
        ratio = canvas.size["height"] / canvas.size["width"]
        sheet = 792 / 612 if controls.get("paper") == "letter" else 842 / 595
        check(abs(ratio - sheet) < 0.01, f"{cli_args}: the preview's proportions are {ratio:.3f}, not {sheet:.3f}")
        page.set_option("stars", "bundled")
    page.set_kit_options()
    driver.find_element(By.ID, "tab-tq_mater").click()


def check_option_downloads(page, cli, downloads, stars, cases):
    """Each kit of these options downloaded, page by page and as a ZIP, equals the command line's."""
    for cli_args, controls in cases:
        page.set_kit_options(**controls)
        # The bundled northern sky of the revised rete is the catalogue with Polaris named.
        revised = controls.get("layout") == "revised"
        catalogue = ["--stars", str(stars.with_name("stars_revised.txt") if revised else stars)]
        check_downloads(page, cli, downloads, "51.1", "pdf", " ".join(cli_args), catalogue + cli_args)
    page.set_kit_options()


def set_year(page, text):
    field = page.driver.find_element(By.ID, "year")
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys(Keys.BACKSPACE)
    field.send_keys(text)


def check_year(page, cli, downloads):
    """The year field is --year: held with the classic layout, refused out of range as the command line refuses it."""
    driver = page.driver
    field = driver.find_element(By.ID, "year")
    note = driver.find_element(By.ID, "year-note")
    page.set_option("layout", "classic")
    check(not field.is_enabled() and "classic layout" in note.text,
          f"the classic layout does not hold the year field, or does not say why: {note.text!r}")
    refused = cli.run("--no-stars", "--year", "2028", "-o", str(cli.workdir), "51.1")
    check(refused.returncode == 2 and "classic layout" in refused.stderr, f"the command line's classic --year: {refused.stderr!r}")
    page.set_option("layout", "revised")
    page.set_option("stars", "none")
    check(field.is_enabled(), "the revised layout does not offer the year field")
    set_year(page, "1899")
    cli_refuses = cli.run("--no-stars", "--layout", "revised", "--year", "1899", "-o", str(cli.workdir), "51.1")
    check(cli_refuses.returncode == 2 and "1900 to 2100" in note.text and "1900 to 2100" in cli_refuses.stderr,
          f"a year out of range: page says {note.text!r}, command line {cli_refuses.stderr!r}")
    check(not driver.find_element(By.ID, "download-kit").is_enabled(), "downloads stay enabled for that year")
    set_year(page, "2028")
    check_downloads(page, cli, downloads, "51.1", "pdf", "year 2028",
                    ["--no-stars", "--layout", "revised", "--year", "2028"])
    set_year(page, "")
    page.set_option("stars", "bundled")
    page.set_option("layout", "classic")


def check_cutout(page, cli, downloads, stars):
    """The rete's style and the minimum width are --rete and --min-width: the width is held with the film rete,
    refused out of range as the command line refuses it, and the cut-out pages are the command line's."""
    driver = page.driver
    offered = [r.get_attribute("value") for r in driver.find_elements(By.CSS_SELECTOR, "input[name=rete]")]
    check(offered == ["film", "cutout"], f"the rete choices are {offered}")
    field = driver.find_element(By.ID, "min-width")
    note = driver.find_element(By.ID, "min-width-note")
    check(not field.is_enabled(), "the film rete does not hold the minimum width")
    driver.find_element(By.ID, "tab-tq_rete").click()
    film = page.preview_identity()
    page.set_option("rete", "cutout")
    check(field.is_enabled(), "the cut-out rete does not offer the minimum width")
    cutout = cli.pages("--stars", str(stars), "--rete", "cutout", "--format", "svg", "51.1")["tq_rete.svg"]
    check(page.preview_identity() != film and page.preview_text().encode() == cutout,
          "the rete tab does not show the cut-out rete once it is chosen")
    set_text(page, "min-width", "0.2")
    cli_refuses = cli.run("--no-stars", "--rete", "cutout", "--min-width", "0.2", "-o", str(cli.workdir), "51.1")
    check(cli_refuses.returncode == 2 and "0.5 to 10 mm" in note.text and "0.5 to 10 mm" in cli_refuses.stderr,
          f"a width out of range: page says {note.text!r}, command line {cli_refuses.stderr!r}")
    check(not driver.find_element(By.ID, "download-kit").is_enabled(), "downloads stay enabled for that width")
    set_text(page, "min-width", "3")
    cutout = cli.pages("--stars", str(stars), "--rete", "cutout", "--min-width", "3", "--format", "svg", "51.1")
    check(page.preview_text().encode() == cutout["tq_rete.svg"], "the preview does not follow the minimum width")
    check_downloads(page, cli, downloads, "51.1", "pdf", "cut-out rete, 3 mm",
                    ["--stars", str(stars), "--rete", "cutout", "--min-width", "3"])
    set_text(page, "min-width", "2")
    page.set_option("rete", "film")


def check_cutter(page, cli, downloads):
    """A cutter's files are --for laser, --format dxf and --kerf: the kerf is held for printed pages, refused out
    of range as the command line refuses it, and the laser SVG and the DXF with a kerf are the command line's."""
    driver = page.driver
    field = driver.find_element(By.ID, "kerf")
    note = driver.find_element(By.ID, "kerf-note")
    page.set_option("format", "pdf")
    check(not field.is_enabled(), "a printed PDF offers the kerf")
    page.set_option("format", "svg")
    laser = driver.find_element(By.ID, "laser")
    if not laser.is_selected():
        laser.click()
    check(field.is_enabled(), "the laser SVG does not offer the kerf")
    set_text(page, "kerf", "0.6")
    refused = cli.run("--no-stars", "--format", "svg", "--for", "laser", "--kerf", "0.6", "-o", str(cli.workdir), "51.1")
    check(refused.returncode == 2 and "from 0 to 0.5 mm" in note.text and "from 0 to 0.5 mm" in refused.stderr,
          f"a kerf out of range: page says {note.text!r}, command line {refused.stderr!r}")
    check(not driver.find_element(By.ID, "download-kit").is_enabled(), "downloads stay enabled for that kerf")
    set_text(page, "kerf", "0.3")
    check_downloads(page, cli, downloads, "51.1", "svg", "laser SVG, kerf 0.3", ["--for", "laser", "--kerf", "0.3"])
    check_downloads(page, cli, downloads, "51.1", "dxf", "DXF, kerf 0.3", ["--kerf", "0.3"])
    set_text(page, "kerf", "")
    page.set_option("format", "svg")
    laser.click()
    page.set_option("format", "pdf")


def set_text(page, field_id, text):
    field = page.driver.find_element(By.ID, field_id)
    field.send_keys(Keys.CONTROL, "a", Keys.NULL, Keys.BACKSPACE)
    if text:
        field.send_keys(text)
    return field


# Summer time switching in two zones, one on each side of the equator, from the
# published rules (EU: last Sunday of March and of October at 01:00 UTC; New
# South Wales: first Sunday of April at 03:00 and of October at 02:00 local):
# (zone, instant as ISO UTC, offset in minutes, summer time).
ZONE_CASES = [
    ("Europe/Zurich", "2026-03-29T00:59:59Z", 60, False),
    ("Europe/Zurich", "2026-03-29T01:00:00Z", 120, True),
    ("Europe/Zurich", "2026-10-25T00:59:59Z", 120, True),
    ("Europe/Zurich", "2026-10-25T01:00:00Z", 60, False),
    ("Australia/Sydney", "2026-04-04T15:59:59Z", 660, True),
    ("Australia/Sydney", "2026-04-04T16:00:00Z", 600, False),
    ("Australia/Sydney", "2026-10-03T15:59:59Z", 600, False),
    ("Australia/Sydney", "2026-10-03T16:00:00Z", 660, True),
    ("Asia/Kolkata", "2026-07-01T00:00:00Z", 330, False),
    ("America/St_Johns", "2026-07-01T00:00:00Z", -150, True),
]


def pick_zurich(page):
    """Types "Zür" into the town field, picks Zürich from the list, and checks the fields it fills."""
    driver = page.driver
    set_text(page, "place", "Zür")
    button = WebDriverWait(driver, 30).until(
        lambda d: d.find_element(By.CSS_SELECTOR, "#place-suggestions button[data-type-as='Zürich']"))
    button.click()
    fields = {name: driver.find_element(By.ID, name).get_attribute("value") for name in ["latitude", "longitude", "zone"]}
    check(fields == {"latitude": "47.4", "longitude": "8.55", "zone": "Europe/Zurich"},
          f"Zürich fills the fields with {fields}")


def check_place(page, cli, downloads, stars):
    """The town field is --place: "Zür" lists Zürich, picking it fills the latitude, longitude and zone, and the
    kit is the command line's for --place Zürich; a zone by hand is --zone; an unknown town, longitude or zone is
    refused on the page as on the command line, with nothing to download."""
    driver = page.driver
    for zone, instant, offset, summer in ZONE_CASES:
        state = driver.execute_script(
            "return window.tessarindolPage.zoneState(arguments[0], Date.parse(arguments[1]))", zone, instant)
        check(state == [offset, summer], f"{zone} at {instant}: the page has {state}, not {[offset, summer]}")
    kit_button = driver.find_element(By.ID, "download-kit")
    pick_zurich(page)
    page.set_option("layout", "revised")
    revised = ["--stars", str(stars.with_name("stars_revised.txt")), "--layout", "revised"]
    check_downloads(page, cli, downloads, "47.4", "pdf", "Zürich", revised + ["--place", "Zürich"], typed=False)
    set_text(page, "zone", "+01:00")
    check_downloads(page, cli, downloads, "47.4", "pdf", "Zürich at +01:00",
                    revised + ["--place", "Zürich", "--zone", "+01:00"], typed=False)

    # A southern town looked up by Enter: the southern kit, as --place Sydney.
    set_text(page, "place", "Sydney").send_keys(Keys.ENTER)
    WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "zone").get_attribute("value") == "Australia/Sydney")
    shown = (page.field.get_attribute("value"), driver.find_element(By.ID, "hemisphere").text)
    check(shown == ("-33.9", "° S"), f"Sydney fills the latitude with {shown}")

    # Refusals: the page's note says what the command line says, and nothing is offered.
    for field_id, text, cli_args, words in [
        ("zone", "Europe/Atlantis", ["--zone", "Europe/Atlantis"], "is neither a time zone"),
        ("zone", "europe/zurich", ["--zone", "europe/zurich"], "is neither a time zone"),
        ("longitude", "200", ["--longitude", "200"], "is not a longitude: degrees from -180 to 180"),
        ("place", "Xyzzyville", ["--place", "Xyzzyville"], "no such town"),
    ]:
        field = set_text(page, field_id, text)
        if field_id == "place":
            field.send_keys(Keys.ENTER)
        note = driver.find_element(By.ID, f"{field_id}-note")
        WebDriverWait(driver, 10).until(lambda d: words in note.text)
        refused = cli.run("--no-stars", *cli_args, "-o", str(cli.workdir), "47.4")
        check(refused.returncode == 2 and words in refused.stderr,
              f"{field_id} {text!r}: the command line says {refused.stderr!r}")
        check(not kit_button.is_enabled(), f"{field_id} {text!r}: downloads stay enabled")
        check(field.get_attribute("aria-invalid") == "true", f"{field_id} {text!r} is not marked as refused")
        set_text(page, field_id, "")
    check(kit_button.is_enabled(), "downloads stay disabled with the place fields empty")
    check_downloads(page, cli, downloads, "47.4", "pdf", "no place", revised)
    page.set_option("layout", "classic")


def canvas_inked(page):
    """The share of the preview canvas painted darker than mid-grey."""
    return page.driver.execute_script("""
        const canvas = document.getElementById('preview-image');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let inked = 0;
        for (let i = 0; i < pixels.length; i += 4) if (pixels[i + 3] > 0 && pixels[i] + pixels[i + 1] + pixels[i + 2] < 384) inked++;
        return inked / (canvas.width * canvas.height);
    """)


def check_cleared(page, what):
    """Nothing on the canvas and nothing of a page in its label, on every tab; nothing to download."""
    driver = page.driver
    for stem in page.tabs():
        driver.find_element(By.ID, f"tab-{stem}").click()
        preview = driver.find_element(By.ID, "preview-image")
        label = preview.get_attribute("aria-label")
        check(canvas_inked(page) == 0, f"{what}, {stem} tab: a page stays on the canvas")
        check("Plate for" not in label and "Drawn for" not in label and "same at every" not in label,
              f"{what}, {stem} tab: the canvas is labelled {label!r}")
        check(preview.get_attribute("data-latitude") == "", f"{what}, {stem} tab: the canvas names a latitude")
        buttons = driver.find_elements(By.CSS_SELECTOR, "#download-kit, button.page-download")
        check(not any(b.is_enabled() for b in buttons), f"{what}, {stem} tab: downloads stay enabled")


def check_refusals_clear(page, cli, workdir):
    """A refused latitude, footer or star file leaves no page on the canvas and offers nothing; a star file the
    command line refuses is refused on the page with the command line's message."""
    driver = page.driver
    page.type_latitude("abc")
    check_cleared(page, "latitude 'abc'")
    page.type_latitude("51.1")
    driver.find_element(By.ID, "tab-tq_mater").click()
    check(canvas_inked(page) > 0.005, "the plate is not drawn again for a good latitude")
    page.set_footer("Sternwarte \u263e")
    check_cleared(page, "a footer the page font cannot show")
    page.set_footer("www.tessarindol.org")
    greek = workdir / "greek_utf8.txt"
    greek.write_text("1 17.4330 35.6206 2.07 1 1 HIP 5447, Mirach\n1 9.8320 30.8610 3.27 1 0 HIP 3092, \u03b4 And\n",
                     encoding="utf-8")
    large = workdir / "large.txt"
    line = b"1 17.4330 35.6206 2.07 1 1 HIP 5447, Mirach\n"
    large.write_bytes(line * ((8 << 20) // len(line) + 1))
    note = driver.find_element(By.ID, "stars-note")
    for path in [greek, large]:
        refused = cli.run("--stars", path.name, "-o", str(workdir), "51.1")
        check(refused.returncode == 2, f"the command line takes {path.name}")
        message = refused.stderr.strip().removeprefix("tessarindol: ")
        driver.find_element(By.ID, "catalogue").send_keys(str(path))
        WebDriverWait(driver, 30).until(lambda d: "cannot be used" in note.text)
        check(note.text == message and "error" in note.get_attribute("class"),
              f"{path.name}: the page says {note.text!r}, the command line {message!r}")
        check_cleared(page, f"the star file {path.name}")
        page.set_option("stars", "bundled")
        check(driver.find_element(By.ID, "download-kit").is_enabled(), "the bundled stars are refused after a bad file")
        check(note.text == "", f"the note {note.text!r} stays with the bundled stars")
        driver.execute_script("document.getElementById('catalogue').value = ''")
    driver.find_element(By.ID, "tab-tq_mater").click()


def check_page_furniture(page, cli):
    """The Letter kit's fifth page has a name; the page has its icon inline and shows the program's version;
    the hemisphere is said to a screen reader."""
    driver = page.driver
    page.set_option("paper", "letter")
    tab = driver.find_element(By.ID, "tab-tq_rules").text
    button = driver.find_element(By.CSS_SELECTOR, "button.page-download[data-stem=tq_rules]").text
    check(tab == "Rule strips" and button in ("tq_rules.pdf (Rule strips)", "tq_rules.svg (Rule strips)"), f"the fifth page: tab {tab!r}, button {button!r}")
    named = [e.text for e in driver.find_elements(By.CSS_SELECTOR, "[role=tab], button.page-download")]
    check(not any("undefined" in t or t.startswith("tq_") and "(" not in t for t in named), f"unnamed pages: {named}")
    page.set_option("paper", "a4")
    # The icon is a data: URL the browser itself decodes into an image.
    size = driver.execute_async_script("""
        const done = arguments[0];
        const link = document.querySelector('link[rel=icon]');
        if (!link || !link.href.startsWith('data:image/')) return done(null);
        const image = new Image();
        image.onload = () => done([image.naturalWidth, image.naturalHeight]);
        image.onerror = () => done(null);
        image.src = link.href;
    """)
    check(size is not None and size[0] > 0 and size[1] > 0, f"the page's icon is not an inline image: {size}")
    version = cli.run("--version").stdout.strip()
    shown = driver.find_element(By.ID, "version").text
    check(version != "" and version in shown, f"the page shows {shown!r}, the program says {version!r}")
    said = driver.find_element(By.ID, "hemisphere-said")
    check(said.get_attribute("aria-live") == "polite", "the hemisphere is not announced")
    for text, hemisphere in [("-33.9", "Southern hemisphere"), ("33.9S", "Southern hemisphere"), ("51.1", "Northern hemisphere")]:
        page.type_latitude(text)
        check(said.get_attribute("textContent") == hemisphere,
              f"latitude {text!r}: the screen reader hears {said.get_attribute('textContent')!r}")


# A page timer's ticks: the page's thread is free whenever one fires.
TICKER = """
window.testTicks = [performance.now()];
window.testTicker = setInterval(() => window.testTicks.push(performance.now()), 10);
"""
LONGEST_PAUSE = """
clearInterval(window.testTicker);
const ticks = [...window.testTicks, performance.now()];
return Math.max(...ticks.slice(1).map((tick, i) => tick - ticks[i]));
"""
# Latitudes typed into the field, each an input event; how long the page took
# to handle each (to its new preview drawn).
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


def check_large_catalogue(page, cli, downloads, workdir):
    """A catalogue of 200,000 stars: read, its rete drawn and the ZIP written off the page's thread (a page timer
    keeps firing throughout); once read, it is not read again when the plate is drawn for another latitude (the
    field answers at once); its rete, on the canvas and in the ZIP, is the command line's."""
    driver = page.driver
    sky = workdir / "large sky.txt"
    stars = [f"1 {(n * 137.507764) % 360:.2f} {(n * 0.00059) % 119 - 29:.2f} {(n % 70) / 10 - 1:.1f} 0 0 ,\n"
             for n in range(200000)]
    sky.write_text("".join(stars), encoding="ascii")
    page.type_latitude("51.1")
    page.set_option("format", "pdf")
    driver.execute_script(TICKER)
    driver.find_element(By.ID, "catalogue").send_keys(str(sky))
    note = driver.find_element(By.ID, "stars-note")
    WebDriverWait(driver, 60).until(lambda d: note.text == f"Stars from {sky.name}.")
    archive = download(page, downloads, "#download-kit", "tessarindol_51.1N_pdf.zip")
    pause = driver.execute_script(LONGEST_PAUSE)
    check(pause < 500, f"the page stopped for {pause:.0f} ms while the large catalogue was read and its ZIP written")
    check(page.preview_text().encode() == cli.pages("--stars", str(sky), "--format", "svg", "51.1")["tq_rete.svg"],
          "the rete tab does not show the large catalogue's rete")
    expected = cli.pages("--stars", str(sky), "--format", "pdf", "51.1")
    with zipfile.ZipFile(__import__("io").BytesIO(archive)) as kit:
        check(kit.namelist() == list(expected) and all(kit.read(name) == expected[name] for name in expected),
              "the large catalogue's ZIP differs from the command line's pages")
    driver.find_element(By.ID, "tab-tq_mater").click()
    typed = driver.execute_async_script(TYPED_LATITUDES)
    check(isinstance(typed, (int, float)) and typed < 60,
          f"with the large catalogue chosen, the plate takes {typed} ms to follow the latitude field")
    page.type_latitude("51.1")
    page.set_option("stars", "bundled")
    driver.execute_script("document.getElementById('catalogue').value = ''")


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
    page.set_option("stars", "none")
    page.set_footer("Schule am Berg · 7b")
    check_downloads(page, cli, downloads, "23.4", "pdf", "no stars, footer", ["--no-stars", "--footer", "Schule am Berg · 7b"])
    page.set_footer("Sternwarte ☾")
    note = page.driver.find_element(By.ID, "footer-note").text
    cli_refuses = cli.run("--no-stars", "--footer", "Sternwarte ☾", "-o", str(cli.workdir), "10")
    check(cli_refuses.returncode == 2 and "U+263E" in note and "U+263E" in cli_refuses.stderr,
          f"a footer the page font cannot show: page says {note!r}, command line {cli_refuses.stderr!r}")
    check(not page.driver.find_element(By.ID, "download-kit").is_enabled(), "downloads stay enabled for that footer")
    # A footer that runs off the sheet: refused with how much fits, on A4 and
    # on Letter, by the page and the command line alike.
    club = "Astronomy Club of Greater Springfield, Year 9 Science Class 2026/27, Room B-104x"
    for paper, fitting in [("letter", "first 75 of its 80 characters"), ("a4", "first 70 of its 80 characters")]:
        page.set_option("paper", paper)
        page.set_footer(club)
        note = page.driver.find_element(By.ID, "footer-note").text
        cli_refuses = cli.run("--no-stars", "--paper", paper, "--footer", club, "-o", str(cli.workdir), "10")
        check(cli_refuses.returncode == 2 and "does not fit" in note and fitting in note and fitting in cli_refuses.stderr,
              f"a footer too long for {paper}: page says {note!r}, command line {cli_refuses.stderr!r}")
        check(not page.driver.find_element(By.ID, "download-kit").is_enabled(),
              f"downloads stay enabled for a footer too long for {paper}")
    page.set_footer("www.tessarindol.org")
    check(page.driver.find_element(By.ID, "footer-note").text == "", "the note stays for a footer that fits")
    page.driver.find_element(By.ID, "catalogue").send_keys(str(own_catalogue))
    WebDriverWait(page.driver, 10).until(
        lambda d: d.execute_script("return document.querySelector('input[name=stars]:checked').value") == "own")
    check_downloads(page, cli, downloads, "60.0", "svg", "own catalogue", ["--stars", str(own_catalogue)])
    check_catalogue_sample(page, cli, downloads, stars.with_name("stars_sample.txt"))


def check_catalogue_sample(page, cli, downloads, sample):
    """The catalogue format described beside the star file, its sample offered, read whole by the page and the
    command line alike."""
    driver = page.driver
    details = driver.find_element(By.ID, "catalogue-format")
    details.find_element(By.TAG_NAME, "summary").click()
    check(details.get_attribute("open") is not None and "comma" in details.text and "1 101.2872 -16.7161 -1.44 0 1 HIP 32349, Sirius" in details.text,
          f"the catalogue format is not shown: {details.text!r}")
    link = driver.find_element(By.ID, "catalogue-sample")
    served = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        fetch(arguments[0]).then((r) => r.text()).then(done, (e) => done('failed: ' + e));""",
        link.get_attribute("href"))
    check(served.encode() == sample.read_bytes(), f"the sample offered is not {sample.name}: {served[:80]!r}")
    driver.find_element(By.ID, "tab-tq_rete").click()
    driver.find_element(By.ID, "catalogue").send_keys(str(sample))
    WebDriverWait(driver, 10).until(
        lambda d: "stars_sample.txt" in d.find_element(By.ID, "stars-note").text)
    note = driver.find_element(By.ID, "stars-note").text
    check(note == "Stars from stars_sample.txt.", f"the sample catalogue is not read whole: {note!r}")
    check_downloads(page, cli, downloads, "51.1", "pdf", "sample catalogue", ["--stars", str(sample)])


# The defaults under a browser's locale: (locale, the page's language, its label of the latitude, the kit's
# options as the command line takes them, the kit button's count of pages in that language).
LOCALE_CASES = [
    ("de-DE", "de", "Geographische Breite", ["--layout", "revised", "--lang", "de", "--paper", "a4"], "vier"),
    ("en-US", "en", "Latitude", ["--layout", "revised", "--lang", "en", "--paper", "letter"], "five"),
]

# The first screens a newcomer meets: (name, CSS pixels wide and high, a phone's).
SCREENS = [("desktop", 1280, 900, False), ("phone", 390, 844, True)]

# The page's own texts: every element whose text or accessible name the page's language sets.
PAGE_TEXTS_SCRIPT = """
    return [...document.querySelectorAll('[data-text]')].map((e) => [e.dataset.text, e.textContent])
      .concat([...document.querySelectorAll('[data-text-label]')].map((e) => [e.dataset.textLabel, e.getAttribute('aria-label')]));
"""


def page_texts(driver):
    return dict(driver.execute_script(PAGE_TEXTS_SCRIPT))


# The instrument view's texts at one date and time: its tab, controls, headings and accessible names, the rule's
# choices of its own (the Sun, by hand) and the readouts, which say the same moment in the page's language.
INSTRUMENT_TEXTS_SCRIPT = """
    window.tessarindolInstrument.setDateTime("2026-03-20", "21:30");
    const root = document.getElementById("instrument");
    const texts = [["tab", document.getElementById("tab-instrument").textContent],
                   ["now", document.getElementById("instrument-now").textContent]];
    root.querySelectorAll("label").forEach((e, i) => texts.push([`label ${i}`, e.firstChild.textContent.trim()]));
    root.querySelectorAll("h3, th[scope=col]").forEach((e, i) => texts.push([`heading ${i}`, e.textContent]));
    for (const e of root.querySelectorAll("[aria-label]")) texts.push([`name of #${e.id}`, e.getAttribute("aria-label")]);
    for (const e of root.querySelectorAll("#instrument-rule option[value=sun], #instrument-rule option[value=hand]"))
      texts.push([`rule ${e.value}`, e.textContent]);
    for (const id of ["instrument-basis", "instrument-sun", "instrument-daylight", "instrument-rise-set"])
      texts.push([id, document.getElementById(id).textContent]);
    return texts;
"""


def instrument_texts(driver):
    """The instrument view's texts (see INSTRUMENT_TEXTS_SCRIPT), keyed "instrument: …"; the tab shown before is
    shown again."""
    shown = driver.find_element(By.CSS_SELECTOR, "[role=tab][aria-selected=true]").get_attribute("id")
    driver.find_element(By.ID, "tab-instrument").click()
    WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "instrument-canvas").is_displayed())
    texts = {f"instrument: {key}": text for key, text in driver.execute_script(INSTRUMENT_TEXTS_SCRIPT)}
    # The summary spoken to a screen reader waits for the turning to stop.
    WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "instrument-said").get_attribute("textContent"))
    texts["instrument: instrument-said"] = driver.find_element(By.ID, "instrument-said").get_attribute("textContent")
    driver.find_element(By.ID, shown).click()
    return texts


def check_first_screen(driver, url, what):
    """At each screen size, loaded afresh: the latitude and town fields, the whole preview (painted) and the
    kit's download button lie inside the viewport, without scrolling."""
    for name, width, height, mobile in SCREENS:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 3 if mobile else 1, "mobile": mobile})
        try:
            page = Page(driver, url, classic_kit=False)
            viewport = driver.execute_script("return [innerWidth, innerHeight, scrollY]")
            check(viewport == [width, height, 0], f"{what}, {name}: the viewport is {viewport}")
            for element in ["latitude", "place", "preview-image", "download-kit"]:
                box = driver.execute_script(
                    "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "return [r.left, r.top, r.right, r.bottom];", element)
                check(box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height and box[2] > box[0],
                      f"{what}, {name} ({width}×{height}): #{element} at {[round(v) for v in box]} is not on the first screen")
            check(canvas_inked(page) > 0.005, f"{what}, {name}: the preview on the first screen is blank")
        finally:
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def check_locale_defaults(driver, url, cli, downloads, stars, locale, language, latitude_label, cli_args, count,
                          english_texts):
    """A newcomer's page under a browser locale: its texts in the locale's language, none left in English; the
    revised kit with its guide, in that language, on the region's paper, downloaded as the command line's kit;
    the language menu saying what the pages are under either layout; the classic kit one click away and back;
    a language chosen by hand kept through the layouts."""
    page = Page(driver, url, classic_kit=False)
    page.cli = cli
    what = f"locale {locale}"
    check(driver.execute_script("return document.documentElement.lang") == language, f"{what}: the page's lang")
    check(driver.find_element(By.CSS_SELECTOR, "label[for=latitude]").text == latitude_label,
          f"{what}: the latitude is labelled {driver.find_element(By.CSS_SELECTOR, 'label[for=latitude]').text!r}")
    texts = page_texts(driver) | instrument_texts(driver)
    check(all(texts.values()), f"{what}: texts missing: {[k for k, v in texts.items() if not v]}")
    # The catalogue format's code (the flags and the example's number) stays code in every language.
    code = [e.get_attribute("textContent") for e in driver.find_elements(By.CSS_SELECTOR, "#catalogue-format li code, #catalogue-format p code")]
    check(code == ["1", "0", "101.2872", "1", "1", "0"], f"{what}: the catalogue format's code reads {code}")
    if english_texts is not None:
        same = [key for key, text in texts.items() if english_texts.get(key) == text]
        check(not same, f"{what}: these texts are left in English: {same}")
    options = driver.execute_script("return window.tessarindolPage.readOptions()")
    chosen = {key: options[key] for key in ["language", "paper", "layout", "guide", "rete"]}
    box = driver.find_element(By.ID, "guide")
    check(chosen["layout"] == "revised" and chosen["paper"] == cli_args[-1] and chosen["language"] == language
          and box.is_selected() and not box.is_enabled() and chosen["rete"] == "film",
          f"{what}: the kit's options start as {chosen}")
    check(f" {count} " in driver.find_element(By.ID, "download-kit").text,
          f"{what}: the kit button says {driver.find_element(By.ID, 'download-kit').text!r}")
    # The default kit is the command line's for these options, page by page.
    expected = cli.pages("--stars", str(stars.with_name("stars_revised.txt")), *cli_args, "51.1")
    archive = download(page, downloads, "#download-kit", "tessarindol_51.1N_pdf.zip")
    with zipfile.ZipFile(__import__("io").BytesIO(archive)) as kit:
        check(kit.namelist() == list(expected) and all(kit.read(n) == expected[n] for n in expected),
              f"{what}: the default kit {kit.namelist()} is not the command line's {cli_args}")

    menu = Select(driver.find_element(By.ID, "language"))
    classic_texts = menu.options[0]
    check(menu.first_selected_option.get_attribute("value") == language and not classic_texts.is_enabled(),
          f"{what}: under the revised layout the menu shows {menu.first_selected_option.text!r}, classic texts offered")
    # The classic kit and back, one click each.
    button = driver.find_element(By.ID, "classic-kit")
    offered = button.text
    button.click()
    options = driver.execute_script("return window.tessarindolPage.readOptions()")
    check((options["layout"], options["language"], options["guide"]) == ("classic", "", False)
          and classic_texts.is_enabled() and menu.first_selected_option.get_attribute("value") == ""
          and not box.is_selected() and box.is_enabled() and button.text != offered,
          f"{what}: the classic kit's button gives {options['layout']}, {options['language']!r}, guide {options['guide']}")
    check(sorted(page.tabs()) == ["tq_mater", "tq_materb", "tq_rete"] + (["tq_rules"] if "letter" in cli_args else []),
          f"{what}: the classic kit's tabs are {page.tabs()}")
    # The revised layout chosen by hand from the classic texts: the menu says English, as the pages are.
    page.set_option("layout", "revised")
    check(menu.first_selected_option.get_attribute("value") == "en",
          f"{what}: revised from the classic texts, the menu says {menu.first_selected_option.text!r}")
    page.set_option("stars", "none")
    driver.find_element(By.ID, "tab-tq_guide").click()
    english = cli.pages("--no-stars", "--format", "svg", "--layout", "revised", "--lang", "en", *cli_args[-2:], "51.1")
    check(page.preview_text().encode() == english["tq_guide.svg"], f"{what}: the guide is not the English one")
    page.set_option("layout", "classic")
    check(menu.first_selected_option.get_attribute("value") == "", f"{what}: the classic texts do not come back")
    button.click()
    options = driver.execute_script("return window.tessarindolPage.readOptions()")
    check((options["layout"], options["language"]) == ("revised", language) and button.text == offered,
          f"{what}: back from the classic kit: {options['layout']}, {options['language']!r}")
    # A language chosen by hand wins over the defaults, whatever the layout.
    menu.select_by_value("fr")
    for layout in ["classic", "revised"]:
        page.set_option("layout", layout)
        check(driver.execute_script("return window.tessarindolPage.readOptions().language") == "fr",
              f"{what}: French chosen by hand is lost with the {layout} layout")
    return texts


def defaults_test(args, url, cli, temp):
    """The page under German and US browser locales, each in a browser of its own."""
    english_texts = None
    for case in reversed(LOCALE_CASES):  # English first: the German page must differ from it everywhere
        locale = case[0]
        downloads = temp / f"downloads-{locale}"
        downloads.mkdir()
        driver = start_browser(args.chromium, args.chromedriver, temp / f"profile-{locale}", downloads, locale)
        try:
            check(driver.execute_script("return navigator.languages[0]") == locale,
                  f"the browser speaks {driver.execute_script('return navigator.languages')}, not {locale}")
            texts = check_locale_defaults(driver, url, cli, downloads, args.stars, *case, english_texts)
            english_texts = english_texts or texts
            check_first_screen(driver, url, f"locale {locale}")
        finally:
            driver.quit()


def whole_module_late_test(driver, url):
    """The page before its whole module has come (here: never, the browser refuses it): the first preview
    painted by the preview module, every download and the instrument view waiting, the failure said; then,
    with the module allowed again, the page ready."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/kit_module.js"]})
    try:
        driver.get(url)
        WebDriverWait(driver, 60).until(lambda d: d.execute_script(
            "return performance.getEntriesByName('tessarindol-first-preview').length > 0 && "
            "!document.getElementById('load-error').hidden"))
        check(driver.execute_script("return document.documentElement.dataset.ready") != "true",
              "without its whole module the page says it is ready")
        check(driver.find_element(By.ID, "preview-image").get_attribute("data-drawing"),
              "without its whole module the page draws no preview")
        buttons = driver.find_elements(By.CSS_SELECTOR, "#download-kit, #download-one-file, .page-download")
        check(len(buttons) > 2 and not any(button.is_enabled() for button in buttons),
              "without its whole module a download is offered")
        driver.find_element(By.ID, "tab-instrument").click()
        check(not driver.find_element(By.ID, "instrument").is_displayed(),
              "without its whole module the instrument view is shown")
        # The cut-out rete's union of outlines is the whole module's: the
        # preview module leaves the film rete on the canvas and says it is busy.
        driver.find_element(By.ID, "tab-tq_rete").click()
        drawing = driver.find_element(By.ID, "preview-image").get_attribute("data-drawing")
        driver.find_element(By.CSS_SELECTOR, "input[name=rete][value=cutout]").click()
        check(driver.find_element(By.ID, "preview-image").get_attribute("data-drawing") == drawing and
              driver.find_element(By.ID, "preview-panel").get_attribute("aria-busy") == "true",
              "without its whole module the cut-out rete is drawn, or the preview is not marked busy")
    finally:
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        driver.execute_cdp_cmd("Network.disable", {})
    page = Page(driver, url, classic_kit=False)
    check(all(button.is_enabled() for button in driver.find_elements(By.CSS_SELECTOR, ".page-download")),
          "with its whole module the page offers no download")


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
