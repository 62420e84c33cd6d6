#!/usr/bin/env python3
"""Bakes SVG sheets and fonts into the asset pack that the game embeds.

    bake.py sheet SHEET.svg OUT.pack CACHE_DIR
    bake.py join OUT.pack PACK_OR_FONT...

Every <symbol id="sun" viewBox="0 0 100 100"> directly inside a sheet becomes one picture, named after the sheet's
folder and its id: "korvane/sun". Its viewBox is its size in drawing units. A picture can refer to anything in the sheets
of its folder and in the defs.svg above that; where two define one id, the nearer wins.

A pack is a run of records, each a text line "NAME WIDTH HEIGHT BYTES" and then that many bytes.
"""

import copy
import hashlib
import io
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from PIL import Image

SVG = "http://www.w3.org/2000/svg"
REFERENCE = re.compile(r'(?:url\(|href=")#([\w-]+)')

# Pixels per drawing unit. Small pictures are cheap, and are the ones that animations enlarge.
LARGE_DENSITY = 3
SMALL_DENSITY = 4
SMALL_AREA = 110 * 110

ET.register_namespace("", SVG)


def definitions_for(sheet):
    """Every element that a picture of the sheet may refer to, by id."""
    found = {}
    for path in (sheet.parent.parent / "defs.svg", *sorted(sheet.parent.glob("*.svg")), sheet):
        found.update((element.get("id"), element) for element in ET.parse(path).iter() if element.get("id"))
    return found


def standalone(symbol, definitions):
    """The symbol as a document of its own, with just the definitions it needs, so that it is a good cache key."""
    document = ET.Element(f"{{{SVG}}}svg", viewBox=symbol.get("viewBox"))
    defs = ET.SubElement(document, f"{{{SVG}}}defs")
    document.extend(copy.deepcopy(list(symbol)))
    while True:
        present = {element.get("id") for element in document.iter()}
        missing = sorted(set(REFERENCE.findall(ET.tostring(document, encoding="unicode"))) - present)
        if not missing:
            return ET.tostring(document)
        for name in missing:
            if name not in definitions:
                sys.exit(f"{symbol.get('id')}: nothing defines #{name}")
            defs.append(copy.deepcopy(definitions[name]))


def rasterise(document, width, height):
    """PNG bytes, or JPEG where nothing shows through: that decodes several times faster."""
    density = SMALL_DENSITY if width * height <= SMALL_AREA else LARGE_DENSITY
    size = ["-w", str(round(width * density)), "-h", str(round(height * density))]
    png = subprocess.run(["rsvg-convert", *size], input=document, stdout=subprocess.PIPE, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    if image.getextrema()[3][0] < 255:
        return png
    jpeg = io.BytesIO()
    image.convert("RGB").save(jpeg, "JPEG", quality=90, subsampling=0)
    return jpeg.getvalue()


def cached(cache, document, bake):
    entry = cache / hashlib.sha256(Path(__file__).read_bytes() + document).hexdigest()
    if not entry.exists():
        cache.mkdir(parents=True, exist_ok=True)
        draft = entry.with_suffix(f".{os.getpid()}")
        draft.write_bytes(bake())
        draft.replace(entry)
    return entry.read_bytes()


def pictures(sheet, cache):
    """Yields the name, width, height and encoded bytes of each picture of the sheet."""
    definitions = definitions_for(sheet)
    for symbol in ET.parse(sheet).getroot().findall(f"{{{SVG}}}symbol"):
        width, height = map(int, symbol.get("viewBox").split()[2:])
        document = standalone(symbol, definitions)
        data = cached(cache, document, lambda: rasterise(document, width, height))
        yield f"{sheet.parent.name}/{symbol.get('id')}", width, height, data


def record(name, width, height, data):
    return f"{name} {width} {height} {len(data)}\n".encode() + data


def packed(path):
    data = path.read_bytes()
    return data if path.suffix == ".pack" else record(f"fonts/{path.stem}", 0, 0, data)


def main(command, *arguments):
    paths = [Path(argument) for argument in arguments]
    if command == "sheet":
        sheet, output, cache = paths
        records = [record(*picture) for picture in pictures(sheet, cache)]
    else:
        output, *inputs = paths
        records = [packed(path) for path in inputs]
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(b"".join(records))


if __name__ == "__main__":
    main(*sys.argv[1:])
