// Writes the seed corpora of the texture fuzzers: small valid pictures in every format and variant,
// and animation files in both forms. Run it when the formats change:
//   make_texture_corpus tests/textures/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/textures/AnimationBinary.h"
#include "engine/textures/AnimationXml.h"
#include "tests/textures/ImageFixtures.h"

using namespace Lanternkit;
using namespace TextureFixtures;

namespace {

// Creates any missing parent folders before writing the bytes in binary mode.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds a sequence of three 10 x 16 frames at x = 0, 10 and 20. Only frame 1 carries a transform,
// alpha and anchors, so a seed holds both the full and the bare frame form. The script text is
// added only when asked for.
TAnimationSequence Sequence(bool script) {
  TAnimationSequence s;
  s.name = "seed";
  s.source = "fallback.png";
  s.image = "sheet.png";
  s.mask = "sheet_mask.png";
  s.regX = 4;
  s.regY = 5;
  s.width = 32;
  s.height = 16;
  for (int i = 0; i < 3; ++i) {
    TAnimationFrame f;
    f.name = std::string("f").append(std::to_string(i));
    f.x = 10 * i;
    f.w = 10;
    f.h = 16;
    f.regX = 5;
    f.regY = 8 + i;
    if (i == 1) {
      f.xform = {1, 0.5f, -0.5f, 1, 2, 3};
      f.alpha = 0.5f;
      f.anchors = {{"hand", 1, 2}, {"foot", -3, 15}};
    }
    s.frames.push_back(f);
  }
  s.hasScript = script;
  if (script) s.script = "function DoAnim()\n    delay(30);\n    frames{3,2,1};\nend\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // Exits with status 2 and a usage line unless exactly one folder is given.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_texture_corpus CORPUS_FOLDER\n");
    return 2;
  }
  std::filesystem::path root = argv[1];
  // Each image seed is a 12 x 9 picture, in one version with alpha and one without.
  TDecodedImage alpha = Pattern(12, 9, true), opaque = Pattern(12, 9, false);
  Write(root / "image/alpha.png", EncodePng(alpha, true));
  Write(root / "image/opaque.png", EncodePng(opaque, false));
  // JPEG seeds at quality 80, one baseline and one progressive.
  Write(root / "image/baseline.jpg", EncodeJpeg(opaque, 80));
  Write(root / "image/progressive.jpg", EncodeJpeg(opaque, 80, true));
  Write(root / "image/alpha.jp2", EncodeJpeg2000(alpha, false, true));
  Write(root / "image/opaque.j2k", EncodeJpeg2000(opaque, true, false));
  // A PNG cut to 50 bytes gives the image fuzzer a failing seed.
  Write(root / "image/cut.png", EncodePng(alpha, true).substr(0, 50));

  // Binary animation seeds in format versions 1 and 2, plus a version 2 file with a script.
  Write(root / "anm/v1.anm", WriteAnimationBinary(Sequence(false), 1));
  Write(root / "anm/v2.anm", WriteAnimationBinary(Sequence(false), 2));
  Write(root / "anm/v2_script.anm", WriteAnimationBinary(Sequence(true), 2));

  Write(root / "xml/written.xml", WriteAnimationXml(Sequence(true)));
  // A hand-written XML sequence in which frame "b" has no y, and frames "a" and "c" have no regx,
  // regy, alpha, xform or anchors.
  Write(root / "xml/inherit.xml",
        "<?xml version=\"1.0\"?>\n<sequence name=\"walk\" source=\"a.png\">\n"
        "  <img name=\"walk.png\" mask=\"m.png\" regx=\"3\" regy=\"4\" w=\"64\" h=\"32\"/>\n"
        "  <framelist>\n    <frame name=\"a\" x=\"0\" y=\"0\" w=\"16\" h=\"16\"/>\n"
        "    <frame name=\"b\" x=\"16\" w=\"16\" h=\"16\" regx=\"8\" regy=\"9\" alpha=\"0.25\" xform=\"1 0 0 1 4 5\">\n"
        "      <anchor name=\"hat\" x=\"1\" y=\"-2\"/>\n    </frame>\n"
        "    <frame name=\"c\" x=\"32\" w=\"16\" h=\"16\"/>\n  </framelist>\n"
        "  <script>function DoAnim() frames{1,2,3}; end</script>\n</sequence>\n");
  // The smallest seed: an img element with no attributes and an empty frame list.
  Write(root / "xml/no_frames.xml", "<sequence name=\"x\"><img/><framelist/></sequence>");
  return 0;
}
