"""What each script would install on a machine that has none of the packages, seen through stand-ins for apt."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parents[2] / "scripts"
PATIENCE = 60  # Seconds. Each script stops at the install, which the stand-in refuses.
NOBODY = 65534

BUILDING = {"g++", "cmake", "libsdl2-dev", "python3-pil", "librsvg2-bin", "fonts-bebas-neue"}
# The tests play the game on a display of their own with a real pointer, and serve it the time over TLS; bench
# runs under xvfb-run, which needs xauth.
TESTING = {"libgtest-dev", "libgmock-dev", "libbenchmark-dev", "xvfb", "xauth", "xdotool", "openssl"}
CHECKING = {"clang-format", "clang-tidy"}

# Knows nothing installed; apt-get updates, and writes down what it is asked to install and refuses.
STAND_INS = {
    "dpkg-query": "exit 1",
    "apt-get": '[ "$1" = update ] && exit 0\necho "$@" >"$(dirname "$0")/installed"\nexit 1',
    "sudo": 'exec "$@"',
}


class Setup(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.folder.chmod(0o755)  # For the user without rights.
        shutil.copytree(SCRIPTS, self.folder / "scripts")  # So that nothing past the install can touch the tree.
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        for name, body in STAND_INS.items():
            stand_in = self.bin / name
            stand_in.write_text(f"#!/bin/sh\n{body}\n")
            stand_in.chmod(0o755)

    def run_script(self, name, path, **user):
        command = [self.folder / "scripts" / name]
        environment = {"PATH": path, "HOME": str(self.folder)}
        return subprocess.run(command, env=environment, capture_output=True, text=True, timeout=PATIENCE, **user)

    def test_each_command_installs_what_it_uses_and_no_more(self):
        for name, needed, unneeded in (
            ("run", BUILDING, TESTING | CHECKING),
            ("test", BUILDING | TESTING, CHECKING),
            ("kill-test", BUILDING | {"xvfb", "xdotool"}, CHECKING),
            ("lint", BUILDING | CHECKING | {"libbenchmark-dev"}, set()),  # Bench's sources are checked too.
        ):
            with self.subTest(name):
                (self.bin / "installed").unlink(missing_ok=True)
                self.assertNotEqual(self.run_script(name, f"{self.bin}:{os.environ['PATH']}").returncode, 0)
                asked = set((self.bin / "installed").read_text().split())
                self.assertLessEqual(needed, asked)
                self.assertFalse(asked & unneeded)

    def test_without_root_or_sudo_one_line_says_what_to_run_as_root(self):
        for tool in ("bash", "dirname", "realpath"):
            (self.bin / tool).symlink_to(shutil.which(tool))
        (self.bin / "sudo").unlink()
        user = {"user": NOBODY, "group": NOBODY, "extra_groups": []} if os.geteuid() == 0 else {}
        for name, setup in (("run", "scripts/setup"), ("test", "scripts/setup testing")):
            with self.subTest(name):
                result = self.run_script(name, str(self.bin), **user)
                self.assertNotEqual(result.returncode, 0)
                lines = (result.stdout + result.stderr).splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(f'"{self.folder / setup}" as root', lines[0])
                self.assertFalse((self.bin / "installed").exists())
