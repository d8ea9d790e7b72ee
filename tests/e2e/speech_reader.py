"""The game heard through a screen reader that speaks what a program
writes (Debian's yasr) on a pty, its speech going to a stand-in speech
server that logs what it is asked to say. A creation with one re-roll, a
trading-post visit with a purchase and an item of another booth.
With --screen-reader the re-rolled scores are heard with their names and
the gold after the purchase whole; with --plain the purchase is followed by
the changed item line, the gold line and the question alone, and the
department's heading is never heard again.
Usage: speech_reader.py PATH/TO/chargen WORK MODE (--screen-reader or --plain)"""

import os
import re
import shutil
import stat
import sys
import time

from pty_session import DEADLINE, Failure, Session, fail

BIN, WORK, MODE = sys.argv[1], sys.argv[2], sys.argv[3]
E2E = os.path.dirname(os.path.abspath(__file__))
LOG = os.path.join(WORK, "speech.log")
HEADING = "ARMOR"
GOLD_AFTER = "YOU HAVE 127 GOLD PIECES"  # 132 less LEATHER's 5
ITEM_AFTER = "5 LEATHER 5 g.p. 1"


def script(name, text):
    path = os.path.join(WORK, name)
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + text + "\n")
    os.chmod(path, stat.S_IRWXU)
    return path


def rerolled_scores():
    """The scores of seed 2026's second roll, as the seed replay has them."""
    with open(os.path.join(E2E, "seed_replay", "transcript.txt")) as f:
        text = f.read()
    second = text[text.index("DO YOU WISH TO TRY AGAIN? Y"):]
    names = ("STRENGTH", "INTELLIGENCE", "WISDOM", "DEXTERITY", "CONSTITUTION", "CHARISMA")
    return [" ".join(re.search(r"^%s .*$" % n, second, re.M).group(0).split()) for n in names]


# yasr starts the speech server named in its configuration and writes it
# commands: "q {TEXT}" queues a text, "d" speaks it. It splits a program's
# arguments badly: it is given a script that starts the game.
home = os.path.join(WORK, "home")
os.mkdir(home)
server = script("speech-server", 'exec cat >> "%s"' % LOG)
game = script("game", 'exec "%s" --seed 2026 --no-recovery %s' % (BIN, MODE))
with open("/etc/yasr/yasr.conf") as f:
    conf = f.read()
conf = re.sub(r"(?m)^synthesizer=.*$", "synthesizer=emacspeak server", conf)
conf = re.sub(r"(?m)^synthesizer port=.*$", "synthesizer port=|" + server, conf)
with open(os.path.join(home, ".yasr.conf"), "w") as f:
    f.write(conf)
open(LOG, "w").close()


def utterances(start):
    """What the reader was asked to say since the log's offset `start`,
    blanks squeezed, silent ones left out."""
    with open(LOG, errors="replace") as f:
        f.seek(start)
        said = re.findall(r"(?m)^q \{(.*)\}$", f.read())
    return [s for s in (" ".join(t.split()) for t in said) if s]


env = dict(os.environ, TERM="linux", LANG="C.UTF-8", HOME=home)
env.pop("LC_ALL", None)
env.pop("NO_COLOR", None)
session = Session([shutil.which("yasr"), game], env, WORK, os.path.join(WORK, "err"))


def said_together(said):
    """The utterances as one text: the reader may cut a line where the
    program's output reached it in two pieces."""
    return " ".join(said)


def hear(prompt, start):
    """Waits until the reader has said `prompt` (the question that asks
    for the next reply) since `start`; what it said until then."""
    deadline = time.monotonic() + DEADLINE
    while True:
        said = utterances(start)
        for end in range(1, len(said) + 1):
            if prompt in said_together(said[:end]):
                return said[:end]
        if session.read(0.1) == b"":
            raise Failure("the reader ended before saying %r; it said %r" % (prompt, said))
        if time.monotonic() > deadline:
            raise Failure("the reader did not say %r; it said %r" % (prompt, said))


def answer(reply, prompt):
    """Types the reply once the reader has asked; what it said after it,
    up to the next question."""
    start = os.path.getsize(LOG)
    session.type(reply + "\r")
    return hear(prompt, start)


ITEM = "(M)ORE (N)ONE (R)EFUND?"
try:
    hear("ENTER 1-6?", 0)
    answer("1", "DO YOU WISH TO TRY AGAIN?")
    rerolled = answer("Y", "DO YOU WISH TO TRY AGAIN?")
    for step in [("N", "(M)ALE OR (F)EMALE"), ("F", "WHICH WOULD YOU LIKE TO CHOOSE FIRST?"),
                 ("C", "WHICH CLASS DO YOU PREFER"), ("", "WHICH RACE DO YOU PREFER"),
                 ("", "WHICH ALIGNMENT WOULD YOU PREFER?"), ("", "WHAT NAME WILL"),
                 ("ELSA", "RETURN WHEN READY TO CONTINUE?"), ("", "HIT RETURN TO CONTINUE"),
                 ("", "ENTER 1-6?"), ("3", "WHAT DEPARTMENT WILL YOU SEE")]:
        answer(*step)
    page = answer("", ITEM)
    bought = answer("5", ITEM)
    refused = answer("99", ITEM)
    left = answer("N", "WHAT DEPARTMENT WILL YOU SEE")
    answer("12", "ENTER 1-6?")
    session.type("6\r")
    session.wait_end()
except Failure as failure:
    session.kill()
    fail(str(failure))

if HEADING not in page:
    fail("the department's page was not heard: %r" % page)
if "THAT ITEM IS IN ONE OF THE OTHER BOOTHS, I THINK, SIR" not in said_together(refused):
    fail("the item of another booth was not heard whole: %r" % refused)
if MODE == "--screen-reader":
    missing = [score for score in rerolled_scores() if score not in said_together(rerolled)]
    if missing:
        fail("the re-rolled scores %r were not heard with their names; it said %r" %
             (missing, rerolled))
    if GOLD_AFTER not in said_together(bought):
        fail("the gold after the purchase was not heard whole; it said %r" % bought)
else:
    # The reply's echo, then at most the page's changed lines, then its
    # question (yasr says "number" for "#").
    heard = r"5 (%s )?%s ITEM (number )?\(M\)ORE \(N\)ONE \(R\)EFUND\?" % (
        re.escape(ITEM_AFTER), re.escape(GOLD_AFTER))
    if not re.fullmatch(heard, said_together(bought)):
        fail("after the purchase the reader said more than the changed lines: %r" % bought)
    again = [t for t in bought + refused + left if t == HEADING]
    if again:
        fail("the department's heading was heard again: %r" % again)
print("PASS")
