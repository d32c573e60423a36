/*
 * Builds the pictures of a texture showcase in code, encodes them as PNG, JPEG, JPEG-2000 and an
 * animation XML, and registers them as memory files under showcase/. The constructor then loads
 * textures from those names, and Loaded reports whether all of them loaded. Render makes an
 * offscreen render target, runs Draw to place the textures in four rows, and copies the result
 * into a TDecodedImage. files_ keeps the encoded bytes while the scene exists. The destructor
 * drops every texture before unregistering the files.
 */
#include "tests/textures/Showcase.h"

#include <cmath>
#include <numbers>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/textures/AnimationXml.h"
#include "tests/textures/ImageFixtures.h"

using namespace Lanternkit;

namespace TextureShowcase {

namespace {

// Packs the channels as 0xAARRGGBB. The arguments are expected in 0..255, because larger values
// would spill into the neighbouring byte.
uint32_t Argb(int a, int r, int g, int b) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(b);
}

// A shaded ball with a soft edge.
TDecodedImage Ball(int size) {
  // Starts fully transparent. The next line sets hasAlpha explicitly, since the Solid colour 0
  // already implies it.
  TDecodedImage image = TextureFixtures::Solid(size, size, 0);
  image.hasAlpha = true;
  float r = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The offsets are measured from the pixel centre to the picture centre.
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      float d = std::sqrt(dx * dx + dy * dy);
      // Alpha fades over the outermost pixel of the disc. With size 48 (r = 24), a pixel centre at
      // distance 23.5 gets edge 0.5, which gives alpha 127.
      float edge = std::clamp(r - d, 0.0f, 1.0f);
      // The highlight is centred r / 3 up and left of the middle and fades to 0 at distance 1.6 r.
      // Red then runs from 60 to 255 and green from 90 to 210.
      float light = std::clamp(1.0f - std::sqrt((dx + r / 3) * (dx + r / 3) + (dy + r / 3) * (dy + r / 3)) / (1.6f * r),
                               0.0f, 1.0f);
      image.pixels[static_cast<size_t>(y) * size + x] =
          Argb(static_cast<int>(edge * 255), 60 + static_cast<int>(195 * light), 90 + static_cast<int>(120 * light),
               200);
    }
  return image;
}

// Diagonal stripes (the JPEG) and a round mask for them.
TDecodedImage Stripes(int size) {
  TDecodedImage image = TextureFixtures::Solid(size, size, 0xff000000u);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image.pixels[static_cast<size_t>(y) * size + x] =
          ((x + y) / 6) % 2 ? Argb(255, 240, 200, 40) : Argb(255, 40, 120, 220);
  return image;
}

TDecodedImage RoundMask(int size) {
  TDecodedImage image = TextureFixtures::Solid(size, size, 0xff000000u);
  float r = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      // White inside the circle, black outside, with a one-pixel soft edge. The mask is carried in
      // the grey level of an opaque picture.
      int grey = static_cast<int>(std::clamp(r - d, 0.0f, 1.0f) * 255);
      image.pixels[static_cast<size_t>(y) * size + x] = Argb(255, grey, grey, grey);
    }
  return image;
}

// An "F"-like arrow whose mirror images all differ.
TDecodedImage Arrow() {
  TDecodedImage image = TextureFixtures::Solid(24, 32, 0);
  image.hasAlpha = true;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 24; ++x) {
      // The stem fills columns 2 to 7, the top bar fills rows 0 to 5, and the middle bar fills
      // rows 13 to 18 up to column 17. A red tip at the top right makes the shape asymmetric both
      // ways.
      bool stem = x >= 2 && x < 8;
      bool top = y < 6;
      bool middle = y >= 13 && y < 19 && x < 18;
      if (stem || top || middle) image.pixels[static_cast<size_t>(y) * 24 + x] = Argb(255, 250, 250, 250);
      if (top && x >= 20) image.pixels[static_cast<size_t>(y) * 24 + x] = Argb(255, 230, 30, 30);
    }
  return image;
}

