#!/usr/bin/python3
"""The files for cutters, as readers we did not write see them.

Each case runs the real program and opens what it wrote: the laser SVG with
xmllint, librsvg (rsvg-convert) and Inkscape's command line, its structure
with Python's XML parser; the DXF with ezdxf (Debian's python3-ezdxf). The
kerf is measured on the written outlines, the text outlines against the
font's own rendering by librsvg.

    test_cutter_files.py TESSARINDOL [--only NAME]
"""
import io
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

import ezdxf
import numpy
from PIL import Image

BIN = None
FOLDERS = []  # the kits' folders, removed when the run ends
SVG = "{http://www.w3.org/2000/svg}"
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
MM_PER_POINT = 25.4 / 72
PLATE_UNIT_MM = 144 * MM_PER_POINT  # one plate unit, two inches


def fresh_folder():
    folder = tempfile.TemporaryDirectory(prefix="tq_cutter_")
    FOLDERS.append(folder)
    return folder.name


def run(args, folder):
    return subprocess.run([BIN, "-o", folder, *args], capture_output=True, text=True)


def kit(args):
    """Writes a kit into a fresh folder; returns the folder's files by name."""
    folder = fresh_folder()
    # The stars change no part's outline: the rete is drawn without them.
    result = run([*args, "--no-stars"], folder)
    if result.returncode != 0:
        raise AssertionError(f"tessarindol {' '.join(args)} failed: {result.stderr}")
    return {name: os.path.join(folder, name) for name in os.listdir(folder)}


def subpaths(d):
    """The subpaths of path data written as M x y L x y ... Z, as lists of points and whether each is closed."""
    found = []
    for piece in re.findall(r"M[^M]*", d):
        closed = piece.rstrip().endswith("Z")
        numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", piece)]
        found.append((list(zip(numbers[0::2], numbers[1::2])), closed))
    return found


def layers(svg_path):
    root = ET.parse(svg_path).getroot()
    return {g.get("id"): g for g in root.findall(f"{SVG}g") if g.get(f"{INKSCAPE}groupmode") == "layer"}


def near(ink):
    """The pixels within one pixel (8-neighbourhood) of ink."""
    padded = numpy.pad(ink, 1)
    h, w = ink.shape
    grown = numpy.zeros_like(ink)
    for dy in (0, 1, 2):
        for dx in (0, 1, 2):
            grown |= padded[dy:dy + h, dx:dx + w]
    return grown


