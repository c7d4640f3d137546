#!/usr/bin/python3
"""The web page's instrument view in a real browser (headless Chromium).

The page is opened from disk, as a teacher opens it from a folder. A place,
a date and a time are set through the page's fields and the readouts (the
Sun's altitude and azimuth, the light of the sky, sunrise and sunset, the
named stars above the horizon) are held against an independent ephemeris,
the astronomy-engine package, run under node (installed by `npm ci` from
tests/web/package-lock.json into the build folder when it is missing).
Cases: a northern town with its zone (typed as a town, "Zürich"), a southern
one, a fixed offset, a place of the midnight sun, one whose sunset falls
after midnight, and sun time without a longitude against the guide's worked
example. The rete turns by dragging and by the keyboard, "now" sets the
clock of the place, and the picture changes as the rete turns; a refused
date leaves no Sun and no stars. Two star catalogues of one name and length
each give the readouts their own stars.
"""

import argparse
import datetime
import json
import math
import pathlib
import re
import subprocess
import sys
import tempfile
import zoneinfo

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from ephemeris_tool import ephemeris_tool  # noqa: E402
from web_page import Failure, Page, check, set_text, start_browser, start_server  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
TOLERANCE = 1.0  # degrees: the instrument reads to a degree
RISE_SET_TOLERANCE = 2  # minutes
LIGHT = [(-0.8333, "day"), (-6, "civil"), (-12, "nautical"), (-18, "astronomical")]


def ask(tool, questions):
    result = subprocess.run(["node", str(tool / "ephemeris.js")], input=json.dumps(questions), capture_output=True,
                            text=True, check=True)
    return json.loads(result.stdout)


def light_of(altitude):
    for limit, name in LIGHT:
        if altitude > limit if name == "day" else altitude >= limit:
            return name
    return "night"


def azimuth_gap(a, b):
    return abs((a - b + 180) % 360 - 180)


def named_stars(catalogue):
    """The named stars of a catalogue file: name -> (ra, dec), J2000 degrees."""
    stars = {}
    for line in catalogue.read_text(encoding="utf-8").splitlines():
        fields = line.split(None, 6)
        if len(fields) == 7 and float(fields[0]) > 0 and float(fields[5]) > 0 and "," in fields[6]:
            name = fields[6].split(",", 1)[1].strip()
            if name:
                stars[name] = (float(fields[1]), float(fields[2]))
    return stars


# (what, town typed or None, latitude, longitude, zone, date, time, layout, stars checked)
CASES = [
    ("Zürich, a winter evening", "Zürich", None, None, None, "2026-12-17", "21:00", "classic", True),
    ("Sydney, a winter morning", None, "-33.9", "151.21", "Australia/Sydney", "2026-06-21", "09:30", "classic", False),
    ("New York on a fixed offset, dawn", None, "40.7", "-74.0", "-05:00", "2026-03-20", "06:40", "revised", False),
    ("Longyearbyen, the midnight sun", None, "78.2", "15.6", "Arctic/Longyearbyen", "2026-06-21", "00:30", "classic",
     False),
    ("Reykjavík, a sunset after midnight", None, "64.1", "-21.94", "Atlantic/Reykjavik", "2026-06-21", "23:30",
     "revised", False),
]
# The mark of a sunrise or sunset on the clock's next day or the day before, as the guide prints it.
DAY_MARKS = {1: " (+1 day)", 0: "", -1: " (–1 day)"}


def instrument(page):
    driver = page.driver
    driver.find_element(By.ID, "tab-instrument").click()
    WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "instrument-canvas").is_displayed())


def set_time(page, date, time):
    page.driver.execute_script("window.tessarindolInstrument.setDateTime(arguments[0], arguments[1])", date, time)


READOUTS = """
const text = (id) => document.getElementById(id);
const sun = text("instrument-sun");
const stars = {};
for (const row of document.querySelectorAll("#instrument-stars tr"))
  stars[row.querySelector("th").textContent] = [Number(row.dataset.altitude), Number(row.dataset.azimuth)];
return {
  altitude: Number(sun.dataset.altitude), azimuth: Number(sun.dataset.azimuth),
  daylight: text("instrument-daylight").dataset.daylight, riseset: text("instrument-rise-set").textContent,
  basis: text("instrument-basis").textContent, stars,
  time: text("instrument-time").value, date: text("instrument-date").value,
};
"""


