#!/usr/bin/env python3
"""Puts small faults into the sources, one at a time, and reports the ones no test notices.

Each fault replaces one snippet of one source file. The script copies the repository's sources
to a folder of its own (the real tree is never touched), builds the widget-free tests there
once, checks that they pass, and then for every fault: writes the fault, rebuilds, runs the
tests (stopping at the first failing suite), and puts the original back. A fault is "caught"
when some test fails, "survived" when every test passes, and "not built" when it does not
compile (such a fault says nothing about the tests and should be rewritten).

Meant to be run before a release, not on every change: it takes a while.

    nice -n 10 python3 tools/mutation/run_mutations.py            # every fault
    python3 tools/mutation/run_mutations.py --list                # the faults, by name
    python3 tools/mutation/run_mutations.py --only model- --keep  # a subset, keeping the copy
"""

from __future__ import annotations

import argparse
import dataclasses
import json
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]


@dataclasses.dataclass(frozen=True)
class Fault:
    name: str
    file: str  # relative to the repository
    original: str  # must occur exactly once in the file
    replacement: str
    what: str


FAULTS = [
    # The file layout: offsets, record sizes, section starts.
    Fault("model-fieldarmy-x-offset", "src/model/file_layout.cpp",
          "{KALDUR_FIELD(FieldArmy, X), 56, 2, S}", "{KALDUR_FIELD(FieldArmy, X), 57, 2, S}",
          "a save field army's X moved by one byte, on both sides"),
    Fault("model-city-directive-offset", "src/model/file_layout.cpp",
          "{KALDUR_FIELD(City, Directive), 29, 1, S}", "{KALDUR_FIELD(City, Directive), 28, 1, S}",
          "a city's directive read from and written to the byte before it"),
    Fault("model-duelstreak-offset", "src/model/file_layout.cpp",
          "{KALDUR_FIELD(PlayerState, DuelStreak), 59, 4, S}",
          "{KALDUR_FIELD(PlayerState, DuelStreak), 63, 4, S}",
          "the duel streak moved into the unread bytes after it"),
    Fault("model-special-face-biography-swapped", "src/model/file_layout.cpp",
          "{KALDUR_FIELD(Person, Face), 5, 2},           {KALDUR_FIELD(Person, Biography), 7, 2},",
          "{KALDUR_FIELD(Person, Face), 7, 2},           {KALDUR_FIELD(Person, Biography), 5, 2},",
          "special persons' Face and Biography in the order of the P records"),
    Fault("model-scenario-region-record-size", "src/model/file_layout.cpp",
          "{22532, 69, 7}", "{22532, 69, 8}",
          "scenario region records one byte too long"),
    Fault("model-intimacy-start", "src/model/file_layout.cpp",
          "{273140, 832, 1}", "{273141, 832, 1}",
          "the intimacy bytes one place late"),
    Fault("model-variant-b-section-shift", "src/model/file_kind.cpp",
          "{SaveVariant::B, 824, 1465}", "{SaveVariant::B, 824, 1464}",
          "the larger save's sections shifted one byte short"),
    # Reading and writing.
    Fault("model-keyed-832-is-a-person", "src/model/game_file.cpp",
          "if (key >= kPersonCount) continue;", "if (key > kPersonCount) continue;",
          "a scenario field-army key of 832 taken as a person"),
    Fault("model-keyed-writes-big-endian", "src/model/game_file.cpp",
          "for (int i = 0; i < width; ++i, v >>= 8) p[i] = static_cast<uint8_t>(v);",
          "for (int i = 0; i < width; ++i, v >>= 8) p[width - 1 - i] = static_cast<uint8_t>(v);",
          "keyed field-army records written with their bytes swapped"),
    Fault("model-scenario-units-troop-type", "src/model/game_file.cpp",
          "s.Unit.TroopType[u] = kNoSlot;", "s.Unit.TroopType[u] = 0;",
          "units a scenario lacks left with troop type 0 instead of none"),
    Fault("model-spy-block-second-half", "src/model/game_file.cpp",
          "kSpyBlock.SecondHalf, kSpyBlock.Cities);", "kSpyBlock.FirstHalf, kSpyBlock.Cities);",
          "the spy block's second half filled like the first"),
    # Queries and the date.
    Fault("model-corps-row-counts-50", "src/model/queries.cpp",
          "row += s.Corps.Force[c] < kForceCount;", "row += s.Corps.Force[c] <= kForceCount;",
          "a corps whose force byte is 50 counted in the rows"),
    Fault("model-first-corps-any-ordinal", "src/model/queries.cpp",
          "s.Corps.Ordinal[c] == 1) return c;", "s.Corps.Ordinal[c] >= 1) return c;",
          "a force's first corps taken from any ordinal"),
    Fault("model-date-day-30-carries", "src/model/current_date.cpp",
          "} else if (d.Day > 30) {", "} else if (d.Day >= 30) {",
          "day 30 carried into the next month"),
    # Character conversion.
    Fault("charset-0x80-stands-alone", "src/charset/convert_text.h",
          "if (bytes[pos] < 0x80) {", "if (bytes[pos] <= 0x80) {",
          "byte 0x80 taken as a character of its own by the converters"),
    Fault("charset-earliest-row-even-without-answer", "src/charset/char_table.cpp",
          "settled[code] = values[row] != kNoCounterpart;", "settled[code] = true;",
          "a row without a counterpart settles a code that a later row answers"),
    Fault("charset-gbk-decoder-0x80", "src/charset/gbk_text.cpp",
          "    if (lead < 0x80) {\n      text += static_cast<char32_t>(lead);",
          "    if (lead <= 0x80) {\n      text += static_cast<char32_t>(lead);",
          "byte 0x80 decoded as a character of its own"),
    Fault("charset-utf8-two-byte-limit", "src/charset/gbk_text.cpp",
          "} else if (c < 0x800) {", "} else if (c <= 0x800) {",
          "U+0800 written in two bytes"),
    Fault("charset-utf8-last-code-point", "src/charset/gbk_text.cpp",
          "if (c > 0x10FFFF ||", "if (c >= 0x10FFFF ||",
          "U+10FFFF replaced as if past the last code point"),
    Fault("charset-big5-walk-0x80", "src/charset/name_text.cpp",
          "    if (lead < 0x80) {\n      single(", "    if (lead <= 0x80) {\n      single(",
          "byte 0x80 shown as a character of its own in stored names"),
    # Portrait archives and the picker.
    Fault("portraits-palette-red-blue-swapped", "src/portraits/face_archives.cpp",
          "static_cast<std::uint32_t>(entry[2]) << 16 |\n"
          "                          static_cast<std::uint32_t>(entry[1]) << 8 | entry[0];",
          "static_cast<std::uint32_t>(entry[0]) << 16 |\n"
          "                          static_cast<std::uint32_t>(entry[1]) << 8 | entry[2];",
          "palette entries read as red, green, blue"),
    Fault("portraits-record-fits-exactly", "src/portraits/face_archives.cpp",
          "archive.Size() - offset >= kFaceRecordBytes;", "archive.Size() - offset > kFaceRecordBytes;",
          "a portrait record ending exactly at the archive's end refused"),
    Fault("portraits-int32-bytes-swapped", "src/portraits/archive_file.cpp",
          "static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |",
          "static_cast<std::uint32_t>(bytes[1]) | static_cast<std::uint32_t>(bytes[0]) << 8 |",
          "the archive's 32-bit numbers read with their low bytes swapped"),
    Fault("portraits-gap-counted-late", "src/portraits/face_numbers.cpp",
          "if (face >= gap) ++face;", "if (face > gap) ++face;",
          "a position landing on a gap in the face numbers not moved past it"),
    Fault("portraits-new-persons-limit", "src/portraits/face_picker.cpp",
          "newPersons_ = limits_.FaceLimit >= kNewPersonsLimit;",
          "newPersons_ = limits_.FaceLimit > kNewPersonsLimit;",
          "the new-persons page not offered at its own limit"),
    # The person pages' logic.
    Fault("persons-name-four-bytes", "src/ui/persons/logic/person_names.cpp",
          "if (big5.Big5.size() > kNameTextBytes) {", "if (big5.Big5.size() >= kNameTextBytes) {",
          "a name of exactly four bytes refused as too long"),
    Fault("persons-skill-bits-swapped", "src/ui/persons/logic/person_fields.cpp",
          '{"CB_S56", "仙人", 5, 0x02}, {"CB_S57", "医师", 5, 0x01},',
          '{"CB_S56", "仙人", 5, 0x01}, {"CB_S57", "医师", 5, 0x02},',
          "two skill boxes on each other's bits"),
    Fault("persons-home-city-clamp", "src/ui/persons/logic/person_fields.cpp",
          'KALDUR_FIELD(Person, HomeCity), 50, kNoneU8,', 'KALDUR_FIELD(Person, HomeCity), 49, kNoneU8,',
          "the home-city list one entry short"),
    Fault("persons-special-person-corps", "src/ui/persons/logic/person_list.cpp",
          "corps >= kCorpsCount || n >= kFirstSpecialPerson", "corps >= kCorpsCount || n > kFirstSpecialPerson",
          "the first special person shown with a corps"),
    Fault("persons-intimate-value", "src/ui/persons/logic/person_batch.cpp",
          "constexpr uint8_t kMostIntimate = 255;", "constexpr uint8_t kMostIntimate = 254;",
          "the intimacy batch command one short of the most"),
    Fault("persons-player-dropped-none-check", "src/ui/persons/logic/player_page.cpp",
          "if (editor.PlayerPersonShown >= 0 && editor.PlayerPersonShown < kPersonCount)",
          "if (editor.PlayerPersonShown >= 0)",
          "choosing \"无\" as the player stores 832"),
]

