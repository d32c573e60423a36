"""Turns the plain label table (content/strings/labels.tsv) into the spreadsheet-XML strings.xml.

Table format: one 'label<TAB>text' per line; blank lines and lines starting with '#' are skipped.
In the text, '\\n' stands for a line break and '\\t' for a tab. The engine takes, per row, the text
of the first Data cell as the label and the text of the second as the value, so every row has
exactly two cells and there is no header row.
"""

import re

LABEL_RE = re.compile(r"^[A-Za-z0-9_.\-]+$")


def read_table(path):
    rows = []
    seen = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip("\r")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if "\t" not in line:
                raise SystemExit(f"{path}:{number}: expected 'label<TAB>text'")
            label, text = line.split("\t", 1)
            label = label.strip()
            if not LABEL_RE.match(label):
                raise SystemExit(f"{path}:{number}: label '{label}' may only use letters, digits, _ . -")
            if label in seen:
                raise SystemExit(f"{path}:{number}: label '{label}' already defined on line {seen[label]}")
            seen[label] = number
            text = text.replace("\\n", "\n").replace("\\t", "\t")
            _check_percent_escapes(path, number, text)
            rows.append((label, text))
    return rows


def _check_percent_escapes(path, number, text):
    # The engine expands %N%, %label% and %%; a lone % would be logged as unmatched at run time.
    if text.count("%") % 2:
        raise SystemExit(f"{path}:{number}: unmatched '%' (write %% for a percent sign)")


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"))


def to_spreadsheet_xml(rows):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"'
           ' xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">',
           ' <Worksheet ss:Name="Strings">',
           '  <Table>']
    for label, text in rows:
        out.append(f'   <Row><Cell><Data ss:Type="String">{escape(label)}</Data></Cell>'
                   f'<Cell><Data ss:Type="String">{escape(text)}</Data></Cell></Row>')
    out += ["  </Table>", " </Worksheet>", "</Workbook>", ""]
    return "\n".join(out)