def readouts(page):
    """Every readout at one moment (read in one script, between two frames of the page)."""
    seen = page.driver.execute_script(READOUTS)
    seen["stars"] = {name: tuple(place) for name, place in seen["stars"].items()}
    return seen


VIEW_RADIUS = 2.2  # plate units from the pivot to the edge of the square picture
SUN_PIXELS = """
const canvas = document.getElementById("instrument-canvas");
const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
let sx = 0, sy = 0, n = 0;
for (let i = 0; i < data.length; i += 4) {
  if (Math.abs(data[i] - 242) < 12 && Math.abs(data[i + 1] - 183) < 20 && data[i + 2] < 40 && data[i + 3] > 200) {
    const p = i / 4;
    sx += p % canvas.width; sy += Math.floor(p / canvas.width); n++;
  }
}
return n ? [sx / n, sy / n, canvas.width, n] : null;
"""


def sun_on_picture(page):
    """Where the Sun's golden disc is painted, in plate units from the pivot (x right, y up)."""
    found = page.driver.execute_script(SUN_PIXELS)
    check(found is not None, "no Sun painted on the instrument")
    x, y, width, _ = found
    half = width / 2
    return (x + 0.5 - half) / half * VIEW_RADIUS, (half - y - 0.5) / half * VIEW_RADIUS


def sun_on_plate(latitude, altitude, azimuth):
    """The plate point (plate units) of a body at an altitude and azimuth, by spherical astronomy: its
    declination and hour angle, projected from the south celestial pole (the northern plate: the north pole at
    the pivot, the meridian's south up, west to the right; the southern plate its mirror image for the
    negated declinations)."""
    phi, h, a = (math.radians(v) for v in (abs(latitude), altitude, azimuth))
    if latitude < 0:  # the southern sky mirrored into the northern one: north and south swap
        a = math.pi - a
    north, east, up = math.cos(h) * math.cos(a), math.cos(h) * math.sin(a), math.sin(h)
    declination = math.asin(north * math.cos(phi) + up * math.sin(phi))
    hour_angle = math.atan2(-east, -north * math.sin(phi) + up * math.cos(phi))
    radius = math.tan(math.pi / 4 - declination / 2)
    angle = math.pi / 2 - hour_angle
    if latitude < 0:
        angle = math.pi - angle
    return radius * math.cos(angle), radius * math.sin(angle)


def zone_of(text):
    match = re.fullmatch(r"([+-])(\d\d):(\d\d)", text)
    if match:
        minutes = int(match[2]) * 60 + int(match[3])
        return datetime.timezone(datetime.timedelta(minutes=minutes if match[1] == "+" else -minutes))
    return zoneinfo.ZoneInfo(text)


