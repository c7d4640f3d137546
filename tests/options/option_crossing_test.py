#!/usr/bin/python3
"""Every option crossed with every placement, format and hemisphere.

Each case is an option (with what it needs, given to both runs) written
beside a kit of one placement (A4, US Letter, A3, a sheet of one's own size,
a diameter), one format (PDF, SVG, the laser SVG, DXF) and one hemisphere,
and the same kit without it. The option must either change what it draws,
or be refused: exit status 2, a message, nothing written. What it changes
is judged by readers we did not write: poppler (pdftoppm) and librsvg
(rsvg-convert) render every page, ezdxf opens every DXF drawing but the
guide's (a font's worth of outlines, compared by its bytes), the laser
SVG's cut outlines are read by an XML parser too (a kerf moves them by less
than a pixel), and a page has changed when what a reader sees of it has. On A4 and Letter, where each part has its
page, every page the option concerns must change and every other page stay
as it was; on placed sheets, where the parts share sheets, some sheet must
change. An option dropped in silence writes the kit without it.

    option_crossing_test.py TESSARINDOL [--quick] [--jobs N]

--quick runs the sample the fast suite takes; the whole table is a sweep.
"""
import argparse
import concurrent.futures
import hashlib
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import ezdxf

BIN = None
SVG_PATH = "{http://www.w3.org/2000/svg}path"

PLACEMENTS = {
    "a4": [],
    "letter": ["--paper", "letter"],
    "a3": ["--paper", "a3"],
    "custom": ["--paper", "600x400"],
    "diameter": ["--diameter", "150"],
}
FORMATS = {
    "pdf": ["--format", "pdf"],
    "svg": ["--format", "svg"],
    "laser": ["--format", "svg", "--for", "laser"],
    "dxf": ["--format", "dxf"],
}
HEMISPHERES = {"north": ["51.1"], "south": ["33.9S"]}

# The page each part stands on, where the kit is laid out by hand.
PART_PAGES = {
    "a4": {"back": "tq_materb", "rete": "tq_rete", "front": "tq_mater", "rules": "tq_materb tq_mater",
           "guide": "tq_guide"},
    "letter": {"back": "tq_materb", "rete": "tq_rete", "front": "tq_mater", "rules": "tq_rules",
               "guide": "tq_guide"},
}


def laid_out(placement):
    return placement in PART_PAGES


def everywhere(placement, fmt):
    return False


class Case:
    """An option and the parts it concerns; refused(placement, format) says where it must be refused."""

    def __init__(self, name, args, concerns, needs=(), refused=everywhere, hemisphere_args=None):
        self.name = name
        self.args = list(args)
        self.concerns = concerns  # parts, or "all" for every page
        self.needs = list(needs)
        self.refused = refused
        self.hemisphere_args = hemisphere_args  # the option replaces the latitude: {hemisphere: args}


# A small catalogue of one's own: Orion's figure and the brightest stars,
# seen from both hemispheres.
STARS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "stars_sample.txt")



