"""Checks of the content pipeline's own pieces (run: python3 -B -m unittest discover tools/assets/tests).

The full byte-for-byte check of the committed assets is tools/assets/check-assets-reproducible;
these tests cover the parts whose faults would slip through it: the string-table format the engine
scans, the score parser's rules, seeded synthesis, the seams of the loops, and that every sound the
game's code and scripts name is made.
"""

import array
import math
import os
import random
import re
import shutil
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from sunreef_assets import art, atlas, audio, paths, pngio, sequencer, strings, synth  # noqa: E402


def engine_rows(text):
    """The engine's rule: per <Row, the first <Data element's text is the label, the next one the value."""
    rows = {}
    for row in text.split("<Row")[1:]:
        cells = re.findall(r"<Data[^>]*>([^<]*)", row)
        if cells:
            rows[cells[0]] = cells[1] if len(cells) > 1 else ""
    return rows


def unescape(text):
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")


class StringTableTest(unittest.TestCase):
    def table(self, body):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8") as f:
            f.write(body)
        self.addCleanup(os.remove, f.name)
        return strings.read_table(f.name)

    def test_rows_survive_the_engine_scan(self):
        rows = self.table("# comment\n\nwelcome\tHi, %1%!\nmarkup\tPress <b>Enter</b> & go\nbreak\tone\\ntwo\n")
        scanned = engine_rows(strings.to_spreadsheet_xml(rows))
        self.assertEqual({k: unescape(v) for k, v in scanned.items()},
                         {"welcome": "Hi, %1%!", "markup": "Press <b>Enter</b> & go", "break": "one\ntwo"})

    def test_table_errors(self):
        cases = [("same\ta\nsame\tb\n", "already defined"), ("no tab here\n", "label<TAB>text"),
                 ("bad label\tx\n", "may only use"), ("pct\t50% off\n", "unmatched")]
        for body, message in cases:
            with self.subTest(body=body), self.assertRaises(SystemExit) as caught:
                self.table(body)
            self.assertIn(message, str(caught.exception))

    def test_committed_table_is_valid(self):
        path = os.path.join(os.path.dirname(__file__), "..", "..", "..", "content", "strings", "labels.tsv")
        labels = dict(strings.read_table(path))
        for needed in ("windowtitle", "welcome", "Next", "Previous", "Skip", "End", "rb_right", "rb_wrong"):
            self.assertIn(needed, labels)


SCORE = """
tempo 120
steps 4
beats 4
instrument lead steel
instrument drum kick
pattern p 1
lead  F#4 - . . C4:maj - - - . . . . . . . .   # a sharp is a note, this is a comment
drum  x . . . X . . . o . . . . . . .
section s 2 p
song s
"""


class ScoreTest(unittest.TestCase):
    def test_events_of_a_pattern(self):
        score = sequencer.parse(SCORE)
        evs, steps = sequencer.events(score)
        self.assertEqual(steps, 32)
        lead = [e for e in evs if e[0] == "lead"]
        self.assertEqual([(e[1], e[2], len(e[3])) for e in lead], [(0, 2, 1), (4, 4, 3), (16, 2, 1), (20, 4, 3)])
        self.assertAlmostEqual(lead[0][3][0], 369.994, places=2)
        drums = [(e[1], e[4]) for e in evs if e[0] == "drum"][:3]
        self.assertEqual(drums, [(0, 0.8), (4, 1.0), (8, 0.5)])

    def test_score_errors(self):
        cases = [(SCORE.replace("x . . . X", "x . . X"), "expected 16"),
                 (SCORE.replace("section s 2 p", "pattern q 2\ndrum " + "x " * 32 + "\nsection s 3 q"),
                  "does not divide"),
                 (SCORE.replace("instrument drum kick", "instrument drum tuba"), "SYNTH one of"),
                 (SCORE.replace("song s", "song t"), "unknown section")]
        for text, message in cases:
            with self.subTest(message=message), self.assertRaises(sequencer.ScoreError) as caught:
                sequencer.parse(text)
            self.assertIn(message, str(caught.exception))

    def test_committed_scores_parse(self):
        folder = os.path.join(os.path.dirname(__file__), "..", "..", "..", "content", "audio", "music")
        for name in sorted(os.listdir(folder)):
            if name.endswith(".score"):
                with self.subTest(score=name), open(os.path.join(folder, name), encoding="utf-8") as f:
                    score = sequencer.parse(f.read(), name)
                    self.assertTrue(score.meta["output"].startswith("audio/bg/"))


    def test_transposed_pattern_and_strum(self):
        text = SCORE.replace("section s 2 p", "section s 2 p@+12").replace("instrument lead steel",
                                                                         "instrument lead steel strum=0.01")
        score = sequencer.parse(text)
        lead = [e for e in sequencer.events(score)[0] if e[0] == "lead"]
        self.assertAlmostEqual(lead[0][3][0], 2 * 369.994, places=1)
        self.assertEqual(score.instruments["lead"]["strum"], 0.01)
        drums = [e for e in sequencer.events(score)[0] if e[0] == "drum"]
        self.assertAlmostEqual(drums[0][3][0], 2 * synth.note_freq("C4"))   # pitched hits move too
        with self.assertRaises(sequencer.ScoreError) as caught:
            sequencer.parse(SCORE.replace("section s 2 p", "section s 2 p@up"))
        self.assertIn("transposition", str(caught.exception))


