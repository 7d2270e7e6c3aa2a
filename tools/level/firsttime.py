#!/usr/bin/env python3
"""Writes tests/fixtures/firsttime/<station>_<hand>.json: how a first-time player works each station, written
from what the screen shows at 540x960 (the button under the customer, the tool below the lathe, the knife at
the cucumber's end, the finger hint over the carrot, the beet on the grater, the pieces in the strip and the
glowing place on the plate, the marked eyes of the pumpkin), not from the built-in player's script.

Three hands play each station: slow, medium and fast (150, 350 and 700 px/s), each with a little jitter and
its own start point on the piece. A script's times count from the moment its level part starts; the tests
play a station's script when they see its part begin, as a player reacts to the screen.

    python3 tools/level/firsttime.py             # writes the fixtures
    python3 tools/level/firsttime.py grater slow 1.217 > x.json   # one script at absolute times, for --input
"""
import json
import math
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "tests", "fixtures", "firsttime")

HANDS = {"slow": 150, "medium": 350, "fast": 700}   # pixels per second
FRAME = 1 / 60
JITTER = 3                                           # pixels either way, on every move
REACTION = {"slow": 1.0, "medium": 0.6, "fast": 0.35}  # from seeing a button to tapping it
# Where on the piece each hand starts, as an offset from the middle of what it presses.
START = {"slow": (-14, 6), "medium": (0, 0), "fast": (16, -8)}

BUTTON = (270, 160)       # the start and next-day buttons, under the scene
DONE = (270, 120)         # the done button, at the bottom


class Hand:
    """One player's pointer: presses, drags at a steady speed with a small tremble, and lets go."""

    def __init__(self, name, seed):
        self.name, self.speed = name, HANDS[name]
        self.rand = random.Random(f"{name}{seed}")
        self.t, self.at, self.events = 0.0, None, []

    def jitter(self, p):
        return [round(p[0] + self.rand.uniform(-JITTER, JITTER)), round(p[1] + self.rand.uniform(-JITTER, JITTER))]

    def wait(self, seconds):
        self.t += seconds

    def down(self, p):
        self.at = list(p)
        self.events.append({"t": round(self.t, 3), "down": [round(p[0]), round(p[1])]})
        self.t += 2 * FRAME

    def up(self):
        self.events.append({"t": round(self.t, 3), "up": [round(self.at[0]), round(self.at[1])]})
        self.t += 2 * FRAME

    def move(self, p, speed=None):
        """Slides to p at this hand's speed, one event a frame."""
        start, speed = self.at, speed or self.speed
        length = math.dist(start, p)
        steps = max(1, math.ceil(length / speed / FRAME))
        for k in range(1, steps + 1):
            f = k / steps
            q = [start[0] + (p[0] - start[0]) * f, start[1] + (p[1] - start[1]) * f]
            self.t += FRAME
            self.events.append({"t": round(self.t, 3), "move": self.jitter(q) if k < steps else [round(q[0]), round(q[1])]})
        self.at = list(p)

    def hold(self, seconds):
        self.t += seconds

    def tap(self, p):
        self.down(p)
        self.wait(0.1)
        self.up()

    def start_point(self, p):
        dx, dy = START[self.name]
        return [p[0] + dx, p[1] + dy]


def arrival(hand):
    # The customer walks to the counter; the green start button shows under them about 2.7 s in.
    hand.wait(2.8 + REACTION[hand.name])
    hand.tap(hand.start_point(BUTTON))
    return hand


def lathe(hand):
    # The white tool stands under the wood. Press its blade, push it up into the spinning wood and slide
    # it along, back and forth; the done button shows a little while after the first cut.
    hand.wait(0.8)
    # The blade is narrow: the hands press it at different heights, never beside it.
    x0, y0 = 270 + START[hand.name][0] // 4, {"slow": 230, "medium": 260, "fast": 290}[hand.name]
    hand.down((x0, y0))
    # The tool follows the finger's way from the press point: up by about its own length reaches the wood.
    y1 = y0 + 150
    hand.move((x0, y1))
    hand.hold(0.3)
    for x in [110, 430, 140, 400, 270]:
        hand.move((x, y1 + hand.rand.uniform(-6, 6)))
    hand.up()
    hand.wait(3.2 + REACTION[hand.name])
    hand.tap(hand.start_point(DONE))
    return hand


def knife(hand, reach=70):
    # The knife runs along the cucumber on its own. Press by the knife, lift the finger a little and hold,
    # then bring it below the press point and hold: the knife climbs, then sinks.
    hand.wait(0.6)
    x0, y0 = hand.start_point((200, 520))
    hand.down((x0, y0))
    hand.move((x0, y0 + reach))
    hand.hold(0.9)
    hand.move((x0, y0 - reach))
    hand.hold(0.9)
    hand.move((x0, y0))
    hand.up()
    return hand


def knife_steered_to_the_limits(hand):
    # Fully up, then fully down: the finger to the top of the screen and held, then to the bottom and held.
    hand.wait(0.5)
    x0, y0 = hand.start_point((200, 520))
    hand.down((x0, y0))
    hand.move((x0, 930))
    hand.hold(2.5)
    hand.move((x0, 30))
    hand.hold(6)
    hand.up()
    return hand


def slicing(hand, strokes=24):
    # A finger hint swipes down over the carrot by the knife: swipe down there, again and again.
    hand.wait(1.0)
    x0, y0 = hand.start_point((330, 560))
    for _ in range(strokes):
        hand.down((x0, y0))
        hand.move((x0 + hand.rand.uniform(-8, 8), y0 - 160))
        hand.up()
        hand.wait(0.15)
    return hand


