"""The table of stand_ins_test.sh: in each locale, each way the program
writes a name (line mode on a pipe, --plain on a pty, --sheet as text,
Markdown, JSON and the tabletop actors) is run, and every byte it writes
is checked against the locale's set (the full screen's, whose own
sequences are controls, for C1 and beyond ASCII alone): in UTF-8 the text decodes and holds no control or format
character but its line ends; in ISO-8859-1 no byte is a C0 or C1 control;
in C every byte is printable ASCII. The names must show as the set can
show them, so that a program that wrote nothing would fail too.
Usage: stand_ins.py PATH/TO/chargen WORK HOSTILE_NAME"""

import json
import os
import subprocess
import sys
import unicodedata

from pty_session import PROGRAM_END_LIMIT, Failure, Session

BIN, WORK, HOSTILE = sys.argv[1], sys.argv[2], sys.argv[3]
LOCALES = {
    "UTF-8": {"LC_ALL": "C.UTF-8"},
    "C": {"LC_ALL": "C"},
    "ISO-8859-1": {"LC_ALL": "en_US.ISO-8859-1", "LOCPATH": os.path.join(WORK, "locales")},
}
# How each set shows the hostile name, the hostile file name and an accent.
SHOWN = {
    "UTF-8": ["\u241b]2;TITLE\u2407\u241b[41mEVIL\ufffdLIVE".encode(),
              "\u241b]2;PWNED\u2407\ufffd2J\ufffd.HRO".encode(), "Br\u00fcnhild".encode()],
    "C": [b"?]2;TITLE??[41mEVIL?LIVE", b"?]2;PWNED??2J?.HRO", b"Br?nhild"],
    "ISO-8859-1": [b"?]2;TITLE??[41mEVIL?LIVE", b"?]2;PWNED??2J?.HRO", b"Br\xfcnhild"],
}
# Both characters read through menu 2, the files listed first.
REPLIES = ["2", "?", "EVIL", "", "", "2", "ACCENT", "", "", "6"]
failures = []


def environment(locale):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    env.update(LOCALES[locale], TERM="xterm-256color")
    env.pop("NO_COLOR", None)
    return env


def utf8_problem(data, judged):
    """Where the bytes are no UTF-8, or the first control or format
    character among those `judged` (a test on the character)."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        return "not UTF-8: %s" % error
    for at, ch in enumerate(text):
        if judged(ch) and unicodedata.category(ch) in ("Cc", "Cf", "Zl", "Zp"):
            return "U+%04X at character %d" % (ord(ch), at)
    return None


def bad_bytes(data, locale):
    """What in the bytes a terminal of the locale would not show as text;
    the program's own line ends and the form feed between two sheets
    aside."""
    if locale == "UTF-8":
        return utf8_problem(data, lambda ch: ch not in "\r\n\f")
    for at, byte in enumerate(data):
        if byte in (10, 12, 13):
            continue
        if byte < 0x20 or byte == 0x7F or 0x80 <= byte < 0xA0 or (locale == "C" and byte > 0x7F):
            return "byte %02x at %d" % (byte, at)
    return None


def bad_drawn_bytes(data, locale):
    """What in the full screen's bytes is a control the program did not
    mean: its own sequences are 7-bit C0, so any C1 (or, in UTF-8, a C1 or
    format character) came from a name or a file."""
    if locale == "UTF-8":
        return utf8_problem(data, lambda ch: ord(ch) >= 0x7F)
    for at, byte in enumerate(data):
        if 0x80 <= byte < 0xA0 or (locale == "C" and byte > 0x7F):
            return "byte %02x at %d" % (byte, at)
    return None


def check(what, locale, data, shown):
    problem = bad_bytes(data, locale)
    if problem:
        failures.append("%s in %s: %s" % (what, locale, problem))
    for text in shown:
        if text not in data:
            failures.append("%s in %s: %r is not shown" % (what, locale, text))


def run(locale, args, stdin=b""):
    done = subprocess.run([BIN] + args, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          env=environment(locale), cwd=WORK, timeout=PROGRAM_END_LIMIT)
    if done.returncode != 0 or done.stderr:
        failures.append("%s in %s: status %d, %r" % (args, locale, done.returncode, done.stderr))
    return done.stdout


def played(what, locale, args):
    """Every byte the program wrote on a pty of its own while the replies
    were typed, the end of the game awaited."""
    session = Session([BIN, "--no-recovery"] + args, environment(locale), WORK,
                      os.path.join(WORK, "session.err"))
    try:
        session.type("".join(reply + "\r" for reply in REPLIES))
        if session.wait_end() != 0:
            failures.append("%s in %s: status %d" % (what, locale, session.status))
    except Failure as failure:
        session.kill()
        failures.append("%s in %s: %s" % (what, locale, failure))
    return bytes(session.received)

for locale, (name, file_name, accent) in SHOWN.items():
    typed = "".join(reply + "\n" for reply in REPLIES).encode()
    check("line mode", locale, run(locale, ["--no-recovery"], typed), [name, file_name, accent])

    check("--plain", locale, played("--plain", locale, ["--plain"]), [name, file_name, accent])

    # The full screen: escape sequences are the program's own, but no byte
    # of a name may be a C1 control outside UTF-8, nor any byte beyond
    # ASCII in C; the accent is drawn in the set's own byte.
    drawn = played("the full screen", locale, [])
    problem = bad_drawn_bytes(drawn, locale)
    if problem:
        failures.append("the full screen in %s: %s" % (locale, problem))
    if accent not in drawn:
        failures.append("the full screen in %s: %r is not drawn" % (locale, accent))

    for form in ("text", "markdown"):
        sheet = run(locale, ["--sheet", "EVIL.HRO", "ACCENT.HRO", "--format", form])
        check("--sheet --format " + form, locale, sheet, [name, accent])

    # JSON is UTF-8 whatever the locale: the names are the files' own,
    # their control and format characters escaped, and outside UTF-8
    # every character beyond ASCII too.
    sheet = run(locale, ["--sheet", "EVIL.HRO", "ACCENT.HRO", "--format", "json"])
    check("--sheet --format json", locale, sheet, [])
    if locale != "UTF-8" and any(byte > 0x7F for byte in sheet):
        failures.append("--sheet --format json in %s: a byte beyond ASCII" % locale)
    try:
        names = [c["name"] for c in json.loads(sheet.decode("utf-8"))["characters"]]
    except (ValueError, KeyError) as error:
        names = [str(error)]
    if names != [HOSTILE.encode("utf-8", "surrogateescape").decode("utf-8"), "Br\u00fcnhild"]:
        failures.append("--sheet --format json in %s: the names are %r" % (locale, names))

    # The tabletop actors are JSON too, written the same way.
    for form in ("foundry-ars", "foundry-ose"):
        actor = run(locale, ["--sheet", "EVIL.HRO", "--format", form])
        check("--sheet --format " + form, locale, actor, [b'"name"'])
        if locale != "UTF-8" and any(byte > 0x7F for byte in actor):
            failures.append("--sheet --format %s in %s: a byte beyond ASCII" % (form, locale))

for failure in failures:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
