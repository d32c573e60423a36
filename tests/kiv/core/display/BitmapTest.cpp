// Bitmaps: where the image lies, which pixels hit, and the animated sprite's frames and fades.
#include "engine/core/Random.h"
#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/Texture.h"
#include "kiv/core/display/Bitmap.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

// Runs inside the shell harness, whose context_ and game_ supply the random generators compared
// below.
class BitmapTest : public ShellTest {
 protected:
  // The seagull's frames with an animation script of the test's own.
  std::shared_ptr<TAnimatedTexture> WithScript(const std::string& script) {
    // Builds a texture named "test" from a copy of the seagull's frame sequence with the script
    // replaced. On a missing seagull it records a failure and returns nullptr, so callers must
    // check the result.
    auto seagull = TAnimatedTexture::Get("ui/menu/seagull");
    EXPECT_NE(seagull, nullptr);
    if (!seagull) return nullptr;
    TAnimationSequence sequence = seagull->Sequence();
    sequence.script = script;
    return TAnimatedTexture::FromSequence(sequence, "test");
  }

  // 100 x 50, transparent except the pixel (20, 10) with alpha 100.
  std::shared_ptr<TTexture> Picture() {
    // The pixels are indexed as row * pitch + column, so here pitch counts 32-bit pixels, not
    // bytes.
    auto texture = TTexture::Create(100, 50, true);
    uint32_t* pixels = nullptr;
    int pitch = 0;
    EXPECT_TRUE(texture->Lock(pixels, pitch));
    pixels[10 * pitch + 20] = 0x64ffffffu;
    texture->Unlock();
    return texture;
  }
};

TEST_F(BitmapTest, ImagePlacementFollowsCentreAndSourceRectangle) {
  struct Case {
    const char* what;
    bool centre;
    bool rect;
    TEdgeRect bounds;
  };
  // Without SetCenter the 100 x 50 image is centred on (10, 10), giving -40..60 by -15..35. A
  // centre of (0, 0) puts the corner at the position, giving 10..110 by 10..60. A 50 x 50 source
  // rectangle centres to -15..35 on both axes.
  for (const Case& c : {Case{"centred", false, false, {-40, -15, 60, 35}},
                        Case{"corner at the position", true, false, {10, 10, 110, 60}},
                        Case{"part of the image", false, true, {-15, -15, 35, 35}}}) {
    SCOPED_TRACE(c.what);
    Bitmap bitmap;
    bitmap.SetTexture(Picture());
    bitmap.SetPosition(10, 10);
    if (c.centre) bitmap.SetCenter({0, 0});
    if (c.rect) bitmap.SetSourceRect({10, 0, 60, 50});
    EXPECT_EQ(bitmap.GetBounds(IdentityDrawSpec()), c.bounds);
  }
}

TEST_F(BitmapTest, HitTestReadsThePixelAlpha) {
  Bitmap bitmap;
  bitmap.SetTexture(Picture());
  bitmap.SetCenter({0, 0});
  // With the corner at the origin, (20.5, 10.5) falls in pixel (20, 10), whose alpha is 100. A
  // threshold of 100 hits and 101 misses, so the alpha must reach the threshold.
  EXPECT_TRUE(bitmap.HitTest({20.5f, 10.5f}, IdentityDrawSpec(), 100));
  EXPECT_FALSE(bitmap.HitTest({20.5f, 10.5f}, IdentityDrawSpec(), 101));
  EXPECT_FALSE(bitmap.HitTest({30.5f, 10.5f}, IdentityDrawSpec(), 1));
  EXPECT_TRUE(bitmap.HitTest({30.5f, 10.5f}, IdentityDrawSpec(), 0)) << "threshold 0 takes the whole rectangle";
  // Outside the 100-pixel width there is no hit, even at threshold 0.
  EXPECT_FALSE(bitmap.HitTest({130.5f, 10.5f}, IdentityDrawSpec(), 0));
  Bitmap empty;
  // A bitmap with no texture never hits and has empty bounds.
  EXPECT_FALSE(empty.HitTest({0, 0}, IdentityDrawSpec(), 0));
  EXPECT_TRUE(empty.GetBounds(IdentityDrawSpec()).Empty());
}