def cases():
    return [
        Case("latitude", [], ["front"], hemisphere_args={"north": ["40"], "south": ["40S"]}),
        Case("twilight", ["--twilight"], ["front"]),
        # The classic rule strips carry no words.
        Case("language", ["--lang", "fr"], ["back", "rete", "front", "guide"]),
        # The revised rete's words are its stars' names: they stay.
        Case("language, revised", ["--lang", "fr"], ["back", "front", "rules", "guide"],
             needs=["--layout", "revised"]),
        Case("layout", ["--layout", "revised"], "all"),
        Case("guide", ["--guide"], ["guide"]),
        Case("year", ["--year", "2031"], ["back", "guide"], needs=["--layout", "revised"]),
        Case("year, classic", ["--year", "2031"], [], refused=lambda p, f: True),
        # The classic layout draws a town's latitude, so the town stands for the latitude.
        Case("place", [], ["front"], hemisphere_args={"north": ["--place", "Madrid"],
                                                      "south": ["--place", "Johannesburg"]}),
        Case("place and latitude, classic", ["--place", "Madrid"], [], refused=lambda p, f: True),
        Case("longitude, classic", ["--longitude", "13.4"], [], refused=lambda p, f: True),
        Case("zone, classic", ["--zone", "Europe/Berlin"], [], refused=lambda p, f: True),
        # The revised back prints the place's equation of time and longitude correction.
        Case("place, revised", ["--place", "Madrid"], ["back", "front", "guide"], needs=["--layout", "revised"]),
        Case("longitude and zone, revised", ["--longitude", "13.4", "--zone", "Europe/Berlin"],
             ["back", "front", "guide"], needs=["--layout", "revised"]),
        Case("footer", ["--footer", "Astronomy club"], "all"),
        Case("no stars", ["--no-stars"], ["rete"]),
        Case("own stars", ["--stars", STARS], ["rete"]),
        Case("cut-out rete", ["--rete", "cutout"], ["rete"]),
        Case("cut-out rete, revised", ["--rete", "cutout"], ["rete", "guide"], needs=["--layout", "revised"]),
        Case("cut-out rete without stars", ["--no-stars"], ["rete"], needs=["--rete", "cutout"]),
        Case("minimum width", ["--min-width", "6"], ["rete"], needs=["--rete", "cutout"]),
        Case("minimum width, film rete", ["--min-width", "6"], [], refused=lambda p, f: True),
        Case("kerf", ["--kerf", "0.3"], "all", refused=lambda p, f: f not in ("laser", "dxf")),
        Case("text outlines", ["--text-outlines"], "all", refused=lambda p, f: f != "laser"),
        Case("one file", ["--one-file"], "all", refused=lambda p, f: f != "pdf" or not laid_out(p)),
    ]


def run(args):
    """Runs the program into a fresh folder; returns (status, stderr, {file: bytes})."""
    with tempfile.TemporaryDirectory(prefix="tq_crossing_") as folder:
        result = subprocess.run([BIN, "-o", folder, *args], capture_output=True)
        files = {}
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                files[name] = f.read()
        return result.returncode, result.stderr.decode("utf-8", "replace"), files


SEEN = {}  # readings by the digest of the file's bytes: a page the option left alone is read once


def seen(name, data):
    """What readers we did not write make of a page: a digest of its rendering and its outlines, or of ezdxf's
    entities."""
    key = (name.rsplit(".", 1)[-1], hashlib.sha256(data).hexdigest())
    if key not in SEEN:
        SEEN[key] = read_page(name, data)
    return SEEN[key]


def read_page(name, data):
    with tempfile.TemporaryDirectory(prefix="tq_seen_") as folder:
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(data)
        outlines = b""
        if name.endswith(".pdf"):
            shown = subprocess.run(["pdftoppm", "-r", "24", "-gray", path], capture_output=True)
        elif name.endswith(".svg"):
            shown = subprocess.run(["rsvg-convert", "-d", "24", "-p", "24", path], capture_output=True)
            # A kerf moves the cut outlines by less than a pixel: their path data, as an XML parser reads it.
            root = ET.fromstring(data)
            outlines = "\n".join(e.get("d", "") for e in root.iter(SVG_PATH)).encode()
        elif name.startswith("tq_guide"):
            # Every letter of the guide is an outline: a drawing of megabytes,
            # compared by its bytes here (the cutter files' test opens it with ezdxf).
            return "dxf:" + hashlib.sha256(data).hexdigest()
        else:
            return "dxf:" + hashlib.sha256(dxf_entities(path)).hexdigest()
        if shown.returncode != 0 or not shown.stdout:
            raise AssertionError(f"{name} could not be read: {shown.stderr.decode('utf-8', 'replace')[:300]}")
        return hashlib.sha256(shown.stdout + outlines).hexdigest()


def dxf_entities(path):
    """Every entity of the drawing, as ezdxf reads it."""
    doc = ezdxf.readfile(path)
    lines = []
    for e in doc.modelspace():
        shape = list(e.get_points("xy")) if e.dxftype() == "LWPOLYLINE" else e.dxfattribs()
        lines.append(f"{e.dxftype()} {e.dxf.layer} {shape!r}")
    return "\n".join(lines).encode()


