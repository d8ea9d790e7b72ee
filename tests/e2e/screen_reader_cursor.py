"""The full-screen game read through a terminal emulator, as a screen
reader and a braille display read it: a creation, a trading-post visit
with a purchase and a refused item, a save. At every prompt the cursor
stands after the prompt and then after the typed reply; during every
timed message, on the message's first character; never hidden.
Usage: screen_reader_cursor.py PATH/TO/chargen WORK"""

import os
import sys

from pty_session import EmulatedScreen, Failure, fail

BIN, WORK = sys.argv[1], sys.argv[2]

# Seed 2026 rolls a fighter for these replies (as the seed replay does).
STEPS = [
    ("message", "CHARGEN: CHARACTERS FOR THE CLASSIC FANTASY ROLE-PLAYING GAME"),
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
    ("prompt", "WHAT DEPARTMENT WILL YOU SEE (RETURN FOR NEXT DEPT)? ", ""),
    ("prompt", "ITEM# (M)ORE (N)ONE (R)EFUND? ", "5"),  # LEATHER, 5 g.p.
    ("shows", "YOU HAVE  127 GOLD PIECES"),
    ("prompt", "ITEM# (M)ORE (N)ONE (R)EFUND? ", "99"),
    ("message", "THAT ITEM IS IN ONE OF THE OTHER BOOTHS, I THINK, SIR"),
    ("prompt", "ITEM# (M)ORE (N)ONE (R)EFUND? ", "N"),
    ("prompt", "WHAT DEPARTMENT WILL YOU SEE (RETURN FOR NEXT DEPT)? ", "11"),
    ("prompt", "ENTER FILENAME OR (?) ? ", "ELSA"),
    ("prompt", "ENTER 1-6? ", "6"),
]


def at_prompt(text):
    """The cursor right after `text` on its row, nothing after it."""

    def holds(s):
        x, y = s.cursor()
        row = s.row(y)
        return not s.screen.cursor.hidden and row[:x].endswith(text) and not row[x:].strip()

    return holds


def on_message(text):
    """The cursor on the first character of `text`."""

    def holds(s):
        x, y = s.cursor()
        return not s.screen.cursor.hidden and s.row(y)[x:].startswith(text)

    return holds


def shows(text):
    return lambda s: any(text in s.row(y) for y in range(s.screen.lines))


env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
env.pop("LC_ALL", None)
env.pop("NO_COLOR", None)
session = EmulatedScreen([BIN, "--seed", "2026", "--no-recovery"], env, WORK,
                         os.path.join(WORK, "err"))
try:
    for step in STEPS:
        kind, text = step[0], step[1]
        if kind == "message":
            session.wait_until(on_message(text), 'the cursor on the message "%s"' % text)
        elif kind == "shows":
            session.wait_until(shows(text), '"%s"' % text)
        else:
            reply = step[2]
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
if not os.path.exists(os.path.join(WORK, "ELSA.HRO")):
    fail("nothing saved")
print("PASS")
