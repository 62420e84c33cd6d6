"""A spin in the real window."""

import subprocess
import time

from harness import NEXT_PAGE, SERVER_TIME, START, TILES, GameTest, wait_for

KORVANE = TILES[3]
BALANCE = 10000
BUDGET = 20000
STAKE = 450  # Nine lines, at the 5 credits with which this balance enters a game.
MAX_SPINS = 60  # About one spin in three wins.
LOCK = 5  # Seconds for which another program holds the save.
SAVE_PATIENCE = 3  # Seconds for which the game waits for a lock before its write fails.


class Spin(GameTest):
    def open_game(self):
        self.save.store(BALANCE, BUDGET, SERVER_TIME - 1)
        game = self.start_in_lobby()
        self.display.tap(NEXT_PAGE)
        self.display.tap(KORVANE)
        return game

    def test_a_kill_while_the_reels_turn_keeps_the_stake_and_the_win(self):
        for _ in range(MAX_SPINS):
            with self.open_game():
                before = self.save.state()
                self.display.tap(START)
                self.save.wait_for_change(before)
            saved = self.save.state()
            win = saved.balance - (BALANCE - STAKE)
            self.assertGreaterEqual(win, 0)
            self.assertEqual(saved.budget, BUDGET + 0.95 * STAKE - win)
            if win > 0:
                break
        self.assertGreater(win, 0)

        self.server.body = SERVER_TIME - 1000  # Makes the lobby save what it has read.
        self.start_in_lobby()
        self.assertEqual(self.save.wait_for_change(saved)[:2], saved[:2])

    def test_sigterm_waits_for_a_pending_save(self):
        game = self.open_game()
        with self.save.connect() as reader:
            reader.execute("BEGIN")
            reader.execute("SELECT * FROM properties").fetchall()  # Holds up the game's commit.
            self.display.tap(START)
            wait_for(self.save.journal.exists, "the save to begin")
            game.process.terminate()
            with self.assertRaises(subprocess.TimeoutExpired):
                game.process.wait(0.3)
        self.assertEqual((game.wait(), game.errors), (0, []))
        saved = self.save.state()
        self.assertEqual(saved.balance + saved.budget, BALANCE + BUDGET - 0.05 * STAKE)

    def test_a_save_that_meets_a_lock_is_written_again_or_the_game_says_so(self):
        for ending, locked_at_the_end in (("kill", False), ("terminate", False), ("terminate", True)):
            with self.subTest(ending=ending, locked_at_the_end=locked_at_the_end):
                game = self.open_game()
                with self.save.connect() as reader:
                    reader.execute("BEGIN")
                    reader.execute("SELECT * FROM properties").fetchall()  # Keeps the game from writing.
                    self.display.tap(START)
                    game.wait_for_error("database is locked")
                    time.sleep(LOCK - SAVE_PATIENCE)
                    if locked_at_the_end:
                        game.process.terminate()
                        self.assertEqual(game.wait(), 1)
                if ending == "kill":
                    time.sleep(3)
                    game.kill()
                elif not locked_at_the_end:
                    game.process.terminate()
                    self.assertEqual(game.wait(), 0)
                saved = self.save.state()
                stake_saved = saved.balance + saved.budget == BALANCE + BUDGET - 0.05 * STAKE
                self.assertEqual(stake_saved, not locked_at_the_end)
                closing_lines = [line for line in game.errors if "closed without saving" in line]
                self.assertEqual(len(closing_lines), 1 if locked_at_the_end else 0)
