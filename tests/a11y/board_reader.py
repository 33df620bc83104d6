"""Plays the program from the keyboard and reads what a screen reader sees of it over AT-SPI.

    board_reader.py tree PID             the accessible tree: the 64 cells, the focus with no
                                         click, a move by arrows and Space, the computer's reply,
                                         a new game by F2
    board_reader.py orca PID TRANSCRIPT  the same, with what Orca spoke for each key, and for a
                                         held arrow key

Keys go to the X server with xdotool; the program with process id PID has its window focused.
"""

import re
import subprocess
import sys
import time

import pyatspi

WAIT = 15.0  # seconds for any one thing to show
QUIET = 1.5  # seconds without new speech that end an utterance
START = "e3"  # the cursor's start: the movable piece nearest the centre
CELL = re.compile(
    r"^([a-h][1-8]) (white man|white king|black man|black king|empty|light)"
    r"(, selected)?(, move target)?$"
)


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def wait_for(what, probe, limit=WAIT):
    """The first true value of probe() within limit seconds; fails naming `what` otherwise."""
    deadline = time.monotonic() + limit
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"no {what} within {limit:.0f} s")
        time.sleep(0.1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def hold(name, seconds):
    subprocess.run(["xdotool", "keydown", name], check=True)
    time.sleep(seconds)
    subprocess.run(["xdotool", "keyup", name], check=True)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(root, role):
    """The first object of `role` under root, depth first, or None."""
    if root.getRoleName() == role:
        return root
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), role)
        if found is not None:
            return found
    return None


class View:
    """What the accessible tree shows now."""

    def __init__(self, pid):
        app = application(pid)
        if app is None:
            fail(f"no accessible application of process {pid}")
        self.board = find(app, "table")
        self.notification = find(app, "notification")
        if self.board is None:
            fail("no table in the accessible tree")
        self.cells = [self.board.getChildAtIndex(i) for i in range(self.board.childCount)]
        self.names = [cell.name for cell in self.cells]

    def focused(self):
        return [
            cell.name for cell in self.cells if cell.getState().contains(pyatspi.STATE_FOCUSED)
        ]

    def told(self):
        return self.notification.name if self.notification is not None else ""

    def position(self):
        """Square -> what stands on it, with the marks, from the cells' names."""
        squares = {}
        for name in self.names:
            match = CELL.match(name)
            if match is None:
                fail(f"a cell named {name!r}")
            squares[match[1]] = (match[2], bool(match[3]), bool(match[4]))
        return squares


def start_names():
    names = []
    for row in range(8, 0, -1):
        for column in "abcdefgh":
            square = f"{column}{row}"
            if ("abcdefgh".index(column) + 1 + row) % 2:
                names.append(f"{square} light")
            elif row <= 3:
                names.append(f"{square} white man")
            elif row >= 6:
                names.append(f"{square} black man")
            else:
                names.append(f"{square} empty")
    return names


def black_step(before, after):
    """The one step Black made between two positions, as (from, to); fails on anything else."""
    gone = [s for s, c in before.items() if c[0] == "black man" and after[s][0] != "black man"]
    came = [s for s, c in after.items() if c[0] == "black man" and before[s][0] != "black man"]
    if len(gone) != 1 or len(came) != 1:
        fail(f"Black's reply is no single step: from {gone} to {came}")
    (origin,), (target,) = gone, came
    if abs(ord(origin[0]) - ord(target[0])) != 1 or int(origin[1]) - int(target[1]) != 1:
        fail(f"Black's reply {origin} to {target} is no step forward")
    return origin, target


