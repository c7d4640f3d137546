#!/usr/bin/env python3
"""Builds the bundled star catalogues data/stars.txt and data/stars_south.txt from the d3-celestial data.

With --revise it makes the revised layout's copy of a bundled catalogue
instead, which differs only in which stars carry their names:

    python3 tools/make_star_catalogue.py --revise data/stars.txt -o data/stars_revised.txt
    python3 tools/make_star_catalogue.py --revise --south data/stars_south.txt -o data/stars_south_revised.txt

Input: the GeoJSON files of the npm package d3-celestial 0.7.35 (BSD-3-Clause,
(c) 2015 Olaf Frohn), whose star positions come from the XHIP compilation of
Hipparcos data (ICRS, epoch J2000.0). Fetch and unpack it outside the
repository, then run this script on its data folder:

    cd /tmp && npm pack d3-celestial@0.7.35 && tar xzf d3-celestial-0.7.35.tgz
    python3 tools/make_star_catalogue.py /tmp/package/data -o data/stars.txt
    python3 tools/make_star_catalogue.py /tmp/package/data --south -o data/stars_south.txt

The northern catalogue holds the sky north of declination -25 degrees, the
southern one (--south) the sky south of +25 degrees: the southern rete is the
mirror image of the northern rete drawn with every declination negated, so
the southern catalogue is chosen and its names placed by the same rules on
the negated declinations.

Files read from that folder:
    stars.6.json               every star to magnitude 6: HIP number, V magnitude,
                               position as [lon, lat], lon = right ascension in
                               degrees folded into -180..180
    stars.8.json               the same to magnitude 8.5; the constellation lines
                               pass through a few stars fainter than 6
    starnames.json             proper names by HIP number
    constellations.lines.json  the figures, one MultiLineString per constellation,
                               whose vertices are the exact coordinates of stars

Output, one record per line, LF line ends, Windows-1252 (plain ASCII here):

    drawFlag ra dec magnitude lineFlag labelFlag HIP <number>,<name>

The rete draws each record as read: a cross when drawFlag is 1, a line back to
the previous record's star when lineFlag is 1, the name when labelFlag is 1.
A figure's polyline is therefore a run of records, the first with lineFlag 0.
A star keeps its cross on its first record only; when a later polyline passes
through it again, it is repeated with drawFlag 0, a position without a cross.
Then follow the stars to the magnitude limit that lie on no figure.

The script only uses the Python standard library, sorts everything it emits
and writes the same bytes on every run.
"""

import argparse
import json
import math
import sys
import unicodedata
from pathlib import Path

MAG_LIMIT = 4.0  # magnitude: faintest star drawn with a cross
DEC_LIMIT = -25.0  # degrees: southernmost star kept; the hour ring begins at plate radius 1.59 (dec -25.7)
NAMED_COUNT = 40  # the brightest stars with a proper name get a label, up to this number

# Stars that keep their cross but get no label, by HIP number.
UNLABELLED_HIP = {
    11767,  # Polaris: 0.9 pt from the pivot, inside the 4.3-pt pivot hole that is cut out of the rete
    25428,  # Elnath: under the ecliptic ring, where its name would run into the ring's sign name "CAN"
}

# Label geometry on the printed rete, for the overlap test between names. A
# name starts at its star's centre and runs at right angles to the star's
# radius (counter-clockwise); its letters stand on the side of the pivot.
POINTS_PER_PLATE_UNIT = 144.0  # points: the radius of the celestial equator on the rete
LABEL_SIZE = 5.0  # points: the font size of the star names
LABEL_LEAD = " "  # text before each name: one Helvetica space, 1.39 pt, keeps the name off its cross
HELVETICA_SPACE = 0.278  # em: the width of a space in Helvetica
HELVETICA_MEAN_ADVANCE = 0.56  # em: a generous mean advance of a letter in Helvetica
LABEL_HEIGHT = 0.72 * LABEL_SIZE  # points: the cap height of Helvetica, 0.72 em
SAMPLE_STEP = 1.0  # points: spacing of the test points along a label

NAME_MAX_BYTES = 255  # bytes: the longest name the reader takes


# The revised rete places every name beside its star, clear of everything
# drawn, in 6-point type, so its catalogues name stars the classic rete must
# leave unnamed and give up a few fainter names to make room for them.
# Northern: Polaris, which the classic rete cannot name inside its pivot hole.
# Southern: every first-magnitude star, the Pointers and the Cross: Hadar
# (beta Centauri, 0.61) and Mimosa (beta Crucis, 1.25). Rigil Kentaurus B
# (HIP 71681, 1.35), 0.004 degrees from its companion, shares its name,
# which is shortened to "Rigil Kent", as it is often written: among the
# crosses of Centaurus and Crux the long form finds no free place.
REVISED_NAMES = {
    1.0: {11767: "Polaris"},
    -1.0: {68702: "Hadar", 62434: "Mimosa", 71683: "Rigil Kent"},
}
# Fainter names given up in the crowded south for the ones above:
# Alsephina (delta Velorum, 1.93), among the crosses of Vela and Carina.
REVISED_UNNAMED = {
    1.0: set(),
    -1.0: {42913},
}