TEST_F(BitmapTest, AnimatedSpriteFramesAndFades) {
  auto seagull = TAnimatedTexture::Get("ui/menu/seagull");
  ASSERT_NE(seagull, nullptr);
  KivAnimSprite sprite(seagull);
  // SetFrame takes a frame number counted from 1, while GetFrameIndex counts from 0, so 3 shows as
  // 2.
  sprite.SetFrame(3);
  EXPECT_EQ(sprite.GetFrameIndex(), 2);
  sprite.SetFrame(0);
  sprite.SetFrame(seagull->GetFrameCount() + 1);
  EXPECT_EQ(sprite.GetFrameIndex(), 2) << "numbers outside 1..count keep the frame";
  // The alpha step is applied on each SetFrame call: eight steps of -1/8 take the alpha from 1 to
  // 0.
  sprite.SetAlphaStep(-1.0f / 8);
  for (int i = 0; i < 8; ++i) sprite.SetFrame(1);
  EXPECT_NEAR(sprite.GetSpriteAlpha(), 0.0f, 1e-4f);
}

TEST_F(BitmapTest, AnimationScriptsRunOnTheDrawTime) {
  auto seagull = TAnimatedTexture::Get("ui/menu/seagull");
  ASSERT_NE(seagull, nullptr);
  TAnimationSequence sequence = seagull->Sequence();
  // DoAnim waits 100 ms and then shows frames 1 to 3. Odd checks random, fadeout and wait on a
  // second run of the same sprite.
  sequence.script =
      "function DoAnim() delay(100); frames{1, 2, 3}; end\n"
      "function Odd() setCurrentFrame(random(3, 3)); fadeout(4); wait(50); setCurrentFrame(random(1, 2)); end\n";
  auto texture = TAnimatedTexture::FromSequence(sequence, "test");
  ASSERT_NE(texture, nullptr);
  KivAnimSprite sprite(texture);
  sprite.Play("*");
  EXPECT_TRUE(sprite.IsAnimating());
  EXPECT_EQ(sprite.GetFrameIndex(), 0);
  sprite.Step(60);
  EXPECT_EQ(sprite.GetFrameIndex(), 0);
  sprite.Step(60);
  EXPECT_EQ(sprite.GetFrameIndex(), 1) << "frame 2 after 100 ms";
  sprite.Step(100);
  EXPECT_EQ(sprite.GetFrameIndex(), 2);
  sprite.Step(100);
  // The zero-length step comes after the last frame and before the sprite is checked as no longer
  // animating.
  sprite.Step(0);
  EXPECT_FALSE(sprite.IsAnimating()) << "the script ended and died";

  sprite.Play("Odd");
  // Play runs Odd up to its first wait, so the frame it sets shows at once.
  EXPECT_EQ(sprite.GetFrameIndex(), 2) << "random(3, 3) is 3";
  sprite.Step(50);
  EXPECT_EQ(sprite.GetFrameIndex(), 0);
  // Each step of fadeout(4) takes away a quarter: 1 - 1/4 = 0.75.
  EXPECT_NEAR(sprite.GetSpriteAlpha(), 0.75f, 1e-4f) << "one step of fadeout(4)";
}

TEST_F(BitmapTest, SpritesOfOneTextureAnimateApart) {
  auto texture = WithScript("function DoAnim() delay(100); frames{1, 2, 3}; end\n"
                            "function Fading() fadeout(2); frames{1, 2}; end\n");
  ASSERT_NE(texture, nullptr);
  // Both sprites share one texture and its script, but each keeps its own clock and its own alpha.
  KivAnimSprite first(texture), second(texture);
  first.Play("*");
  first.Step(90);
  second.Play("*");
  second.Step(20);
  // The second sprite has seen 20 ms of its own and is still before DoAnim's 100 ms delay.
  EXPECT_EQ(second.GetFrameIndex(), 0) << "20 ms of its own, not 110 with the other's";
  first.Step(10);
  EXPECT_EQ(first.GetFrameIndex(), 1);
  second.Step(80);
  EXPECT_EQ(second.GetFrameIndex(), 1);
  second.Play("Fading");
  // fadeout(2) gives a step of -1/2, and only on the sprite that runs Fading.
  EXPECT_FLOAT_EQ(second.GetAlphaStep(), -0.5f);
  EXPECT_FLOAT_EQ(first.GetAlphaStep(), 0.0f) << "the functions act on the sprite whose animation runs";
  EXPECT_FLOAT_EQ(first.GetSpriteAlpha(), 1.0f);
}

