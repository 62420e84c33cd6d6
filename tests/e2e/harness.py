"""Runs the real program on a display of its own, and plays it with the real pointer."""

import contextlib
import http.server
import os
import sqlite3
import subprocess
import tempfile
import threading
import time
import unittest
from collections import namedtuple
from pathlib import Path

from PIL import ImageChops, ImageGrab, ImageStat

PROGRAM = Path(__file__).resolve().parents[2] / "build/release/sarvento"
PATIENCE = 60  # Seconds. Only a failing test waits this long.

# At this size the window fills the display, and a drawing unit is a pixel.
SIZE = "800x480"
PAGE_LEFT = 80
PREVIOUS_PAGE = (PAGE_LEFT + 40, 458)
NEXT_PAGE = (PAGE_LEFT + 600, 458)
TILES = [(PAGE_LEFT + x, y) for y in (280, 383) for x in (107, 320, 533)]
TILE_AREA = (PAGE_LEFT, 230, PAGE_LEFT + 640, 433)
START = (760, 432)
GAMBLE = (760, 336)
RED = (40, 48)

SERVER_TIME = 1_700_000_000


def wait_for(condition, what):
    """Polls until the condition gives something true, and returns that."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.01)
    return result


def look_alike(one, other):
    """Allows for a highlight or a glint."""
    return max(ImageStat.Stat(ImageChops.difference(one, other)).mean) < 8


class Display(contextlib.AbstractContextManager):
    def __init__(self):
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{SIZE}x24", "-nolisten", "tcp", "-noreset"]
        self.server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = f":{int(self.server.stdout.readline())}"

    def __exit__(self, *_):
        self.server.terminate()
        self.server.communicate()

    def tap(self, point):
        command = ["xdotool", "mousemove", *map(str, point), "click", "--delay", "0", "1"]
        subprocess.run(command, env={**os.environ, "DISPLAY": self.name}, check=True)

    def picture(self, area=None):
        return ImageGrab.grab(area, xdisplay=self.name)


class TimeServer(contextlib.AbstractContextManager):
    """Answers with `body`, but only while `awake` is set."""

    def __init__(self, body=SERVER_TIME, tls=None):
        self.body = body
        self.requests = 0
        self.awake = threading.Event()
        self.awake.set()
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                owner.requests += 1
                owner.awake.wait()
                with contextlib.suppress(OSError):  # The game may be gone.
                    self.wfile.write(f"HTTP/1.0 200 OK\r\n\r\n{owner.body}\n".encode())

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        if tls:
            self.server.socket = tls.wrap_socket(self.server.socket, server_side=True)
        self.url = f"{'https' if tls else 'http'}://127.0.0.1:{self.server.server_port}/"
        threading.Thread(target=self.server.serve_forever, args=(0.05,), daemon=True).start()

    def __exit__(self, *_):
        self.awake.set()
        self.server.shutdown()
        self.server.server_close()


class State(namedtuple("State", "balance budget free_pick_time")):
    """What the tests look at in a terminal string. Amounts are in tenths."""

    @classmethod
    def parse(cls, text):
        fields = text.split("#")
        return cls(int(fields[0]), float(fields[1]), int(fields[2].split(",")[3]))


class Save:
    """A data folder, seen from outside."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.database = self.folder / "properties.db"
        self.journal = self.folder / "properties.db-journal"  # There while a write is under way.
        self.schedule = self.folder / "notifications.txt"

    def connect(self):
        return contextlib.closing(sqlite3.connect(self.database, timeout=PATIENCE, isolation_level=None))

    def store(self, balance=10000, budget=20000, free_pick_time=-1):
        with self.connect() as database:
            database.execute("CREATE TABLE IF NOT EXISTS properties (name TEXT PRIMARY KEY, value TEXT)")
            text = f"{balance}#{budget}#0,0,0,{free_pick_time}#0#0#-1"
            database.execute("REPLACE INTO properties VALUES ('terminal_data', ?)", [text])

    def value(self, name):
        if not self.database.exists() or self.database.stat().st_size == 0:
            return None
        with self.connect() as database:
            row = database.execute("SELECT value FROM properties WHERE name = ?", [name]).fetchone()
        return row and row[0]

    def state(self):
        text = self.value("terminal_data")
        return text and State.parse(text)

    def wait_for_change(self, old):
        return wait_for(lambda: (state := self.state()) != old and state, "a save")


class Game(contextlib.AbstractContextManager):
    """One run of the program. `traces` and `errors` gather the lines of its two outputs."""

    def __init__(self, display, *options, **environment):
        self.display = display
        environment = {
            "PATH": os.environ["PATH"],
            "DISPLAY": display.name,
            "SDL_AUDIODRIVER": "dummy",
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            **environment,
        }
        pipes = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE, "text": True, "errors": "replace"}
        self.process = subprocess.Popen([PROGRAM, "--size", SIZE, *options], env=environment, **pipes)
        self.traces, self.errors = [], []
        self.readers = [
            threading.Thread(target=lambda pipe, lines: [lines.append(line) for line in pipe], args=output)
            for output in ((self.process.stdout, self.traces), (self.process.stderr, self.errors))
        ]
        for reader in self.readers:
            reader.start()

    def __exit__(self, *_):
        self.kill()

    def kill(self):
        self.process.kill()
        return self.wait()

    def wait(self):
        self.process.wait(PATIENCE)
        for reader in self.readers:
            reader.join()
        self.process.stdout.close()
        self.process.stderr.close()
        return self.process.returncode

    def wait_for_trace(self, text):
        wait_for(lambda: any(text in line for line in self.traces), f"the trace '{text}'")

    def wait_for_error(self, text):
        wait_for(lambda: any(text in line for line in self.errors), f"the error '{text}'")


class GameTest(unittest.TestCase):
    def setUp(self):
        self.display = self.enterContext(Display())
        self.server = self.enterContext(TimeServer())
        self.save = Save(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, *options, **environment):
        return self.enterContext(Game(self.display, *options, **environment))

    def start_on_save(self):
        return self.start("--data-dir", self.save.folder, "--time-server", self.server.url)

    def start_in_lobby(self):
        """The lobby asks for the time as it is built."""
        requests = self.server.requests
        game = self.start_on_save()
        wait_for(lambda: self.server.requests > requests, "the lobby")
        return game