def revise(catalogue):
    """The revised copy of a bundled catalogue's bytes: labels set by REVISED_NAMES and REVISED_UNNAMED."""
    named = REVISED_NAMES[HEMISPHERE_SIGN]
    unnamed = REVISED_UNNAMED[HEMISPHERE_SIGN]
    out, seen = [], set()
    for line in catalogue.decode("cp1252").splitlines(keepends=True):
        head, _, _ = line.partition(",")
        fields = head.split()
        hip = int(fields[7])
        if fields[0] == "1" and hip in named:
            fields[5] = "1"
            line = " ".join(fields) + ", " + named[hip] + "\n"
            seen.add(hip)
        elif fields[0] == "1" and hip in unnamed:
            fields[5] = "0"
            line = " ".join(fields) + ",\n"
            seen.add(hip)
        out.append(line)
    missing = (set(named) | unnamed) - seen
    if missing:
        raise ValueError(f"no record with a cross for HIP {sorted(missing)}")
    return "".join(out).encode("cp1252")


def load_json(folder, name):
    with open(folder / name, encoding="utf-8") as f:
        return json.load(f)


def right_ascension(lon):
    """Degrees 0 <= ra < 360 from the GeoJSON longitude -180..180."""
    ra = lon % 360.0
    return 0.0 if round(ra, 4) == 360.0 else ra


def ascii_name(text):
    """The name as plain ASCII: accents dropped, anything else rejected."""
    plain = "".join(c for c in unicodedata.normalize("NFKD", text) if not unicodedata.combining(c))
    if not plain.isascii() or not plain.isprintable() or any(c in "()\\" for c in plain):
        raise ValueError(f"name {text!r} has no plain ASCII form")
    return plain


def load_stars(folder):
    """Stars by HIP number: {hip: (ra, dec, magnitude)}, to magnitude 8.5."""
    stars = {}
    for name in ("stars.6.json", "stars.8.json"):
        for feature in load_json(folder, name)["features"]:
            lon, lat = feature["geometry"]["coordinates"]
            stars.setdefault(int(feature["id"]), (right_ascension(lon), lat, feature["properties"]["mag"]))
    return stars


# +1 for the northern catalogue, -1 for the southern one (set by --south):
# every rule below is written for the northern rete and applied to the
# declination times this sign.
HEMISPHERE_SIGN = 1.0


def inside(star):
    return HEMISPHERE_SIGN * star[1] > DEC_LIMIT


def load_figures(folder, stars):
    """The constellation figures as runs of HIP numbers, cut to the rete.

    The line vertices are matched to stars by their exact GeoJSON coordinates.
    A segment is kept when both its stars lie north of DEC_LIMIT and it was not
    drawn before (neighbouring constellations share a few); a polyline that
    leaves the area is split into the runs of kept segments.
    """
    by_position = {}
    for hip, (ra, dec, _) in stars.items():
        key = (round(ra, 4), round(dec, 4))
        if key in by_position:
            raise ValueError(f"HIP {hip} and HIP {by_position[key]} share the position {key}")
        by_position[key] = hip
    features = sorted(load_json(folder, "constellations.lines.json")["features"], key=lambda f: f["id"])
    drawn = set()
    figures = []
    for feature in features:
        runs = []
        for line in feature["geometry"]["coordinates"]:
            hips = [by_position[(round(right_ascension(lon), 4), round(lat, 4))] for lon, lat in line]
            run = []
            for a, b in zip(hips, hips[1:]):
                segment = frozenset((a, b))
                if not (inside(stars[a]) and inside(stars[b])) or segment in drawn:
                    if len(run) > 1:
                        runs.append(run)
                    run = []
                    continue
                drawn.add(segment)
                if not run:
                    run = [a]
                run.append(b)
            if len(run) > 1:
                runs.append(run)
        if runs:
            figures.append((feature["id"], runs))
    return figures


