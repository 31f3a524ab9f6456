#!/usr/bin/env python3
"""The DOS harness's key script parser against the case table that the host's
parser is held to (tests/support/key_scripts.txt): every script the host takes
gives the same keys here, and every script it refuses is refused here.

Usage: key_script_test.py   (exit status 1 on a case that parts)
"""

import ast
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import run_dosbox  # noqa: E402

CASES = HERE.parent / "support" / "key_scripts.txt"


def read_cases(path=CASES):
    """(line, script, keys or None for a refused script) of the case file."""
    texts = []
    for n, line in enumerate(path.read_text().split("\n"), 1):
        if not line or line.startswith("#"):
            continue
        if line[0].isspace():
            if not texts:
                raise ValueError(f"{path}:{n}: a continuation of no case")
            texts[-1][1] += " " + line
        else:
            texts.append([n, line])
    cases = []
    for n, text in texts:
        end = 1
        while text[end] != '"':
            end += 2 if text[end] == "\\" else 1
        # The C literal's escapes are Python's bytes escapes; one byte a
        # character, as the host's parser reads the script.
        script = ast.literal_eval("b" + text[:end + 1]).decode("latin-1")
        verdict, *rest = text[end + 1:].split()
        if verdict == "keys":
            cases.append((n, script, [int(code, 16) for code in rest]))
        elif verdict == "error":
            cases.append((n, script, None))
        else:
            raise ValueError(f'{path}:{n}: "keys" or "error" after the script')
    return cases


def main():
    cases = read_cases()
    problems = []
    for n, script, want in cases:
        try:
            got = run_dosbox.parse_key_script(script)
        except ValueError as e:
            if want is not None:
                problems.append(f"line {n}: refused ({e}), the host gives {want}")
            continue
        if want is None:
            problems.append(f"line {n}: gives {[hex(k) for k in got]}, the host refuses it")
        elif got != want:
            problems.append(f"line {n}: gives {[hex(k) for k in got]}, the host {[hex(k) for k in want]}")
    if not cases:
        problems.append(f"{CASES}: no cases")
    for p in problems:
        print("key_script_test: " + p)
    print(f"key_script_test: {len(cases) - len(problems)} of {len(cases)} cases as on the host")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
