#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus from the core's table tests: the
marking's table of typed forms as it stands in its test, and the forms, codes
and pastes of the other tables as written out below. Run from anywhere; it
rewrites the files named seed-* in tests/fuzz/corpus/<target>/ and leaves the
inputs that once found a fault (fault-*) as they are."""

import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CORPUS = HERE / "corpus"

LITERAL = r'"(?:[^"\\]|\\.)*"'


def c_string(literals):
    """The bytes of adjacent C++ string literals."""
    out = bytearray()
    for literal in re.findall(LITERAL, literals):
        body = literal[1:-1]
        at = 0
        while at < len(body):
            char = body[at]
            if char != "\\":
                out += char.encode()
                at += 1
                continue
            kind = body[at + 1]
            if kind == "x":
                digits = re.match(r"[0-9A-Fa-f]+", body[at + 2:]).group(0)
                out.append(int(digits, 16))
                at += 2 + len(digits)
            elif kind == "u":
                out += chr(int(body[at + 2:at + 6], 16)).encode()
                at += 6
            else:
                out += {"n": b"\n", "t": b"\t", "r": b"\r", "\\": b"\\", '"': b'"'}[kind]
                at += 2
    return bytes(out)


def marking_rows():
    source = (ROOT / "tests/core/marking/MarkingTest.cpp").read_text()
    table = source[source.index("AcceptedAndRefused[] = {"):]
    table = table[:table.index("\n};")]
    table = re.sub(r"//[^\n]*", "", table)
    row = re.compile(r"\{\s*((?:%s\s*)+),\s*((?:%s\s*)+),\s*(Right|Wrong|Unanswered)\s*\}" % (LITERAL, LITERAL))
    return [(c_string(answer), c_string(typed)) for answer, typed, _ in row.findall(table)]


def write(target, seeds):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for number, seed in enumerate(seeds, 1):
        (folder / f"seed-{number:03d}").write_bytes(seed)


# The answer target: 0xFF, the key, a line break, the typed text; and a few
# of the bank's keys picked by their first byte.
def answer_seeds():
    seeds = [b"\xff" + answer + b"\n" + typed for answer, typed in marking_rows()]
    seeds += [bytes([pick]) + typed for pick, typed in [(0, b"540"), (40, "１６５°".encode()), (140, b"x=111")]]
    return seeds


THEME_SIZES = [16, 17, 17, 16, 17, 17, 18]


def sheet_bytes(counts, figures, mixed, number, versions, names, version):
    """A sheet as FuzzInput.h reads it."""
    number -= 1
    return bytes(counts + figures + [1 if mixed else 0, number >> 8, number & 0xFF, versions - 1, names, version])


# The extremes of the code's table, with the code of one of its sheets typed
# in the ways its table types it.
QUIZ = ([1, 1, 1, 0, 0, 0, 0], [1, 0, 0], False, 4821, 2, 0)
CODES = {
    "quiz A": "9QQC-VGCV-QYYJ-RB",
    "quiz B": "9QQC-XA5T-T5XC-KU",
    "other": "3Z3U-FU9W-FZXH-VM",
    "largest, last version": "HZ6U-57WZ-3RPB-M9",
}


def full_width(text):
    return "".join(chr(ord(c) - ord("!") + 0xFF01) if "!" <= c <= "~" else c for c in text)


def code_seeds():
    sheets = [
        sheet_bytes([1, 0, 0, 0, 0, 0, 0], [0, 0, 0], False, 1, 1, 0, 0),
        sheet_bytes(THEME_SIZES, [10, 10, 10], True, 9999, 40, 0, 39),
        sheet_bytes([0] * 7, [0, 0, 1], False, 1, 1, 0, 0),
        sheet_bytes([0] * 7, [10, 0, 0], True, 1, 2, 0, 1),
        sheet_bytes([2, 0, 0, 0, 0, 0, 0], [0, 1, 0], True, 4821, 1, 3, 2),
        sheet_bytes([0] * 7, [0] * 3, False, 1, 1, 0, 0),
    ]
    choices = bytes(20)
    code = CODES["quiz B"]
    typed = [
        code,
        code.replace("-", ""),
        code.lower().replace("-", " "),
        full_width(code),
        code.replace("-", "ー"),
        " " + code.replace("-", "\u3000") + "\n",
        code[:-1],
        code + "2",
        "9QQC-XA5T-T5XC-KV",
        "",
    ] + list(CODES.values())
    return [sheet + choices + text.encode() for sheet in sheets for text in typed[:2]] + [
        sheets[0] + choices + text.encode() for text in typed
    ]


def form(count, number="1", versions="1", names="", figures=("", "", ""), order=""):
    fields = ["題", "1", count, "0", "0", "0", "0", "0", *figures, number, versions, names, order]
    return b"\0".join(field.encode() for field in fields)


def sheet_form_seeds():
    counts = ["3", "１７", " 5 ", "\u3000２\u3000", "007", "0", "", "abc", "2.5", "-1", "－１", "18", "1e3",
              "99999999999999999999", "２x", "１６"]
    seeds = [form(count) for count in counts]
    seeds += [
        form("1", "abc", "４１"),
        form("1", "1", "x", "  山田 花子 \r\n\n\u3000\n\u3000佐藤\u3000\n<b>鈴木</b>"),
        form("1", "1", "1", "".join(f"名{i}\n" for i in range(41))),
        form("1", "1", "1", "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほま"),
        form("0", figures=("", "", "１０")),
        form("0", figures=("", "11", "")),
        form("1", "9999", "40", order="m"),
    ]
    return seeds


def replaced(text, codes):
    for placeholder, code in codes.items():
        text = text.replace(placeholder, code)
    return text


B = ("小テスト　4821-B\n名前：山田　花子\n答え合わせコード：{B}\n4問中2問正解\n"
     "(1) ○ 540°\n(2) × 1980度\n(3) 未回答\n(4) ○ ∠x=115\n")
A = "小テスト　4821-A\n答え合わせコード：{A}\n4問中1問正解\n(1) × 900\n(2) ○ 108°\n(3) 未回答\n(4) × ７０度\n"


def paste_seeds():
    codes = {"{A}": CODES["quiz A"], "{B}": CODES["quiz B"], "{X}": CODES["other"]}
    pastes = [
        B,
        "山田花子 15:02\n" + B + "既読 28\n15:03\n先生\nみなさん、ありがとう\n鈴木 15:04\n" + A,
        "".join(line + "\n\n　\n \t\n" for line in B.splitlines()),
        "".join("> " + line + "\n" for line in B.splitlines()),
        "「" + B[:-1] + "」\n",
        B.replace("\n", "\r\n"),
        B.replace("\n", "\r"),
        B[:B.index("(3)")] + A,
        B.replace("{B}", "9QQC-XA5T-T5XC-KV"),
        B.replace("4問中2", "5問中2"),
        B.replace("(3) 未回答", "(3) △ 540"),
        B + "(5) ○ 360°\n",
        "鈴木 15:02\n小テスト　4821-B\n名前：鈴木\n4問中2問正解\n(1) ○\n(2) ×\n",
        "1234-A\n答え合わせコード：{X}\n1問中0問正解\n(1) × 5\n",
    ]
    seeds = [replaced(paste, codes).encode() for paste in pastes]
    # Version B of the quiz written again: the name, the four answers, the
    # gaps' noise and the chat around it.
    quiz_b = sheet_bytes(*QUIZ[:5], 0, 1)
    for layout, title, fields in [
        (0, 1, ["山田　花子", "540°", "1980度", "", "∠x=115", "", "山田 15:02", "既読"]),
        (0x17, 3, [" 鈴木 ", "「540」", "わから\r\nない\t", "1,980°", "x=" + "1" * 30, "\x05\x09", ">", ""]),
    ]:
        seeds.append(quiz_b + bytes([layout, title]) + b"\0".join(field.encode() for field in fields))
    return seeds


write("AnswerFuzzer", answer_seeds())
write("CheckCodeFuzzer", code_seeds())
write("SheetFormFuzzer", sheet_form_seeds())
write("PastedResultsFuzzer", paste_seeds())
