#!/usr/bin/env python3
"""Checks the text table sources under assets-src/tables.

- every file: UTF-8, LF line endings, a header starting with "key", every record
  with as many fields as the header, no duplicate keys, no table separators;
- every StringTemplate_* and CombKillTemplate_* file has exactly the keys of its base;
- no text has a brace outside a placeholder;
- translated texts keep the placeholders ({0}, {1:00} ...), the "|||" variant count
  and, in the feature texts, the number of ASCII colons (the feature tip cuts
  its text at ":");
- every message row names an existing text key;
- every key of _data_texts.tsv (names and descriptions of the other tables) is in
  the string table with the same placeholders.

Usage: check_strings.py [tables folder]. Exit code 1 when an error is found.
"""
import os
import re
import sys

STRING_LANGS = ["Arabic", "Chinese", "ChineseTraditional", "Farsi", "French", "German",
                "Japanese", "Korean", "Portuguese", "Russian"]
COMBKILL_LANGS = ["Chinese", "ChineseTraditional", "Korean"]
FORBIDDEN = ["%-%", "%^%", "\r"]
PLACEHOLDER = re.compile(r"\{\d+(?::[^}]*)?\}")
# Texts that may stay identical to English in a translation (asset names, short tags).
SAME_OK = {"@2013", "@2014", "@20002", "@23005", "@25001", "@110001"}
# Feature texts: "Name: description"; the feature tip shows the part after the first ASCII colon.
COLON_KEYS = {"@1005", "@1006", "@1007", "@1008", "@1009", "@1010", "@1011", "@1012"}

errors = []
warnings = []


def err(msg):
    errors.append(msg)


def unescape(field, where):
    out = []
    i = 0
    while i < len(field):
        c = field[i]
        if c == "\\":
            nxt = field[i + 1] if i + 1 < len(field) else ""
            if nxt == "n":
                out.append("\n")
            elif nxt == "t":
                out.append("\t")
            elif nxt == "\\":
                out.append("\\")
            else:
                err(f"{where}: unknown escape '\\{nxt}'")
                out.append(nxt)
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def read_table(path):
    """Returns (columns, ordered dict key -> list of fields) or None."""
    name = os.path.basename(path)
    try:
        raw = open(path, "rb").read()
    except OSError as e:
        err(f"{name}: cannot read ({e})")
        return None
    if b"\r" in raw:
        err(f"{name}: carriage return found (use LF line endings)")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        err(f"{name}: not UTF-8 ({e})")
        return None
    if text.startswith("\ufeff"):
        err(f"{name}: byte order mark at the start")
    header = None
    rows = {}
    for no, line in enumerate(text.split("\n"), 1):
        line = line.rstrip("\r")
        if not line or line.startswith("#"):
            continue
        where = f"{name}:{no}"
        fields = line.split("\t")
        if header is None:
            header = fields
            if header[0] != "key":
                err(f"{where}: header must start with 'key'")
            continue
        if len(fields) != len(header):
            err(f"{where}: {len(fields)} fields, header has {len(header)}")
            continue
        values = [unescape(f, where) for f in fields]
        for v in values:
            for bad in FORBIDDEN:
                if bad in v:
                    err(f"{where}: field holds {bad!r}")
        key = values[0]
        if not key:
            err(f"{where}: empty key")
        elif key in rows:
            err(f"{where}: duplicate key {key}")
        else:
            rows[key] = values
    if header is None:
        err(f"{name}: no header")
        return None
    if not rows:
        err(f"{name}: no records")
    return header, rows


def features(text):
    return (sorted(PLACEHOLDER.findall(text)), text.count("|||"), text.count(":"))


def compare_texts(base_name, base, name, other, text_col):
    bkeys, okeys = set(base), set(other)
    for k in sorted(bkeys - okeys):
        err(f"{name}: missing key {k}")
    for k in sorted(okeys - bkeys):
        err(f"{name}: key {k} is not in {base_name}")
    if text_col is None:
        return
    for k in sorted(bkeys & okeys):
        b, o = base[k][text_col], other[k][text_col]
        fb, fo = features(b), features(o)
        if fb[0] != fo[0]:
            err(f"{name}: {k} placeholders {fo[0]} differ from {fb[0]}")
        if fb[1] != fo[1]:
            err(f"{name}: {k} has {fo[1]} '|||' separators, base has {fb[1]}")
        if k in COLON_KEYS and fb[2] != fo[2]:
            err(f"{name}: {k} has {fo[2]} ':' , base has {fb[2]}")
        if "{" in PLACEHOLDER.sub("", o) or "}" in PLACEHOLDER.sub("", o):
            err(f"{name}: {k} has a brace outside a placeholder (breaks the text formatting)")
        if not o.strip():
            err(f"{name}: {k} is empty")
        elif o == b and k not in SAME_OK:
            warnings.append(f"{name}: {k} is the same as the base text")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets-src", "tables")
    path = lambda n: os.path.join(folder, n + ".tsv")

    base = read_table(path("StringTemplate"))
    if base is None:
        return report()
    bcols, brows = base
    for k, v in brows.items():
        if len(v) > 1 and ("{" in PLACEHOLDER.sub("", v[1]) or "}" in PLACEHOLDER.sub("", v[1])):
            err(f"StringTemplate.tsv: {k} has a brace outside a placeholder (breaks the text formatting)")
    if bcols != ["key", "text"]:
        err(f"StringTemplate.tsv: columns {bcols}, expected key, text")
    for lang in STRING_LANGS:
        t = read_table(path("StringTemplate_" + lang))
        if t is None:
            continue
        if t[0] != bcols:
            err(f"StringTemplate_{lang}.tsv: columns {t[0]} differ from the base")
        compare_texts("StringTemplate", brows, f"StringTemplate_{lang}.tsv", t[1], 1)

    msg = read_table(path("MessageTemplate"))
    if msg is not None:
        for k, v in msg[1].items():
            if v[1] not in brows:
                err(f"MessageTemplate.tsv: {k} names {v[1]}, which the string table lacks")

    comb = read_table(path("CombKillTemplate"))
    if comb is not None:
        for lang in COMBKILL_LANGS:
            t = read_table(path("CombKillTemplate_" + lang))
            if t is None:
                continue
            if t[0] != comb[0]:
                err(f"CombKillTemplate_{lang}.tsv: columns differ from the base")
            if list(t[1]) != list(comb[1]):
                err(f"CombKillTemplate_{lang}.tsv: rows differ from the base in keys or order")
            for k, v in t[1].items():
                if k in comb[1] and v[3] != comb[1][k][3]:
                    warnings.append(f"CombKillTemplate_{lang}.tsv: {k} plays another sound than the base")

    data_path = path("_data_texts")
    if os.path.exists(data_path):
        data = read_table(data_path)
        if data is not None:
            for k, v in data[1].items():
                if k not in brows:
                    err(f"StringTemplate.tsv: lacks {k} from _data_texts.tsv")
                elif len(v) > 1 and features(v[1])[0] != features(brows[k][1])[0]:
                    err(f"StringTemplate.tsv: {k} placeholders differ from _data_texts.tsv")
    else:
        warnings.append("_data_texts.tsv not found; data texts not checked")
    return report()


def report():
    for w in warnings:
        print("warning:", w)
    for e in errors:
        print("error:", e)
    print(f"{len(errors)} error(s), {len(warnings)} warning(s)")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
