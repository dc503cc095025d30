#!/usr/bin/python3
"""Reads the running program through the accessibility bus (AT-SPI), as a
screen reader would: the eleven controls with their roles, names and places,
then presses the pose button and reads the question and answer boxes."""
import sys

from accessible_window import extents, find_window, text_of
from waiting import poll_for

CONTROLS = [  # role, name, (left, top, width, height) within the window
    ("image", "☆Zukanova☆ 多角形の内角・外角 計算ドリル作成", (8, 3, 333, 60)),
    ("label", "", (8, 67, 200, 123)),
    ("label", "", (8, 189, 200, 28)),
    ("label", "①モードを選び", (220, 67, 117, 13)),
    ("push button", "モード【1】(最大7)", (220, 81, 117, 25)),
    ("label", "②問題を選択し", (220, 108, 117, 15)),
    ("push button", "出題", (220, 124, 117, 25)),
    ("label", "③コピーボタンを押して", (220, 151, 117, 15)),
    ("push button", "コピー", (220, 167, 117, 25)),
    ("label", "④ワープロソフトで【編集】→【貼り付け】", (220, 193, 117, 25)),
    ("image", "制作 Zukanova 開発チーム", (64, 220, 277, 26)),
]
DESCRIPTIONS = {1: "問題", 2: "答え"}


def main():
    window = find_window(int(sys.argv[1]))
    failures = []
    wx, wy, _, _ = extents(window)
    if window.name != "☆Zukanova☆\u3000\u3000\u3000多角形の内角・外角":
        failures.append(f"window name {window.name!r}")
    children = [child for child in window]
    if len(children) != len(CONTROLS):
        failures.append(f"{len(children)} controls, not {len(CONTROLS)}")
    for index, (child, (role, name, box)) in enumerate(zip(children, CONTROLS)):
        x, y, w, h = extents(child)
        seen = (child.getRoleName(), child.name, (x - wx, y - wy, w, h))
        if seen != (role, name, box):
            failures.append(f"control {index}: {seen} != {(role, name, box)}")
        if index in DESCRIPTIONS and child.description != DESCRIPTIONS[index]:
            failures.append(f"control {index} description {child.description!r}")

    pose = children[6].queryAction()
    pose.doAction(0)
    question, answer = children[1], children[2]
    poll_for(5, lambda: text_of(question), done=bool)
    q, a = text_of(question), text_of(answer)
    if not (q.startswith(" ") and q.endswith("ですか。") and "角形の内角の和は何度" in q):
        failures.append(f"question box reads {q!r}")
    if not (a.startswith(" ") and a.endswith("° ")):
        failures.append(f"answer box reads {a!r}")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"ok: eleven controls named and placed; after a pose the boxes read {q!r} and {a!r}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