def check_case(page, tool, catalogue, case):
    what, town, latitude, longitude, zone, date, time, layout, with_stars = case
    driver = page.driver
    driver.find_element(By.ID, "tab-tq_mater").click()
    page.set_option("layout", layout)
    if town:
        set_text(page, "place", town).send_keys(Keys.ENTER)
        WebDriverWait(driver, 30).until(lambda d: d.find_element(By.ID, "zone").get_attribute("value") != "")
    else:
        set_text(page, "place", "")
        page.type_latitude(latitude)
        set_text(page, "longitude", longitude)
        set_text(page, "zone", zone)
    latitude = float(driver.find_element(By.ID, "latitude").get_attribute("value"))
    longitude = float(driver.find_element(By.ID, "longitude").get_attribute("value"))
    zone = driver.find_element(By.ID, "zone").get_attribute("value")
    instrument(page)
    set_time(page, date, time)
    seen = readouts(page)

    local = datetime.datetime.fromisoformat(f"{date}T{time}").replace(tzinfo=zone_of(zone))
    instant = local.astimezone(datetime.timezone.utc).isoformat()
    midnight = local.replace(hour=0, minute=0).astimezone(datetime.timezone.utc).isoformat()
    where = {"latitude": latitude, "longitude": longitude}
    questions = [{"kind": "sun", "time": instant, **where}, {"kind": "riseset", "time": midnight, **where}]
    stars = named_stars(catalogue) if with_stars else {}
    questions += [{"kind": "star", "time": instant, "ra": ra, "dec": dec, **where} for ra, dec in stars.values()]
    sun, riseset, *star_answers = ask(tool, questions)

    check(abs(seen["altitude"] - sun["altitude"]) < TOLERANCE,
          f"{what}: the Sun's altitude reads {seen['altitude']:.2f}, the ephemeris {sun['altitude']:.2f}")
    check(azimuth_gap(seen["azimuth"], sun["azimuth"]) < TOLERANCE,
          f"{what}: the Sun's azimuth reads {seen['azimuth']:.2f}, the ephemeris {sun['azimuth']:.2f}")
    check(seen["daylight"] == light_of(sun["altitude"]),
          f"{what}: the sky reads {seen['daylight']}, the Sun is at {sun['altitude']:.2f}")
    check(zone in seen["basis"], f"{what}: the times are not said to be {zone}'s: {seen['basis']!r}")
    # The picture: the Sun painted on the turned rete where the plate has the ephemeris's Sun. The rete's
    # ecliptic is drawn for its own obliquity (23 degrees on the classic rete): 0.02 plate units at most.
    painted = sun_on_picture(page)
    expected = sun_on_plate(latitude, sun["altitude"], sun["azimuth"])
    check(math.dist(painted, expected) < 0.04,
          f"{what}: the Sun is painted at {painted[0]:.3f}, {painted[1]:.3f}, the plate has it at "
          f"{expected[0]:.3f}, {expected[1]:.3f}")

    # Sunrise and sunset on the place's clock, as the ephemeris finds them
    # after the local midnight of the date (the sunset after the sunrise),
    # marked when they fall on another day than the date's.
    if riseset["rise"] and riseset["set"]:
        times = re.search(r"sunrise (\d\d):(\d\d)(.*), sunset (\d\d):(\d\d)(.*)$", seen["riseset"])
        check(times is not None, f"{what}: no sunrise and sunset in {seen['riseset']!r}")
        for name, hours, minutes, mark in [("sunrise", *times.group(1, 2, 3)), ("sunset", *times.group(4, 5, 6))]:
            event = datetime.datetime.fromisoformat(riseset["rise" if name == "sunrise" else "set"].replace("Z", "+00:00"))
            event = event.astimezone(zone_of(zone))
            days = (event.date() - datetime.date.fromisoformat(date)).days
            check(mark == DAY_MARKS[days], f"{what}: {name} on day {days:+} of the date is marked {mark!r}")
            gap = abs((int(hours) * 60 + int(minutes)) - (event.hour * 60 + event.minute + event.second / 60))
            check(min(gap, 1440 - gap) <= RISE_SET_TOLERANCE,
                  f"{what}: {name} reads {hours}:{minutes}, the ephemeris {event:%H:%M:%S}")
    elif seen["daylight"] == "day":
        check("does not set" in seen["riseset"], f"{what}: the midnight sun reads {seen['riseset']!r}")

    # The named stars up: every one the ephemeris puts clearly above the
    # horizon is listed, none clearly below, each where the ephemeris has it.
    for name, answer in zip(stars, star_answers):
        listed = seen["stars"].get(name)
        if answer["altitude"] > TOLERANCE:
            check(listed is not None, f"{what}: {name} is up ({answer['altitude']:.1f}°) but not listed")
        if answer["altitude"] < -TOLERANCE:
            check(listed is None, f"{what}: {name} is listed but below the horizon ({answer['altitude']:.1f}°)")
        if listed:
            check(abs(listed[0] - answer["altitude"]) < TOLERANCE and
                  azimuth_gap(listed[1], answer["azimuth"]) < TOLERANCE,
                  f"{what}: {name} reads {listed}, the ephemeris {answer['altitude']:.2f}, {answer['azimuth']:.2f}")
    if with_stars:
        check(len(seen["stars"]) >= 8, f"{what}: only {len(seen['stars'])} named stars up")
        table = driver.find_element(By.CSS_SELECTOR, "#instrument-readouts table")
        check(table.accessible_name == "Named stars above the horizon",
              f"{what}: the table of stars is named {table.accessible_name!r}")
    print(f"{what}: Sun {seen['altitude']:.2f} / {seen['azimuth']:.2f} against {sun['altitude']:.2f} / "
          f"{sun['azimuth']:.2f}; painted at {painted[0]:.3f}, {painted[1]:.3f} for {expected[0]:.3f}, "
          f"{expected[1]:.3f}; {len(seen['stars'])} named stars up")


