"""Runs the asset bake on a tiny project of its own."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BAKE = Path(__file__).resolve().parents[2] / "tools/assets/bake.py"

CATALOG = """
from types import SimpleNamespace

def picture(name, shape, detail=1):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">{shape}</svg>'
    return SimpleNamespace(name=name, width=20, height=10, detail=detail, svg=svg)

def sheets():
    red = picture("red.png", '<rect x="5" y="2" width="10" height="4" fill="red"/>')
    blue = picture("blue.png", '<rect width="20" height="10" fill="blue"/>', detail=2)
    return {"card": (2, [red, blue])}

def files():
    return [picture("HD/table.jpg", '<circle r="9"/>', detail=0.5)]
"""

# A cue of noise alone, so that the bake needs no synthesiser.
CUES = """
from types import SimpleNamespace
import numpy

def cue(id, name, noises=[(0, 0.5, numpy.hanning)], loop_seconds=0):
    score = SimpleNamespace(notes=[], noises=noises, loop_seconds=loop_seconds)
    return SimpleNamespace(id=id, name=name, score=score, level=0)
"""
EFFECTS = 'from cues import cue\nCUES = [cue(2, "click")]'
STYLES = """id\tFontColor\tShadowColor\tShadowOff\tShadowSize\tOutlineColor\tOutlineSize
Title\tFFFDF4\t5E0F0A99\t0,-4,0\t1\t8C1F17\t4
Hint\t5E3416
"""
THEMES = """id\tfilename\tres\tname\tscene_music\tgame_music\tunlockLv\tunlockBegin\tunlockEnd
3\tjade\tscene_jade\tJade\t1\t2\t1
4\tspring\tscene_spring\tSpring\t1\t2\t1000\t3.20\t4.20
"""
TASKS = """id\tc\tct\tn\tadd\trt\trc\tt
1\t2\t-\t80\t40\t1\t0.5K\t24
2\t1\tS\t600\t400\t1\t1\t24
"""


def language(**texts):
    fonts = ("font_name", "num_font_name", "slim_font_name", "slim_num_font_name")
    return json.dumps({**dict.fromkeys(fonts, "Amaranth-Bold.ttf"), **texts}, ensure_ascii=False)


SOURCES = {
    "art/catalog.py": CATALOG,
    "ui/Menu.json": '{"children": [{"type": "image", "name": "Icon", "frame": "red.png"}]}',
    "particles/dust.json": '{"image": "table.jpg", "life": [1, 2]}',
    "level/SK_001.tmx": "<map/>",
    "text/lan.txt": "id,lan_code,text,set_text\nen,en,lan_en,set_en\nde,de,lan_de,set_de\n",
    "text/set_en.txt": language(ImageName="red.png", Music="Music"),
    "text/set_de.txt": language(ImageName="red.png", Music="Musik"),
    "text/lan_en.txt": language(play="Play", video="Video %d"),
    "text/lan_de.txt": language(play="Spielen", video="Film %d"),
    "text/taskdes_en.txt": "name\tdes\nwin\tWin %d times\n",
    "text/taskdes_de.txt": "name\tdes\nwin\tGewinne %d Mal schön\n",
    "text/TextInfo.txt": STYLES,
    "text/scene_set.txt": THEMES,
    "text/task.txt": TASKS,
    "sound/cues.py": CUES,
    "sound/tunes.py": 'from cues import cue\nCUES = [cue(1, "hub", loop_seconds=0.1)]',
    "sound/effects.py": EFFECTS,
}


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def bake(self, changes={}, output="out", cache="cache"):
        """Bakes SOURCES with some files replaced; None stands for a removed one."""
        with tempfile.TemporaryDirectory() as sources:
            for name, text in (SOURCES | changes).items():
                if text is not None:
                    Path(sources, name).parent.mkdir(exist_ok=True)
                    Path(sources, name).write_text(text, encoding="utf-8")
            command = [BAKE, self.folder / output, "--sources", sources, "--cache", self.folder / cache]
            return subprocess.run([sys.executable, "-B", *command], capture_output=True, encoding="utf-8")

    def baked(self, read, output="out"):
        root = self.folder / output
        return {str(path.relative_to(root)): read(path) for path in root.rglob("[!.]*") if path.is_file()}

    def test_a_broken_source_fails_with_its_name_and_its_fault(self):
        cases = [
            ("art/catalog.py", CATALOG + "def (", "SyntaxError"),
            ("art/catalog.py", CATALOG.replace('"red"/>', '"red">'), "picture red.png"),
            ("art/catalog.py", CATALOG.replace('x="5"', 'x="50"'), "picture red.png: it shows nothing"),
            ("art/catalog.py", CATALOG.replace("blue.png", "red.png"), "red.png: is drawn twice"),
            (
                "art/catalog.py",
                CATALOG.replace("detail=2", "detail=60"),
                "sheet card: its pictures do not fit",
            ),
            ("ui/Menu.json", '{\n"size": [1, 2],}', "Menu.json:2: "),
            (
                "ui/Menu.json",
                '{"children": [{"type": "image", "name": "A", "frame": "x.png"}]}',
                'A: no sheet has the frame "x.png"',
            ),
            ("ui/Menu.json", '{"type": "image", "file": "x.jpg"}', 'no picture file "x.jpg"'),
            ("ui/Menu.json", '{"fontSize": 3}', 'Menu.json > panel: unknown key "fontSize"'),
            ("ui/Menu.json", '{"size": [1]}', '"size" cannot be [1]'),
            ("particles/dust.json", '{"lives": 1}', 'dust.json: unknown key "lives"'),
            ("text/lan_de.txt", language(video="Film %d"), 'lan_de.txt: the key "play" is missing'),
            ("text/lan_de.txt", language(play="Los", video="Film %s"), '"video" has other placeholders'),
            (
                "text/lan_de.txt",
                language(play="玩", video="%d"),
                'lan_de.txt: "play": Amaranth-Bold.ttf has no glyph for "玩"',
            ),
            ("text/lan_de.txt", None, "lan_de.txt"),
            ("text/set_de.txt", language(ImageName="red.png"), 'set_de.txt: the key "Music" is missing'),
            ("text/taskdes_de.txt", "name\tdes\nwin\tGewinne 1%d\n", '"win" must hold one %d'),
            ("text/taskdes_de.txt", "name\tdes\nwin\tGewinne %d in 1 Tag\n", 'and no "1"'),
            ("text/taskdes_de.txt", "name\tdes\n", 'taskdes_de.txt: the key "win" is missing'),
            ("text/set_de.txt", language(ImageName="x.png", Music="Musik"), 'no sheet has the frame "x.png"'),
            ("text/TextInfo.txt", STYLES.replace("\t4\n", "\t4\t2\n"), "TextInfo.txt:2: 8 cells, where"),
            ("text/TextInfo.txt", STYLES.replace("\t4\n", "\t4px\n"), 'OutlineSize "4px" is not a whole'),
            ("text/TextInfo.txt", STYLES.replace("5E3416", "5E34G6"), 'FontColor "5E34G6" is not a colour'),
            ("text/scene_set.txt", THEMES.replace("Lv", "Level"), "scene_set.txt: the columns must be"),
            ("text/scene_set.txt", THEMES.replace("2\t1000", "9\t1000"), 'game_music "9" is not the id of'),
            ("text/task.txt", TASKS.replace("\t24\n", "\n", 1), "task.txt:2: 7 cells, where a row has 8"),
            ("text/task.txt", TASKS.replace("0.5K", "half"), 'task.txt:2: rc "half" is not a count'),
            ("text/task.txt", TASKS + "1\t3\tT\t4\t3\t3\t1\t24\n", 'task.txt:4: the id "1" is taken on'),
            ("sound/effects.py", "CUES = [", "sound: the scripts do not run"),
            ("sound/effects.py", EFFECTS.replace(")]", ", [])]"), "sound click: its score is empty"),
            ("sound/effects.py", EFFECTS.replace("2,", "1,"), "sound click: the id 1 is taken"),
            ("sound/effects.py", EFFECTS.replace("2,", '"2",'), "sound click: its id '2' is no whole"),
        ]
        for name, text, message in cases:
            with self.subTest(message):
                result = self.bake({name: text})
                self.assertEqual(result.returncode, 1)
                self.assertIn("bake: error: ", result.stderr)
                self.assertIn(message, result.stderr)

    def test_frames_lie_where_the_sheet_says_and_do_not_bleed(self):
        self.assertEqual(self.bake().stderr, "")
        frames = json.loads((self.folder / "out/card/card.plist").read_text())["frames"]
        with Image.open(self.folder / "out/card/card.png") as sheet:
            x, y, width, height = frames["red.png"]["rect"]
            restored = Image.new("RGBA", frames["red.png"]["size"])
            restored.paste(sheet.crop((x, y, x + width, y + height)), frames["red.png"]["offset"])
            self.assertEqual((restored.size, restored.getbbox()), ((40, 20), (10, 4, 30, 12)))

            x, y, width, height = frames["blue.png"]["rect"]
            surroundings = sheet.crop((x - 4, y - 4, x + width + 4, y + height + 4))
            self.assertEqual([colour for _, colour in surroundings.getcolors()], [(0, 0, 255, 255)])
            self.assertEqual((width, frames["blue.png"]["scale"]), (80, 4))

    def test_the_same_sources_give_the_same_files(self):
        self.bake()
        self.bake(output="again", cache="other cache")
        self.assertIn("font/WenKai-Bold.ttf", self.baked(Path.read_bytes))
        self.assertEqual(self.baked(Path.read_bytes), self.baked(Path.read_bytes, "again"))

    def test_a_second_bake_touches_only_what_changed(self):
        def written(path):
            return path.stat().st_mtime_ns

        self.bake()
        before = self.baked(written)
        self.bake({"art/catalog.py": CATALOG.replace('"red"', '"pink"'), "level/SK_001.tmx": None})
        after = self.baked(written)
        self.assertEqual(
            {name for name in before if before[name] != after.get(name)},
            {"card/card.png", "level/SK_001.tmx"},
        )


if __name__ == "__main__":
    unittest.main()