# The widget-free test programs (path in the build folder) and the other tests ctest runs for
# them, in the order they run; a fault is caught by the first that fails.
SUITES = [
    ("model_tests", "tests/model/model_tests"),
    ("charset_tests", "tests/charset/charset_tests"),
    ("portrait_tests", "tests/portraits/portrait_tests"),
    ("person_logic_tests", "tests/persons/person_logic_tests"),
    ("faction_logic_tests", "tests/factions/faction_logic_tests"),
    ("item_logic_tests", "tests/items/item_logic_tests"),
    ("kit_logic_tests", "tests/kit/kit_logic_tests"),
    ("cli_tests", "tests/cli/cli_tests"),
]
CTEST_SUITE = ("ctest cli", r"^cli_(convert|names)_")
BUILD_TARGETS = [name for name, _ in SUITES] + ["kaldur-cli", "demo-game"]
CMAKE_OPTIONS = ["-DKALDUR_BUILD_GUI=OFF", "-DKALDUR_BUILD_BENCH=OFF", "-DKALDUR_FUZZ=OFF",
                 "-DKALDUR_SANITIZE=OFF", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"]


def log(message: str) -> None:
    print(message, flush=True)


def run(command: list[str], cwd: Path, timeout: float | None = None) -> tuple[int, str]:
    """Exit status and combined output; 124 when the command ran out of time."""
    try:
        done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True, errors="replace", timeout=timeout, check=False)
        return done.returncode, done.stdout
    except subprocess.TimeoutExpired as expired:
        output = expired.stdout or ""
        if isinstance(output, bytes):
            output = output.decode(errors="replace")
        return 124, output + f"\n(timed out after {timeout} s)"


