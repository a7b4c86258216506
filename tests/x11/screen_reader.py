#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A game of 12 cards for two players, played and checked from an AT-SPI client's side.

Started by screen_reader.sh inside a virtual X server and a private D-Bus session. Everything is
read through AT-SPI, as a screen reader reads it: the badges tell who is on turn, the turns are
announced, the dialogs' buttons are push buttons pressed through their action, a message dialog
is an alert that carries its text, the cards are cells of a table, the board, and the arrow
keys move over a board with found cards as a table of cases expects. Keys are typed with
xdotool, as a person types them.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
COLUMNS, CARDS = 4, 12
CARD_NAME = re.compile(r"^Kartička, řádek (\d+), sloupec (\d+)(?:: (.+))?$")
failures = []
announcements = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def pump(seconds=0.0):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(find, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # an object may vanish while it is read
            found = None
        if found:
            return found
        pump(0.1)
    return None


def on_name_change(event):
    """Keeps what a status object says when its name changes: the announcements."""
    try:
        if event.source.getRole() == pyatspi.ROLE_STATUS_BAR and event.source.name:
            if not announcements or announcements[-1] != event.source.name:
                announcements.append(event.source.name)
    except Exception:  # gone before it was read
        pass


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and any(w is not None and w.name == "Rodinné vorizi" for w in app):
            return app
    return None


def window(app, name):
    for w in app:
        if w is not None and w.name == name:
            return w
    return None


def descendant(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRole() == role and (name is None or a.name == name))


def press(accessible):
    """Presses through the object's own action, as a screen reader's command does."""
    action = accessible.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    check("press" in names, f"'{accessible.name}' has a press action ({names})")
    action.doAction(names.index("press"))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def is_push_button(accessible, what):
    check(accessible is not None and accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON,
          f"{what} is a push button")


def cards(board):
    found = {}
    for card in pyatspi.findAllDescendants(board, lambda a: a is not None and
                                           CARD_NAME.match(a.name or "")):
        if card.getState().contains(pyatspi.STATE_SHOWING):
            row, column, face = CARD_NAME.match(card.name).groups()
            found[(int(row) - 1) * COLUMNS + int(column)] = (card, face)
    return found


def focused_card(board):
    for position, (card, _) in cards(board).items():
        if card.getState().contains(pyatspi.STATE_FOCUSED):
            return position
    return 0


def expected_move(position, key, remaining):
    """The card a key reaches, as the manual describes the moves."""
    row, column = divmod(position - 1, COLUMNS)
    rows = (CARDS + COLUMNS - 1) // COLUMNS
    at = lambda r, c: r * COLUMNS + c + 1
    if key in ("Left", "Right", "Up", "Down"):
        dr, dc = {"Left": (0, -1), "Right": (0, 1), "Up": (-1, 0), "Down": (1, 0)}[key]
        r, c = row + dr, column + dc
        while 0 <= r < rows and 0 <= c < COLUMNS:
            if at(r, c) in remaining:
                return at(r, c)
            r, c = r + dr, c + dc
        # Up and Down with the column empty that way: the nearest card of the nearest row.
        r = row + dr
        while dr and 0 <= r < rows:
            near = sorted((abs(c - column), c) for c in range(COLUMNS) if at(r, c) in remaining)
            if near:
                return at(r, near[0][1])
            r += dr
        return position
    in_row = [at(row, c) for c in range(COLUMNS) if at(row, c) in remaining]
    return {"Home": in_row[0], "End": in_row[-1], "ctrl+Home": min(remaining),
            "ctrl+End": max(remaining)}[key]


def main():
    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    game = subprocess.Popen([PROGRAM])
    try:
        play(game)
    finally:
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()
    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)
    print("all checks passed")


