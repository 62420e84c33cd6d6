"""Kills the real program at random moments of play, and checks what each kill leaves on the disk.

All runs play on one data folder, so each also has to recover from the kill before it. A trigger copies every terminal
string that the game writes into a history table. After each kill the database must be intact, its history must lead
from the state before the run to the stored one by lawful bookings alone, and a save seen before the kill must be in it.
"""

import argparse
import random
import shutil
import signal
import tempfile
import threading
import time
from collections import Counter

from harness import GAMBLE, NEXT_PAGE, RED, START, TILES, Display, Game, Save, State, TimeServer, wait_for

WEEKLY_BONUSES = (10000, 20000)
LONGEST_PLAY = 6  # Seconds.


def prepare(save):
    save.store(balance=10_000_000, budget=2_000_000)
    with save.connect() as database:
        database.executescript("""
            CREATE TABLE history AS SELECT value FROM properties;
            CREATE TRIGGER record AFTER INSERT ON properties WHEN new.name = 'terminal_data'
            BEGIN INSERT INTO history VALUES (new.value); END;
        """)


def history_of(save):
    with save.connect() as database:
        return [State.parse(text) for (text,) in database.execute("SELECT value FROM history ORDER BY rowid")]


def booking_between(old, new):
    gain, budget_gain = new.balance - old.balance, new.budget - old.budget
    if gain == 0 and budget_gain == 0:
        return "saves without a booking"
    if gain == -budget_gain and gain % 10 == 0:
        return "wins and gambles"
    if gain < 0 and gain % 10 == 0 and budget_gain == -gain * 95 / 100:
        return "stakes"
    if gain in WEEKLY_BONUSES and budget_gain == 0:
        return "weekly bonuses"
    raise AssertionError(f"no booking leads from {old} to {new}")


def play(display, save, chance):
    """Plays one of the games for a while, and gives the history as seen shortly before the end."""
    if chance.random() < 0.5:
        display.tap(NEXT_PAGE)
        display.tap(chance.choice(TILES[:5]))
    else:
        display.tap(chance.choice(TILES))
    end = time.monotonic() + chance.uniform(0, LONGEST_PLAY)
    while time.monotonic() < end:
        # RED also selects one line, and GAMBLE also changes the bet.
        display.tap(chance.choices((START, GAMBLE, RED), weights=(20, 4, 1))[0])
        time.sleep(chance.uniform(0, 0.2))
    return history_of(save)


def kill_during_next_write(game, save, chance):
    """A write takes so little of the time that chance alone would hardly ever hit one."""

    def watch():
        deadline = time.monotonic() + LONGEST_PLAY
        while not save.journal.exists() and time.monotonic() < deadline:
            time.sleep(0.0001)
        time.sleep(chance.uniform(0, 0.001))
        game.process.kill()

    watcher = threading.Thread(target=watch)
    watcher.start()
    while watcher.is_alive():
        game.display.tap(START)
        watcher.join(0.1)


def run_and_kill(display, server, save, chance):
    """Gives the history that was seen to be stored before the kill."""
    seen, requests = [], server.requests
    game = Game(display, "--data-dir", save.folder, "--time-server", server.url)
    with game:
        if chance.random() < 0.1:
            time.sleep(chance.uniform(0, 0.2))  # Somewhere in the start-up.
        else:
            wait_for(lambda: server.requests > requests, "the lobby")
            seen = play(display, save, chance)
            if chance.random() < 0.5:
                kill_during_next_write(game, save, chance)
    assert (game.process.returncode, game.errors) == (-signal.SIGKILL, []), (game.process.returncode, game.errors)
    return seen


def check(save, *earlier_histories):
    """Works on a copy, which leaves the recovery of the original to the game."""
    with tempfile.TemporaryDirectory() as folder:
        copy = Save(shutil.copytree(save.folder, folder, dirs_exist_ok=True))
        with copy.connect() as database:
            assert database.execute("PRAGMA integrity_check").fetchall() == [("ok",)], "the database is damaged"
        history = history_of(copy)
        assert copy.state() == history[-1], "the stored state is not the last one written"
    for earlier in earlier_histories:
        assert history[: len(earlier)] == earlier, "a finished save was lost"
    return history, Counter(map(booking_between, history, history[1:]))


def main():
    parser = argparse.ArgumentParser(prog="scripts/kill-test", description=__doc__)
    parser.add_argument("kills", type=int, nargs="?", default=200)
    kills = parser.parse_args().kills

    chance, history, bookings, during_write = random.Random(), [], Counter(), 0
    with Display() as display, TimeServer() as server, tempfile.TemporaryDirectory() as folder:
        save = Save(folder)
        prepare(save)
        for kill in range(1, kills + 1):
            seen = run_and_kill(display, server, save, chance)
            during_write += save.journal.exists()
            history, bookings = check(save, history, seen)
            print(f"kill {kill}: intact, balance {history[-1].balance}", flush=True)
    assert bookings["stakes"], "nothing was played"
    print(f"{kills} kills, {during_write} of them with a write under way; nothing damaged or lost in {dict(bookings)}")


if __name__ == "__main__":
    main()