# --- the copy -----------------------------------------------------------------------------------

def worktree_files() -> list[str]:
    """Repository-relative files of the working tree: tracked ones and new ones not ignored."""
    code, out = run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], REPO)
    if code != 0:
        sys.exit(f"listing the repository's files failed:\n{out}")
    return sorted({f for f in out.split("\0") if f and (REPO / f).is_file()})


def write_if_changed(target: Path, data: bytes) -> bool:
    if target.is_file() and target.read_bytes() == data:
        return False
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)
    return True


def make_copy(tree: Path, source: str) -> None:
    """Copies the sources into `tree`. Files already there with the same content are left alone,
    so that a kept copy rebuilds only what changed."""
    tree.mkdir(parents=True, exist_ok=True)
    if source == "worktree":
        changed = 0
        for rel in worktree_files():
            changed += write_if_changed(tree / rel, (REPO / rel).read_bytes())
        log(f"copied the working tree to {tree} ({changed} files written)")
        return
    staging = Path(tempfile.mkdtemp(prefix="kaldur-mutation-export-"))
    try:
        if source == "index":
            # Exports the staged content; the repository itself is only read.
            code, out = run(["git", "checkout-index", "--all", f"--prefix={staging}/"], REPO)
        else:
            archive = staging / "head.tar"
            code, out = run(["git", "archive", "--format=tar", f"--output={archive}", "HEAD"], REPO)
            if code == 0:
                code, out = run(["tar", "-xf", str(archive), "-C", str(staging)], REPO)
                archive.unlink()
        if code != 0:
            sys.exit(f"exporting the {source} failed:\n{out}")
        changed = 0
        for path in staging.rglob("*"):
            if path.is_file():
                changed += write_if_changed(tree / path.relative_to(staging), path.read_bytes())
        log(f"copied the {source} to {tree} ({changed} files written)")
    finally:
        shutil.rmtree(staging, ignore_errors=True)


