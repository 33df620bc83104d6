"""Plays the program as a blind player does, from the keyboard, knowing only what Orca speaks
(the speech module's transcript) and the name of the focused cell (over AT-SPI).

    blind_player.py game PID TRANSCRIPT     sets Black to "Computer - Easy" in Preferences, asks
                                            for the keys, the pieces and their count, tries a
                                            blocked piece and Esc, then plays a whole game as
                                            White: M for the moves, a square's name typed, Space,
                                            the target's name, Space, until the "Game over"
                                            question, which it answers Yes
    blind_player.py dialogs PID TRANSCRIPT  closes each dialog, a menu and the question in every
                                            way they close: each time the board has the keyboard
                                            and its square is spoken; About is read whole

The moves are chosen at random from those M tells, with a fixed seed: the computer's replies
are the same for the same moves, so that the game is the same from run to run.
"""

import random
import re
import subprocess
import sys
import time

from board_reader import Failure, Transcript, View, fail, keys, wait_for

WAIT = 15.0  # seconds for any one thing to be spoken
QUIET = 0.5  # seconds without new speech that end a message
MAX_TURNS = 150  # White's turns before the game counts as endless
SQUARE = re.compile(r"[a-h][1-8]")
STEP = re.compile(r"([a-h][1-8]) to ")
CAPTURE = re.compile(r"([a-h][1-8]) takes [a-h][1-8] to ([a-h][1-8])")
# How a message after White's move ends: its next turn, or the end of the game.
NEXT = re.compile(
    r"White to move\.|White must capture again with [^.]*\.|"
    r"(White|Black) cannot move: a draw\.|(White|Black) has no pieces left\."
)


class Speech(Transcript):
    """The transcript, read as it grows: what has been heard since the last question."""

    def until(self, what, heard_enough, limit=WAIT):
        """The speech since the last call, joined, once heard_enough(text) holds and the speech
        has been quiet a while; fails naming `what` when it does not come."""
        deadline = time.monotonic() + limit
        count, since = -1, time.monotonic()
        while True:
            lines = self.lines()
            if len(lines) != count:
                count, since = len(lines), time.monotonic()
            text = " ".join(lines[self.seen :])
            if heard_enough(text) and time.monotonic() - since >= QUIET:
                self.seen = len(lines)
                return text
            if time.monotonic() > deadline:
                fail(f"{what}: not spoken within {limit:.0f} s; spoken: {text!r}")
            time.sleep(0.05)

    def expect(self, step, *texts):
        text = self.until(step, lambda heard: all(t in heard for t in texts))
        print(f"{step}: spoken {text!r}")
        return text


def message(text):
    """The last notification in `text`, without Orca's word for the role."""
    return text.rsplit("notification ", 1)[-1] if "notification " in text else ""


def press(*names):
    keys(*names)


def hold_alt(key):
    """Alt+key with the modifier held a moment, as Orca's key handling needs."""
    subprocess.run(["xdotool", "keydown", "alt"], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "key", key], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "keyup", "alt"], check=True)


def focused_cell(pid):
    names = View(pid).focused()
    return names[0] if len(names) == 1 else None


def go_to(pid, square):
    """Types the square's name and waits until its cell has the focus."""
    press(square[0], square[1])
    return wait_for(
        f"the focus on {square}",
        lambda: (name := focused_cell(pid)) is not None and name.startswith(square + " ") and name,
    )


def options(said):
    """The moves M told: (from, to) pairs, in the order told."""
    if "must capture:" in said:
        return [(m[1], m[2]) for m in CAPTURE.finditer(said)]
    pairs = []
    steps = list(STEP.finditer(said))
    for i, step in enumerate(steps):
        end = steps[i + 1].start() if i + 1 < len(steps) else len(said)
        pairs += [(step[1], target) for target in SQUARE.findall(said, step.end(), end)]
    return pairs


def set_black_easy(speech):
    """Options > Preferences: Tab to Black's group, Up to "Computer - Easy", Return for OK."""
    hold_alt("o")
    speech.expect("Alt+O", "Preferences")
    press("p")
    speech.expect("P", "Preferences", "Human")
    press("Tab")
    speech.expect("Tab", "Computer - Normal")
    press("Up")
    speech.expect("Up", "Computer - Easy")
    press("Return")
    speech.expect("Return", "White: Human. Black: Computer - Easy.")


