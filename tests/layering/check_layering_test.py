#!/usr/bin/env python3
"""The layering check against arrows planted in a small tree: each arrow the
design forbids is named, each it allows passes."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402

# (including file, included file, forbidden?)
ARROWS = [
    # The core.
    ("app/main.cpp", "platform/platform.h", False),
    ("app/main.cpp", "screen/screen.h", False),
    ("screen/menu.cpp", "textedit/textedit.h", False),
    ("app/main.cpp", "platform/host/machine.h", True),
    ("card/presence.cpp", "platform/host/pc/bus.h", True),
    ("config/config.cpp", "platform/dos/runtime.h", True),
    ("textedit/edit.cpp", "screen/screen.h", True),
    ("card/card.cpp", "screen/screen.h", True),
    ("config/config.cpp", "screen/screen.h", True),
    ("app/main.cpp", "tests/support/drive.h", True),
    # The platforms.
    ("platform/platform.h", "platform/dos/libc.h", False),
    ("platform/dos/dos.cpp", "platform/platform.h", False),
    ("platform/dos/dos.cpp", "platform/host/machine.h", True),
    ("platform/dos/dos.cpp", "app/app.h", True),
    ("platform/dos/ports.cpp", "card/card.h", True),
    ("platform/host/main.cpp", "platform/dos/runtime.h", True),
    ("platform/host/main.cpp", "app/app.h", True),
    ("platform/host/pc/bios.cpp", "screen/screen.h", True),
    ("platform/host/pc/bios.cpp", "platform/platform.h", False),
    # The host's parts.
    ("platform/host/main.cpp", "platform/host/term/terminal.h", False),
    ("platform/host/machine.cpp", "platform/host/dos/dosfs.h", False),
    ("platform/host/pc/bus.cpp", "platform/host/pc/state.h", False),
    ("platform/host/pc/bus.cpp", "platform/host/signals.h", True),
    ("platform/host/pc/keyboard.cpp", "platform/host/term/terminal.h", True),
    ("platform/host/pc/start.cpp", "platform/host/dos/dosfs.h", True),
    ("platform/host/pc/start.cpp", "platform/host/card/card_sim.h", True),
    ("platform/host/term/terminal.cpp", "platform/host/pc/pc.h", True),
    ("platform/host/term/terminal.cpp", "platform/host/pc/memory.h", True),
    ("platform/host/term/terminal.cpp", "platform/host/signals.h", True),
    ("platform/host/term/keys.cpp", "platform/host/term/cp437.h", False),
    ("platform/host/dos/find.cpp", "platform/host/pc/memory.h", False),
    ("platform/host/dos/find.cpp", "platform/host/pc/pc.h", True),
    ("platform/host/dos/log.cpp", "platform/host/signals.h", True),
    ("platform/host/dos/log.cpp", "platform/host/card/card_sim.h", True),
    ("platform/host/dos/log.cpp", "platform/host/term/terminal.h", True),
    ("platform/host/card/card_sim.h", "platform/host/pc/bus.h", False),
    ("platform/host/card/card_sim.h", "platform/host/pc/pc.h", True),
    ("platform/host/card/card_sim.h", "platform/host/pc/memory.h", True),
    ("platform/host/card/card_sim.cpp", "platform/host/machine.h", True),
    # Tests and benchmarks reach what they test.
    ("tests/host_pc/bus_test.cpp", "platform/host/pc/state.h", False),
    ("tests/dos/programs/cetest.cpp", "screen/screen.h", False),
    ("tests/dos/programs/raise_host.cpp", "platform/host/machine.h", False),
    ("bench/whole_run.cpp", "platform/host/machine.h", False),
]


def plant(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class Arrows(unittest.TestCase):
    def test_each_arrow_as_the_design_has_it(self):
        for source, target, expected in ARROWS:
            with self.subTest(source=source, target=target):
                why = check_layering.forbidden(source, target)
                self.assertEqual(why is not None, expected, why)


class Tree(unittest.TestCase):
    def test_planted_arrows_are_named_with_file_and_line(self):
        with tempfile.TemporaryDirectory() as root:
            plant(root, {
                "platform/platform.h": "// seam\n",
                "platform/host/pc/memory.h": "#pragma once\n",
                "platform/host/pc/bus.h": "#pragma once\n",
                "platform/host/term/terminal.h": "#pragma once\n",
                "platform/host/dos/dosfs.cpp": '#include "platform/host/pc/memory.h"\n'
                                               '  #  include "platform/host/term/terminal.h"\n',
                "platform/host/card/card_sim.cpp": "// the card\n"
                                                   '#include "platform/host/pc/bus.h"\n'
                                                   "#include <vector>\n",
                "screen/screen.h": "#pragma once\n",
                "textedit/edit.cpp": '#include "platform/platform.h"\n'
                                     '#include "screen/screen.h"\n',
                "tests/host_dos/fixture.h": "#pragma once\n",
                "tests/host_dos/files_test.cpp": '#include "fixture.h"\n'
                                              '#include "platform/host/term/terminal.h"\n',
                "tests/host_dos/gone_test.cpp": '#include "platform/host/dosfs.h"\n',
            })
            problems, files, includes = check_layering.check(root)
            self.assertEqual(files, 11)
            self.assertEqual(includes, 8)
            self.assertEqual(len(problems), 3, problems)
            # In the order the tree is read: the core, the platforms, the tests.
            self.assertTrue(problems[0].startswith(
                'textedit/edit.cpp:2: includes "screen/screen.h"'))
            self.assertTrue(problems[1].startswith(
                'platform/host/dos/dosfs.cpp:2: includes "platform/host/term/terminal.h"'))
            self.assertTrue(problems[2].startswith('tests/host_dos/gone_test.cpp:1:'))
            self.assertIn("no file of the tree", problems[2])


if __name__ == "__main__":
    unittest.main()
