#!/usr/bin/python3
"""Reads the real app as a screen reader does, through AT-SPI, on a private session bus and a
virtual display, and takes a test by its accessibility tree alone.

    ScreenReaderTest.py --app PRACTICE --coursec COURSEC --course COURSE_DIR

Exits 77 (skipped) only where the machine lacks a display server, a session bus or the AT-SPI
client; every process it starts ends with it.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
# The whole run, and each wait for the app to show something.
RUN_SECONDS = 50
WAIT_SECONDS = 10


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIP)


def end_group(process):
    """Ends a process started in a session of its own, with all it started."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=3)
            return
        except subprocess.TimeoutExpired:
            pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--coursec", required=True)
    parser.add_argument("--course", required=True)
    parser.add_argument("--inner", action="store_true")
    args = parser.parse_args()
    if args.inner:
        return Inner(args).run()
    for tool in ("Xvfb", "dbus-run-session"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("the AT-SPI client (python3-pyatspi) is not installed")
    # Its own session, so that the bus, the AT-SPI services and the app all end with it; no
    # accessibility bus of the desktop the test may run on is reached.
    env = {k: v for k, v in os.environ.items() if k not in ("AT_SPI_BUS_ADDRESS", "DISPLAY")}
    inner = subprocess.Popen(
        ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner"]
        + sys.argv[1:], env=env, start_new_session=True)
    try:
        return inner.wait(timeout=RUN_SECONDS)
    except subprocess.TimeoutExpired:
        print(f"FAILED: the run took longer than {RUN_SECONDS} s")
        return 1
    finally:
        end_group(inner)


class Failure(Exception):
    pass


class Inner:
    def __init__(self, args):
        self.args = args
        self.failures = []

    # --- The processes ---------------------------------------------------------------------

    def start_display(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        return ":" + number

    def start_app(self, folder):
        database = os.path.join(folder, "Data.db")
        subprocess.run([self.args.coursec, self.args.course, database], check=True,
                       stdout=subprocess.DEVNULL, timeout=30)
        env = dict(os.environ, DISPLAY=self.start_display(), QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.app = subprocess.Popen(
            [self.args.app, "--data-dir", os.path.join(folder, "data"), "--content", database],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self):
        self.xvfb = self.app = None
        with tempfile.TemporaryDirectory() as folder:
            try:
                self.start_app(folder)
                self.read_app()
            except Failure as failure:
                self.failures.append(str(failure))
            finally:
                for process in (self.app, self.xvfb):
                    if process:
                        process.terminate()
                        try:
                            process.wait(timeout=5)
                        except subprocess.TimeoutExpired:
                            process.kill()
            for failure in self.failures:
                print("FAILED:", failure)
            log = os.path.join(folder, "data", "practice.log")
            if self.failures and os.path.exists(log):
                with open(log, encoding="utf-8", errors="replace") as lines:
                    tail = [line.rstrip() for line in lines.readlines()[-40:]]
                print("The app's log:", *tail, sep="\n  ")
        return 1 if self.failures else 0

    # --- Reading the tree ------------------------------------------------------------------

    def check(self, condition, what):
        if not condition:
            self.failures.append(what)

    def poll(self, find):
        """What `find` gives once it gives something, read afresh until WAIT_SECONDS pass; its
        last answer then."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            self.root.clearCache()
            found = find()
            if found or time.monotonic() > deadline:
                return found
            time.sleep(0.1)

    def wait_for(self, what, find):
        found = self.poll(find)
        if not found:
            on_screen = "; ".join(f"{n.getRoleName()} {n.name!r}" for n in self.shown() if n.name)
            raise Failure(f"never shown: {what}; on screen: {on_screen}")
        return found

    def shown(self, node=None):
        """Every node on screen, in reading order."""
        node = node or self.root
        nodes = []
        for child in node:
            if child is not None and child.getState().contains(self.atspi.STATE_SHOWING):
                nodes.append(child)
                nodes.extend(self.shown(child))
        return nodes

    def named(self, role, name, exact=True):
        return [n for n in self.shown() if n.getRole() == role
                and (n.name == name if exact else name in n.name)]

    def one(self, role, name, exact=True):
        found = self.wait_for(f"{name} ({role})", lambda: self.named(role, name, exact))
        return found[0]

    def extents(self, node):
        box = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def press(self, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise Failure(f"{node.name}: no press among {names}")
        action.doAction(names.index("Press"))

    def check_screen(self, screen):
        """What every screen owes a screen reader: controls named and read by a role, no label
        taking the focus, everything within the window across. A screen still sliding in lies
        across the window's edge, so it is read again until it holds nothing wrong."""
        problems = []

        def settled():
            problems[:] = self.problems(screen)
            return not problems
        self.poll(settled)
        self.failures.extend(problems)

    def problems(self, screen):
        actions = (self.atspi.ROLE_PUSH_BUTTON, self.atspi.ROLE_RADIO_BUTTON,
                   self.atspi.ROLE_CHECK_BOX, self.atspi.ROLE_COMBO_BOX, self.atspi.ROLE_ENTRY,
                   self.atspi.ROLE_LINK, self.atspi.ROLE_TOGGLE_BUTTON)
        unknown = (self.atspi.ROLE_UNKNOWN, self.atspi.ROLE_FILLER, self.atspi.ROLE_PANEL,
                   self.atspi.ROLE_REDUNDANT_OBJECT)
        window_x, _, window_width, _ = self.extents(self.window)
        problems = []
        for node in self.shown():
            role = node.getRole()
            where = f"{screen}: {node.getRoleName()} {node.name!r}"
            if role in actions and not node.name:
                problems.append(f"{where} has no name")
            if node.name and role in unknown:
                problems.append(f"{where} is read with no role")
            if role == self.atspi.ROLE_LABEL and node.getState().contains(
                    self.atspi.STATE_FOCUSABLE):
                problems.append(f"{where} takes the focus")
            x, _, width, _ = self.extents(node)
            if x < window_x or x + width > window_x + window_width:
                problems.append(f"{where} at {x}, width {width}, lies out of the window across")
        return problems

    # --- The walk --------------------------------------------------------------------------

    def read_app(self):
        import pyatspi
        self.atspi = pyatspi
        desktop = pyatspi.Registry.getDesktop(0)

        def find_app():
            desktop.clearCache()
            return [a for a in desktop if a is not None and a.get_process_id() == self.app.pid
                    and a.childCount > 0]
        self.root = desktop
        self.root = self.wait_for("the app on the bus", find_app)[0]
        self.window = self.root[0]
        self.home()
        self.question()
        self.result()

    def home(self):
        level = self.one(self.atspi.ROLE_PUSH_BUTTON, "First level", exact=False)

        def inside():
            (wx, wy, ww, wh), (x, y, width, height) = self.extents(self.window), self.extents(level)
            return wx <= x and wy <= y and x + width <= wx + ww and y + height <= wy + wh
        self.check(self.poll(inside), f"a level button at {self.extents(level)} lies out of "
                   f"the window at {self.extents(self.window)}")
        self.check_screen("home")
        self.press(level)
        self.press(self.one(self.atspi.ROLE_PUSH_BUTTON, "Topic one", exact=False))
        self.press(self.one(self.atspi.ROLE_PUSH_BUTTON, "Exam 1", exact=False))

    def option(self, text):
        """The option showing `text`, read as a radio button "LETTER, text"."""
        return self.wait_for(f"the option {text}", lambda: [
            n for n in self.named(self.atspi.ROLE_RADIO_BUTTON, "", exact=False)
            if n.name.split(", ", 1)[1:] == [text]])[0]

    def checked(self, node):
        return node.getState().contains(self.atspi.STATE_CHECKED)

    def question(self):
        one, two = self.option("one"), self.option("two")
        next_button = self.one(self.atspi.ROLE_PUSH_BUTTON, "Next")
        self.check(not next_button.getState().contains(self.atspi.STATE_ENABLED),
                   "Next reads as enabled before an answer")
        for name in ("Right: 0", "Wrong: 0"):
            self.one(self.atspi.ROLE_LABEL, name)
        self.check(not self.checked(one) and not one.description,
                   f"before an answer: {one.name} checked or described {one.description!r}")
        self.check_screen("question")

        self.press(one)
        self.wait_for("the chosen option checked", lambda: self.checked(self.option("one")))
        one, two = self.option("one"), self.option("two")
        self.check(one.description == "wrong", f"{one.name} described {one.description!r}")
        self.check(two.description == "right" and not self.checked(two),
                   f"{two.name} described {two.description!r}, checked {self.checked(two)}")
        for name in ("Right: 0", "Wrong: 1"):
            self.one(self.atspi.ROLE_LABEL, name)
        self.check(self.one(self.atspi.ROLE_PUSH_BUTTON, "Next").getState()
                   .contains(self.atspi.STATE_ENABLED), "Next reads as disabled once answered")

        for text, caption in (("green", "Next"), ("apple", "Finish")):
            self.press(self.one(self.atspi.ROLE_PUSH_BUTTON, "Next"))
            self.press(self.option(text))
            self.one(self.atspi.ROLE_PUSH_BUTTON, caption)
        self.press(self.one(self.atspi.ROLE_PUSH_BUTTON, "Finish"))

    def result(self):
        chosen = self.wait_for("the chosen option of the first result row", lambda: [
            n for n in self.named(self.atspi.ROLE_LABEL, "", exact=False)
            if n.name.endswith(", one, selected, wrong")])[0]
        row = chosen.parent
        while row.getRole() not in (self.atspi.ROLE_LIST_ITEM, self.atspi.ROLE_FRAME):
            row = row.parent
        self.check(row.getRole() == self.atspi.ROLE_LIST_ITEM, "a result row is no list item")
        reading = [(n.getRole(), n.name) for n in self.shown(row) if n.name]
        names = [name for _, name in reading]
        self.check([name for name in names if name.endswith(", two, right")],
                   f"the right option is not read in the row: {names}")
        question = [i for i, name in enumerate(names) if name.startswith("One plus one")]
        buttons = [i for i, (role, _) in enumerate(reading)
                   if role == self.atspi.ROLE_PUSH_BUTTON]
        self.check(question and buttons and question[0] < buttons[0],
                   f"the row's question is not read before its buttons: {names}")
        self.check_screen("result")


if __name__ == "__main__":
    sys.exit(main())