def centroid(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


def mean_radius(points, centre):
    return sum(math.dist(p, centre) for p in points) / len(points)


# The parts of each page: pieces on the cut layer and closed rings (edges and holes).
PAGES = [
    # name, options, {page: (pieces, rings)}
    ("classic north", ["51.1"], {"tq_materb.svg": (3, 6), "tq_rete.svg": (1, 2), "tq_mater.svg": (3, 6)}),
    ("classic south", ["-33.9"], {"tq_materb.svg": (3, 6), "tq_rete.svg": (1, 2), "tq_mater.svg": (3, 6)}),
    # The revised back's strips have two vanes each: a slot and a pinhole per vane.
    ("revised", ["51.1", "--layout", "revised"],
     {"tq_materb.svg": (3, 15), "tq_rete.svg": (1, 2), "tq_mater.svg": (3, 7), "tq_guide.svg": (0, 0)}),
    ("classic letter", ["51.1", "--paper", "letter"],
     {"tq_materb.svg": (1, 2), "tq_rete.svg": (1, 2), "tq_mater.svg": (1, 2), "tq_rules.svg": (4, 8)}),
]


class LaserSvg(unittest.TestCase):
    def test_layers_colours_and_closed_cut_paths(self):
        for name, options, pages in PAGES:
            files = kit([*options, "--format", "svg", "--for", "laser"])
            for page, (pieces, rings) in pages.items():
                with self.subTest(kit=name, page=page):
                    path = files[page]
                    lint = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
                    self.assertEqual(lint.returncode, 0, lint.stderr)
                    png = subprocess.run(["rsvg-convert", "-z", "0.2", path], capture_output=True)
                    self.assertEqual(png.returncode, 0, png.stderr)
                    self.assertGreater(Image.open(io.BytesIO(png.stdout)).size[0], 100)
                    found = layers(path)
                    self.assertEqual(sorted(found), ["cut", "engrave", "score"])
                    self.assertEqual({found[k].get(f"{INKSCAPE}label") for k in found}, {"Cut", "Engrave", "Score"})
                    cut = found["cut"]
                    self.assertEqual((cut.get("stroke"), cut.get("fill")), ("#FF0000", "none"))
                    self.assertAlmostEqual(float(cut.get("stroke-width")), 0.01)  # millimetres: the view box is in mm
                    self.assertEqual(found["score"].get("stroke"), "#0000FF")
                    self.assertEqual(found["engrave"].get("stroke"), "#000000")
                    elements = list(cut)
                    self.assertTrue(all(e.tag == f"{SVG}path" for e in elements))
                    self.assertEqual(len(elements), pieces)
                    rings_found = [s for e in elements for s in subpaths(e.get("d"))]
                    self.assertEqual(len(rings_found), rings)
                    self.assertTrue(all(closed and len(points) >= 3 for points, closed in rings_found))
                    # Every part lies on the sheet.
                    root = ET.parse(path).getroot()
                    width, height = (float(v) for v in root.get("viewBox").split()[2:])
                    for points, _ in rings_found:
                        for x, y in points:
                            self.assertTrue(0 <= x <= width and 0 <= y <= height, (x, y))

    def test_scored_folds_where_the_kit_folds(self):
        files = kit(["51.1", "--layout", "revised", "--format", "svg", "--for", "laser"])
        # Two strips, two vanes each, folded along a dashed line.
        score = layers(files["tq_materb.svg"])["score"]
        self.assertGreater(len(list(score)), 0)
        self.assertEqual(len(list(layers(files["tq_mater.svg"])["score"])), 0)

    def test_inkscape_sees_three_layers(self):
        files = kit(["51.1", "--layout", "revised", "--format", "svg", "--for", "laser", "--text-outlines"])
        result = subprocess.run(["inkscape", "--query-all", files["tq_materb.svg"]], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        ids = {line.split(",")[0] for line in result.stdout.splitlines()}
        self.assertTrue({"cut", "engrave", "score"} <= ids, result.stdout[:500])


class Kerf(unittest.TestCase):
    # The rete is one disc with the pivot hole: its edge grows by half the
    # kerf, its hole shrinks by as much. Measured about each ring's own centre.
    def svg_rete_rings(self, options):
        files = kit(options)
        cut = layers(files["tq_rete.svg"])["cut"]
        rings = [points for e in cut for points, _ in subpaths(e.get("d"))]
        return sorted(mean_radius(r, centroid(r)) for r in rings)

    def dxf_rete_rings(self, options):
        files = kit(options)
        doc = ezdxf.readfile(files["tq_rete.dxf"])
        rings = [[(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
                 for e in doc.modelspace().query('POLYLINE[layer=="CUT"]')]
        return sorted(mean_radius(r, centroid(r)) for r in rings)

    def test_cut_outlines_offset_by_half_the_kerf(self):
        cases = [
            ("svg north", self.svg_rete_rings, ["51.1", "--format", "svg", "--for", "laser"], "0.3"),
            ("svg south", self.svg_rete_rings, ["-33.9", "--format", "svg", "--for", "laser"], "0.2"),
            # A decimal comma, as the dialog's German field and many users write it.
            ("dxf revised", self.dxf_rete_rings, ["51.1", "--layout", "revised", "--format", "dxf"], " 0,15"),
        ]
        for name, rings, options, typed in cases:
            with self.subTest(case=name):
                kerf = float(typed.replace(",", "."))
                hole, edge = rings(options)
                kerfed_hole, kerfed_edge = rings([*options, "--kerf", typed])
                self.assertAlmostEqual(edge, 1.67 * PLATE_UNIT_MM, delta=0.01)
                self.assertAlmostEqual(hole, 0.03 * PLATE_UNIT_MM, delta=0.01)
                self.assertAlmostEqual(kerfed_edge - edge, kerf / 2, delta=0.005)
                self.assertAlmostEqual(hole - kerfed_hole, kerf / 2, delta=0.005)

    def test_every_hole_stays_open_at_the_widest_kerf(self):
        # The narrowest holes are the vanes' slots and pinholes of the revised back.
        for kerf in ("0", "0.5"):
            with self.subTest(kerf=kerf):
                files = kit(["51.1", "--layout", "revised", "--format", "svg", "--for", "laser", "--kerf", kerf])
                cut = layers(files["tq_materb.svg"])["cut"]
                self.assertEqual(len([s for e in cut for s in subpaths(e.get("d"))]), 15)


class Dxf(unittest.TestCase):
    def test_layers_and_closed_polylines(self):
        cases = [
            ("classic", ["51.1"], {"tq_rete.dxf": 2, "tq_mater.dxf": 6}),
            ("revised south", ["-33.9", "--layout", "revised"], {"tq_materb.dxf": 15}),
        ]
        for name, options, pages in cases:
            files = kit([*options, "--format", "dxf"])
            for page, rings in pages.items():
                with self.subTest(kit=name, page=page):
                    doc = ezdxf.readfile(files[page])
                    self.assertEqual(doc.dxfversion, "AC1009")
                    self.assertEqual(doc.header.get("$INSUNITS"), 4)
                    self.assertEqual(len(doc.audit().errors), 0)
                    colours = {layer.dxf.name: layer.dxf.color for layer in doc.layers}
                    self.assertEqual({k: colours[k] for k in ("CUT", "ENGRAVE", "SCORE")},
                                     {"CUT": 1, "ENGRAVE": 7, "SCORE": 5})
                    msp = doc.modelspace()
                    cut = list(msp.query('*[layer=="CUT"]'))
                    self.assertEqual(len(cut), rings)
                    self.assertTrue(all(e.dxftype() == "POLYLINE" and e.is_closed for e in cut))
                    self.assertGreater(len(msp.query('LINE[layer=="ENGRAVE"]')), 100)
                    # The texts are closed outlines on the engrave layer.
                    self.assertGreater(len([e for e in msp.query('POLYLINE[layer=="ENGRAVE"]') if e.is_closed]), 50)
                    # Everything lies on the sheet, in millimetres.
                    for e in cut:
                        for v in e.vertices:
                            self.assertTrue(0 <= v.dxf.location.x <= 216 and 0 <= v.dxf.location.y <= 297)


class TextOutlines(unittest.TestCase):
    # The outlines are the font's glyphs at the font's advances: rendered by
    # librsvg beside the same page's texts set in the font (Helvetica, which
    # fontconfig finds as Nimbus Sans), the two pictures agree but for
    # antialiasing.
    def test_outlines_cover_what_the_font_covers(self):
        for name, options in [("revised front", ["51.1", "--layout", "revised"]), ("classic back", ["-33.9"])]:
            with self.subTest(kit=name):
                font = kit([*options, "--format", "svg", "--for", "laser"])
                outlined = kit([*options, "--format", "svg", "--for", "laser", "--text-outlines"])
                page = "tq_mater.svg" if "revised" in options else "tq_materb.svg"
                with open(outlined[page], "rb") as written:
                    self.assertNotIn(b"<text", written.read())
                pictures = []
                for files in (font, outlined):
                    png = subprocess.run(["rsvg-convert", "-z", "2", "-b", "white", files[page]], capture_output=True)
                    self.assertEqual(png.returncode, 0)
                    pictures.append(numpy.asarray(Image.open(io.BytesIO(png.stdout)).convert("L"), dtype=float))
                inks = [picture < 128 for picture in pictures]
                self.assertGreater(inks[0].sum(), 10000)
                # Hinting moves a glyph's edge by a pixel; a wrong advance or
                # glyph moves it by more. Ink of one picture with no ink of
                # the other within a pixel:
                for this, other in (inks, inks[::-1]):
                    self.assertLess((this & ~near(other)).sum() / this.sum(), 0.02)


class Refused(unittest.TestCase):
    def test_usage_errors(self):
        cases = [
            (["--for", "laser"], "--for laser writes SVG or DXF"),
            (["--for", "cnc", "--format", "svg"], "--for: unknown use 'cnc'"),
            (["--format", "svg", "--for", "laser", "--kerf", "5"], "--kerf '5' is not a width from 0 to 0.5 mm"),
            (["--format", "svg", "--for", "laser", "--kerf", "0.6"], "is not a width"),
            (["--format", "svg", "--for", "laser", "--kerf", "-0.1"], "is not a width"),
            (["--format", "svg", "--for", "laser", "--kerf", "nan"], "is not a width"),
            (["--format", "svg", "--kerf", "0.2"], "--kerf offsets the cut outlines"),
            (["--text-outlines"], "--text-outlines is for the laser SVG"),
            (["--format", "dxf", "--text-outlines"], "always has its texts as outlines"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                folder = fresh_folder()
                result = run(args, folder)
                self.assertEqual(result.returncode, 2)
                self.assertIn(message, result.stderr)
                self.assertEqual(os.listdir(folder), [])


if __name__ == "__main__":
    BIN = sys.argv.pop(1)
    unittest.main()