// Four 16 x 16 frames with 1 to 4 dots.
TDecodedImage CounterSheet() {
  // Frame f gets f + 1 white dots, each 2 wide and 4 tall in rows 6 to 9. They start at column 16
  // f + 2 and are spaced 3 apart, so frame 3 has dots at x 50, 53, 56 and 59.
  TDecodedImage image = TextureFixtures::Solid(64, 16, Argb(255, 30, 30, 30));
  for (int frame = 0; frame < 4; ++frame)
    for (int dot = 0; dot <= frame; ++dot)
      for (int y = 6; y < 10; ++y)
        for (int x = 0; x < 2; ++x) image.pixels[static_cast<size_t>(y) * 64 + frame * 16 + 2 + dot * 3 + x] = 0xffffffffu;
  return image;
}

// Describes the CounterSheet layout: frames n1 to n4 at x = 16 i, each 16 x 16, with registration
// at the centre (8, 8).
TAnimationSequence CounterSequence() {
  TAnimationSequence s;
  s.name = "counter";
  s.image = "counter.png";
  s.width = 64;
  s.height = 16;
  for (int i = 0; i < 4; ++i) {
    TAnimationFrame f;
    f.name = std::string("n").append(std::to_string(i + 1));
    f.x = 16 * i;
    f.w = f.h = 16;
    f.regX = f.regY = 8;
    s.frames.push_back(f);
  }
  return s;
}

}  // namespace

Scene::Scene() {
  using namespace TextureFixtures;
  // The JPEG is written at quality 90. The mask PNG and the JP2 tile have no alpha, and the square
  // is semi-transparent (alpha 200).
  files_ = {
      {"showcase/ball.png", EncodePng(Ball(48), true)},
      {"showcase/photo.jpg", EncodeJpeg(Stripes(48), 90)},
      {"showcase/photo_mask.png", EncodePng(RoundMask(48), false)},
      {"showcase/tile.jp2", EncodeJpeg2000(Pattern(40, 40, false), false, false)},
      {"showcase/square.png", EncodePng(Solid(28, 28, Argb(200, 255, 140, 40)), true)},
      {"showcase/white.png", EncodePng(Solid(4, 4, 0xffffffffu), false)},
      {"showcase/arrow.png", EncodePng(Arrow(), true)},
      {"showcase/counter.png", EncodePng(CounterSheet(), false)},
      {"showcase/counter.xml", WriteAnimationXml(CounterSequence())},
  };
  for (const auto& [name, bytes] : files_) RegisterMemoryFile(name, bytes.data(), bytes.size());
  ball_ = TTexture::Get("showcase/ball.png");
  // The JPEG is loaded together with the separate mask picture.
  photo_ = TTexture::GetMasked("showcase/photo.jpg", "showcase/photo_mask.png");
  // The JP2 tile and the animation are requested without an extension, though their files are
  // registered as tile.jp2 and counter.xml / counter.png.
  jp2_ = TTexture::Get("showcase/tile");
  square_ = TTexture::Get("showcase/square.png");
  white_ = TTexture::Get("showcase/white.png");
  arrow_ = TTexture::Get("showcase/arrow.png");
  counter_ = TAnimatedTexture::Get("showcase/counter");
}

Scene::~Scene() {
  // Textures are released before their memory files are unregistered.
  ball_.reset();
  photo_.reset();
  jp2_.reset();
  square_.reset();
  white_.reset();
  arrow_.reset();
  counter_.reset();
  for (const auto& [name, bytes] : files_) RegisterMemoryFile(name, nullptr, 0);
}

bool Scene::Loaded() const { return ball_ && photo_ && jp2_ && square_ && white_ && arrow_ && counter_; }

