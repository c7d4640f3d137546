"""The revised guide's times against an independent almanac, for towns all over the world and years from 1975 to
2100: every sunrise and sunset of the table, and the star example's clock time, on the town's own clock and local
date, within a minute (two within 2 degrees of a polar circle). The program writes each kit; pdftotext reads the
guide; astronomy-engine (under node, installed from the lock file of the web tests) and the runtime's own Intl
time-zone data give the reference, so neither the sky nor the zone rules come from the program under test."""

import argparse
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "web"))
from ephemeris_tool import ephemeris_tool  # noqa: E402

TOLERANCE = 1.0          # minutes: the guide rounds to the minute
POLAR_TOLERANCE = 2.0    # minutes, within POLAR_BAND of a polar circle, where the sun grazes the horizon
POLAR_CIRCLE = 66.56     # degrees
POLAR_BAND = 2.0         # degrees

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]

# The guide's stars at J2000 (Hipparcos, as SIMBAD gives them): right ascension and declination, degrees.
STARS = {
    "Capella": (79.17233, 45.99799), "Sirius": (101.28716, -16.71612), "Vega": (279.23473, 38.78369),
    "Arcturus": (213.91530, 19.18241), "Antares": (247.35192, -26.43200),
    "Rigil Kentaurus": (219.90206, -60.83399), "Canopus": (95.98796, -52.69566),
    "Achernar": (24.42852, -57.23675),
}

