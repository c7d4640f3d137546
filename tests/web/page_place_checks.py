"""The web page's place against the command line: the town field against --place, the longitude and zone
fields against --longitude and --zone, and the zones' offsets against published summer-time rules."""

import unicodedata

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from web_page import check, check_downloads, set_text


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


def fold(name):
    """A name as typed without its accents, lowercase ("Zürich" as "zurich")."""
    return "".join(c for c in unicodedata.normalize("NFD", name) if not unicodedata.combining(c)).lower()


def pick_zurich(page):
    """Types "Zür" into the town field, picks Zürich from the list, and checks the fields it fills."""
    driver = page.driver
    set_text(page, "place", "Zür")
    button = WebDriverWait(driver, 30).until(
        lambda d: d.find_element(By.CSS_SELECTOR, "#place-suggestions button[data-type-as='Zürich']"))
    # Each suggestion shows the name it was found by: none only by a spelling in another language.
    shown = [b.get_attribute("data-type-as") for b in driver.find_elements(By.CSS_SELECTOR, "#place-suggestions button")]
    unfolded = [name for name in shown if not fold(name).startswith(("zur", "zuer"))]
    check(not unfolded, f"'Zür' suggests {unfolded}, whose shown names do not begin so")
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
    check(shown == ("33.9° S", ""), f"Sydney fills the latitude with {shown}, not 33.9° S")

    # Refusals: the page's note says what the command line says, and nothing is offered. The town's zone
    # emptied is --zone '' beside --place.
    for field_id, text, cli_args, words in [
        ("zone", "", ["--place", "Sydney", "--zone", ""], "names no time zone"),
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