class LoopSeamTest(unittest.TestCase):
    def test_crossfade_runs_from_the_end_into_the_start(self):
        samples = [float(i) for i in range(130)]
        out = audio.crossfade_loop(samples, 100, 30)
        self.assertEqual(len(out), 100)
        self.assertEqual(out[0], samples[100])          # the seam continues where the end left off
        self.assertEqual(out[30:], samples[30:100])      # past the fade, untouched

    @unittest.skipUnless(shutil.which("sox"), "needs sox")
    def test_filtered_loop_has_no_step_at_the_seam(self):
        rate = 8000
        # A low tone riding on a DC offset: a filter started cold would jump at the start of the loop.
        loop = [0.3 + 0.4 * math.sin(2 * math.pi * 50 * i / rate) for i in range(rate * 2)]
        stereo = array.array("f", [v for x in loop for v in (x, x)])
        with tempfile.TemporaryDirectory() as tmp:
            final = audio.finish_loop(stereo, 2, rate, os.path.join(tmp, "loop.wav"), os.path.join(tmp, "f.wav"), -3)
            raw = os.path.join(tmp, "f.raw")
            audio.sox([final, "-t", "f32", raw])
            data = array.array("f")
            with open(raw, "rb") as f:
                data.frombytes(f.read())
        left = data[0::2]
        steps = [abs(left[i + 1] - left[i]) for i in range(len(left) - 1)]
        self.assertLessEqual(abs(left[0] - left[-1]), max(steps) * 1.05)
        self.assertLess(abs(sum(left) / len(left)), 0.02)   # the offset is gone


class SoundCoverageTest(unittest.TestCase):
    """Every "audio/fx/..." and "audio/bg/..." name in the game's code and scripts is a sound we make."""

    NAME = re.compile(r"audio/(?:fx|bg)/[A-Za-z0-9_]+\.ogg", re.IGNORECASE)

    def made(self):
        names = set()
        for module, table in (("sfx.py", "SOUNDS"), ("ambient.py", "AMBIENCES")):
            recipes = audio.load_module(os.path.join(paths.CONTENT_DIR, "audio", module))
            names |= set(getattr(recipes, table))
        folder = os.path.join(paths.CONTENT_DIR, "audio", "music")
        for score in os.listdir(folder):
            if score.endswith(".score"):
                with open(os.path.join(folder, score), encoding="utf-8") as f:
                    names.add(sequencer.parse(f.read(), score).meta["output"])
        return {n.lower() for n in names}

    def test_named_sounds_are_made(self):
        named = set()
        for root in ("sunreef", "minigames", "kiv", os.path.join("assets", "scripts"), os.path.join("assets", "level")):
            for folder, _, files in os.walk(os.path.join(paths.REPO_DIR, root)):
                for f in files:
                    if f.endswith((".cpp", ".h", ".lua")):
                        with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as src:
                            named |= {m.lower() for m in self.NAME.findall(src.read())}
        self.assertTrue(named)
        self.assertEqual(sorted(named - self.made()), [])