# Towns of the gazetteer (name as typed, country, the years of their kits): every continent, both hemispheres,
# zones east and west of their meridian, half and quarter hours, the date line, negative summer time (Ireland),
# towns near the polar circles, and years after 2037, where the zone files give only a closing rule.
TOWNS = [
    ("Berlin", "DE", [2029, 2038]), ("Los Angeles", "US", [2038, 2050]), ("Sydney", "AU", [2029, 2040]),
    ("Dublin", "IE", [2029, 2100]), ("Reykjavík", "IS", [2029]), ("Polyarnyye Zori", "RU", [2029]),
    ("Kolari", "FI", [2029, 2064]), ("Bodø", "NO", [2029]), ("Tokyo", "JP", [2029, 2100]),
    ("Anchorage", "US", [2029, 2050]), ("Adelaide", "AU", [2029, 2075]), ("Quito", "EC", [2029]),
    ("Singapore", "SG", [2029]), ("Cape Town", "ZA", [2029]), ("Buenos Aires", "AR", [2038]),
    ("Auckland", "NZ", [2029, 2090]), ("Honolulu", "US", [2029]), ("New York City", "US", [2029, 2100]),
    ("Moscow", "RU", [1990]), ("Kathmandu", "NP", [2029]), ("Tromsø", "NO", [2029]), ("Ushuaia", "AR", [2029]),
    ("Nuuk", "GL", [2029]), ("Mumbai", "IN", [1975]), ("London", "GB", [1975, 2060]),
]


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def gazetteer_town(gazetteer, name, country):
    """The largest town of the name and country: latitude, longitude, zone (the program takes the same one)."""
    best = None
    with open(gazetteer, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if fields[0] == name and fields[3] == country:
                if best is None or int(fields[7]) > int(best[7]):
                    best = fields
    check(best is not None, f"{name}, {country} is not in the gazetteer")
    return float(best[5]), float(best[6]), best[8]


def ask(tool, questions):
    result = subprocess.run(["node", str(tool / "almanac_ephemeris.js")], input=json.dumps(questions),
                            capture_output=True, text=True, check=True)
    return json.loads(result.stdout)


TIME = r"(\d\d):(\d\d)(?: \(([+\u2013-])1 day\))?"
ROW = re.compile(r"(\d{1,2}) (" + "|".join(MONTHS) + r")\s{2,}(?:" + TIME + r"\s+\d+°\s+" + TIME +
                 r"|the sun does not (set|rise))")
STAR = re.compile(r"Night of (\d{1,2})/\d{1,2} (" + "|".join(MONTHS) + r"): you measure (.+?) at (\d+)° altitude "
                  r"in the (east|west)\. .*?on the clock " + TIME)


def minutes_of(hours, minutes, day_mark):
    """Minutes after the row's local midnight: a mark of the next day adds one, of the day before takes one."""
    shift = {None: 0, "+": 1440, "-": -1440, "\u2013": -1440}[day_mark]
    return int(hours) * 60 + int(minutes) + shift


def reference_minutes(event, year, month, day):
    """An ephemeris event as minutes after the local midnight of the given date."""
    from datetime import date
    days = (date(event["year"], event["month"], event["day"]) - date(year, month, day)).days
    return days * 1440 + event["minutes"]


def guide_texts(cli, pdftotext, folder, args):
    """The kit's guide as pdftotext reads it: in its layout (the table's rows one a line), and as flowing text with
    every run of white space one space."""
    run = subprocess.run([cli, *args, "-o", str(folder)], capture_output=True, text=True)
    check(run.returncode == 0, f"tessarindol {' '.join(args)}: {run.stderr}")
    read = [subprocess.run([pdftotext, "-enc", "UTF-8", *layout, str(folder / "tq_guide.pdf"), "-"],
                           capture_output=True, text=True, check=True).stdout for layout in (["-layout"], [])]
    return read[0], re.sub(r"\s+", " ", read[1].replace("\u00a0", " "))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--gazetteer", required=True)
    parser.add_argument("--tools", required=True, type=Path)
    parser.add_argument("--pdftotext", default="pdftotext")
    options = parser.parse_args()
    tool = ephemeris_tool(options.tools, HERE / "almanac_ephemeris.js")

    kits = []
    with tempfile.TemporaryDirectory() as work:
        folder = Path(work)
        for name, country, years in TOWNS:
            latitude, longitude, zone = gazetteer_town(options.gazetteer, name, country)
            for year in years:
                args = ["--place", f"{name}, {country}", "--layout", "revised", "--year", str(year)]
                table, flowing = guide_texts(options.cli, options.pdftotext, folder, args)
                rows = [m for m in (ROW.search(line) for line in table.splitlines()) if m]
                check(len(rows) == 4, f"{name} {year}: {len(rows)} rows of the table read:\n{table}")
                star = STAR.search(flowing)
                kits.append((name, year, latitude, longitude, zone, rows, star))

    questions = []
    for name, year, latitude, longitude, zone, rows, star in kits:
        for row in rows:
            questions.append({"latitude": latitude, "longitude": longitude, "zone": zone, "year": year,
                              "month": MONTHS.index(row.group(2)) + 1, "day": int(row.group(1))})
        if star:
            ra, dec = STARS[star.group(3)]
            questions.append({"latitude": latitude, "longitude": longitude, "zone": zone, "year": year,
                              "month": MONTHS.index(star.group(2)) + 1, "day": int(star.group(1)),
                              "star": {"ra": ra, "dec": dec, "altitude": int(star.group(4)),
                                       "direction": 1 if star.group(5) == "east" else -1}})
    answers = iter(ask(tool, questions))

    failures = []
    worst = 0.0
    for name, year, latitude, longitude, zone, rows, star in kits:
        tolerance = POLAR_TOLERANCE if abs(abs(latitude) - POLAR_CIRCLE) < POLAR_BAND else TOLERANCE
        for row in rows:
            answer = next(answers)
            day, month = int(row.group(1)), MONTHS.index(row.group(2)) + 1
            what = f"{name} {day} {row.group(2)} {year}"
            if row.group(9):
                # The sun stays up or down all day: the almanac finds no rise or no set on the date.
                missing = answer["set"] is None if row.group(9) == "set" else answer["rise"] is None
                if not missing:
                    failures.append(f"{what}: the guide says the sun does not {row.group(9)}; the almanac: {answer}")
                continue
            for label, printed, event in [("sunrise", minutes_of(*row.group(3, 4, 5)), answer["rise"]),
                                          ("sunset", minutes_of(*row.group(6, 7, 8)), answer["set"])]:
                if event is None:
                    failures.append(f"{what}: {label} printed, none in the almanac")
                    continue
                gap = abs(printed - reference_minutes(event, year, month, day))
                worst = max(worst, gap)
                if gap > tolerance:
                    failures.append(f"{what}: {label} {printed // 60:02d}:{printed % 60:02d} printed, "
                                    f"{reference_minutes(event, year, month, day):.1f} min in the almanac")
        if star:
            answer = next(answers)
            day, month = int(star.group(1)), MONTHS.index(star.group(2)) + 1
            printed = int(star.group(6)) * 60 + int(star.group(7))
            gap = (printed - reference_minutes(answer["star"], year, month, day)) % 1440
            gap = min(gap, 1440 - gap)
            worst = max(worst, gap)
            if gap > tolerance:
                failures.append(f"{name} {year}: {star.group(3)} at {star.group(4)}° {star.group(5)} printed at "
                                f"{star.group(6)}:{star.group(7)}, the almanac {answer['star']}")
    print(f"{len(kits)} kits, {len(questions)} times; the largest difference {worst:.2f} min")
    check(not failures, "\n".join(failures))


if __name__ == "__main__":
    try:
        main()
    except AssertionError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
