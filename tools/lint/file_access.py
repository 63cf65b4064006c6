#!/usr/bin/env python3
"""Every file the program opens goes through its file layer: game files through the game-file
functions, its own small files (memo, settings, rosters, user.reg, kaldur-cli's -o output)
through ReadOwnFile / WriteOwnFile, archives through ArchiveFile. This check fails on any other
way to open, create or remove a file in src/, so a new reader or writer cannot slip past the
bounded, non-blocking, never-through-a-link rules.

Usage: file_access.py SRC_DIR
"""
import pathlib
import re
import sys

# Ways to reach a file outside the file layer.
FORBIDDEN = re.compile(
    r"std::[io]?fstream|\bfopen\s*\(|\bfreopen\s*\(|(?<![\w.>])(?:::)?open\s*\(|\bcreat\s*\("
    r"|\bQFile\s+\w+\s*[;({]|(?:\.|->)open\s*\(|\bQFile\s*\(|\bQSaveFile\b|\bQSettings\s*\w*\s*\(|QSettings::IniFormat"
    r"|\bfs::(?:copy|copy_file|remove|remove_all|rename)\s*\(|std::filesystem::(?:copy|copy_file|remove|remove_all|rename)\s*\("
    r"|\bQFile::(?:remove|rename|copy)\s*\(")

# The file layer itself, and the few places that reach something else by a file's means: each
# with the reason it may.
ALLOWED = {
    "model/file_system.cpp": "the system calls the file layer makes",
    "ui/core/person_rosters.cpp": "the built-in rosters, compiled into the program (\":/\" paths)",
    "ui/portraits/install_sources.cpp": "the Windows registry through QSettings' native format",
    "cli/commands.cpp": "removes the temporary folder it made itself for `check`",
}


def main() -> int:
    src = pathlib.Path(sys.argv[1])
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".cpp", ".h"}:
            continue
        relative = path.relative_to(src).as_posix()
        if relative in ALLOWED:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//", 1)[0]
            if FORBIDDEN.search(code):
                found.append(f"{relative}:{number}: {line.strip()}")
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} place(s) open or change a file outside the file layer "
              "(model/own_files.h, model/atomic_file.h, model/game_file.h)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