def check_sun_time(page, tool):
    """Without a longitude the times are sun time: at 12:00 the Sun stands on the meridian, and the guide's
    worked example (Capella at 60° in the west at 02:18 on the night of 21/22 December 2029, 51.1° N) reads so."""
    driver = page.driver
    driver.find_element(By.ID, "tab-tq_mater").click()
    page.set_option("layout", "revised")
    set_text(page, "place", "")
    set_text(page, "longitude", "")
    set_text(page, "zone", "")
    page.type_latitude("51.1")
    instrument(page)
    set_time(page, "2026-06-21", "12:00")
    seen = readouts(page)
    check("sun time" in seen["basis"], f"without a longitude the times are not said to be sun time: {seen['basis']!r}")
    # Apparent noon at Greenwich on 21 June 2026 is 12:01:50 UT (the equation of time, -1.8 min).
    sun = ask(tool, [{"kind": "sun", "time": "2026-06-21T12:01:50+00:00", "latitude": 51.1, "longitude": 0}])[0]
    check(abs(seen["altitude"] - sun["altitude"]) < TOLERANCE and azimuth_gap(seen["azimuth"], 180) < TOLERANCE,
          f"sun time noon: the Sun reads {seen['altitude']:.2f} / {seen['azimuth']:.2f}, "
          f"the ephemeris {sun['altitude']:.2f} / {sun['azimuth']:.2f}")
    set_time(page, "2029-12-22", "02:18")
    capella = readouts(page)["stars"].get("Capella")
    check(capella is not None and abs(capella[0] - 60) < TOLERANCE and 180 < capella[1] < 360,
          f"the guide's example: Capella reads {capella}, the guide 60° in the west")


# Two catalogues of one file name and one length but other stars: each
# names the one star it holds (both up in Zürich on a December evening).
TWIN_CATALOGUES = [("Capella", 79.1723, 45.9980), ("Procyon", 114.8255, 5.2250)]


def check_twin_catalogues(page, folder):
    """A catalogue taken after another of the same name and byte length: the readouts and the rule's stars are
    the new one's, not the sky kept from the first."""
    driver = page.driver
    page.set_option("layout", "classic")
    files = []
    for index, (name, ra, dec) in enumerate(TWIN_CATALOGUES):
        path = folder / f"twin{index}" / "sky.txt"
        path.parent.mkdir()
        path.write_text(f"1 {ra:9.4f} {dec:8.4f} 0.50 0 1 HIP 1, {name}\n", encoding="utf-8")
        files.append(path)
    check(len({path.stat().st_size for path in files}) == 1, "the twin catalogues differ in length")
    for path, (name, _, _) in zip(files, TWIN_CATALOGUES):
        driver.find_element(By.ID, "tab-tq_mater").click()
        driver.find_element(By.ID, "catalogue").send_keys(str(path))
        instrument(page)

        def shown(d):
            set_time(page, "2026-12-17", "21:00")
            return list(readouts(page)["stars"]) == [name]
        try:
            WebDriverWait(driver, 20).until(shown)
        except Exception:
            raise Failure(f"after {path.parent.name}/sky.txt the stars up read {list(readouts(page)['stars'])}, "
                          f"not [{name!r}]") from None
        rule = [option.text for option in driver.find_elements(By.CSS_SELECTOR, "#instrument-rule option")]
        check(name in rule and not any(other in rule for other, _, _ in TWIN_CATALOGUES if other != name),
              f"after {path.parent.name}/sky.txt the rule is offered over {rule}")
    driver.find_element(By.ID, "tab-tq_mater").click()
    page.set_option("stars", "bundled")


# The pixels painted on the turning canvas (the rete and the rule; the plate lies under it).
INKED = """
    const c = document.getElementById("instrument-canvas");
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let n = 0; for (let i = 3; i < d.length; i += 4) if (d[i]) n++; return n;"""


