#!/usr/bin/python3
"""Plays Dovik by keys while Orca listens, and checks what Orca says.

Orca's debug log (ORCA_LOG) holds a SPEECH OUTPUT line for every utterance.
Each turn turns the next face-down panel of the top row with Space until the
game ends (CAVE is one that ends there);
after each, what Orca said since the key is checked against what the window
then shows, read through AT-SPI: the panel, each new log line once and in
order, the new score with its caption, and at the end the outcome, the score
and F5. The focus never falls back to the board's table. Then How to Play is
opened with F1 and read with Down. Keys go to WINDOW with xdotool; LANGUAGE is
ja or en, the game's language. Prints everything Orca said.
Usage: orca_play.py WINDOW LANGUAGE ORCA_LOG. Exit code 0 when every check passes."""

import re
import subprocess
import sys
import time

import pyatspi

from screenreading import find_app, message_lines, text_of, value_box, walk

window_id, language, orca_log = sys.argv[1:4]
TEXTS = {
    "ja": {"score": "スコア", "turned": "めくったパネル", "table": "洞窟", "howto": "遊び方",
           "endings": ["トレジャーハントは失敗した", "ピモ「やったー！」"]},
    "en": {"score": "Score", "turned": "Panels turned", "table": "Cave", "howto": "How to Play",
           "endings": ["Pimo's treasure hunt failed.", "Pimo: \"Hooray!\""]},
}[language]
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def speech():
    """Everything Orca has said so far, an utterance a line."""
    with open(orca_log, encoding="utf-8", errors="replace") as log:
        return [m.group(1) for m in map(SPOKEN.search, log) if m]


def wait_for(condition, seconds):
    """condition() polled until it holds, for at most seconds by the clock."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return condition()


def key(name, window=None):
    subprocess.run(["xdotool", "key", "--window", window or window_id, name], check=True)


def new_lines(before, after):
    """The lines a turn added: after is the last three of before and the new ones."""
    for kept in range(2, -1, -1):
        if after[:kept] == before[3 - kept:]:
            return after[kept:]
    return after


def finish():
    print("Orca said:")
    for line in speech():
        print("  " + line)
    sys.exit(1 if failures else 0)


app = find_app()
if app is None:
    print("FAIL no application named Dovik on the AT-SPI bus")
    sys.exit(1)
board = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_TABLE][0].queryTable()
menu_bar = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_MENU_BAR][0]


def turn_over():
    """The window takes commands again: the menus are on."""
    return menu_bar.getState().contains(pyatspi.STATE_SENSITIVE)

face_down = board.getAccessibleAt(24, 19).name
check(wait_for(lambda: any(u.startswith(TEXTS["table"]) for u in speech()), 20),
      "Orca names the board when the game starts")

ended = False
column = 0
for turn in range(20):
    while column < 19 and board.getAccessibleAt(0, column).name != face_down:
        key("Right")
        column += 1
    before = message_lines(app)
    score_before = value_box(app, TEXTS["score"])
    turned_before = value_box(app, TEXTS["turned"])
    heard = len(speech())
    key("space")
    if not wait_for(lambda: value_box(app, TEXTS["turned"]) != turned_before, 20):
        check(False, f"turn {turn + 1}: Space turned no panel")
        break
    check(wait_for(turn_over, 60), f"turn {turn + 1}: the turn ends")
    # The turn is over and told once Orca has said the newest line and the
    # score the window shows; a battle is told blow by blow, at a reader's pace.
    def told():
        said = " ".join(speech()[heard:])
        score = value_box(app, TEXTS["score"])
        return message_lines(app)[2] in said and (score == score_before or f"{TEXTS['score']} {score}" in said)
    wait_for(told, 120)
    after = message_lines(app)
    if after[2] in TEXTS["endings"]:
        wait_for(lambda: "F5" in " ".join(speech()[heard:]), 30)
    score = value_box(app, TEXTS["score"])
    said_list = speech()[heard:]
    said = " ".join(said_list)
    cell = board.getAccessibleAt(0, column).name
    print(f"turn {turn + 1}: panel {column}, {cell}; Orca said {said_list}", flush=True)
    first = [u for u in said_list if u.strip() != "space"][:1]
    # An earthquake turns the panel face down again before the turn ends.
    check(first and (first[0].startswith(cell) or cell == face_down),
          f"turn {turn + 1}: the panel is named first: {cell}, {first}")
    position = 0
    for line in new_lines(before, after):
        found = said.find(line, position)
        check(found >= 0, f"turn {turn + 1}: the new line is said in order: {line}")
        position = max(position, found)
    if score != score_before:
        check(f"{TEXTS['score']} {score}" in said, f"turn {turn + 1}: the new score is said: {score}")
    check(not any(u.startswith(TEXTS["table"]) for u in said_list),
          f"turn {turn + 1}: the focus stays on the cell")
    if "F5" in said:
        ended = True
        end = [u for u in said_list if "F5" in u][-1]
        check(score in end, f"the end is said with the score {score}: {end}")
        break
    key("Right")
    column += 1
    wait_for(lambda: len(speech()) > heard + len(said_list), 10)
check(ended, "the game ended within the top row")

# How to Play, read line by line with Down.
key("F1")
check(wait_for(lambda: any(u.startswith(TEXTS["howto"]) for u in speech()), 20), "F1 opens How to Play")
helper = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + TEXTS["howto"] + "$"],
                        capture_output=True, text=True).stdout.split()
page = [n for n in walk(app) if n.name == TEXTS["howto"] and text_of(n)]
if helper and page:
    text = text_of(page[0]).replace("\u2060", "")
    lines_read = []
    for _ in range(4):
        heard = len(speech())
        key("Down", helper[0])
        wait_for(lambda: len(speech()) > heard, 10)
        lines_read += [u.replace("\u2060", "").strip() for u in speech()[heard:]]
    words = [u for u in lines_read if u and u in text]
    check(len(words) >= 2, f"Down reads the page's lines: {lines_read}")
else:
    check(False, f"a How to Play window and page: {helper}")
finish()
