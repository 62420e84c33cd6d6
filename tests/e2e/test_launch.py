"""Starting, ending, and refusing to start."""

import signal
import time

from harness import NEXT_PAGE, PREVIOUS_PAGE, SERVER_TIME, TILE_AREA, GameTest, Save, look_alike, wait_for


class Launch(GameTest):
    def test_first_launch_lobby_pages_kill_and_restart(self):
        game = self.start_in_lobby()
        saved = self.save.wait_for_change(None)
        self.assertEqual(saved[:2], (10000, 20000))
        self.assertAlmostEqual(saved.free_pick_time, SERVER_TIME, delta=60)
        self.assertEqual(self.save.value("notifications_data"), "1101")

        first_page = self.display.picture(TILE_AREA)
        for arrow in (NEXT_PAGE, PREVIOUS_PAGE):
            for shows_first_page in (False, True):
                self.display.tap(arrow)
                wait_for(lambda: look_alike(self.display.picture(TILE_AREA), first_page) == shows_first_page, "a page")
        game.kill()
        self.assertEqual(game.errors, [])
        self.assertEqual(self.save.state(), saved)

        # A free pick's clock that lies ahead of the server's is started anew, which saves what the restart has read.
        self.save.store(balance=4321, budget=8765.5, free_pick_time=saved.free_pick_time)
        stored = self.save.state()
        self.server.body = SERVER_TIME - 1000
        self.start_in_lobby()
        self.assertEqual(self.save.wait_for_change(stored)[:2], (4321, 8765.5))

    def test_without_options_it_uses_the_xdg_folder_and_the_machines_clock(self):
        home = self.save.folder
        for environment, folder in (
            ({"HOME": home}, home / ".local/share/sarvento"),
            ({"HOME": home, "XDG_DATA_HOME": home / "data"}, home / "data/sarvento"),
        ):
            with self.subTest(environment), self.start(**environment):
                self.assertAlmostEqual(Save(folder).wait_for_change(None).free_pick_time, time.time(), delta=120)

    def test_signals_end_it_cleanly_while_the_time_server_hangs(self):
        self.server.awake.clear()
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(number):
                game = self.start_in_lobby()
                game.process.send_signal(number)
                self.assertEqual((game.wait(), game.errors), (0, []))

    def test_help_and_version_need_no_display(self):
        for option, text in (("--help", "--data-dir"), ("--version", "sarvento 1.")):
            game = self.start(option, DISPLAY="")
            self.assertEqual(game.wait(), 0)
            self.assertIn(text, "".join(game.traces))


class Refusal(GameTest):
    def assert_refused(self, game, *texts):
        self.assertEqual(game.wait(), 1)
        self.assertEqual(len(game.errors), 1, game.errors)
        for text in texts:
            self.assertIn(text, game.errors[0])

    def test_bad_input_gets_one_line_and_loses_nothing(self):
        self.save.store(balance=4321)
        stored = self.save.database.read_bytes()
        on_save = ("--data-dir", self.save.folder)
        self.assert_refused(self.start(*on_save, "--nonsense"), "--nonsense")
        self.assert_refused(self.start(*on_save, "--size", "big"), "--size")
        self.assert_refused(self.start(*on_save, DISPLAY=""), "display")
        self.assert_refused(self.start("--data-dir", self.save.database / "below"), "cannot write", "below")
        self.assert_refused(self.start("--data-dir", "/proc"), "cannot write")
        self.assertEqual(self.save.database.read_bytes(), stored)

    def test_a_second_copy_is_refused_until_the_first_has_died(self):
        first = self.start_in_lobby()
        self.assert_refused(self.start_on_save(), "already running", str(self.save.folder))
        self.assertIsNone(first.process.poll())
        first.kill()
        self.start_in_lobby()

    def test_a_corrupt_database_is_named_and_left_untouched(self):
        garbage = b"Not a database. " * 500
        self.save.database.write_bytes(garbage)
        self.assert_refused(self.start_on_save(), str(self.save.database), "not a database")
        self.assertEqual(self.save.database.read_bytes(), garbage)