# --- building and testing -----------------------------------------------------------------------

def configure(tree: Path, build: Path) -> None:
    if (build / "build.ninja").is_file():
        return
    code, out = run(["cmake", "-S", str(tree), "-B", str(build), "-G", "Ninja", *CMAKE_OPTIONS],
                    tree)
    if code != 0:
        sys.exit(f"configuring the copy failed:\n{out}")


def build_tests(build: Path, jobs: int, timeout: float) -> tuple[bool, str]:
    code, out = run(["ninja", "-C", str(build), f"-j{jobs}", *BUILD_TARGETS], build, timeout)
    return code == 0, out


FAILED_TEST = re.compile(r"^\[  FAILED  \] (\S+\.\S+)", re.MULTILINE)
FAILED_CTEST = re.compile(r"^\s*\d+ - (\S+) \(", re.MULTILINE)


def run_suites(build: Path, keep_going: bool, timeout: float) -> list[tuple[str, list[str]]]:
    """The suites that failed, each with the names of its failing tests."""
    failures = []
    for name, program in SUITES:
        exe = build / program
        code, out = run([str(exe), "--gtest_brief=1"], exe.parent, timeout)
        if code != 0:
            tests = sorted(set(FAILED_TEST.findall(out))) or [f"exit status {code}"]
            failures.append((name, tests))
            if not keep_going:
                return failures
    label, pattern = CTEST_SUITE
    code, out = run(["ctest", "--test-dir", str(build), "-R", pattern, "-j2"], build, timeout)
    if code != 0:
        failures.append((label, sorted(set(FAILED_CTEST.findall(out))) or [f"exit status {code}"]))
    return failures


# --- the faults ---------------------------------------------------------------------------------

def check_fault(tree: Path, fault: Fault) -> str | None:
    """Why the fault cannot be applied to this copy, if it cannot."""
    path = tree / fault.file
    if not path.is_file():
        return f"{fault.file} does not exist"
    count = path.read_text(encoding="utf-8").count(fault.original)
    if count != 1:
        return f"the snippet occurs {count} times in {fault.file}"
    return None


def try_fault(tree: Path, build: Path, fault: Fault, args: argparse.Namespace) -> dict:
    path = tree / fault.file
    original = path.read_text(encoding="utf-8")
    result = {"name": fault.name, "file": fault.file, "what": fault.what}
    start = time.monotonic()
    try:
        path.write_text(original.replace(fault.original, fault.replacement), encoding="utf-8")
        built, out = build_tests(build, args.jobs, args.timeout)
        if not built:
            result["status"] = "not built"
            result["detail"] = "\n".join(out.splitlines()[-15:])
        else:
            failures = run_suites(build, args.keep_going, args.timeout)
            result["status"] = "caught" if failures else "survived"
            result["caught_by"] = [{"suite": s, "tests": t} for s, t in failures]
    finally:
        # The original goes back with a new time stamp, so the next build recompiles it.
        path.write_text(original, encoding="utf-8")
    result["seconds"] = round(time.monotonic() - start, 1)
    return result