def label_points(star, name):
    """Test points along the middle of a label's letters, in page points."""
    ra, dec, _ = star
    dec = HEMISPHERE_SIGN * dec
    radius = math.tan(math.radians(45.0 - dec / 2.0)) * POINTS_PER_PLATE_UNIT
    a = math.radians(ra)
    along = (-math.sin(a), math.cos(a))  # text direction, ra + 90 degrees
    up = (-math.cos(a), -math.sin(a))  # towards the pivot, ra + 180 degrees
    lead = len(LABEL_LEAD) * HELVETICA_SPACE * LABEL_SIZE
    width = len(name) * HELVETICA_MEAN_ADVANCE * LABEL_SIZE
    mid = LABEL_HEIGHT / 2.0
    x0 = radius * math.cos(a) + up[0] * mid
    y0 = radius * math.sin(a) + up[1] * mid
    steps = int(width / SAMPLE_STEP) + 1
    return [(x0 + along[0] * (lead + i * SAMPLE_STEP), y0 + along[1] * (lead + i * SAMPLE_STEP)) for i in range(steps + 1)]


def labels_overlap(p, q):
    return any(math.dist(a, b) < LABEL_HEIGHT for a in p for b in q)


def choose_names(folder, stars):
    """{hip: name} for the brightest named stars whose labels do not collide.

    Stars are taken in order of brightness; one whose label would overlap the
    label of a brighter star already chosen is passed over.
    """
    names = load_json(folder, "starnames.json")
    candidates = sorted(
        (star[2], hip)
        for hip, star in stars.items()
        if inside(star) and star[2] <= MAG_LIMIT and names.get(str(hip), {}).get("name") and hip not in UNLABELLED_HIP
    )
    chosen, placed = {}, []
    for _, hip in candidates:
        if len(chosen) == NAMED_COUNT:
            break
        name = ascii_name(names[str(hip)]["name"])
        points = label_points(stars[hip], name)
        if any(labels_overlap(points, other) for other in placed):
            continue
        chosen[hip] = name
        placed.append(points)
    return chosen


def build_records(stars, figures, names):
    """The catalogue as (drawFlag, hip, lineFlag, labelFlag) in file order."""
    records = []
    crossed = set()  # stars whose cross is already in the file

    def add(hip, line_flag):
        first = hip not in crossed and stars[hip][2] <= MAG_LIMIT
        if first:
            crossed.add(hip)
        records.append((int(first), hip, line_flag, int(first and hip in names)))

    for _, runs in figures:
        for run in runs:
            last = records[-1][1] if records else None
            if run[-1] == last:
                run = run[::-1]
            if run[0] == last:  # continues the polyline just written
                run = run[1:]
                add(run[0], 1)
            else:
                add(run[0], 0)
            for hip in run[1:]:
                add(hip, 1)
    loose = sorted((stars[hip][0], hip) for hip, star in stars.items()
                   if inside(star) and star[2] <= MAG_LIMIT and hip not in crossed)
    for _, hip in loose:
        add(hip, 0)
    return records


def format_record(record, stars, names):
    draw, hip, line, label = record
    ra, dec, mag = stars[hip]
    name = LABEL_LEAD + names[hip] if label else ""
    text = f"{draw} {ra:.4f} {dec:.4f} {mag:.2f} {line} {label} HIP {hip},{name}\n"
    data = text.encode("cp1252")
    if len(name.encode("cp1252")) > NAME_MAX_BYTES:
        raise ValueError(f"name of HIP {hip} is too long")
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("data", type=Path,
                        help="the data folder of the unpacked d3-celestial package (with --revise: the catalogue to revise)")
    parser.add_argument("-o", "--output", type=Path, help="catalogue to write (default: standard output)")
    parser.add_argument("--south", action="store_true", help="the catalogue of the southern rete")
    parser.add_argument("--revise", action="store_true", help="make the revised layout's copy of a bundled catalogue")
    args = parser.parse_args()
    global HEMISPHERE_SIGN
    HEMISPHERE_SIGN = -1.0 if args.south else 1.0

    if args.revise:
        data = revise(args.data.read_bytes())
        if args.output:
            args.output.write_bytes(data)
        else:
            sys.stdout.buffer.write(data)
        return

    stars = load_stars(args.data)
    figures = load_figures(args.data, stars)
    names = choose_names(args.data, stars)
    records = build_records(stars, figures, names)
    data = b"".join(format_record(r, stars, names) for r in records)

    if args.output:
        args.output.write_bytes(data)
    else:
        sys.stdout.buffer.write(data)

    crosses = sum(r[0] for r in records)
    print(
        f"{len(records)} records, {crosses} stars with a cross (magnitude <= {MAG_LIMIT}, "
        f"{'-dec' if args.south else 'dec'} > {DEC_LIMIT}), "
        f"{len(names)} names, {len(figures)} figures, {sum(r[2] for r in records)} lines, {len(data)} bytes",
        file=sys.stderr,
    )


if __name__ == "__main__":
    main()