class SynthTest(unittest.TestCase):
    def test_noise_instruments_repeat_with_the_same_seed(self):
        for name in ("snare", "hat", "clap", "uke"):
            with self.subTest(instrument=name):
                a = synth.INSTRUMENTS[name](220.0, 0.1, 0.8, 8000, random.Random(5))
                b = synth.INSTRUMENTS[name](220.0, 0.1, 0.8, 8000, random.Random(5))
                self.assertEqual(a, b)
                self.assertTrue(all(abs(x) < 4 for x in a))

    def test_note_names(self):
        self.assertAlmostEqual(synth.note_freq("A4"), 440.0)
        self.assertAlmostEqual(synth.note_freq("Bb3"), synth.note_freq("A#3"))
        self.assertAlmostEqual(synth.note_freq("C5") / synth.note_freq("C4"), 2.0)


TOOL = os.environ.get("SUNREEF_TOOL") or paths.DEFAULT_TOOL


def numbered_frames(count, w, h):
    """Frames that differ from each other (identical frames would share one place on the sheet)."""
    return [f'<rect x="{i % w}" y="{i % h}" width="4" height="4" fill="#123456"/>' for i in range(count)]


@unittest.skipUnless(os.access(TOOL, os.X_OK) and shutil.which("rsvg-convert"),
                     "needs a built sunreef-tool (or SUNREEF_TOOL) and rsvg-convert")
class SheetTest(unittest.TestCase):
    def test_sheet_xml_lists_every_frame(self):
        with tempfile.TemporaryDirectory() as out:
            sink = art.ArtSink(out, os.path.join(out, "svg"), tool=TOOL)
            sink.sheet("ui/t/anim", numbered_frames(5, 100, 50), 100, 50, (50, 40), 70)
            sink.rasterise()
            root = ET.parse(os.path.join(out, "ui/t/anim.xml")).getroot()
            self.assertTrue(os.path.isfile(os.path.join(out, "ui/t/anim.png")))
            self.assertEqual(sorted(sink.written), ["ui/t/anim.png", "ui/t/anim.xml"])
        self.assertEqual(root.tag, "sequence")
        self.assertEqual(root.find("img").get("name"), "anim.png")
        frames = root.find("framelist")
        self.assertEqual([f.get("name") for f in frames], [f"anim_{i:02d}" for i in range(1, 6)])
        for f in frames:
            self.assertEqual((f.get("w"), f.get("h"), f.get("regx"), f.get("regy")), ("100", "50", "50", "40"))
        places = {(int(f.get("x")), int(f.get("y"))) for f in frames}
        self.assertEqual(len(places), 5)    # every frame has a place of its own
        self.assertIn("frames{1,2,3,4,5}", root.find("script").get("luascript"))

    def test_oversized_sheet_is_refused(self):
        with tempfile.TemporaryDirectory() as out, self.assertRaises(SystemExit):
            sink = art.ArtSink(out, out, tool=TOOL)
            sink.sheet("big", numbered_frames(3, 600, 600), 600, 600, (0, 0), 50)
            sink.rasterise()

    def test_sheets_without_the_tool_are_refused(self):
        with tempfile.TemporaryDirectory() as out, self.assertRaises(SystemExit):
            sink = art.ArtSink(out, out, tool=os.path.join(out, "no-such-tool"))
            sink.sheet("t", numbered_frames(2, 10, 10), 10, 10, (5, 5), 50)
            sink.rasterise()


class GeneratedFilesTest(unittest.TestCase):
    def test_level_folders_keep_their_hand_written_files(self):
        """A full build clears what GENERATED_ROOTS names; a level's scripts share its folder and must stay."""
        with tempfile.TemporaryDirectory() as root:
            files = ["level/core/club/level_1.lua", "level/core/club/navgraph_a.xml", "level/core/club/navgraph_x.xml",
                     "level/core/pool/scenery/background.png", "level/core/common/hud/strip.png",
                     "level/core/common/textures/marker_back.png", "level/core/common/textures/goals/tooltip.png",
                     "level/core/common/textures/goal_complete.png", "ui/icons/coin.png", "strings.xml", "scripts/states/mainmenu.lua"]
            for name in files:
                os.makedirs(os.path.dirname(os.path.join(root, name)) or root, exist_ok=True)
                open(os.path.join(root, name), "w").close()
            self.assertEqual(paths.generated_files(root),
                             ["level/core/club/navgraph_a.xml", "level/core/common/hud/strip.png",
                              "level/core/common/textures/goal_complete.png", "level/core/common/textures/goals/tooltip.png",
                              "level/core/common/textures/marker_back.png", "level/core/pool/scenery/background.png",
                              "strings.xml", "ui/icons/coin.png"])
            self.assertNotIn("level/core/club", paths.generated_entries(root))


