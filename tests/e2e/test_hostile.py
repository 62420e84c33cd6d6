"""A disk, a schedule and a time server that misbehave: play goes on, and the stored balance is never damaged."""

import resource
import ssl
import subprocess
import time

from harness import SERVER_TIME, GameTest, TimeServer, wait_for

WEEK = 604800
BALANCE = 4320
BONUS_CHIPS = 1000
BALANCE_WITH_BONUS = BALANCE + 10 * BONUS_CHIPS


class HostileTest(GameTest):
    def setUp(self):
        super().setUp()
        self.save.store(balance=BALANCE)
        self.stored = self.save.state()


class FailingWrites(HostileTest):
    def start_before_first_save(self):
        """The lobby saves once the server is woken and has told the time."""
        self.server.awake.clear()
        return self.start_in_lobby()

    def assert_reports_and_runs_on(self, game):
        """Play goes on, and closing, which cannot save either, says so and fails."""
        game.wait_for_error(f"cannot save to {self.save.database}")
        game.process.terminate()
        self.assertEqual(game.wait(), 1)
        self.assertIn("closed without saving the latest play", game.errors[-1])

    def test_a_locked_database(self):
        game = self.start_before_first_save()
        with self.save.connect() as other:
            other.execute("BEGIN EXCLUSIVE")
            self.server.awake.set()
            self.assert_reports_and_runs_on(game)
        self.assertEqual(self.save.state(), self.stored)

    def test_a_full_disk(self):
        game = self.start_before_first_save()
        resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (5000, 5000))  # Ends in the middle of a page.
        self.server.awake.set()
        self.assert_reports_and_runs_on(game)
        self.assertEqual(self.save.state(), self.stored)


class Notifications(HostileTest):
    def setUp(self):
        super().setUp()
        self.start_in_lobby().kill()

    def schedule_bonus(self, seconds_from_now):
        body = f'0 1 ~\n1101 {int(time.time()) + seconds_from_now} {WEEK} {BONUS_CHIPS} 1 "Bonus" "Ready" "OK" ""\n'
        checksum = 0x811C9DC5
        for byte in body.encode():
            checksum = (checksum ^ byte) * 0x01000193 % 2**32
        self.save.schedule.write_text(f"{checksum}\n{body}")

    def wait_for_acknowledgement(self):
        wait_for(lambda: self.save.schedule.read_text().split()[2:4] == ["1", str(BONUS_CHIPS)], "the acknowledgement")

    def test_a_bonus_that_falls_due_in_play_is_credited_with_no_desktop_service(self):
        self.schedule_bonus(2)
        game = self.start_in_lobby()
        self.wait_for_acknowledgement()
        game.process.terminate()
        self.assertEqual((game.wait(), game.errors), (0, []))
        self.assertEqual(self.save.state().balance, BALANCE_WITH_BONUS)

    def test_a_missed_bonus_is_credited_once_even_if_a_kill_left_the_schedule_behind(self):
        self.schedule_bonus(-3600)
        unpaid = self.save.schedule.read_text()
        for _ in range(2):
            self.save.schedule.write_text(unpaid)
            with self.start_on_save():
                self.wait_for_acknowledgement()
            self.assertEqual(self.save.state().balance, BALANCE_WITH_BONUS)

    def test_a_damaged_or_missing_schedule_is_set_up_again(self):
        for damage in (lambda: self.save.schedule.write_bytes(bytes(range(256)) * 999), self.save.schedule.unlink):
            damage()
            self.start_in_lobby().kill()
            self.assertEqual(self.save.schedule.read_text().count("Bonus is ready!"), 2)
            self.assertEqual(self.save.state().balance, BALANCE)


class TimeServers(HostileTest):
    def assert_no_time_from(self, server, reason):
        with server, self.start("--data-dir", self.save.folder, "--time-server", server.url) as game:
            game.wait_for_trace(reason)
            game.process.terminate()
            self.assertEqual(game.wait(), 0)
        self.assertEqual(self.save.state(), self.stored)

    def test_garbage_is_no_time(self):
        self.assert_no_time_from(TimeServer("<html>\0\xff"), "Incorrect time format")
        self.assert_no_time_from(TimeServer("9" * 400), "Incorrect time format")
        self.assert_no_time_from(TimeServer(f"{SERVER_TIME} " * 1_000_000), "too long")

    def test_an_untrusted_certificate_is_refused(self):
        pem = self.save.folder / "server.pem"
        command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1"
        subprocess.run([*command.split(), "-keyout", pem, "-out", pem], check=True, capture_output=True)
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(pem)
        self.assert_no_time_from(TimeServer(tls=tls), "certificate")