def kit_args(case, placement, fmt, hemisphere, with_option):
    latitude = HEMISPHERES[hemisphere]
    option = case.args
    if case.hemisphere_args:
        option = []
        if with_option:
            latitude = case.hemisphere_args[hemisphere]
    return [*latitude, *PLACEMENTS[placement], *FORMATS[fmt], *case.needs, *(option if with_option else [])]


def concerned_pages(case, placement, base_files):
    """The page stems the option must change, on a kit laid out by hand."""
    stems = {name.split(".")[0] for name in base_files}
    if case.concerns == "all":
        return stems | {"tq_guide"}
    pages = set()
    for part in case.concerns:
        pages.update(PART_PAGES[placement][part].split())
    return pages


def check(case, placement, fmt, hemisphere, base, readings):
    """Empty when the case behaves; else what went wrong."""
    status, stderr, files = run(kit_args(case, placement, fmt, hemisphere, True))
    what = f"{case.name} / {placement} / {fmt} / {hemisphere}"
    if case.refused(placement, fmt):
        if status != 2 or files or not stderr.strip():
            return [f"{what}: expected a refusal (exit 2, a message, nothing written); got exit {status}, "
                    f"{len(files)} files, message {stderr.strip()[:200]!r}"]
        return []
    if status != 0:
        return [f"{what}: refused (exit {status}): {stderr.strip()[:300]}"]
    base_status, _, base_files = base
    if base_status != 0:
        return [f"{what}: the kit without the option failed"]
    problems = []
    try:
        now = {name: seen(name, data) for name, data in files.items()}
    except AssertionError as e:
        return [f"{what}: {e}"]
    before = readings
    if not laid_out(placement) or case.name == "one file":
        if now == before:
            problems.append(f"{what}: no page changed: the option was dropped in silence")
        return problems
    must = concerned_pages(case, placement, base_files)
    names = set(now) | set(before)
    for name in sorted(names):
        stem = name.split(".")[0]
        changed = now.get(name) != before.get(name)
        if stem in must and not changed:
            problems.append(f"{what}: {name} did not change")
        if stem not in must and changed:
            problems.append(f"{what}: {name} changed, though the option does not concern it")
    return problems


def combinations(quick):
    table = cases()
    if quick:
        # The faults this table was written for, and one of each kind of outcome.
        picked = [
            ("cut-out rete", "diameter", "pdf", "north"),
            ("cut-out rete", "a3", "laser", "south"),
            ("minimum width", "custom", "dxf", "south"),
            ("own stars", "diameter", "svg", "north"),
            ("kerf", "a4", "pdf", "north"),
        ]
        by_name = {case.name: case for case in table}
        return [(by_name[n], p, f, h) for n, p, f, h in picked]
    # Every option with every placement and format; the hemisphere turns
    # with each, so that both meet every option, placement and format.
    combos = []
    for i, case in enumerate(table):
        for j, placement in enumerate(PLACEMENTS):
            for k, fmt in enumerate(FORMATS):
                hemisphere = ("north", "south")[(i + j + k) % 2]
                combos.append((case, placement, fmt, hemisphere))
    return combos


def main():
    global BIN
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    arguments = parser.parse_args()
    BIN = arguments.program
    combos = combinations(arguments.quick)
    # The kits without the option, each written and read once.
    bases = {}
    for case, placement, fmt, hemisphere in combos:
        key = tuple(kit_args(case, placement, fmt, hemisphere, False))
        bases.setdefault(key, None)

    def base_of(key):
        base = run(list(key))
        readings = {name: seen(name, data) for name, data in base[2].items()} if base[0] == 0 else {}
        return key, base, readings

    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for key, base, readings in pool.map(base_of, list(bases)):
            bases[key] = (base, readings)
        results = pool.map(
            lambda c: check(*c, *bases[tuple(kit_args(*c, False))]), combos)
        problems = [p for result in results for p in result]
    for problem in problems:
        print(problem)
    print(f"{len(combos)} combinations, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
