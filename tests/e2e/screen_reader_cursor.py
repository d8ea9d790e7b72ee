"""The full-screen game read through a terminal emulator, as a screen
reader and a braille display read it: a creation, a trading-post visit
with a purchase, refused items (one below a full page) and an item too
dear, a file name refused at the checkout. At every prompt the cursor
stands after the prompt and then after the typed reply, never hidden.
During the title and every timed message the default mode leaves it where
the output leaves it: after a line end, at column 0 of the row below; after
a message that ends no line, at its end. With --screen-reader it stands on
the message's first character, and after the title on its first row.
Usage: screen_reader_cursor.py PATH/TO/chargen WORK [--screen-reader]"""

import os
import sys

from pty_session import EmulatedScreen, Failure, fail

BIN, WORK = sys.argv[1], sys.argv[2]
OPTIONS = sys.argv[3:]
FOLLOWS_FOCUS = "--screen-reader" in OPTIONS

TITLE = ("CHARGEN: CHARACTERS FOR THE CLASSIC FANTASY ROLE-PLAYING GAME",
         "THE MAIN MENU FOLLOWS IN A MOMENT")
BOOTHS = "THAT ITEM IS IN ONE OF THE OTHER BOOTHS, I THINK, SIR"
DEPARTMENT = "WHAT DEPARTMENT WILL YOU SEE (RETURN FOR NEXT DEPT)? "
ITEM = "ITEM# (M)ORE (N)ONE (R)EFUND? "

# Seed 2026 rolls a fighter with 132 gold pieces for these replies (as the
# seed replay does). A message step: its text, whether it ends its line,
# and whether that line end leaves the cursor on the bottom row.
STEPS = [
    ("title",),
    ("prompt", "ENTER 1-6? ", "1"),
    ("prompt", "DO YOU WISH TO TRY AGAIN? ", "Y"),
    ("prompt", "DO YOU WISH TO TRY AGAIN? ", "N"),
    ("prompt", "IS THIS CHARACTER (M)ALE OR (F)EMALE ? ", "F"),
    ("prompt", "WHICH WOULD YOU LIKE TO CHOOSE FIRST? ", "C"),
    ("prompt", "WHICH CLASS DO YOU PREFER (1-10)? ", ""),
    ("prompt", "WHICH RACE DO YOU PREFER (1-7)? ", ""),
    ("prompt", "WHICH ALIGNMENT WOULD YOU PREFER? ", ""),
    ("prompt", "WHAT NAME WILL THIS CHARACTER GO BY? ", "ELSA"),
    ("prompt", "RETURN WHEN READY TO CONTINUE? ", ""),  # the sheet's two pages
    ("prompt", "HIT RETURN TO CONTINUE", ""),
    ("prompt", "ENTER 1-6? ", "3"),
    ("prompt", DEPARTMENT, ""),
    ("prompt", ITEM, "5"),  # LEATHER, 5 g.p.
    ("shows", "YOU HAVE  127 GOLD PIECES"),
    ("prompt", ITEM, "99"),
    ("message", BOOTHS, True, False),
    ("prompt", ITEM, "7"),  # PLATE, 400 g.p.
    ("message", "YOU CAN'T AFFORD THAT", False, False),
    ("prompt", ITEM, "N"),
    ("prompt", DEPARTMENT, "2"),  # ARMS: 18 items, the prompt on row 22
    ("prompt", ITEM, "99"),
    ("message", BOOTHS, True, True),
    ("prompt", ITEM, "N"),
    ("prompt", DEPARTMENT, "11"),
    ("prompt", "ENTER FILENAME OR (?) ? ", "A/B"),
    ("message", "BAD FILE NAME", True, False),
    ("prompt", "ENTER 1-6? ", "6"),
]


def at_prompt(text):
    """The cursor right after `text` on its row, nothing after it."""

    def holds(s):
        x, y = s.cursor()
        row = s.row(y)
        return not s.screen.cursor.hidden and row[:x].endswith(text) and not row[x:].strip()

    return holds


def on_message(text, bottom):
    """The cursor on the first character of `text`, on the row above the
    bottom one when the message's line end reaches the bottom row."""

    def holds(s):
        x, y = s.cursor()
        return (not s.screen.cursor.hidden and s.row(y)[x:].startswith(text) and
                (not bottom or y == s.screen.lines - 2))

    return holds


def after_message(text, ends_line, bottom):
    """The cursor where writing `text` at column 0 left it: at column 0 of
    the row below when the message ended its line (the bottom row when
    `bottom`), else right after it."""

    def holds(s):
        x, y = s.cursor()
        if s.screen.cursor.hidden:
            return False
        if not ends_line:
            return x == len(text) and s.row(y).startswith(text)
        return (x == 0 and y > 0 and s.row(y - 1).startswith(text) and
                (not bottom or y == s.screen.lines - 1))

    return holds


def title_shown(s):
    x, y = s.cursor()
    if s.screen.cursor.hidden or not s.row(0).startswith(TITLE[0]):
        return False
    if FOLLOWS_FOCUS:
        return (x, y) == (0, 0)
    return (x, y) == (0, 5) and s.row(4).startswith(TITLE[1])


def shows(text):
    return lambda s: any(text in s.row(y) for y in range(s.screen.lines))


env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
env.pop("LC_ALL", None)
env.pop("NO_COLOR", None)
session = EmulatedScreen([BIN, "--seed", "2026", "--no-recovery"] + OPTIONS, env, WORK,
                         os.path.join(WORK, "err"))
cursor_rule = "on the message" if FOLLOWS_FOCUS else "where the message leaves it"
try:
    for step in STEPS:
        kind = step[0]
        if kind == "title":
            session.wait_until(title_shown, "the title with the cursor %s" %
                               ("on its first row" if FOLLOWS_FOCUS else "on the row below it"))
        elif kind == "message":
            text, ends_line, bottom = step[1:]
            holds = on_message(text, bottom) if FOLLOWS_FOCUS else \
                after_message(text, ends_line, bottom)
            session.wait_until(holds, 'the cursor %s "%s"' % (cursor_rule, text))
        elif kind == "shows":
            session.wait_until(shows(step[1]), '"%s"' % step[1])
        else:
            text, reply = step[1:]
            session.wait_until(at_prompt(text), 'the cursor after the prompt "%s"' % text)
            session.type(reply)
            session.wait_until(at_prompt(text + reply),
                               'the cursor after the reply "%s%s"' % (text, reply))
            session.type("\r")
    status = session.wait_end()
except Failure as failure:
    session.kill()
    fail(str(failure))
if status != 0:
    fail("the game ended with status %s: %s" % (status, open(os.path.join(WORK, "err")).read()))
print("PASS")
