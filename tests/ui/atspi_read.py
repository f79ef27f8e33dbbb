#!/usr/bin/python3
"""Reads the running Dovik window as a screen reader does, through AT-SPI.

Checks the value boxes read as their figures and labelled by their captions, the board as a 25 x 20 table
of named cells, the focused cell following the arrow keys, and what a turn by
keyboard changes: the cell's name, the figures, and what a reader is told, the
notices it speaks. Keys are sent with xdotool to WINDOW. LANGUAGE is ja (the default) or en, the
language the program was started in; every name and line is checked in it.
Usage: atspi_read.py WINDOW [LANGUAGE]. Exit code 0 when every check passes."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import screenreading
from screenreading import find_app, text_of, walk

window_id = sys.argv[1]
language = sys.argv[2] if len(sys.argv) > 2 else "ja"
failures = []

# What the program shows in each language.
TEXTS = {
    "ja": {
        "spoken level": "ノーマル",
        "fresh": {"スコア": "0", "洞窟のレベル": "Nomal", "体力": "100", "めくったパネル": "0",
                  "攻撃Lev": "1", "見つけた金貨": "0", "防御Lev": "1"},
        "score": "スコア", "turned": "めくったパネル", "coins": "見つけた金貨",
        "opening": "ピモ「どこから探そうかな？」", "portrait": "ピモ、立っている",
        "face down": "ふせたパネル", "nothing": "なにもない", "coin": "金貨",
        "panels": {"なにもない", "金貨", "モンスター", "アイテム", "イベント", "お宝"},
        "earthquake": "今まで探索した範囲が元に戻ってしまった",
        "coin lines": ["ピモ「何か落ちてるぞ・・金貨だ！」", "金貨を見つけた！"],
        "endings": {"ピモ「やったー！」", "トレジャーハントは失敗した"},
        "howto": "遊び方", "howto headings": ["目的", "パネル", "アイテム", "イベント", "記録"],
        "sensor": {"『かすかに、お宝のニオイがするニャー』", "『ちょっと、お宝のニオイがするニャー』",
                   "『すごく、お宝のニオイがするニャー』", "ピモ「反応なし・・この近くには埋まってないみたいだな」"},
    },
    "en": {
        "spoken level": "Normal",
        "fresh": {"Score": "0", "Cave level": "Normal", "HP": "100", "Panels turned": "0",
                  "Attack": "1", "Coins found": "0", "Defense": "1"},
        "score": "Score", "turned": "Panels turned", "coins": "Coins found",
        "opening": "Pimo: \"Where should I look first?\"", "portrait": "Pimo, standing",
        "face down": "Face-down panel", "nothing": "Empty", "coin": "Gold coin",
        "panels": {"Empty", "Gold coin", "Monster", "Item", "Event", "Treasure"},
        "earthquake": "Every panel Pimo had turned was face down again.",
        "coin lines": ["Pimo: \"Something's here... a gold coin!\"", "Pimo found a gold coin!"],
        "endings": {"Pimo: \"Hooray!\"", "Pimo's treasure hunt failed."},
        "howto": "How to Play", "howto headings": ["Goal", "Panels", "Items", "Events", "Records"],
        "sensor": {"Sensor: \"A faint smell of treasure, meow.\"", "Sensor: \"A clear smell of treasure, meow!\"",
                   "Sensor: \"A strong smell of treasure, meow!!\"", "Pimo: \"No reaction... Not close by, it seems.\""},
    },
}[language]


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


events = []


def on_event(event):
    try:
        name = event.source.name
        role = event.source.getRole()
    except Exception:
        return
    events.append((event.type, role, name, event.any_data, event.detail1))


def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def wait_until(condition, seconds):
    """Pumps events until condition() holds, for at most seconds by the clock;
    then takes in the events already received. Returns condition()."""
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        pump(0.1)
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    return condition()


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

# The value boxes read as their figure, each labelled by its caption.
def value_box(caption):
    return screenreading.value_box(app, caption)


def message_lines():
    return screenreading.message_lines(app)


fresh = TEXTS["fresh"]
for caption, value in fresh.items():
    shown = value_box(caption)
    check(shown == (TEXTS["spoken level"] if caption == list(fresh)[1] else value),
          f"value box labelled {caption} reads {value}: {shown}")

# The message lines in order: the opening line, then two blank ones.
check(message_lines() == [TEXTS["opening"], "", ""],
      f"the message lines read in order: {message_lines()}")

# The stage: ピモ's portrait, named.
check(TEXTS["portrait"] in by_name, f"the portrait reads {TEXTS['portrait']}")

# The board: a table of 25 rows by 20 columns, every cell face down.
tables = [n for n in nodes if n.getRole() == pyatspi.ROLE_TABLE]
check(len(tables) == 1, f"one table: {len(tables)}")
board = tables[0]
table = board.queryTable()
check((table.nRows, table.nColumns) == (25, 20), f"25 rows x 20 columns: {table.nRows} x {table.nColumns}")
check(board.childCount == 500, f"500 cells: {board.childCount}")
names = {table.getAccessibleAt(r, c).name for r in (0, 12, 24) for c in (0, 7, 19)}
check(names == {TEXTS["face down"]}, f"face-down cells read {TEXTS['face down']}: {names}")


def focused_cells():
    found = []
    for r in range(25):
        for c in range(20):
            if table.getAccessibleAt(r, c).getState().contains(pyatspi.STATE_FOCUSED):
                found.append((r, c))
    return found


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                       "focus:", "object:state-changed:showing")
wait_until(lambda: focused_cells() == [(0, 0)], 10)
check(focused_cells() == [(0, 0)], f"the cursor's cell (0, 0) is focused at start: {focused_cells()}")

# The focused cell follows the arrow keys, with focus events for the new cell.
events.clear()
keys("Right", "Down")


def cell_focus_events():
    return [e for e in events if e[1] == pyatspi.ROLE_TABLE_CELL
            and e[0].startswith("object:state-changed:focused") and e[3] == 1 or
            (e[0].startswith("focus") and e[1] == pyatspi.ROLE_TABLE_CELL)]


wait_until(lambda: focused_cells() == [(1, 1)] and len(cell_focus_events()) >= 2, 10)
check(focused_cells() == [(1, 1)], f"after Right, Down cell (1, 1) is focused: {focused_cells()}")
focus_events = cell_focus_events()
check(len(focus_events) >= 2, f"a focus event for each move: {len(focus_events)}")

# A turn by keyboard: the cell, the figures and the log change, and the new
# lines are announced.
events.clear()
keys("space")
turned_name = None
# Bounded by the clock, not by tries: each look walks the whole tree, which
# takes longer the busier the machine, and a lost key then fails the checks
# below instead of running out the test's time.
deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    pump(0.1)
    if value_box(TEXTS["turned"]) == "1":
        break
# The turn is over once the score is written; a battle runs for seconds.
deadline = time.monotonic() + 40
while time.monotonic() < deadline:
    if value_box(TEXTS["score"]) not in ("0", None):
        break
    pump(0.1)
# Then the sensor's line, or the win's or the loss's, ends the turn.
wait_until(lambda: message_lines()[2:3] and message_lines()[2] in TEXTS["sensor"] | TEXTS["endings"], 10)
turned = table.getAccessibleAt(1, 1).name
panel_names = TEXTS["panels"]
messages = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL]
# The three message lines are the labels right after the message frame.
check(value_box(TEXTS["turned"]) == "1", f"{TEXTS['turned']} reads 1 after the turn")
# What a screen reader speaks of the turn: the notices shown, in order. Each
# waits until a reader could have said the one before, so the last may come
# seconds after the turn.
def notices():
    return [e[2] for e in events if e[0].startswith("object:state-changed:showing")
            and e[1] == pyatspi.ROLE_NOTIFICATION and e[4] == 1]


deadline = time.monotonic() + 40
while time.monotonic() < deadline and message_lines()[2:] and message_lines()[2] not in " ".join(notices()):
    pump(0.2)
spoken = notices()
said = " ".join(spoken)
check(TEXTS["turned"] + " 1" in said, f"the new figure of {TEXTS['turned']} is announced: {spoken}")
check(not [e for e in events if e[0].startswith("focus") and e[1] != pyatspi.ROLE_TABLE_CELL],
      "the focus stays on the cell through the turn")
earthquake = TEXTS["earthquake"] in [n.name for n in messages]
check(turned in panel_names or (earthquake and turned == TEXTS["face down"]),
      f"the turned cell reads what it shows: {turned}")
check(len(spoken) >= 1, f"the turn is announced: {spoken}")
sensor = TEXTS["sensor"]
lines = message_lines()
check(len(lines) == 3 and lines[2] in said, f"the newest line is spoken: {lines[2:]} in {spoken}")
# Every turn ends on a line of the game's own, in the language it was started in:
# the sensor's after an ordinary turn, or the win's or the loss's.
check(len(lines) == 3 and (lines[2] in sensor or lines[2] in TEXTS["endings"]),
      f"the turn ends on the sensor's line in its language: {lines[2:]}")
if turned == TEXTS["nothing"]:
    check(lines[:2] == ["", ""] and lines[2] in sensor, f"an empty panel: the sensor's line alone: {lines}")
if turned == TEXTS["coin"]:
    check(lines[:2] == TEXTS["coin lines"] and lines[2] in sensor,
          f"a coin: its two lines and the sensor's: {lines}")
if turned == TEXTS["coin"]:
    check(TEXTS["coin lines"][1] in said and value_box(TEXTS["coins"]) == "1",
          f"a coin: {TEXTS['coin lines'][1]} spoken, {TEXTS['coins']} reads 1")
score = value_box(TEXTS["score"])
check(score is not None and score.lstrip("-").isdigit() and score != "0", f"{TEXTS['score']} reads the new score: {score}")
print("turned cell:", turned, "| spoken:", spoken, flush=True)

# F1 opens How to play, whose whole page a screen reader reads as text; Esc
# closes it.
keys("F1")
page = None
deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    pump(0.1)
    pages = [n for n in walk(app) if n.name == TEXTS["howto"] and text_of(n)]
    if pages:
        page = pages[0]
        break
check(page is not None, f"F1 opens a page named {TEXTS['howto']}")
if page is not None:
    # The page joins Japanese words with U+2060, which a voice does not say.
    text = text_of(page).replace("\u2060", "")
    check(all(h in text for h in TEXTS["howto headings"]),
          f"the page reads its headings {TEXTS['howto headings']}: {text[:80]!r}")
    helper = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + TEXTS["howto"] + "$"],
                            capture_output=True, text=True).stdout.split()
    check(len(helper) == 1, f"one How to play window: {helper}")
    if helper:
        # Sent again until it lands: a window mapped a moment ago may not take keys yet.
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            subprocess.run(["xdotool", "key", "--window", helper[0], "Escape"], stderr=subprocess.DEVNULL)
            pump(0.2)
            if not page.getState().contains(pyatspi.STATE_SHOWING):
                break
        check(not page.getState().contains(pyatspi.STATE_SHOWING), "Esc closes How to play")

if failures:
    print("the last AT-SPI events seen:")
    for event in events[-20:]:
        print("   ", event)
sys.exit(1 if failures else 0)