void Scene::Draw() {
  TRenderer& renderer = *TEngineContext::Current()->Renderer();
  // Row 2 leaves the last drawing's blend mode selected, so Row 3 sets normal blending again.
  renderer.SetBlendMode(kBlendNormal);
  // Row 1: the three formats at 1:1, and a tinted, faded copy of the ball.
  ball_->DrawSprite(40, 40, 1, 1, 0, 0);
  photo_->DrawSprite(100, 40, 1, 1, 0, 0);
  jp2_->DrawSprite(160, 40, 1, 1, 0, 0);
  TDrawSpec tinted;
  tinted.matrix = TMatrix2D::Translation(220, 40);
  tinted.color = {1.0f, 0.4f, 0.4f, 1};
  tinted.alpha = 0.6f;
  ball_->Draw(tinted);
  TDrawSpec part;  // the top-left quarter of the ball, placed by its corner
  part.matrix = TMatrix2D::Translation(260, 16);
  part.flags = kDrawHasRect | kDrawHasCenter;
  part.rect = {0, 0, 24, 24};
  ball_->Draw(part);

  // Row 2: the square in each blend mode, half over a white band.
  TDrawSpec band;
  // The white picture is 4 x 4, so this scale gives a 300 x 12 band centred at (160, 104),
  // covering y 98 to 110. Each 28-pixel square spans y 90 to 118.
  band.matrix = TMatrix2D::Translation(160, 104) * TMatrix2D::Scale(300.0f / 4, 12.0f / 4);
  band.blendMode = kBlendNone;
  band.color = {0.9f, 0.9f, 0.9f, 1};
  white_->Draw(band);
  // Blend modes 0 to 4 are placed at x 40, 100, 160, 220 and 280.
  for (int mode = 0; mode <= 4; ++mode) {
    TDrawSpec drawing;
    drawing.matrix = TMatrix2D::Translation(40.0f + 60 * mode, 104);
    drawing.blendMode = mode;
    square_->Draw(drawing);
  }

  // Row 3: the arrow as it is, mirrored each way, turned and scaled.
  renderer.SetBlendMode(kBlendNormal);
  // A turn of 30 degrees.
  float turn = std::numbers::pi_v<float> / 6;
  arrow_->DrawSprite(30, 165, 1, 1, 0, 0);
  arrow_->DrawSprite(70, 165, 1, 1, 0, kDrawMirrorX);
  arrow_->DrawSprite(110, 165, 1, 1, 0, kDrawMirrorY);
  arrow_->DrawSprite(150, 165, 1, 1, 0, kDrawMirrorX | kDrawMirrorY);
  arrow_->DrawSprite(195, 165, 1, 1, turn, 0);
  // Stretched 1.5 times vertically, turned the other way and mirrored.
  arrow_->DrawSprite(255, 165, 1, 1.5f, -turn, kDrawMirrorX);

  // Row 4: the animation stepping through its frames, then mirrored and scaled.
  for (int frame = 0; frame < 4; ++frame) {
    // SetFrame chooses which sheet frame the next DrawSprite shows.
    counter_->SetFrame(frame);
    counter_->DrawSprite(30.0f + 30 * frame, 220, 1, 1, 0, 0);
  }
  // Frame 2 (three dots) stays selected for both of the remaining draws.
  counter_->SetFrame(2);
  counter_->DrawSprite(170, 220, 1, 1, 0, kDrawMirrorX);
  counter_->DrawSprite(220, 220, 0.7f, 2, 0, 0);
}

bool Scene::Render(TDecodedImage& picture) {
  TRenderer& renderer = *TEngineContext::Current()->Renderer();
  // Returns false when no render target can be created or started.
  auto target = TTexture::Create(kWidth, kHeight, true);
  if (!target || !target->BeginRenderTarget()) return false;
  renderer.Clear({0.25f, 0.3f, 0.35f, 1});
  renderer.Begin2d();
  Draw();
  renderer.End2d();
  target->EndRenderTarget();
  uint32_t* pixels = nullptr;
  int pitch = 0;
  // The pitch is used in pixels, not bytes: row y starts at pixels[y * pitch].
  if (!target->Lock(pixels, pitch)) return false;
  // Clears any earlier content before the picture is filled.
  picture = TDecodedImage{};
  picture.width = kWidth;
  picture.height = kHeight;
  picture.hasAlpha = false;
  picture.pixels.resize(static_cast<size_t>(kWidth) * kHeight);
  // The copy goes row by row because the pitch may be wider than kWidth.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      picture.pixels[static_cast<size_t>(y) * kWidth + x] = pixels[static_cast<size_t>(y) * pitch + x];
  return true;
}

}  // namespace TextureShowcase
