#!/usr/bin/python3
"""Reads the running Dovik window as a screen reader does, through AT-SPI.

Checks the value boxes named by their captions, the board as a 25 x 20 table
of named cells, the focused cell following the arrow keys, and what a turn by
keyboard changes: the cell's name, the figures, and the new log lines with the
events a screen reader speaks. Keys are sent with xdotool to WINDOW.
Usage: atspi_read.py WINDOW. Exit code 0 when every check passes."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window_id = sys.argv[1]
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "dovik":
                return app
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None and child.getRole() != pyatspi.ROLE_TABLE_CELL:
            yield from walk(child)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


events = []


def on_event(event):
    try:
        name = event.source.name
        role = event.source.getRole()
    except Exception:
        return
    events.append((event.type, role, name, event.any_data))


def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def value_box(caption):
    boxes = [n for n in walk(app) if n.name == caption and text_of(n) is not None]
    return text_of(boxes[0]) if len(boxes) == 1 else None


def message_lines():
    """The three message lines, top to bottom: the labels whose left edge is at 305."""
    lines = []
    for node in walk(app):
        if node.getRole() != pyatspi.ROLE_LABEL:
            continue
        box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        if box.x == 305:
            lines.append((box.y, node.name))
    return [name for _, name in sorted(lines)]


def keys(*names):
    subprocess.run(["xdotool", "key", "--window", window_id, *names], check=True)


app = find_app()
if app is None:
    print("FAIL no application named Dovik on the AT-SPI bus")
    sys.exit(1)

nodes = list(walk(app))
by_name = {}
for node in nodes:
    by_name.setdefault(node.name, []).append(node)

# The value boxes read as their caption with their figure as the value.
fresh = {"スコア": "0", "洞窟のレベル": "Nomal", "体力": "100", "めくったパネル": "0",
         "攻撃Lev": "1", "見つけた金貨": "0", "防御Lev": "1"}
for caption, value in fresh.items():
    boxes = [n for n in by_name.get(caption, []) if text_of(n) is not None]
    check(len(boxes) == 1 and text_of(boxes[0]) == value,
          f"value box {caption} reads {value}: {[text_of(b) for b in boxes]}")
bare = [n for n in nodes if n.name in ("0", "100", "Nomal") and n.getRole() != pyatspi.ROLE_MENU_ITEM]
check(not bare, f"no value box reads as a bare number: {[n.name for n in bare]}")

# The message lines in order: the opening line, then two blank ones.
check(message_lines() == ["ピモ「どこから探そうかな？」", "", ""],
      f"the message lines read in order: {message_lines()}")

# The stage: ピモ's portrait, named.
check("ピモ、立っている" in by_name, "the portrait reads ピモ、立っている")

# The board: a table of 25 rows by 20 columns, every cell face down.
tables = [n for n in nodes if n.getRole() == pyatspi.ROLE_TABLE]
check(len(tables) == 1, f"one table: {len(tables)}")
board = tables[0]
table = board.queryTable()
check((table.nRows, table.nColumns) == (25, 20), f"25 rows x 20 columns: {table.nRows} x {table.nColumns}")
check(board.childCount == 500, f"500 cells: {board.childCount}")
names = {table.getAccessibleAt(r, c).name for r in (0, 12, 24) for c in (0, 7, 19)}
check(names == {"ふせたパネル"}, f"face-down cells read ふせたパネル: {names}")


def focused_cells():
    found = []
    for r in range(25):
        for c in range(20):
            if table.getAccessibleAt(r, c).getState().contains(pyatspi.STATE_FOCUSED):
                found.append((r, c))
    return found


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                       "focus:", "object:property-change:accessible-name",
                                       "object:text-changed")
pump(0.5)
check(focused_cells() == [(0, 0)], f"the cursor's cell (0, 0) is focused at start: {focused_cells()}")

# The focused cell follows the arrow keys, with focus events for the new cell.
events.clear()
keys("Right", "Down")
pump(1.0)
check(focused_cells() == [(1, 1)], f"after Right, Down cell (1, 1) is focused: {focused_cells()}")
focus_events = [e for e in events if e[1] == pyatspi.ROLE_TABLE_CELL
                and e[0].startswith("object:state-changed:focused") and e[3] == 1 or
                (e[0].startswith("focus") and e[1] == pyatspi.ROLE_TABLE_CELL)]
check(len(focus_events) >= 2, f"a focus event for each move: {len(focus_events)}")

# A turn by keyboard: the cell, the figures and the log change, and the new
# lines are announced.
events.clear()
keys("space")
lines_before = ["ピモ「どこから探そうかな？」", "", ""]
turned_name = None
for _ in range(200):
    pump(0.1)
    if value_box("めくったパネル") == "1":
        break
# The turn is over once the score is written; a battle runs for seconds.
for _ in range(300):
    if value_box("スコア") not in ("0", None):
        break
    pump(0.1)
pump(0.5)
turned = table.getAccessibleAt(1, 1).name
panel_names = {"なにもない", "金貨", "モンスター", "アイテム", "イベント", "お宝"}
messages = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL]
# The three message lines are the labels right after the message frame.
check(value_box("めくったパネル") == "1", "めくったパネル reads 1 after the turn")
check(any(e[0].startswith("object:text-changed") and e[2] == "めくったパネル" for e in events),
      "the new figure of めくったパネル is announced as a text change")
earthquake = "今まで探索した範囲が元に戻ってしまった" in [n.name for n in messages]
check(turned in panel_names or (earthquake and turned == "ふせたパネル"),
      f"the turned cell reads what it shows: {turned}")
spoken = [e[2] for e in events if e[0].startswith("object:property-change:accessible-name")
          and e[1] == pyatspi.ROLE_LABEL]
check(len(spoken) >= 1, f"new log lines are announced: {spoken}")
visible = [n.name for n in messages]
check(all(line in visible for line in spoken[-1:]), f"the last announced line is shown: {spoken[-1:]}")
sensor = {"『かすかに、お宝のニオイがするニャー』", "『ちょっと、お宝のニオイがするニャー』",
          "『すごく、お宝のニオイがするニャー』", "ピモ「反応なし・・この近くには埋まってないみたいだな」"}
lines = message_lines()
check(len(lines) == 3 and spoken and lines[2] == spoken[-1], f"the newest line is the last spoken: {lines}")
if turned == "なにもない":
    check(lines[:2] == ["", ""] and lines[2] in sensor, f"an empty panel: the sensor's line alone: {lines}")
if turned == "金貨":
    check(lines[:2] == ["ピモ「何か落ちてるぞ・・金貨だ！」", "金貨を見つけた！"] and lines[2] in sensor,
          f"a coin: its two lines and the sensor's: {lines}")
if turned == "金貨":
    check("金貨を見つけた！" in spoken and value_box("見つけた金貨") == "1",
          "a coin: 金貨を見つけた！ spoken, 見つけた金貨 reads 1")
score = value_box("スコア")
check(score is not None and score.lstrip("-").isdigit() and score != "0", f"スコア reads the new score: {score}")
print("turned cell:", turned, "| spoken:", spoken, flush=True)

sys.exit(1 if failures else 0)
