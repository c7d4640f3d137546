"""The web page with a star catalogue of one's own against the command line's --stars: a large one read and
drawn off the page's thread, the sample the page offers, and one's own stars on the kit's pages, on sheets of
one's own size and at a diameter of one's own."""

import io
import zipfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from web_page import check, check_downloads, download, set_text, wait_until


def check_large_catalogue(page, cli, downloads, workdir):
    """A catalogue of 200,000 stars: read, its rete drawn and its ZIP written (by the page's worker), the rete on
    the canvas and in the ZIP the command line's; with it chosen, the plate follows the latitude field. How long
    the page's thread stops meanwhile is measured by bench/web_bench.py."""
    driver = page.driver
    sky = workdir / "large sky.txt"
    sky.write_text(large_sky(200000), encoding="ascii")
    page.type_latitude("51.1")
    page.set_option("format", "pdf")
    driver.find_element(By.ID, "catalogue").send_keys(str(sky))
    note = driver.find_element(By.ID, "stars-note")
    WebDriverWait(driver, 60).until(lambda d: note.text == f"Stars from {sky.name}.")
    archive = download(page, downloads, "#download-kit", "tessarindol_51.1N_pdf.zip")
    check(page.preview_text().encode() == cli.pages("--stars", str(sky), "--format", "svg", "51.1")["tq_rete.svg"],
          "the rete tab does not show the large catalogue's rete")
    expected = cli.pages("--stars", str(sky), "--format", "pdf", "51.1")
    with zipfile.ZipFile(io.BytesIO(archive)) as kit:
        check(kit.namelist() == list(expected) and all(kit.read(name) == expected[name] for name in expected),
              "the large catalogue's ZIP differs from the command line's pages")
    driver.find_element(By.ID, "tab-tq_mater").click()
    page.type_latitude("40.0")
    plate = cli.pages("--no-stars", "--format", "svg", "40.0")["tq_mater.svg"]
    check(page.preview_latitude() == "40.0" and page.preview_text().encode() == plate,
          "with the large catalogue chosen, the plate does not follow the latitude field")
    page.type_latitude("51.1")
    page.set_option("stars", "bundled")
    driver.execute_script("document.getElementById('catalogue').value = ''")


def large_sky(count):
    """A catalogue of `count` stars spread over the sky, none named: the catalogue file's text."""
    return "".join(f"1 {(n * 137.507764) % 360:.2f} {(n * 0.00059) % 119 - 29:.2f} {(n % 70) / 10 - 1:.1f} 0 0 ,\n"
                   for n in range(count))


# A catalogue of one's own on the sheets the program places the parts on: a paper of one's own size, and a
# diameter of one's own on A4 (the page's fields, the command line's options).
OWN_SHEETS = [("custom-paper", "600x400", ["--paper", "600x400"]), ("diameter", "150", ["--diameter", "150"])]


def check_own_catalogue(page, cli, downloads, own_catalogue):
    """A catalogue of one's own is --stars FILE: its stars on the rete's page, in the preview and in every
    download, on A4 and on the sheets the program places the parts on, as the command line draws them."""
    driver = page.driver
    driver.find_element(By.ID, "catalogue").send_keys(str(own_catalogue))
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return document.querySelector('input[name=stars]:checked').value") == "own")
    own = ["--stars", str(own_catalogue)]
    check_downloads(page, cli, downloads, "60.0", "svg", "own catalogue", own)
    for field_id, text, cli_args in OWN_SHEETS:
        set_text(page, field_id, text)
        what = f"own catalogue, {' '.join(cli_args)}"
        expected = cli.pages(*own, *cli_args, "--format", "svg", "51.1")
        page.type_latitude("51.1")
        stems = [name.removesuffix(".svg") for name in expected]
        check(sorted(page.tabs()) == sorted(stems), f"{what}: the tabs are {page.tabs()}, the pages {stems}")
        # The preview of every sheet is the command line's, the sheet with the rete with one's own stars.
        for stem in page.tabs():
            driver.find_element(By.ID, f"tab-{stem}").click()
            wait_until(driver, 20, lambda d: page.preview_text().encode() == expected[f"{stem}.svg"],
                       f"{what}: the {stem} tab does not show the command line's sheet")
        check_downloads(page, cli, downloads, "51.1", "svg", what, own + cli_args)
        set_text(page, field_id, "")
    driver.find_element(By.ID, "tab-tq_mater").click()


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
