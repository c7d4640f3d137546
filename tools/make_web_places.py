#!/usr/bin/env python3
"""Writes the web page's list of towns, places.js, from the gazetteer.

The page loads the file only when the user first types in the town field,
so it costs nothing before; a page opened from disk cannot fetch a data file,
so the gazetteer's text is a string of a script. The list keeps the header
(source and licence) and the largest towns: the gazetteer is sorted by
population, largest first, and the whole of it is some 8 MB.

    make_web_places.py GAZETTEER TOWNS OUTPUT
"""
import json
import sys


def main():
    gazetteer, towns, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    kept = []
    count = 0
    with open(gazetteer, encoding="utf-8") as lines:
        for line in lines:
            if not line.startswith("#"):
                if count == towns:
                    break
                count += 1
            kept.append(line)
    text = "".join(kept)
    with open(output, "w", encoding="utf-8") as out:
        out.write("// The largest towns of the gazetteer (data/places.txt), for the place search.\n")
        out.write("window.tessarindolPlaces = " + json.dumps(text, ensure_ascii=False) + ";\n")


if __name__ == "__main__":
    main()
