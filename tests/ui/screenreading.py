"""What the AT-SPI tests read off the Dovik window: its nodes, texts, the
value boxes by the captions that label them, and the message lines."""

import time

import pyatspi


def find_app(seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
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


def labels_of(node):
    try:
        return [r.getTarget(0).name for r in node.getRelationSet()
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    except Exception:
        return []


def value_box(app, caption):
    """The figure of the value box its caption labels; None unless exactly one."""
    boxes = [n for n in walk(app) if caption in labels_of(n)]
    return boxes[0].name if len(boxes) == 1 else None


def message_lines(app):
    """The three message lines, top to bottom: the labels whose left edge is at 305."""
    lines = []
    for node in walk(app):
        if node.getRole() != pyatspi.ROLE_LABEL:
            continue
        box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        if box.x == 305:
            lines.append((box.y, node.name))
    return [name for _, name in sorted(lines)]
