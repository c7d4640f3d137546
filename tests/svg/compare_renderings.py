#!/usr/bin/python3
"""Renders a PDF page with poppler (pdftoppm) and the SVG page of the same
drawing with librsvg (rsvg-convert) at the same resolution, and compares the
ink: every dark pixel of one picture must have a dark pixel of the other
within one pixel, for at least the given share of the dark pixels, both ways.

    compare_renderings.py PAGE.pdf PAGE.svg [--dpi N] [--share S] [--dark D]

A pixel is dark when its darkest channel is below D (0 black, 255 white), so
a light red line counts as ink like a black one. Prints the figures; exits 1
when the pictures disagree.
"""
import argparse
import os
import subprocess
import sys
import tempfile

import numpy
from PIL import Image


def darkness(path, dark):
    pixels = numpy.asarray(Image.open(path).convert("RGB"))
    return pixels.min(axis=2) < dark


def near(mask):
    """The pixels within one pixel (8-neighbourhood) of a set pixel."""
    padded = numpy.pad(mask, 1)
    h, w = mask.shape
    out = numpy.zeros_like(mask)
    for dy in (0, 1, 2):
        for dx in (0, 1, 2):
            out |= padded[dy:dy + h, dx:dx + w]
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pdf")
    parser.add_argument("svg")
    parser.add_argument("--dpi", type=int, default=100)
    parser.add_argument("--share", type=float, default=0.99)
    parser.add_argument("--dark", type=int, default=240)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        pdf_png, svg_png = os.path.join(tmp, "pdf"), os.path.join(tmp, "svg.png")
        subprocess.run(["pdftoppm", "-r", str(args.dpi), "-png", "-singlefile", args.pdf, pdf_png], check=True)
        subprocess.run(["rsvg-convert", "-b", "white", "-d", str(args.dpi), "-p", str(args.dpi),
                        args.svg, "-o", svg_png], check=True)
        pdf_dark, svg_dark = darkness(pdf_png + ".png", args.dark), darkness(svg_png, args.dark)
    if pdf_dark.shape != svg_dark.shape:
        print(f"sizes differ: PDF {pdf_dark.shape}, SVG {svg_dark.shape}")
        return 1
    pdf_count, svg_count = int(pdf_dark.sum()), int(svg_dark.sum())
    pdf_share = (pdf_dark & near(svg_dark)).sum() / max(pdf_count, 1)
    svg_share = (svg_dark & near(pdf_dark)).sum() / max(svg_count, 1)
    print(f"{os.path.basename(args.pdf)}: {pdf_count} dark PDF pixels, {pdf_share:.4f} matched; "
          f"{svg_count} dark SVG pixels, {svg_share:.4f} matched")
    return 0 if pdf_count and pdf_share >= args.share and svg_share >= args.share else 1


if __name__ == "__main__":
    sys.exit(main())
