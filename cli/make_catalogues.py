#!/usr/bin/env python3
"""Writes plimsa-calc's catalogues, a C++ source, from the translations' sources.

Usage: make_catalogues.py OUTPUT.cpp FUNCTION plimsa_<language>.ts...

plimsa-calc links no Qt, so it cannot read the .qm files the windows load: it carries its texts
compiled in instead, from the same .ts files. Each language becomes a table of (context, English
text) -> translation sorted by its key's bytes, which the program searches (cli/catalogue.cpp),
and FUNCTION (declared by the caller) gives the languages in the order of their names. Only the
"Plimsa" context is kept, the one every message plimsa-calc prints is in, and only finished
translations: an unfinished one stays English, as it does in the windows' release.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "Plimsa"
ESCAPES = {"\n": "\\n", "\r": "\\r", "\t": "\\t"}


def text_of(element):
    """The element's text, with lupdate's <byte value="xd"/> marks (control characters) decoded."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def finished_translations(path):
    """The (context, source) -> translation pairs of one .ts that plimsa-calc can use."""
    entries = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            # A comment makes another key than the (context, text) a Message is looked up by;
            # plural forms are not used in this context.
            if (translation is None or translation.get("type") is not None
                    or message.get("numerus") == "yes" or message.find("comment") is not None):
                continue
            text = text_of(translation)
            if text:
                entries[(CONTEXT, text_of(message.find("source")))] = text
    return entries


def cpp_string(text):
    """A C++ string literal of the text's UTF-8 bytes; anything but printable ASCII escaped, in
    octal where it has no letter, which (unlike \\x) never runs into the character after it."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif char in ESCAPES:
            out.append(ESCAPES[char])
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def language_of(path):
    match = re.fullmatch(r"plimsa_(\w+)\.ts", os.path.basename(path))
    if not match:
        sys.exit("make_catalogues: %s is not named plimsa_<language>.ts" % path)
    return match.group(1)


def catalogue_source(function, ts_files):
    lines = [
        "// Written by cli/make_catalogues.py from the translations' sources; not to be edited.",
        "",
        "#include <array>",
        "#include <span>",
        "",
        '#include "cli/catalogue.h"',
        "",
        "namespace plimsa::cli {",
        "",
        "namespace {",
        "",
    ]
    languages = sorted((language_of(path), path) for path in ts_files)
    for index, (language, path) in enumerate(languages):
        entries = finished_translations(path)
        keys = sorted(entries, key=lambda key: (key[0].encode("utf-8"), key[1].encode("utf-8")))
        lines.append("// %s: %d finished translations." % (language, len(keys)))
        lines.append("constexpr std::array<CatalogueEntry, %d> kEntries%d = {{" % (len(keys), index))
        for key in keys:
            lines.append("    {%s," % cpp_string(key[0]))
            lines.append("     %s," % cpp_string(key[1]))
            lines.append("     %s}," % cpp_string(entries[key]))
        lines.append("}};")
        lines.append("")
    lines.append("constexpr std::array<Catalogue, %d> kCatalogues = {{" % len(languages))
    for index, (language, _) in enumerate(languages):
        lines.append("    {%s, kEntries%d}," % (cpp_string(language), index))
    lines.append("}};")
    lines.append("")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("std::span<const Catalogue> %s() {" % function)
    lines.append("    return kCatalogues;")
    lines.append("}")
    lines.append("")
    lines.append("}  // namespace plimsa::cli")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip().splitlines()[2])
    output, function, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    source = catalogue_source(function, ts_files)
    # Written only when it changes, so that a .ts touched without a change to plimsa-calc's texts
    # rebuilds nothing.
    try:
        with open(output, encoding="utf-8") as existing:
            if existing.read() == source:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8", newline="\n") as file:
        file.write(source)


if __name__ == "__main__":
    main()