def play(game):
    app = wait_for(application, 20)
    if not app:
        check(False, "the program is seen on the accessibility bus")
        return
    main_window = window(app, "Rodinné vorizi")
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Rodinné vorizi$", "windowfocus",
                    "--sync"], check=False)
    time.sleep(0.5)
    keys("alt+o", "c", "1")  # Obrázkové vorizi > against another player > 12 cards
    naming = wait_for(lambda: window(app, "Pojmenování hráčů"))
    check(naming is not None, "the naming dialog opens")
    if not naming:
        return

    # A list is labelled by its caption (Qt names a list on Linux by its value).
    kind = wait_for(lambda: descendant(naming, pyatspi.ROLE_COMBO_BOX))
    labels = [relation.getTarget(0).name for relation in (kind.getRelationSet() if kind else [])
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(labels == ["Jaké vorizi?"], f"the list of kinds is labelled 'Jaké vorizi?' ({labels})")

    # The naming dialog's OK, pressed with no names: a message dialog that is an alert.
    ok = wait_for(lambda: descendant(naming, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    is_push_button(ok, "the naming dialog's OK")
    press(ok)
    message = wait_for(lambda: window(app, "Upozornění"))
    check(message is not None and message.getRole() == pyatspi.ROLE_ALERT,
          "the warning is an alert")
    if message:
        check(message.description == "Není vyplněno jméno prvního hráče.",
              f"the alert carries its text ({message.description!r})")
        message_ok = descendant(message, pyatspi.ROLE_PUSH_BUTTON, "OK")
        is_push_button(message_ok, "the message's OK")
        press(message_ok)
        check(wait_for(lambda: window(app, "Upozornění") is None and True), "the message closes")
    # The names, typed; OK pressed through AT-SPI.
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Pojmenování hráčů", "windowfocus",
                    "--sync"], check=False)
    pump(0.3)
    subprocess.run(["xdotool", "type", "--delay", "40", "Eva"], check=True)
    keys("Tab")
    subprocess.run(["xdotool", "type", "--delay", "40", "Adam"], check=True)
    press(descendant(naming, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    check(wait_for(lambda: window(app, "Pojmenování hráčů") is None and True),
          "the naming dialog closes on its OK pressed through AT-SPI")

    board = wait_for(lambda: descendant(main_window, pyatspi.ROLE_TABLE, "Hrací plocha"))
    check(board is not None, "the board is a table named 'Hrací plocha'")
    if not board:
        return
    on_board = wait_for(lambda: len(cards(board)) == CARDS and cards(board))
    check(bool(on_board), "12 cards lie on the board")
    roles = {card.getRole() for card, _ in on_board.values()}
    check(roles == {pyatspi.ROLE_TABLE_CELL}, "every card is a table cell")
    table = board.queryTable()
    check((table.nRows, table.nColumns) == (3, 4), "the board is a table of 3 rows and 4 columns")
    for position, (card, _) in on_board.items():
        row, column = divmod(position - 1, COLUMNS)
        index = card.getIndexInParent()
        check((table.getRowAtIndex(index), table.getColumnAtIndex(index)) == (row, column) and
              table.getAccessibleAt(row, column).name == card.name,
              f"card {position} is the table's cell at row {row + 1}, column {column + 1}")
    check(all(face is None for _, face in on_board.values()), "no face-down card tells its face")

    def badge(name):
        return pyatspi.findDescendant(main_window, lambda a: a is not None and
                                      a.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                                      (a.name or "").split(",")[0] == name)

    def on_turn_is(name, other):
        me, them = badge(name), badge(other)
        return (me and them and me.name == f"{name}, na tahu" and
                me.getState().contains(pyatspi.STATE_SELECTED) and them.name == other and
                not them.getState().contains(pyatspi.STATE_SELECTED))

    check(bool(wait_for(lambda: on_turn_is("Eva", "Adam"))), "Eva's badge says she is on turn")

    # Memory play through the press actions: a miss first, then every pair.
    seen = {}
    found = set()
    names = {1: "Eva", 2: "Adam"}
    player = 1
    score = {1: 0, 2: 0}
    keyboard_checked = False

    def turn(position):
        card = cards(board)[position][0]
        press(card)
        face = wait_for(lambda: cards(board).get(position, (None, None))[1])
        seen[position] = face
        return face

    def settle(expected):
        got = wait_for(lambda: expected in announcements and expected, 8)
        check(got == expected, f"announced: {expected}")
        wait_for(lambda: all(face is None for _, face in cards(board).values()) and True, 8)

    # The first turn misses on purpose: two cards whose faces differ.
    first_position = 1
    first = turn(first_position)
    second_position = next(p for p in range(2, CARDS + 1) if p not in seen)
    second = turn(second_position)
    while second == first:  # a pair by chance: count it and try again
        score[player] += 1
        found |= {first_position, second_position}
        settle(f"Dvojice! {names[player]} má {score[player]}.")
        first_position = min(p for p in range(1, CARDS + 1) if p not in found)
        first = turn(first_position)
        second_position = next(p for p in range(1, CARDS + 1)
                               if p not in found and p not in seen)
        second = turn(second_position)
    player = 2
    settle("Vedle. Na tahu je Adam.")
    check(bool(wait_for(lambda: on_turn_is("Adam", "Eva"))),
          "after the miss Adam's badge says he is on turn")

    while len(found) < CARDS:
        faces = {}
        for p, face in seen.items():
            if p not in found:
                faces.setdefault(face, []).append(p)
        pair = next((ps for ps in faces.values() if len(ps) == 2), None)
        if not pair:
            new = next(p for p in range(1, CARDS + 1) if p not in found and p not in seen)
            face = turn(new)
            partner = next((p for p, f in seen.items() if f == face and p != new
                            and p not in found), None)
            if partner is None:
                partner = next(p for p in range(1, CARDS + 1)
                               if p not in found and p not in seen)
            pair = [new, partner]
            face2 = turn(partner)
        else:
            turn(pair[0])
            face2 = turn(pair[1])
        if seen[pair[0]] == face2:
            found |= set(pair)
            score[player] += 1
            text = f"Dvojice! {names[player]} má {score[player]}."
            if len(found) == CARDS:
                winner = max((1, 2), key=lambda p: score[p])
                text += f" Konec hry. Vyhrává {names[winner]} ({score[winner]})."
            settle(text)
        else:
            player = 3 - player
            settle(f"Vedle. Na tahu je {names[player]}.")
        if not keyboard_checked and 4 <= len(found) < CARDS:
            keyboard_checked = True
            check_arrow_keys(board, set(range(1, CARDS + 1)) - found)

    winners = wait_for(lambda: window(app, "Vyhlášení vítězů"))
    check(winners is not None, "the winners' window opens")
    if winners:
        winner = max((1, 2), key=lambda p: score[p])
        line = f"1. místo: {names[winner]} ({score[winner]})"
        check(pyatspi.findDescendant(winners, lambda a: a is not None and a.name == line)
              is not None, f"the winners' window reads '{line}' as one item")
        back = descendant(winners, pyatspi.ROLE_PUSH_BUTTON, "Zpět")
        is_push_button(back, "the winners' window's Zpět")
        press(back)
        check(wait_for(lambda: window(app, "Vyhlášení vítězů") is None and True),
              "the winners' window closes on Zpět pressed through AT-SPI")
        # The winner's badge opens the strip of their pairs, each picture named by what it shows.
        title = f"Nalezené dvojice hráče {names[winner]}"
        press(badge(names[winner]))
        strip = wait_for(lambda: window(app, title))
        check(strip is not None, f"the badge opens the strip '{title}'")
        if strip:
            pictures = [a for a in pyatspi.findAllDescendants(
                strip, lambda a: a is not None and a.getRole() == pyatspi.ROLE_IMAGE)]
            check(len(pictures) == score[winner] and all(a.name for a in pictures),
                  f"the strip names its {score[winner]} pictures ({[a.name for a in pictures]})")
            press(descendant(strip, pyatspi.ROLE_PUSH_BUTTON, "Zavřít"))
            check(wait_for(lambda: window(app, title) is None and True),
                  "the strip closes on Zavřít pressed through AT-SPI")


def check_arrow_keys(board, remaining):
    """Each case starts on a card next to a found one and presses one key."""
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Rodinné vorizi$", "windowfocus",
                    "--sync"], check=False)
    cases = []
    for p in sorted(set(range(1, CARDS + 1)) - remaining):
        row, column = divmod(p - 1, COLUMNS)
        for key, dr, dc in (("Down", -1, 0), ("Up", 1, 0), ("Right", 0, -1), ("Left", 0, 1)):
            r, c = row + dr, column + dc
            start = r * COLUMNS + c + 1
            if 0 <= r < CARDS // COLUMNS and 0 <= c < COLUMNS and start in remaining:
                cases.append((start, key))
    start = min(remaining)
    cases += [(start, "End"), (max(remaining), "Home"), (start, "ctrl+End"),
              (max(remaining), "ctrl+Home")]
    for start, key in cases:
        card = cards(board)[start][0]
        card.queryComponent().grabFocus()
        wait_for(lambda: focused_card(board) == start and True, 3)
        keys(key)
        want = expected_move(start, key, remaining)
        got = wait_for(lambda: focused_card(board) == want and want, 3) or focused_card(board)
        check(got == want, f"{key} from card {start} goes to card {want} (went to {got})")


if __name__ == "__main__":
    main()