def check_turning(page):
    """The rete turns by the keyboard and by dragging, clockwise with time in the north, counter-clockwise in
    the south; "now" is the place's clock; the picture changes as it turns."""
    driver = page.driver
    driver.find_element(By.ID, "tab-tq_mater").click()
    set_text(page, "place", "")
    page.type_latitude("47.4")
    set_text(page, "longitude", "8.55")
    set_text(page, "zone", "Europe/Zurich")
    instrument(page)
    set_time(page, "2026-12-17", "21:00")
    canvas = driver.find_element(By.ID, "instrument-canvas")
    picture = driver.execute_script("return arguments[0].toDataURL()", canvas)

    def minutes():
        seen = readouts(page)
        day = datetime.date.fromisoformat(seen["date"]).toordinal()
        hours, mins = map(int, seen["time"].split(":"))
        return day * 1440 + hours * 60 + mins

    start = minutes()
    for keys, step in [([Keys.ARROW_RIGHT], 10), ([Keys.ARROW_LEFT], -10), ([Keys.SHIFT, Keys.ARROW_RIGHT], 60),
                       ([Keys.PAGE_UP], 1440)]:
        before = minutes()
        canvas.send_keys(*keys)
        check(minutes() - before == step, f"the keys {keys} move the time by {minutes() - before} minutes, not {step}")
    check(minutes() - start == 1500, "the keys do not add up")

    for south, sign in [(False, 1), (True, -1)]:
        if south:
            driver.find_element(By.ID, "tab-tq_mater").click()
            page.type_latitude("-33.9")
            set_text(page, "longitude", "151.21")
            set_text(page, "zone", "Australia/Sydney")
            instrument(page)
        set_time(page, "2026-06-21", "21:00")
        before = minutes()
        # A quarter turn clockwise about the pivot: from the right of it to below it.
        size = canvas.size["width"]
        chain = ActionChains(driver)
        chain.move_to_element_with_offset(canvas, size // 4, 0).click_and_hold()
        for step in range(1, 10):
            angle = -math.pi / 2 * step / 9
            chain.move_to_element_with_offset(canvas, round(size / 4 * math.cos(angle)),
                                              round(-size / 4 * math.sin(angle)))
        chain.release().perform()
        turned = minutes() - before
        # A quarter turn of the sky is six sidereal hours: 359 minutes.
        check(abs(turned - sign * 359) <= 8,
              f"{'south' if south else 'north'}: a quarter turn clockwise moves the time by {turned} minutes")
    check(driver.execute_script("return arguments[0].toDataURL()", canvas) != picture,
          "the picture stays the same as the rete turns")

    driver.find_element(By.ID, "instrument-now").click()
    now = datetime.datetime.now(zoneinfo.ZoneInfo("Australia/Sydney"))
    seen = readouts(page)
    shown = datetime.datetime.fromisoformat(f"{seen['date']}T{seen['time']}")
    gap = abs((shown - now.replace(tzinfo=None)).total_seconds())
    check(gap < 150, f"'now' shows {shown}, the clock of Sydney reads {now:%Y-%m-%d %H:%M}")

    # A date the solar theory does not hold for is refused, and said so; no Sun and no stars are left on
    # the picture or in the readouts from the date before.
    for refused in ["2300-01-01", "1850-06-21"]:
        set_time(page, "2026-06-21", "21:00")
        set_time(page, refused, "10:00")
        basis = driver.find_element(By.ID, "instrument-basis").text
        check("1900 to 2100" in basis, f"the date {refused} is taken: {basis!r}")
        left = [driver.find_element(By.ID, name).text
                for name in ["instrument-sun", "instrument-daylight", "instrument-rise-set", "instrument-stars"]]
        check(driver.execute_script(INKED) == 0 and not any(left),
              f"the refused date {refused} leaves {driver.execute_script(INKED)} pixels and the readouts {left}")
    set_time(page, "2026-06-21", "21:00")
    check(driver.execute_script(INKED) > 0, "the rete is not drawn again for a good date")

    # A refused latitude leaves no instrument on the canvas and no readout, until it is a latitude again.
    page.type_latitude("abc")
    inked = driver.execute_script(INKED)
    left = [driver.find_element(By.ID, name).text for name in ["instrument-sun", "instrument-stars", "instrument-basis"]]
    check(inked == 0 and left[:2] == ["", ""] and "every field" in left[2],
          f"a refused latitude leaves {inked} pixels and the readouts {left}")
    page.type_latitude("-33.9")
    WebDriverWait(driver, 10).until(lambda d: d.execute_script(SUN_PIXELS) is not None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", required=True, type=pathlib.Path)
    parser.add_argument("--stars", required=True, type=pathlib.Path)
    parser.add_argument("--tools", required=True, type=pathlib.Path, help="folder for the ephemeris package")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--chromedriver", default="/usr/bin/chromedriver")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        server = start_server(args.web_dir)
        driver = start_browser(args.chromium, args.chromedriver, temp / "profile", temp)
        try:
            tool = ephemeris_tool(args.tools.resolve(), HERE / "ephemeris.js")
            page = Page(driver, (args.web_dir.resolve() / "index.html").as_uri())
            for case in CASES:
                check_case(page, tool, args.stars, case)
            check_sun_time(page, tool)
            check_twin_catalogues(page, temp)
            page = Page(driver, f"http://127.0.0.1:{server.server_address[1]}/index.html")
            check_turning(page)
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            driver.quit()
            server.shutdown()
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
