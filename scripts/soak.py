#!/usr/bin/env python3
"""Soak kit: the checks a developer runs before a release, and CI runs in a short form.

  kill     kill -9 the bot's play at random moments; after every kill the save must pass the full
           integrity check and hold coins and level counters that an uninterrupted game also reaches
  fuzz     mutate the shipped documents and step lists; `validate` and a short headless run on each
           must neither crash nor hang, and a document that `validate` accepts must start the game
  monkey   seeded random taps, holds and drags over the whole screen for minutes of game time;
           fails on a crash, a sanitizer report or memory that keeps growing

Every failing input is kept under the output folder. Exit status 0 when every check held.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
ENV.pop("DISPLAY", None)
ENV.pop("WAYLAND_DISPLAY", None)


def run(binary, args, timeout):
    """Runs the game; returns (exit status or None on a hang, stderr text)."""
    with subprocess.Popen([str(binary), *args], env=ENV, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE) as process:
        try:
            _, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            return None, ""
        return process.returncode, err.decode(errors="replace")


def read_save(path):
    """The full integrity check's answer and the saved counters. Opened as the next game would open it: a
    killed game's journal is rolled forward first, which needs write access."""
    db = sqlite3.connect(path)
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        values = dict(db.execute("SELECT key, value FROM prefs").fetchall())
    finally:
        db.close()
    return check, values


def counters(values):
    return (values.get("Level", 1), values.get("ShowLevel", 1))


def furniture_spent(data_folder, values):
    """The coins the saved furniture levels cost (a piece bought through an ad costs none). The coins and
    the piece are saved together, so coins plus this is what the game had before shopping."""
    document = json.loads((Path(data_folder) / "FurnitureConfig.json").read_text())
    spent = 0
    for member, key in (("m_ListOfFurnitureOfLeft", "FurnitureLevelOfLeft"),
                        ("m_ListOfFurnitureOfMiddle", "FurnitureLevelMiddle"),
                        ("m_ListOfFurnitureOfRight", "FurnitureLevelOfRight")):
        items = document.get(member, {})
        for level in range(1, int(values.get(key, 1))):
            spent += max(0, items.get(str(level), {}).get("m_Price", 0))
    return spent


# --- kill loop ------------------------------------------------------------------------------------

def reference_run(binary, data, folder, levels, seed):
    """What an uninterrupted game holds after each credited level: (Level, ShowLevel) -> Coin."""
    save = folder / "reference.db"
    expected = {(1, 1): 100}
    for played in range(levels):
        status, err = run(binary, ["--headless", "--autoplay", "--levels", "1", "--seed", str(seed),
                                   "--save", str(save), *data], timeout=120)
        if status != 0 and played == 0:
            sys.exit(f"soak: the reference run failed ({status}): {err[-400:]}")
        if status != 0:
            # The bot is stuck there; the kill loop stays within what it played.
            print(f"kill: the reference game stops after {played} levels: {err.strip().splitlines()[-1][:200]}")
            break
        _, values = read_save(save)
        expected[counters(values)] = values["Coin"]
    return expected


def kill_loop(args, binary, out):
    # The bot plays the makeup levels from start to end; the shipped levels have steps it cannot play yet.
    data_folder = args.data or str(ROOT / "tests/data/makeup_only")
    data = ["--data", data_folder]
    rng = random.Random(args.seed)
    work = Path(tempfile.mkdtemp(prefix="atelier-soak-kill-"))
    expected = reference_run(binary, data, work, args.levels, args.seed)
    deepest = max(level for level, _ in expected)
    save = work / "killed.db"
    faults = 0
    for kill in range(1, args.kills + 1):
        process = subprocess.Popen([str(binary), "--headless", "--autoplay", "--seconds", "100000", "--seed",
                                    str(args.seed), "--save", str(save), *data], env=ENV,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.05, args.longest_kill_delay))
        if process.poll() is not None and process.returncode != 0:
            # Stopped on its own before the kill: the bot is stuck where the reference stopped too.
            save.unlink(missing_ok=True)
            continue
        process.send_signal(signal.SIGKILL)
        process.wait()
        if not save.exists():
            continue
        check, values = read_save(save)
        key = counters(values)
        problem = None
        if check != "ok":
            problem = f"integrity check: {check}"
        elif key[0] > deepest:
            save.unlink()  # past what the reference played: start again from a new save
            for suffix in ("-wal", "-shm"):
                Path(str(save) + suffix).unlink(missing_ok=True)
            continue
        elif key not in expected:
            problem = f"Level {key[0]} with ShowLevel {key[1]} is never reached by an uninterrupted game"
        elif values.get("Coin", 0) + furniture_spent(data_folder, values) != expected[key]:
            # The bot shops after a big level; the reference, one level a run, never does.
            problem = (f"Coin {values.get('Coin')} (and {furniture_spent(data_folder, values)} spent on furniture) "
                       f"at Level {key[0]}, an uninterrupted game has {expected[key]}")
        if problem:
            faults += 1
            kept = out / f"kill-{kill}.db"
            shutil.copy(save, kept)
            print(f"kill {kill}: {problem} (save kept as {kept})")
            save.unlink()
    shutil.rmtree(work, ignore_errors=True)
    print(f"kill: {args.kills} kill points, {faults} saves that disagree")
    return faults == 0


