#!/usr/bin/env python3
"""Writes one picture of a folder of sheets as an SVG file of its own.

    extract_picture.py FOLDER ID OUT.svg
"""

import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from bake import SVG, definitions_for, standalone


def main(folder, name, output):
    for sheet in Path(folder).glob("*.svg"):
        symbol = ET.parse(sheet).find(f"{{{SVG}}}symbol[@id='{name}']")
        if symbol is not None:
            Path(output).write_bytes(standalone(symbol, definitions_for(sheet)))
            return
    sys.exit(f"{folder} has no picture {name}")


if __name__ == "__main__":
    main(*sys.argv[1:])