TEST_F(BitmapTest, ATextureScriptRunsOnceForAllItsSprites) {
  // Each run of the script's top level counts; the animation shows the count as its frame.
  auto texture = WithScript("runs = (runs or 0) + 1\nfunction DoAnim() setCurrentFrame(runs + 1); wait(1000); end\n");
  ASSERT_NE(texture, nullptr);
  KivAnimSprite first(texture), second(texture);
  for (KivAnimSprite* sprite : {&first, &second, &first}) {
    sprite->Play("*");
    EXPECT_EQ(sprite->GetFrameIndex(), 1) << "the script ran once";
  }
}

TEST_F(BitmapTest, AnimationsDrawFromTheirOwnGenerator) {
  // The endless loop draws a random number every 10 ms. The generators are copied by value
  // beforehand, so matching next values show that neither the engine's nor the game's generator
  // moved.
  auto texture = WithScript("function DoAnim() while true do setCurrentFrame(random(1, 1000)); wait(10); end end\n");
  ASSERT_NE(texture, nullptr);
  Lanternkit::TMersenneTwister engine = context_->Random();
  Lanternkit::TMersenneTwister game = game_->Random();
  KivAnimSprite sprite(texture);
  sprite.Play("*");
  for (int i = 0; i < 5; ++i) sprite.Step(10);
  EXPECT_EQ(context_->Random().Next(), engine.Next());
  EXPECT_EQ(game_->Random().Next(), game.Next());
}

TEST_F(BitmapTest, AMissingAnimationEndsAtOnce) {
  auto texture = WithScript("function DoAnim() wait(10) end\n");
  ASSERT_NE(texture, nullptr);
  KivAnimSprite sprite(texture);
  TestSupport::LogCapture log;
  // Playing a function the script lacks ends the animation by the next step and logs exactly one
  // line naming it.
  sprite.Play("Nowhere");
  sprite.Step(10);
  EXPECT_FALSE(sprite.IsAnimating());
  EXPECT_EQ(log.Count("'Nowhere'"), 1u) << log.Joined();
}

TEST_F(BitmapTest, ScriptTableChoosesStillOrAnimatedImages) {
  // Builds a state whose hierarchy holds a still image, the animated seagull with playAnim set,
  // and a path with no image behind it.
  BuildState("name = 'pictures'", false);
  Lua("CreateState({type = 'ProbeState'}); MakeDisplayHierarchy{ KivBitmap{ name = 'still', image = 'ui/menu/logo' },"
      "KivBitmap{ name = 'gull', image = 'ui/menu/seagull', playAnim = '*' },"
      "KivBitmap{ name = 'none', image = 'no/such/picture' } }; PostStateCreate({}); InsertState(false)");
  Stage& stage = game_->GetTopState()->GetStage();
  auto* still = static_cast<Bitmap*>(stage.FindChildByName("still"));
  auto* gull = static_cast<Bitmap*>(stage.FindChildByName("gull"));
  auto* none = static_cast<Bitmap*>(stage.FindChildByName("none"));
  ASSERT_TRUE(still && gull && none);
  ASSERT_NE(still->GetSprite(), nullptr);
  EXPECT_FALSE(still->GetSprite()->IsAnimated());
  ASSERT_NE(gull->GetSprite(), nullptr);
  EXPECT_TRUE(gull->GetSprite()->IsAnimated());
  EXPECT_TRUE(gull->IsAnimating()) << "\"*\" plays DoAnim";
  // An image that cannot be found leaves the bitmap with no sprite.
  EXPECT_EQ(none->GetSprite(), nullptr);
}

}  // namespace ShellTests
