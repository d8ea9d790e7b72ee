"""--plain on a pty with an ordinary terminal type: the line mode, so the
terminal is sent no escape sequence; each reply shows once (the terminal
echoes it, the program does not); the text is the transcript that a pipe
gets for the same replies and seed, line ends aside, the message shown for
a moment included, except for the unchanged lines of the trading post's
page drawn again over the one shown (on_a_terminal); the saved file is the
same.
Usage: plain_mode.py PATH/TO/chargen WORK"""

import os
import subprocess
import sys
import time

from pty_session import DEADLINE, PROGRAM_END_LIMIT, Failure, Session, fail

BIN, WORK = sys.argv[1], sys.argv[2]

# A fighter named ELSA (seed 2026), two purchases, an item of another
# booth (99), three offers to sell back, the checkout's save, the end.
REPLIES = ["1", "Y", "N", "F", "C", "", "", "", "ELSA", "", "", "3", "", "5", "99", "5", "2",
           "R", "5", "Y", "R", "2", "N", "R", "2", "Y", "N", "11", "ELSA", "6"]
ARGS = ["--seed", "2026", "--no-recovery"]
env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
env.pop("LC_ALL", None)
env.pop("NO_COLOR", None)

for name in ("pipe", "pty"):
    os.mkdir(os.path.join(WORK, name))
piped = subprocess.run([BIN] + ARGS, input="".join(r + "\n" for r in REPLIES).encode(),
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                       cwd=os.path.join(WORK, "pipe"), timeout=PROGRAM_END_LIMIT)
if piped.returncode != 0 or piped.stderr:
    fail("the piped game ended with %d: %s" % (piped.returncode, piped.stderr.decode()))
transcript = piped.stdout.decode()
if "THAT ITEM IS IN ONE OF THE OTHER BOOTHS, I THINK, SIR\n" not in transcript:
    fail("the piped transcript lacks the message of the refused item")


HEADING = "       ARMOR"
ITEM_PROMPT = "ITEM# (M)ORE (N)ONE (R)EFUND? "
TIMED_MESSAGES = ("THAT ITEM IS IN ONE OF THE OTHER BOOTHS, I THINK, SIR", "DONE!")


def on_a_terminal(text):
    """The pipe's transcript as a reader on a terminal gets it. The page
    drawn again over the one shown, after a purchase or after a timed
    message (an item of another booth, DONE!), leaves out each of its lines
    that stands the same at the same place of the screen shown, up to its
    question, which it always writes. Every other screen is written whole:
    the page after a declined offer too, as the screen is cleared first."""
    lines = text.split("\n")
    kept, shown, start = [], None, 0
    for i, line in enumerate(lines):
        if line == HEADING:
            before = lines[i - 1]
            bought = before.startswith(ITEM_PROMPT) and before[len(ITEM_PROMPT):].isdigit()
            shown = lines[start:i] if bought or before in TIMED_MESSAGES else None
            start = i
        if shown is not None:
            if line.startswith(ITEM_PROMPT):
                shown = None  # the page is drawn: what follows is new
            elif i - start < len(shown) and shown[i - start] == line:
                continue
        kept.append(line)
    return "\n".join(kept)


expected = on_a_terminal(transcript)
if expected.count(HEADING + "\n") >= transcript.count(HEADING + "\n"):
    fail("no page is drawn again over the one shown in the piped transcript")


def reply_places(text):
    """Where each reply's echo begins in the text: after a prompt ("? ",
    or the sheet's last one), followed by its line end."""
    places, at = [], 0
    for reply in REPLIES:
        at = text.find(reply + "\n", at)
        while at >= 0 and not (text.endswith("? ", 0, at) or
                               text.endswith("HIT RETURN TO CONTINUE", 0, at)):
            at = text.find(reply + "\n", at + 1)
        if at < 0:
            fail("the reply %r is not in the expected text" % reply)
        places.append(at)
        at += len(reply) + 1
    return places


def shown(session):
    return session.received.decode(errors="replace").replace("\r\n", "\n")


session = Session([BIN, "--plain"] + ARGS, env, os.path.join(WORK, "pty"),
                  os.path.join(WORK, "pty.err"))
try:
    for reply, place in zip(REPLIES, reply_places(expected)):
        # A reply is typed once the program has asked for it, so that the
        # terminal's echo stands where the program's own would.
        deadline = time.monotonic() + DEADLINE
        while len(shown(session)) < place:
            ended = session.read(0.5) == b""
            if ended or time.monotonic() > deadline:
                raise Failure("the prompt for %r did not come%s; the terminal shows:\n%s" %
                              (reply, " (the output ended)" if ended else "",
                               shown(session)[-600:]))
        if shown(session)[:place] != expected[:place]:
            raise Failure("before the reply %r the terminal shows another text:\n%s" %
                          (reply, shown(session)[-600:]))
        session.type(reply + "\r")
    status = session.wait_end()
except Failure as failure:
    session.kill()
    fail(str(failure))

errors = open(os.path.join(WORK, "pty.err")).read()
if status != 0 or errors:
    fail("the game on the pty ended with %s: %s" % (status, errors))
if b"\x1b" in session.received:
    at = session.received.index(b"\x1b")
    fail("an escape sequence was sent: %r" % bytes(session.received[max(0, at - 40):at + 20]))
if shown(session) != expected:
    import difflib
    diff = difflib.unified_diff(expected.splitlines(), shown(session).splitlines(), "pipe",
                                "pty", lineterm="", n=1)
    fail("the terminal's text is not the pipe's:\n" + "\n".join(list(diff)[:30]))
saved = [open(os.path.join(WORK, name, "ELSA.HRO"), "rb").read() for name in ("pipe", "pty")]
if saved[0] != saved[1]:
    fail("the two games saved different files")
print("PASS")