def describe(result: dict) -> str:
    line = f"{result['status']:>9}  {result['name']}  ({result['seconds']} s)"
    for failure in result.get("caught_by", []):
        shown = ", ".join(failure["tests"][:4])
        more = len(failure["tests"]) - 4
        line += f"\n           {failure['suite']}: {shown}" + (f" and {more} more" if more > 0 else "")
    if result["status"] in ("not built", "not applied"):
        line += "\n           " + result.get("detail", "").replace("\n", "\n           ")
    return line


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="list the faults and stop")
    parser.add_argument("--only", action="append", default=[], metavar="TEXT",
                        help="only the faults whose name contains TEXT (repeatable)")
    parser.add_argument("--source", choices=["worktree", "index", "head"], default="worktree",
                        help="which sources to copy: the working tree with new files (default), "
                             "the staged content, or the last commit")
    parser.add_argument("--workdir", type=Path,
                        help="folder for the copy and its build, kept between runs (default: a "
                             "new temporary folder, removed at the end unless --keep)")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder")
    parser.add_argument("--jobs", type=int, default=2, help="parallel compile jobs (default 2)")
    parser.add_argument("--timeout", type=float, default=900,
                        help="seconds allowed for one build or one test program (default 900)")
    parser.add_argument("--keep-going", action="store_true",
                        help="run every suite for every fault instead of stopping at the first "
                             "failure (slower; lists everything that catches each fault)")
    parser.add_argument("--report", type=Path, help="also write the results as JSON here")
    args = parser.parse_args()

    faults = [f for f in FAULTS if not args.only or any(t in f.name for t in args.only)]
    if args.list:
        for fault in faults:
            log(f"{fault.name:45} {fault.file}\n{'':45} {fault.what}")
        return 0
    if not faults:
        sys.exit("no fault matches")

    work = args.workdir or Path(tempfile.mkdtemp(prefix="kaldur-mutation-"))
    work = work.resolve()
    if work == REPO or REPO in work.parents:
        sys.exit("the work folder must lie outside the repository")
    tree, build = work / "tree", work / "build"
    log(f"work folder: {work}")
    results = []
    try:
        make_copy(tree, args.source)
        configure(tree, build)
        log("building and running the unchanged copy ...")
        built, out = build_tests(build, args.jobs, args.timeout)
        if not built:
            sys.exit("the unchanged copy does not build:\n" + "\n".join(out.splitlines()[-30:]))
        failures = run_suites(build, True, args.timeout)
        if failures:
            sys.exit("the unchanged copy fails its tests, so faults cannot be judged: "
                     + "; ".join(f"{s}: {', '.join(t)}" for s, t in failures))
        log(f"the unchanged copy passes; trying {len(faults)} faults\n")
        for fault in faults:
            problem = check_fault(tree, fault)
            if problem:
                result = {"name": fault.name, "file": fault.file, "what": fault.what,
                          "status": "not applied", "detail": problem, "seconds": 0}
            else:
                result = try_fault(tree, build, fault, args)
            results.append(result)
            log(describe(result))
    finally:
        if args.workdir is None and not args.keep:
            shutil.rmtree(work, ignore_errors=True)
        elif results or args.keep:
            log(f"\nthe copy and its build stay in {work}")

    counts = {s: sum(r["status"] == s for r in results)
              for s in ("caught", "survived", "not built", "not applied")}
    log("\n" + ", ".join(f"{n} {s}" for s, n in counts.items()))
    survivors = [r["name"] for r in results if r["status"] == "survived"]
    if survivors:
        log("survived: " + ", ".join(survivors))
    if args.report:
        args.report.write_text(json.dumps(results, ensure_ascii=False, indent=2) + "\n",
                               encoding="utf-8")
    return 1 if survivors or counts["not built"] or counts["not applied"] else 0


if __name__ == "__main__":
    sys.exit(main())
