"""The program on a pseudo-terminal of its own, for the end-to-end tests
that need what a terminal receives: every byte it is sent (Session), and
the screen and cursor a terminal emulator makes of them (EmulatedScreen),
the cells a screen reader reads and the cursor a braille display follows.

Every wait is on an event with a deadline: bytes that arrive, a screen
that shows what is expected, the program's end. A failure says what was
seen."""

import fcntl
import os
import pty
import select
import struct
import sys
import termios
import time

# The limits of lib.sh: seconds for any one event, however loaded the
# machine, and for a program to end.
DEADLINE = int(os.environ.get("E2E_DEADLINE", "60"))
PROGRAM_END_LIMIT = int(os.environ.get("E2E_PROGRAM_END_LIMIT", "120"))


class Failure(Exception):
    pass


class Session:
    """The program started on a fresh pty of `rows` x `columns`, its
    standard error into `errors` (a path)."""

    def __init__(self, argv, env, cwd, errors, rows=25, columns=80):
        self.received = bytearray()  # everything read from the terminal
        pid, fd = pty.fork()
        if pid == 0:  # the child: size the terminal, then become the program
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
                err = os.open(errors, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
                os.dup2(err, 2)
                os.chdir(cwd)
                os.execve(argv[0], argv, env)
            finally:
                os._exit(127)
        self.pid = pid
        self.fd = fd
        self.status = None

    def read(self, timeout):
        """Whatever the terminal is sent within `timeout` seconds (b"" at
        the end of the output)."""
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return None
        try:
            data = os.read(self.fd, 65536)
        except OSError:  # EIO: the program has closed the terminal
            data = b""
        self.received += data
        return data

    def type(self, text):
        os.write(self.fd, text.encode())

    def wait_end(self):
        """The exit status, once the program has ended (its output read to
        the end first, so that it never blocks on a full terminal). It is
        called once the program has been told to end, so it has the time
        a program has to end."""
        deadline = time.monotonic() + PROGRAM_END_LIMIT
        while time.monotonic() < deadline:
            if self.read(0.2) == b"":
                break
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = os.waitstatus_to_exitcode(status)
                return self.status
            time.sleep(0.02)
        try:
            with open("/proc/%d/stat" % self.pid) as stat:
                state = stat.read().rsplit(")", 1)[1].split()[0]
        except OSError:
            state = "?"
        raise Failure("the program did not end within %d s (state %s); its last output: %r" %
                      (PROGRAM_END_LIMIT, state, bytes(self.received[-300:])))

    def kill(self):
        if self.status is None:
            try:
                os.kill(self.pid, 9)
                os.waitpid(self.pid, 0)
            except OSError:
                pass


class EmulatedScreen(Session):
    """The session as an 80x25 terminal emulator shows it. The screen is
    judged only at rest: when the program sleeps (in a pause or waiting
    for a key) and the terminal has been fed all it was sent. A state
    passed through in the middle of drawing never counts."""

    def __init__(self, *args, **kwargs):
        import pyte

        super().__init__(*args, **kwargs)
        self.screen = pyte.Screen(80, 25)
        self.stream = pyte.ByteStream(self.screen)

    def row(self, y):
        line = self.screen.buffer[y]
        return "".join(line[x].data for x in range(self.screen.columns))

    def cursor(self):
        return self.screen.cursor.x, self.screen.cursor.y

    def describe(self):
        x, y = self.cursor()
        rows = "\n".join("%2d|%s" % (r, self.row(r).rstrip()) for r in range(self.screen.lines))
        hidden = " (hidden)" if self.screen.cursor.hidden else ""
        return "the screen shows:\n%s\nthe cursor is on row %d, column %d%s" % (rows, y, x, hidden)

    def sleeping(self):
        try:
            with open("/proc/%d/stat" % self.pid) as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] == "S"
        except OSError:
            return False

    def wait_until(self, holds, what):
        """Waits until `holds(self)` is true of the screen at rest, or fails
        with what the screen showed at the deadline."""
        deadline = time.monotonic() + DEADLINE
        while True:
            data = self.read(0.02)
            if data:
                self.stream.feed(data)
                continue
            if data == b"":
                raise Failure("the output ended before %s; %s" % (what, self.describe()))
            # Nothing more to read and the program asleep: what it drew is here.
            if self.sleeping() and holds(self):
                return
            if time.monotonic() > deadline:
                raise Failure("%s did not come; %s" % (what, self.describe()))


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)