class Transcript:
    """What the speech module wrote, taken utterance by utterance."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        with open(self.path, encoding="utf-8") as file:
            return [line.strip() for line in file if line.strip()]

    def next(self, *texts):
        """The lines spoken since the last call: once all of `texts` are among them (or the
        wait is over) and the speech has then been quiet a while."""
        deadline = time.monotonic() + WAIT
        count, since = len(self.lines()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            lines = self.lines()
            if len(lines) != count:
                count, since = len(lines), time.monotonic()
            heard = " ".join(lines[self.seen :])
            if time.monotonic() - since >= QUIET and all(text in heard for text in texts):
                break
        spoken = self.lines()[self.seen :]
        self.seen += len(spoken)
        return spoken


def expect_spoken(step, transcript, *texts):
    joined = " ".join(transcript.next(*texts))
    print(f"{step}: spoken {joined!r}")
    for text in texts:
        if text not in joined:
            fail(f"{step}: {text!r} was not spoken; spoken: {joined!r}")


def check_start(pid, transcript):
    """The 64 cells named for the start position, the turn, the focus with no click."""
    view = wait_for("board of 64 cells", lambda: (v := View(pid)).board.childCount == 64 and v)
    print(f"board: {view.board.name!r}, {view.board.childCount} cells, {view.board.description!r}")
    if view.names != start_names():
        fail(f"the cells are not named for the start position: {view.names}")
    if view.board.description != "White to move.":
        fail(f"the board's description is {view.board.description!r}")
    focused = wait_for("focused cell", lambda: View(pid).focused())
    print(f"focused with no click: {focused}")
    if focused != [f"{START} white man"]:
        fail(f"the focus is on {focused}, not on {START}'s white man")
    if transcript:
        expect_spoken("start", transcript, "Board", f"{START} white man")


def select_and_aim(pid, transcript):
    """Space on e3: selected, its targets marked and told; Right, Up: the focus on f4."""
    keys("space")
    selected = f"{START} selected, can move to d4 or f4."
    view = wait_for("selection", lambda: (v := View(pid)).told() == selected and v)
    marks = {name for name in view.names if "," in name}
    expected = {f"{START} white man, selected", "d4 empty, move target", "f4 empty, move target"}
    if marks != expected:
        fail(f"marked cells {sorted(marks)}, not {sorted(expected)}")
    print(f"Space: {sorted(marks)}; told {view.told()!r}")
    if transcript:
        expect_spoken("Space", transcript, selected)
    keys("Right")
    if transcript:
        expect_spoken("Right", transcript, "f3 light")
    keys("Up")
    wait_for("focus on f4", lambda: View(pid).focused() == ["f4 empty, move target"])
    print(f"Right, Up: focused {View(pid).focused()}")
    if transcript:
        expect_spoken("Up", transcript, "f4 empty, move target")


def play_and_reply(pid, transcript):
    """Space on f4: the move, and Black's reply read from the cells and told."""
    before = View(pid).position()
    before["e3"], before["f4"] = ("empty", False, False), ("white man", False, False)
    keys("space")
    view = wait_for("reply", lambda: (v := View(pid)).told().startswith("White: e3") and v)
    origin, target = black_step(before, view.position())
    reply = f"Black: {origin} to {target}."
    told = f"White: {START} to f4. {reply} White to move."
    print(f"Space: the reply read from the cells: {origin} to {target}; told {view.told()!r}")
    if view.told() != told:
        fail(f"told {view.told()!r}, not {told!r}")
    if view.board.description != "White to move.":
        fail(f"after the reply the board's description is {view.board.description!r}")
    if View(pid).focused() != ["f4 white man"]:
        fail(f"after the reply the focus is on {View(pid).focused()}")
    if transcript:
        expect_spoken("Space", transcript, f"White: {START} to f4.", reply, "White to move.")


def new_game(pid, transcript):
    keys("F2")
    told = ("New game. White: Human. Black: Computer - Normal. White to move. "
            "F1 for the keys.")
    view = wait_for("new game", lambda: (v := View(pid)).told() == told and v)
    if view.names != start_names():
        fail(f"after F2 the cells are not named for the start position: {view.names}")
    print(f"F2: told {view.told()!r}")
    if transcript:
        expect_spoken("F2", transcript, told)


def hold_arrow(transcript):
    """Left held from h4, seven squares: the reader hears little more than where it rests."""
    keys("End")
    expect_spoken("End", transcript, "h4 empty")
    hold("Left", 1.5)
    spoken = [line for line in transcript.next() if CELL.match(line.rstrip("."))]
    print(f"Left held: spoken {spoken}")
    if not spoken or spoken[-1] != "a4 light." or len(spoken) > 3:
        fail(f"holding Left spoke {spoken}")


def play(pid, transcript=None):
    check_start(pid, transcript)
    select_and_aim(pid, transcript)
    play_and_reply(pid, transcript)
    new_game(pid, transcript)
    if transcript:
        hold_arrow(transcript)


def main():
    mode, pid = sys.argv[1], int(sys.argv[2])
    try:
        play(pid, Transcript(sys.argv[3]) if mode == "orca" else None)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
