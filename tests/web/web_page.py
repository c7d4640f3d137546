"""What the web page's browser tests share: the page served on 127.0.0.1, headless Chromium driven through
Selenium, the page and its controls, the command line's pages to compare with, and the checks of a download
and of the preview's canvas that every test makes."""

import functools
import http.server
import io
import pathlib
import subprocess
import tempfile
import threading
import time
import zipfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(driver, seconds, condition, message):
    """Waits for condition(driver) to hold; a failure with `message` when it does not within `seconds`."""
    try:
        WebDriverWait(driver, seconds).until(condition)
    except TimeoutException:
        raise Failure(message) from None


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


def cli_message(result):
    """What the command line said on refusing its arguments: its one line of error, without its name."""
    return result.stderr.strip().removeprefix("tessarindol: ")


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


def set_text(page, field_id, text):
    field = page.driver.find_element(By.ID, field_id)
    field.send_keys(Keys.CONTROL, "a", Keys.NULL, Keys.BACKSPACE)
    if text:
        field.send_keys(text)
    return field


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
    with zipfile.ZipFile(io.BytesIO(archive)) as kit:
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