def explore(pid, speech):
    """The questions a player asks before the first move, a blocked piece, Esc and a diagonal."""
    press("F1")
    speech.expect("F1", "Diagonally: Shift+Up up and right")
    press("p")
    speech.expect("P", "White, 12: men a1, c1", "Black, 12: men b6")
    press("n")
    speech.expect("N", "White 12; Black 12.")
    go_to(pid, "a1")
    speech.until("a1's cell", lambda heard: "a1 white man" in heard)
    press("space")
    speech.expect("Space on a1", "a1 is blocked.")
    go_to(pid, "c3")
    speech.until("c3's cell", lambda heard: "c3 white man" in heard)
    press("space")
    speech.expect("Space on c3", "c3 selected, can move to b4 or d4.")
    press("Escape")
    speech.expect("Esc", "Selection dropped.")
    # Not the keypad's 9: Orca's desktop layout takes the keypad's keys for itself.
    press("shift+Up")
    wait_for("the focus on d4", lambda: focused_cell(pid) == "d4 empty")
    speech.until("d4's cell", lambda heard: "d4 empty" in heard)
    press("l")
    speech.expect("L", "Selection dropped.")
    # Orca's Where Am I (the keypad's Enter) names the square and its place in the table.
    press("KP_Enter")
    speech.expect("Where Am I", "d4 empty", "column 4 of 8")


def play_turn(pid, speech, rng, turn):
    """White's turn: M, a move chosen from what it told, made by names and Space. Gives what
    was told of the move and what followed it."""
    press("m")
    said = message(speech.until(f"turn {turn}: M", lambda h: re.search(r"(Can move|must capture): .*\.", h)))
    choices = options(said)
    if not choices:
        fail(f"turn {turn}: no move in {said!r}")
    origin, target = rng.choice(choices)
    go_to(pid, origin)
    press("space")
    selected = speech.until(f"turn {turn}: Space on {origin}", lambda h: "selected, can move to" in h)
    if f"{origin} selected" not in selected or target not in message(selected):
        fail(f"turn {turn}: selecting {origin} told {message(selected)!r}")
    go_to(pid, target)
    press("space")
    heard = speech.until(f"turn {turn}: Space on {target}", lambda h: NEXT.search(h))
    told = NEXT.split(heard.split("notification ", 1)[-1])[0] + NEXT.search(heard)[0]
    if not told.startswith(f"White: {origin} "):
        fail(f"turn {turn}: the move {origin}-{target} was told as {told!r}")
    print(f"turn {turn}: M {said!r}; played {origin}-{target}: {heard!r}")
    return told, heard


def play_game(pid, transcript):
    speech = Speech(transcript)
    speech.expect("start", "New game.", "F1 for the keys.")
    set_black_easy(speech)
    explore(pid, speech)
    rng = random.Random(27)
    for turn in range(1, MAX_TURNS + 1):
        told, heard = play_turn(pid, speech, rng, turn)
        if "cannot move" in told or "no pieces left" in told:
            break
    else:
        fail(f"no end of the game after {MAX_TURNS} turns of White")
    # The reason was told; the result is the question's, read when it opens.
    question = heard if "Play again?" in heard else speech.expect("the question", "Play again?")
    if "Game over" not in question:
        fail(f"the question's title was not read: {question!r}")
    if not re.search(r"(White wins|Black wins|Draw)\. Play again\?", question):
        fail(f"the question was read as {question!r}")
    press("y")
    speech.expect("Y", "New game. White: Human. Black: Computer - Easy.")
    wait_for("the focus on the board", lambda: focused_cell(pid))
    print(f"after Yes the focus is on {focused_cell(pid)!r}")


def back_on_board(pid, speech, step, heard=""):
    """After `step` the board has the keyboard and the focused cell's name is spoken (in what
    was `heard` already, or next)."""
    cell = wait_for(f"the focus on the board after {step}", lambda: focused_cell(pid))
    if cell not in heard:
        speech.expect(step, cell)
    return cell