# --- document fuzzer ------------------------------------------------------------------------------

EXTREMES = [0, -1, 1, 2147483647, 2147483648, -2147483649, 1e308, -1e308, 1e400, 0.5, "", "x", None,
            True, [], {}, "1,2+1+1_2+9", "999", "1+" + "1_" * 50 + "1", "12", "-0"]


def mutate_value(rng, value):
    if isinstance(value, dict) and value and rng.random() < 0.7:
        key = rng.choice(list(value))
        copy = dict(value)
        action = rng.random()
        if action < 0.15:
            del copy[key]
        elif action < 0.25:
            copy[key + "_"] = copy[key]
        else:
            copy[key] = mutate_value(rng, copy[key])
        return copy
    if isinstance(value, list) and value and rng.random() < 0.7:
        copy = list(value)
        index = rng.randrange(len(copy))
        action = rng.random()
        if action < 0.15:
            del copy[index]
        elif action < 0.25:
            copy.append(copy[index])
        else:
            copy[index] = mutate_value(rng, copy[index])
        return copy
    if isinstance(value, str) and re.fullmatch(r"[0-9_+,]+", value) and rng.random() < 0.6:
        # A step list or number list: change one character of it.
        chars = list(value)
        chars[rng.randrange(len(chars))] = rng.choice("0123456789_+,-")
        return "".join(chars)
    return rng.choice(EXTREMES)


def mutate_text(rng, text):
    """A mutation of the document's text: mostly of its values, sometimes of its bytes."""
    if rng.random() < 0.8:
        value = mutate_value(rng, json.loads(text))
        return json.dumps(value, ensure_ascii=False, indent=1).replace("Infinity", "1e400")
    data = bytearray(text.encode())
    for _ in range(rng.randint(1, 4)):
        action = rng.random()
        at = rng.randrange(len(data))
        if action < 0.4:
            data[at] = rng.randrange(256)
        elif action < 0.7:
            del data[at:at + rng.randint(1, 40)]
        else:
            data[at:at] = rng.choice([b"{", b"]", b",", b'"', b"\\u", b"1e999", b"\x00"])
    return data.decode(errors="replace")


def fuzz(args, binary, out):
    rng = random.Random(args.seed)
    shipped = Path(args.data) if args.data else ROOT / "data"
    documents = sorted(p.name for p in shipped.glob("*.json"))
    failures = accepted = 0
    work = Path(tempfile.mkdtemp(prefix="atelier-soak-fuzz-"))
    folder = work / "data"
    shutil.copytree(shipped, folder)
    for case in range(1, args.cases + 1):
        name = rng.choice(documents)
        original = (shipped / name).read_text(encoding="utf-8")
        (folder / name).write_text(mutate_text(rng, original), encoding="utf-8")
        status, err = run(binary, ["validate", "--data", str(folder)], timeout=30)
        problem = None
        if status is None:
            problem = "validate hangs"
        elif status not in (0, 1):
            problem = f"validate ends with {status}: {err[-300:]}"
        elif any(len(line) > 600 for line in err.splitlines()):
            problem = "validate prints a message longer than 600 characters"
        elif status == 0:
            accepted += 1
            played, err = run(binary, ["--headless", "--seconds", "3", "--save", ":memory:", "--data",
                                          str(folder)], timeout=60)
            if played != 0:
                problem = f"validate accepts it but the game ends with {played}: {err[-300:]}"
        if problem:
            failures += 1
            kept = out / f"fuzz-{case}-{name}"
            shutil.copy(folder / name, kept)
            print(f"fuzz case {case} ({name}): {problem} (kept as {kept})")
        (folder / name).write_text(original, encoding="utf-8")
    shutil.rmtree(work, ignore_errors=True)
    print(f"fuzz: {args.cases} cases ({accepted} accepted by validate and played), {failures} failures")
    return failures == 0