# The length of each hand's rubbing strokes: the short, the middling and the long.
STROKE = {"slow": 40, "medium": 60, "fast": 80}


def rub(hand, at, above, strokes):
    """Presses at `at` and rubs: each stroke goes `above` of its length over the press point, the rest under."""
    hand.wait(0.6)
    x0, y0 = hand.start_point(at)
    length = STROKE[hand.name]
    hand.down((x0, y0))
    for _ in range(strokes):
        hand.move((x0, y0 + above * length))
        hand.move((x0, y0 - (1 - above) * length))
    hand.move((x0, y0))
    hand.up()
    return hand


def grater(hand):
    # The beet lies on the grater under "Rub it up and down!": press on it and rub, up and down.
    return rub(hand, (270, 480), 0.5, strokes=8)


def grater_downward(hand):
    # Pressed on the beet and rubbed down only, back to the press point each time.
    return rub(hand, (270, 500), 0, strokes=6)


class Screen:
    """Where the table's things show on one screen size: the middle piece of the strip, the finger that
    holds a piece over the glowing front place, half a panel of the strip, and the strip's edges."""

    def __init__(self, scale, strip, finger, half_panel, right, swipe):
        self.scale, self.strip, self.finger, self.half_panel, self.right, self.swipe = (scale, strip, finger,
                                                                                       half_panel, right, swipe)


# At 540x960 the glowing place shows at (270, 560), the held piece 150 px above the finger. At 800x600 the
# plate and the strip sit closer together: the place at (400, 365), the piece 222 px above the finger, so
# the finger comes down a little from the strip to lay it there.
PHONE = Screen(1, strip=(270, 310), finger=(270, 405), half_panel=80, right=450, swipe=((420, 230), (180, 230)))
WINDOW = Screen(0.625, strip=(400, 195), finger=(400, 143), half_panel=50, right=650, swipe=((560, 140), (260, 140)))


def table(hand, pieces=2, screen=PHONE):
    # Press the piece in the middle of the strip: the plate turns its glowing place to the front. Carry
    # the piece until it sits over the glow, and let go. The strip closes up round its middle, so the
    # next piece shows half a panel further right each time; once it is near the strip's right end, a
    # swipe along the strip's lower edge brings the row back to the middle.
    hand.wait(0.5)
    scrolled = 0
    for k in range(pieces):
        x = screen.strip[0] + screen.half_panel * k - scrolled
        if x > screen.right:
            (x0, y0), (x1, y1) = screen.swipe
            hand.down((x0, y0))
            hand.move((x1, y1))
            hand.up()
            hand.wait(0.3)
            scrolled, x = scrolled + x0 - x1, x - (x0 - x1)
        dx, dy = START[hand.name]
        hand.down((x + dx * screen.scale, screen.strip[1] + dy * screen.scale))
        hand.wait(0.3)
        hand.move((x, screen.strip[1] + 40 * screen.scale))
        hand.hold(1.0)  # the plate turns
        hand.move(screen.finger)
        hand.hold(0.3)
        hand.up()
        hand.wait(0.5)
    return hand


def table_in_a_window(hand):
    return table(hand, screen=WINDOW)


def table_of_level(hand):
    return table(hand, pieces=10)


def finishing(hand):
    # The pumpkin shows two marked eyes: rub each, then rub all over it until the done button shows.
    hand.wait(0.8)
    for eye in [(180, 425), (360, 430)]:
        x0, y0 = hand.start_point(eye)
        hand.down((x0, y0))
        for _ in range(6):
            hand.move((x0 + 30, y0 + 20))
            hand.move((x0 - 30, y0 - 20))
        hand.up()
        hand.wait(0.6)
    hand.wait(1.5)
    x0, y0 = hand.start_point((270, 480))
    hand.down((x0, y0))
    for _ in range(3):
        for x, y in [(120, 560), (420, 560), (420, 400), (120, 400)]:
            hand.move((x, y))
    hand.up()
    hand.wait(1.0 + REACTION[hand.name])
    hand.tap(hand.start_point(DONE))
    return hand


def farewell(hand):
    # The customer takes the dish and walks off; then the blue next-day button shows, about 8 s in.
    hand.wait(8.0 + REACTION[hand.name])
    hand.tap(hand.start_point(BUTTON))
    return hand


STATIONS = {"arrival": arrival, "lathe": lathe, "knife": knife, "slicing": slicing, "grater": grater,
            "table": table, "finishing": finishing, "farewell": farewell}
EXTRA = {"knife_limits": knife_steered_to_the_limits, "grater_downward": grater_downward,
         "table_level": table_of_level, "table_800x600": table_in_a_window}


def script(station, hand_name):
    make = {**STATIONS, **EXTRA}[station]
    return make(Hand(hand_name, station)).events


def write(path, events):
    with open(path, "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(e) for e in events) + "\n]\n")


if __name__ == "__main__":
    if len(sys.argv) == 4:
        offset = float(sys.argv[3])
        events = [{**e, "t": round(e["t"] + offset, 3)} for e in script(sys.argv[1], sys.argv[2])]
        sys.stdout.write(json.dumps(events) + "\n")
    else:
        os.makedirs(OUT, exist_ok=True)
        for station in [*STATIONS, *EXTRA]:
            for name in HANDS:
                write(os.path.join(OUT, f"{station}_{name}.json"), script(station, name))
        # A phone of twice the pixels shows everything twice as far from the corner.
        for name in HANDS:
            doubled = [{k: v if k == "t" else [2 * v[0], 2 * v[1]] for k, v in e.items()} for e in script("table", name)]
            write(os.path.join(OUT, f"table_1080x1920_{name}.json"), doubled)
