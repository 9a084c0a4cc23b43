#!/usr/bin/env python3
"""Fills unfinished entries of a Qt .ts file from a table of English -> Russian texts.

Usage: fill_ts.py TS_FILE TABLE_FILE
The table holds one pair per line, "English<TAB>Russian"; an entry whose source is in the
table and whose translation is unfinished (empty, or lupdate's guess) gets the table's text. Entries the table does
not know stay unfinished (the translations test then names them)."""
import html
import re
import sys


def main() -> int:
    ts_path, table_path = sys.argv[1], sys.argv[2]
    table = {}
    with open(table_path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            english, russian = line.split("\t", 1)
            table[english] = russian
    text = open(ts_path, encoding="utf-8").read()

    def fill(m: re.Match) -> str:
        source = html.unescape(m.group(2))
        if source not in table:
            return m.group(0)
        return m.group(1) + '<translation>' + html.escape(table[source], quote=False) + '</translation>'

    text = re.sub(r'(<source>([^<]*)</source>\s*(?:<comment>[^<]*</comment>\s*)?)<translation type="unfinished">[^<]*</translation>',
                  fill, text)
    open(ts_path, "w", encoding="utf-8").write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
