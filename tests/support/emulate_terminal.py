"""What a terminal makes of the bytes it was sent: feeds the file given
to a terminal emulator of ROWS x COLUMNS and prints its cursor, then for
each row its text and the look of every cell (foreground, background and
the letters of bold, reverse and underline), so that a test can compare
the screen that results with the screen the program meant. Erased and new
lines take the current colours, or with "nobce" the terminal's own.

Usage: emulate_terminal.py BYTES_FILE ROWS COLUMNS [nobce]"""

import sys

import pyte


class Screen(pyte.Screen):
    """pyte's own erase of the display leaves the cells never written as
    they were; a terminal erases every cell in the current colours."""

    erases_in_colour = True

    def _erased(self):
        return self.cursor.attrs if self.erases_in_colour else self.default_char

    def erase_in_display(self, how=0, *args, **kwargs):
        if how in (2, 3):
            self._blank(0, self.lines)
            self.dirty.update(range(self.lines))
            return
        self._in_erase_colours(super().erase_in_display, how, *args, **kwargs)

    def erase_in_line(self, how=0, *args, **kwargs):
        self._in_erase_colours(super().erase_in_line, how, *args, **kwargs)

    def erase_characters(self, count=None):
        self._in_erase_colours(super().erase_characters, count)

    # pyte erases in the cursor's colours: without them for a terminal
    # that erases in its own.
    def _in_erase_colours(self, erase, *args, **kwargs):
        attrs = self.cursor.attrs
        self.cursor.attrs = self._erased()
        try:
            erase(*args, **kwargs)
        finally:
            self.cursor.attrs = attrs

    # Lines scrolled in take the current colours, as erased ones do.
    def index(self):
        bottom = self.margins.bottom if self.margins else self.lines - 1
        scrolls = self.cursor.y == bottom
        super().index()
        if scrolls:
            self._blank(bottom, bottom + 1)

    def reverse_index(self):
        top = self.margins.top if self.margins else 0
        scrolls = self.cursor.y == top
        super().reverse_index()
        if scrolls:
            self._blank(top, top + 1)

    # Lines inserted or pulled up from below the region take the current
    # colours too.
    def insert_lines(self, count=None):
        top, bottom = self.margins or pyte.screens.Margins(0, self.lines - 1)
        y = self.cursor.y
        super().insert_lines(count)
        if top <= y <= bottom:
            self._blank(y, min(y + max(count or 1, 1), bottom + 1))

    def delete_lines(self, count=None):
        top, bottom = self.margins or pyte.screens.Margins(0, self.lines - 1)
        y = self.cursor.y
        super().delete_lines(count)
        if top <= y <= bottom:
            self._blank(max(y, bottom + 1 - max(count or 1, 1)), bottom + 1)

    def _blank(self, first, end):
        for y in range(first, end):
            line = self.buffer[y]
            for x in range(self.columns):
                line[x] = self._erased()

    # SU and SD, which pyte lacks: the page (or the scroll region) up or
    # down by `count` rows, the cursor kept.
    def scroll_up(self, count=None, *args, **kwargs):
        y = self.cursor.y
        self.cursor.y = self.margins.bottom if self.margins else self.lines - 1
        for _ in range(max(count or 1, 1)):
            self.index()
        self.cursor.y = y

    def scroll_down(self, count=None, *args, **kwargs):
        y = self.cursor.y
        self.cursor.y = self.margins.top if self.margins else 0
        for _ in range(max(count or 1, 1)):
            self.reverse_index()
        self.cursor.y = y

    # pyte reads SGR 90-97 as bold in the ordinary colour, and keeps the
    # bold when the colour changes back; a terminal shows a bright colour
    # and nothing else.
    def select_graphic_rendition(self, *attrs, **kwargs):
        rest = []
        for attr in attrs:
            if 90 <= attr <= 97:
                if rest:
                    super().select_graphic_rendition(*rest, **kwargs)
                    rest = []
                name = "bright" + pyte.graphics.FG_ANSI[attr - 60]
                self.cursor.attrs = self.cursor.attrs._replace(fg=name)
            else:
                rest.append(attr)
        if rest or not attrs:
            super().select_graphic_rendition(*rest, **kwargs)


class ByteStream(pyte.ByteStream):
    csi = dict(pyte.ByteStream.csi, S="scroll_up", T="scroll_down")
    events = pyte.ByteStream.events | {"scroll_up", "scroll_down"}


def main():
    path, rows, columns = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    screen = Screen(columns, rows)
    screen.erases_in_colour = sys.argv[4:5] != ["nobce"]
    stream = ByteStream(screen)
    with open(path, "rb") as sent:
        stream.feed(sent.read())
    out = sys.stdout.buffer
    out.write(b"%d %d\n" % (screen.cursor.y, min(screen.cursor.x, columns - 1)))
    for y in range(rows):
        line = screen.buffer[y]
        cells = [line[x] for x in range(columns)]
        out.write("".join(c.data for c in cells).encode("utf-8") + b"\n")
        looks = []
        for c in cells:
            flags = ("b" if c.bold else "") + ("r" if c.reverse else "") + ("u" if c.underscore else "")
            looks.append("%s,%s,%s" % (c.fg, c.bg, flags or "-"))
        out.write(" ".join(looks).encode("ascii") + b"\n")


main()
