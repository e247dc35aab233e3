#!/usr/bin/env python3
"""Writes plimsa-calc's catalogues, a C++ source, from the translations' sources.

Usage: make_catalogues.py OUTPUT.cpp FUNCTION plimsa_<language>.ts...

plimsa-calc links no Qt, so it cannot read the .qm files the windows load: it carries its texts
compiled in instead, from the same .ts files. Each language becomes a table of (context, English
text) -> translation sorted by its key's bytes, which the program searches (cli/catalogue.cpp),
and FUNCTION (declared by the caller) gives the languages in the order of their names. Only the
"Plimsa" context is kept, the one every message plimsa-calc prints is in, and only finished
translations: an unfinished one stays English, as in the windows, whose lrelease leaves it out
too (-nounfinished). A counted text (numerus="yes") keeps its forms, and each language names the
rule Qt chooses among them by.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "Plimsa"
# Qt's plural rule of each shipped language, as cli/catalogue.h names it, with its number of
# forms: 1 alone is singular, or 0 and 1 are.
PLURAL_RULES = {
    "de": "OneIsSingular",
    "es": "OneIsSingular",
    "it": "OneIsSingular",
    "nl": "OneIsSingular",
    "fr": "ZeroAndOneAreSingular",
    "pt_BR": "ZeroAndOneAreSingular",
}
PLURAL_FORMS = 2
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
    """The (context, source) -> translation pairs of one .ts that plimsa-calc can use: a text, or
    a counted text's list of forms."""
    entries = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            # A comment makes another key than the (context, text) a Message is looked up by.
            if (translation is None or translation.get("type") is not None
                    or message.find("comment") is not None):
                continue
            key = (CONTEXT, text_of(message.find("source")))
            if message.get("numerus") == "yes":
                forms = [text_of(form) for form in translation.iter("numerusform")]
                if len(forms) != PLURAL_FORMS:
                    sys.exit("make_catalogues: %s has %d forms for %r, not %d"
                             % (path, len(forms), key[1], PLURAL_FORMS))
                if all(forms):
                    entries[key] = forms
                continue
            text = text_of(translation)
            if text:
                entries[key] = text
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
        "#include <string_view>",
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
        if language not in PLURAL_RULES:
            sys.exit("make_catalogues: no plural rule is known for %s" % language)
        entries = finished_translations(path)
        keys = sorted(entries, key=lambda key: (key[0].encode("utf-8"), key[1].encode("utf-8")))
        counted = [key for key in keys if isinstance(entries[key], list)]
        for number, key in enumerate(counted):
            forms = ", ".join(cpp_string(form) for form in entries[key])
            lines.append("constexpr std::array<std::string_view, %d> kForms%d_%d = {%s};"
                         % (len(entries[key]), index, number, forms))
        lines.append("// %s: %d finished translations." % (language, len(keys)))
        lines.append("constexpr std::array<CatalogueEntry, %d> kEntries%d = {{" % (len(keys), index))
        for key in keys:
            lines.append("    {%s," % cpp_string(key[0]))
            lines.append("     %s," % cpp_string(key[1]))
            if key in counted:
                lines.append("     {},")
                lines.append("     kForms%d_%d}," % (index, counted.index(key)))
            else:
                lines.append("     %s}," % cpp_string(entries[key]))
        lines.append("}};")
        lines.append("")
    lines.append("constexpr std::array<Catalogue, %d> kCatalogues = {{" % len(languages))
    for index, (language, _) in enumerate(languages):
        lines.append("    {%s, PluralRule::%s, kEntries%d},"
                     % (cpp_string(language), PLURAL_RULES[language], index))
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