class PngTest(unittest.TestCase):
    def test_crop_round_trip_and_bounds(self):
        rows = [bytearray(4 * 6) for _ in range(5)]
        rows[1][2 * 4:3 * 4] = bytes([10, 20, 30, 255])      # one pixel at (2, 1)
        rows[3][4 * 4 + 3] = 1                              # a barely visible one at (4, 3)
        self.assertEqual(pngio.alpha_bounds(6, 5, rows), (2, 1, 5, 4))
        self.assertIsNone(pngio.alpha_bounds(6, 5, [bytearray(24) for _ in range(5)]))
        with tempfile.TemporaryDirectory() as out:
            path = os.path.join(out, "cut.png")
            pngio.write_rgba(path, rows, 1, 1, 6, 5)
            w, h, back = pngio.read_rgba(path)
        self.assertEqual((w, h), (5, 4))
        self.assertEqual([bytes(r) for r in back], [bytes(r[4:]) for r in rows[1:]])


class ShelfFitTest(unittest.TestCase):
    def test_fits_like_the_packer(self):
        cases = [([(1024, 1024)], True), ([(1025, 10)], False), ([(512, 512)] * 4, False),   # padding
                 ([(511, 511)] * 4, True), ([(100, 1000), (100, 30)], True), ([(600, 600), (600, 600)], False)]
        for sizes, fits in cases:
            with self.subTest(sizes=sizes[:2]):
                self.assertEqual(atlas.shelf_fits(sizes), fits)


@unittest.skipUnless(os.access(TOOL, os.X_OK) and shutil.which("rsvg-convert"),
                     "needs a built sunreef-tool (or SUNREEF_TOOL) and rsvg-convert")
class AtlasTest(unittest.TestCase):
    def build(self, sequences):
        out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, out)
        sink = art.ArtSink(out, os.path.join(out, "work"), tool=TOOL)
        sink.atlas("level/t", "page_", sequences)
        sink.rasterise()
        return out, sink.written

    def frames(self, out, name):
        root = ET.parse(os.path.join(out, "level/t", name + ".xml")).getroot()
        return root.find("img").get("name"), [{k: int(f.get(k)) for k in ("x", "y", "w", "h", "regx", "regy")}
                                             for f in root.find("framelist")]

    def test_trimmed_frames_still_stand_on_the_position(self):
        # a 100 x 80 canvas; one frame has a box at x 60..80, y 50..80, the other a box at x 20..30, y 30..80
        seq = atlas.AtlasSequence("thing", 100, 80, ['<rect x="60" y="50" width="20" height="30" fill="#123456"/>',
                                                     '<rect x="20" y="30" width="10" height="50" fill="#654321"/>'],
                                  "function Normal()\n    frames{1,2};\nend\n")
        out, written = self.build([seq])
        page, frames = self.frames(out, "thing")
        self.assertEqual(page, "page_1.png")
        self.assertEqual(sorted(written), ["level/t/page_1.png", "level/t/thing.xml"])
        # one height for the sequence, cut at the highest pixel; the bottom edge is the canvas bottom
        self.assertEqual({f["h"] for f in frames}, {52})
        for f in frames:
            self.assertEqual(f["regy"], f["h"] // 2)
        # each frame's sides are its own, and the registration point stays on the canvas's middle column
        self.assertEqual([(f["w"], f["regx"]) for f in frames], [(22, 50 - 59), (12, 50 - 19)])

    def test_sequences_share_pages_and_drawings(self):
        box = '<rect x="10" y="10" width="480" height="480" fill="#123456"/>'
        big = [atlas.AtlasSequence(f"big{i}", 500, 500, [box.replace("#123456", f"#1234{i:02d}")], "") for i in range(5)]
        alias = atlas.AtlasSequence("alias", 500, 500, [box.replace("#123456", "#123400")], "")
        out, written = self.build(big + [alias])
        pages = {self.frames(out, s.name)[0] for s in big}
        self.assertEqual(pages, {"page_1.png", "page_2.png"})      # four of these fit one page, five need two
        self.assertEqual(self.frames(out, "alias")[1][0], self.frames(out, "big0")[1][0])   # drawn once


if __name__ == "__main__":
    unittest.main()