# --- monkey ---------------------------------------------------------------------------------------

def peak_memory(binary, args, timeout):
    """Runs one child; returns (status or None, stderr, its peak resident memory in kB)."""
    with tempfile.TemporaryFile() as err:
        process = subprocess.Popen([str(binary), *args], env=ENV, stdout=subprocess.DEVNULL, stderr=err)
        deadline = time.time() + timeout
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.time() > deadline:
                process.kill()
                os.wait4(process.pid, 0)
                return None, "", 0
            time.sleep(0.05)
        process.returncode = os.waitstatus_to_exitcode(status)
        err.seek(0)
        return process.returncode, err.read().decode(errors="replace"), usage.ru_maxrss


def monkey(args, binary, out):
    failures = 0
    for seed in range(1, args.seeds + 1):
        peaks = []
        for seconds in (args.seconds / 2, args.seconds):
            status, err, peak = peak_memory(binary, ["--headless", "--monkey", "--seed", str(seed), "--seconds",
                                                     str(seconds), "--save", ":memory:"], timeout=args.timeout)
            problem = None
            if status is None:
                problem = f"hangs (no end within {args.timeout} s)"
            elif status != 0 or "Sanitizer" in err or "runtime error" in err:
                problem = f"ends with {status}: {err[-600:]}"
            if problem:
                failures += 1
                (out / f"monkey-{seed}.log").write_text(err)
                print(f"monkey seed {seed}, {seconds:.0f} s: {problem}")
                break
            peaks.append(peak)
        if len(peaks) == 2 and peaks[1] > peaks[0] * 1.5 + 20_000:
            failures += 1
            print(f"monkey seed {seed}: memory keeps growing ({peaks[0]} kB at half time, {peaks[1]} kB at the end)")
    print(f"monkey: {args.seeds} seeds of {args.seconds:.0f} s, {failures} failures")
    return failures == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("checks", nargs="*", help="kill, fuzz and/or monkey (default: all three)")
    parser.add_argument("--short", action="store_true", help="the quick form CI runs (a minute or two)")
    parser.add_argument("--binary", default=str(ROOT / "build/release/atelier"),
                        help="the game to soak (build/asan/atelier for the sanitizer build)")
    parser.add_argument("--data", help="documents folder (default: the shipped data/)")
    parser.add_argument("--out", default=str(ROOT / "out/soak"), help="where failing inputs are kept")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--levels", type=int, default=24, help="levels the reference game plays")
    parser.add_argument("--longest-kill-delay", type=float, default=1.5)
    parser.add_argument("--cases", type=int, default=100_000)
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--seconds", type=float, default=1200.0, help="game time of each monkey run")
    parser.add_argument("--timeout", type=float, default=900.0, help="real seconds before a run counts as hung")
    args = parser.parse_args()
    if args.short:
        # The monkey's half-time mark must lie past the first levels' steps, which make their textures once
        # (a painting step's garment copy): memory that rose there is not memory that keeps growing. The
        # monkey's taps also open the shop room and buy there, which puts those levels later.
        for name, value in {"kills": 40, "levels": 8, "cases": 60, "seeds": 3, "seconds": 300.0}.items():
            if getattr(args, name) == parser.get_default(name):
                setattr(args, name, value)
    binary = Path(args.binary)
    if not binary.exists():
        sys.exit(f"soak: no game at {binary}; build it first")
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    checks = {"kill": kill_loop, "fuzz": fuzz, "monkey": monkey}
    unknown = [name for name in args.checks if name not in checks]
    if unknown:
        sys.exit(f"soak: unknown check {unknown[0]}; the checks are kill, fuzz and monkey")
    ok = True
    for name in args.checks or list(checks):
        started = time.time()
        ok = checks[name](args, binary, out) and ok
        print(f"{name}: {time.time() - started:.0f} s")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