def open_preferences(speech):
    hold_alt("o")
    speech.expect("Alt+O", "Preferences")
    press("p")
    speech.expect("Preferences opened", "Preferences dialog")


def tab_to(speech, name, step):
    """Tab until Orca names `name`."""
    for _ in range(6):
        press("Tab")
        if name in speech.until(f"{step}: Tab", lambda heard: bool(heard)):
            return
    fail(f"{step}: Tab never reached {name!r}")


def visible_window(name):
    """The X id of the visible window named exactly `name`, or None."""
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$"],
        capture_output=True, text=True, check=False,
    ).stdout.split()
    return int(found[0]) if found else None


def stacking():
    """The client windows from the bottom up, as the window manager stacks them."""
    text = subprocess.run(
        ["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], capture_output=True, text=True,
        check=True,
    ).stdout
    return [int(word, 16) for word in re.findall(r"0x[0-9a-f]+", text)]


def close_dialogs(pid, transcript):
    speech = Speech(transcript)
    back_on_board(pid, speech, "start", speech.expect("start", "New game.", "F1 for the keys."))
    # Preferences: OK by Return, Cancel by Esc, the Cancel button, and Openbox's Alt+F4.
    for how, keys_to_close in (
        ("Return", ["Return"]),
        ("Esc", ["Escape"]),
        ("Alt+F4", ["alt+F4"]),
    ):
        open_preferences(speech)
        press(*keys_to_close)
        back_on_board(pid, speech, f"Preferences closed by {how}")
    # About, read whole, then closed by Return, Space and Alt+F4.
    for how in ("Return", "space", "alt+F4"):
        hold_alt("h")
        speech.expect("Alt+H", "About")
        # Its only item, which has no access key.
        press("Return")
        speech.expect("About opened", "Quindle, version 0.2b", "Written by the Quindle authors")
        press(how)
        back_on_board(pid, speech, f"About closed by {how}")
    # A menu left by Esc, and then Preferences from the menus, closed by OK.
    hold_alt("g")
    speech.expect("Alt+G", "New")
    press("Escape")
    back_on_board(pid, speech, "the Game menu left by Esc")
    open_preferences(speech)
    press("Return")
    heard = speech.expect("Preferences' OK", "White: Human. Black: Computer - Normal.")
    back_on_board(pid, speech, "Preferences after a menu left by Esc", heard)
    # The computer on both sides, each Space one turn, to the question: Up from Human goes
    # round to Computer - Hard, from Computer - Normal to Computer - Easy.
    open_preferences(speech)
    press("Up", "Tab", "Up", "Return")
    speech.expect("Preferences' OK", "White: Computer - Hard. Black: Computer - Easy.")
    # The Cancel button last: the dialog keeps its focus for the next time.
    open_preferences(speech)
    tab_to(speech, "Cancel", "Preferences")
    press("space")
    back_on_board(pid, speech, "Preferences closed by its Cancel button")
    for turn in range(400):
        press("space")
        heard = speech.until(f"turn {turn}", lambda h: "notification" in h)
        if "Play again?" in heard:
            break
    else:
        fail("no Game over question after 400 turns of the computers")
    box = wait_for("the Game over box", lambda: visible_window("Game over"))
    main = visible_window("Quindle v0.2b")
    # A click on the main window raises it over the box; the box comes back over it, and a
    # screen reader is told that the question waits.
    subprocess.run(["xdotool", "mousemove", "--window", str(main), "40", "60", "click", "1"],
                   check=True)
    speech.expect("a click on the main window", "The Game over question waits:")
    order = wait_for(
        "the box over the main window",
        lambda: (o := stacking()) and box in o and main in o and o.index(box) > o.index(main) and o,
    )
    print(f"stacking from the bottom: {[hex(w) for w in order]}; box {box:#x}, main {main:#x}")
    subprocess.run(["xdotool", "windowactivate", "--sync", str(box)], check=False)
    press("y")
    back_on_board(pid, speech, "the question answered Yes", speech.expect("Yes", "New game."))


def main():
    mode, pid, transcript = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    try:
        if mode == "game":
            play_game(pid, transcript)
        elif mode == "dialogs":
            close_dialogs(pid, transcript)
        else:
            fail(f"no mode {mode!r}")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
