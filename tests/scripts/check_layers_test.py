#!/usr/bin/env python3
"""The layer check on small made-up trees: it passes a clean tree and names
file, line and include of every upward include."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-layers.py")

CMAKE = """
moto_area_library(engine_core engine/core
  DEPS nlohmann_json::nlohmann_json)
moto_area_library(engine_math engine/math DEPS engine_core)
moto_area_library(engine_scene engine/scene DEPS engine_math)
moto_area_library(engine_ui engine/ui DEPS engine_scene)
"""


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
            f.write(CMAKE)
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayersTest(unittest.TestCase):
    def test_downward_and_peer_includes_pass(self):
        code, out = run_check({
            "engine/ui/Text.h": '#include "engine/core/Log.h"\n#include "engine/scene/Object.h"\n',
            "game/base/Hub.h": '#include "data/config/Table.h"\n#include "engine/ui/Text.h"\n',
            "game/framework/Button.cpp": '#include "base/Hub.h"\n#include <vector>\n',
            "game/data/state/State.cpp": '#include "framework/Button.h"\n',
            "game/dialogs/Box.cpp": '#include "services/Ads.h"\n#include "data/state/State.h"\n',
            "game/app/Root.cpp": '#include "dialogs/Box.h"\n',
            "game/main.cpp": '#include "app/Root.h"\n',
        })
        self.assertEqual(code, 0, out)

    def test_upward_includes_are_named_with_file_line_and_include(self):
        cases = {
            "framework above data/state": ("game/framework/Panel.cpp", '#include "data/state/State.h"\n'),
            "base above framework": ("game/base/Hub.cpp", '// hub\n#include "framework/Sound.h"\n'),
            "feature reaching the root": ("game/services/Ads.cpp", '#include "app/Root.h"\n'),
            "engine reaching the game": ("engine/ui/Text.cpp", '#include "framework/Sound.h"\n'),
            "engine area it does not link": ("engine/math/Vec.cpp", '#include "engine/ui/Text.h"\n'),
        }
        for name, (rel, text) in cases.items():
            with self.subTest(name):
                code, out = run_check({rel: text})
                self.assertEqual(code, 1, out)
                line = text.count("\n")
                include = text.split('"')[1]
                self.assertIn(f'{rel}:{line}: #include "{include}"', out)


if __name__ == "__main__":
    unittest.main()
