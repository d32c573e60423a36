// Text boxes, text fields and typewriter texts: labels, cached pictures, editing rules, password
// masking, placeholders and the letter-by-letter reveal.
#include <gtest/gtest.h>

#include "engine/assets/StringTable.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Event.h"
#include "engine/text/TextGraphic.h"
#include "engine/textures/Texture.h"
#include "kiv/core/widgets/CustomTextField.h"
#include "kiv/core/widgets/TextField.h"
#include "kiv/core/widgets/TypewriterText.h"
#include "tests/support/TestSupport.h"
#include "tests/kiv/core/widgets/WidgetTestSupport.h"

namespace WidgetTests {

using KIV::Core::CustomTextField;
using KIV::Core::Text;
using KIV::Core::TextField;
using KIV::Core::TypewriterText;

using TextTest = WidgetTest;

// Each case checks that ResolveLabel and a built Text agree: a leading '#' marks a literal and is
// stripped ("#Hello" gives "Hello", "#" gives ""), other labels are string-table keys, an unknown
// key ("noSuchKey") shows as itself, and empty stays empty.
TEST_F(TextTest, LabelsAreLiteralsOrStringTableKeys) {
  // The key is set before any text is built, so "okLabel" resolves to "Okay".
  Lanternkit::TStringTable::Instance().Set("okLabel", "Okay");
  struct Case {
    const char* label;
    const char* shown;
  } cases[] = {{"", ""}, {"#Hello", "Hello"}, {"#", ""}, {"okLabel", "Okay"}, {"noSuchKey", "noSuchKey"}};
  for (const Case& c : cases) {
    EXPECT_EQ(KIV::Core::ResolveLabel(c.label), c.shown) << c.label;
    Text* text = Build<Text>(std::string("{ label = '") + c.label + "' }");
    EXPECT_EQ(text->GetText(), c.shown) << c.label;
  }
  // Clearing the shared table keeps the key out of later tests.
  Lanternkit::TStringTable::Instance().Clear();
}

TEST_F(TextTest, KeysAndDefaults) {
  // flags = 5 becomes the layout flags, the font size 18.7 is cut down to 18, and the colour comes
  // from the font table's four components.
  Text* text = Build<Text>("{ label = '#Hi', flags = 5, w = 120, h = 40, font = { 'fonts/reefsans.mvec', 18.7, {1, 0, 0, 1} },"
                           " padding = 2, dropShadow = true }");
  EXPECT_EQ(text->GetWidth(), 120);
  EXPECT_EQ(text->GetHeight(), 40);
  EXPECT_EQ(text->GetLayoutFlags(), 5);
  EXPECT_EQ(text->GetFontSize(), 18);
  EXPECT_EQ(text->GetColor(), (Lanternkit::TColor{1, 0, 0, 1}));
  EXPECT_EQ(text->Graphic().BoxWidth(), 114);  // three pixels of margin on each side
  EXPECT_EQ(text->Graphic().BoxHeight(), 34);
  ASSERT_TRUE(text->GetTextTexture());
  // dropShadow = true makes a second picture, wider than the text picture.
  ASSERT_TRUE(text->GetShadowTexture());
  EXPECT_GT(text->GetShadowTexture()->GetWidth(), text->GetTextTexture()->GetWidth());

  Text* plain = Build<Text>("{ label = '#x' }");
  // Without w and h the box is 100 by 100.
  EXPECT_EQ(plain->GetWidth(), 100);
  EXPECT_EQ(plain->GetHeight(), 100);
  // Building renders at once, so a new text starts clean.
  EXPECT_FALSE(plain->IsDirty());
  EXPECT_FALSE(plain->GetShadowTexture());
  // Bounds and hits by the box, from its top-left corner.
  plain->SetPosition(10, 20);
  // Bounds are left, top, right and bottom: the corner at (10, 20) plus 100 gives (10, 20, 110,
  // 120).
  EXPECT_EQ(plain->GetBounds(KIV::Core::IdentityDrawSpec()), (KIV::Core::TEdgeRect{10, 20, 110, 120}));
  EXPECT_TRUE(plain->HitTest({10, 20}, KIV::Core::IdentityDrawSpec(), 0));
  // The corner itself hits, but x = 110 on the right edge does not.
  EXPECT_FALSE(plain->HitTest({110, 50}, KIV::Core::IdentityDrawSpec(), 0));
}

TEST_F(TextTest, CachedPicturesFollowTheRules) {
  Text* text = Build<Text>("{ label = '#Hello', w = 200, h = 50 }");
  ASSERT_TRUE(text->GetTextTexture());
  int width = text->GetTextTexture()->GetWidth();
  EXPECT_LE(text->GetTextTexture()->GetHeight(), 50);
  // The picture's x offset is the graphic's left bound plus the three-pixel margin.
  EXPECT_EQ(text->GetTextOffsetX(), static_cast<int>(text->Graphic().GetBounds(1).left) + 3);

  // A change marks dirty; the picture is rebuilt on the next render, reusing a same-sized texture.
  auto before = text->GetTextTexture();
  text->SetText("Hallo");
  EXPECT_TRUE(text->IsDirty());
  text->RenderText();
  EXPECT_FALSE(text->IsDirty());
  // Reuse is checked only when "Hallo" measures as wide as "Hello" did.
  if (text->GetTextTexture()->GetWidth() == width) {
    EXPECT_EQ(text->GetTextTexture(), before);
  }

  // Too small a box, empty text and fast mode keep no picture.
  text->SetSize(2, 2);
  // A 2 by 2 request is raised to 6 by 6, which leaves no room inside the margins, so no picture
  // is made.
  EXPECT_EQ(text->GetWidth(), 6);
  EXPECT_EQ(text->GetHeight(), 6);
  text->RenderText();
  EXPECT_FALSE(text->GetTextTexture());
  text->SetSize(200, 50);
  text->SetText("");
  text->RenderText();
  EXPECT_FALSE(text->GetTextTexture());
  text->SetText("Hello");
  // Fast mode keeps no picture even when there is text to show.
  text->SetFastText(true);
  text->RenderText();
  EXPECT_FALSE(text->GetTextTexture());

  // A line far wider than 1024 pixels is cut there.
  Text* wide = Build<Text>("{ label = '#" + std::string(400, 'W') + "', w = 5000, h = 40, font = { '', 20, {0,0,0,1} } }");
  ASSERT_TRUE(wide->GetTextTexture());
  // 400 letters at size 20 run far past the limit, and the picture is exactly kMaxPictureSide
  // wide.
  EXPECT_EQ(wide->GetTextTexture()->GetWidth(), Text::kMaxPictureSide);
}

TEST_F(TextTest, FieldsAcceptTypedCharactersUpToTheirLength) {
  // length = 3 caps the text and ignore lists refused characters, here the space; a field is built
  // in fast mode.
  TextField* field = Build<TextField>("{ name = 'nameField', length = 3, ignore = ' ' }");
  EXPECT_TRUE(field->IsFastText());
  stage_.SetFocus(field);
  struct Key {
    int code;
    bool accepted;
    const char* text;
  } keys[] = {{'a', true, "a"},   {' ', false, "a"},  {31, false, "a"},  {127, false, "a"}, {233, false, "a"},
              {'b', true, "ab"},  {'c', true, "abc"}, {'d', false, "abc"}, {'~', false, "abc"}};
  for (const Key& k : keys) {
    EXPECT_EQ(stage_.OnCharacter(k.code), k.accepted) << k.code;
    EXPECT_EQ(field->GetText(), k.text) << k.code;
  }
  // Backspace is taken as a key press and removes the last character; a plain 'x' key press is not
  // handled, since typing arrives through OnCharacter.
  EXPECT_TRUE(stage_.OnKeyPress(Lanternkit::KEY_BACKSPACE, 0));
  EXPECT_EQ(field->GetText(), "ab");
  EXPECT_FALSE(stage_.OnKeyPress('x', 0));
  // A disabled field refuses both typing and Backspace and keeps "ab".
  field->SetEnabled(false);
  EXPECT_FALSE(stage_.OnCharacter('z'));
  EXPECT_FALSE(stage_.OnKeyPress(Lanternkit::KEY_BACKSPACE, 0));
  EXPECT_EQ(field->GetText(), "ab");
  field->SetEnabled(true);
  EXPECT_TRUE(stage_.OnKeyPress(Lanternkit::KEY_BACKSPACE, 0));
  EXPECT_TRUE(stage_.OnKeyPress(Lanternkit::KEY_BACKSPACE, 0));
  // Two presses empty "ab"; a third on the empty field is not handled.
  EXPECT_FALSE(stage_.OnKeyPress(Lanternkit::KEY_BACKSPACE, 0));
}

TEST_F(TextTest, PasswordFieldsShowStarsAndKeepTheText) {
  TextField* field = Build<TextField>("{ password = true, length = 8 }");
  stage_.SetFocus(field);
  for (char c : std::string("abcd")) stage_.OnCharacter(c);
  EXPECT_EQ(field->GetText(), "abcd");
  // ShownText has one star per character, while GetText keeps the real characters.
  EXPECT_EQ(field->ShownText(), "****");
  // Drawing puts the real text back.
  field->Draw(KIV::Core::IdentityDrawSpec());
  EXPECT_EQ(field->GetText(), "abcd");
}

TEST_F(TextTest, TheCursorBlinksOnlyWithTheFocus) {
  TextField* field = Build<TextField>("{ }");
  TextField* other = Build<TextField>("{ }");
  // ToggleCursor turns the cursor on even without focus; giving the focus to another field
  // afterwards turns it off and stops the blinking.
  field->ToggleCursor();
  EXPECT_TRUE(field->IsCursorShown());
  stage_.SetFocus(field);
  stage_.SetFocus(other);
  EXPECT_FALSE(field->IsCursorShown());
  EXPECT_FALSE(field->IsCursorBlinking());
}

TEST_F(TextTest, CustomFieldsReplaceTheirPlaceholder) {
  // The label is shown as a placeholder; the first typed character replaces it rather than being
  // added to it.
  CustomTextField* typed = Build<CustomTextField>("{ label = '#Your name', length = 12 }");
  stage_.SetFocus(typed);
  EXPECT_TRUE(stage_.OnCharacter('x'));
  EXPECT_EQ(typed->GetText(), "x");
  EXPECT_TRUE(stage_.OnCharacter('y'));
  EXPECT_EQ(typed->GetText(), "xy");

  CustomTextField* erased = Build<CustomTextField>("{ label = '#Your name' }");
  stage_.SetFocus(erased);
  // Backspace on a field that still shows its placeholder clears the whole placeholder and counts
  // as handled.
  EXPECT_TRUE(stage_.OnKeyPress(Lanternkit::KEY_BACKSPACE, 0));
  EXPECT_EQ(erased->GetText(), "");

  // The field sits at (300, 300): a release at (10, 10) misses it and keeps the placeholder, while
  // one at (310, 310) clears it and marks the field edited.
  CustomTextField* clicked = Build<CustomTextField>("{ label = '#Your name', transformMatrix = { x = 300, y = 300 } }");
  EXPECT_FALSE(Release(10, 10));
  EXPECT_EQ(clicked->GetText(), "Your name");
  EXPECT_TRUE(Release(310, 310));
  EXPECT_EQ(clicked->GetText(), "");
  EXPECT_TRUE(clicked->IsEdited());
}

TEST_F(TextTest, TypewriterRevealsOneLetterEveryNthUpdate) {
  TestSupport::VirtualTime time(1000);
  // typewriteEvery = 2 reveals a letter every second update and typewriteDelay = 1 holds back the
  // first update; "<br>" is a tag, not a letter.
  TypewriterText* text = Build<TypewriterText>("{ label = '#ab<br>c', typewriteEvery = 2, typewriteDelay = 1,"
                                               " sound = 'tick.ogg', w = 400, h = 100 }");
  EXPECT_EQ(text->GetText(), "");
  EXPECT_EQ(text->GetFullText(), "ab<br>c");
  std::vector<std::string> shown;
  for (int i = 0; i < 8; ++i) {
    time.Advance(20);
    text->Update();
    shown.push_back(text->GetText());
  }
  // One update of delay, then a letter every second update; the tag comes with the next letter.
  std::vector<std::string> expected = {"", "", "a", "a", "ab", "ab", "ab<br>c", "ab<br>c"};
  EXPECT_EQ(shown, expected);
  // One tick per revealed letter, so a, b and c give three sounds and the tag gives none.
  EXPECT_EQ(Sounds(), "tick.ogg;tick.ogg;tick.ogg;");
  EXPECT_TRUE(text->IsFinished());
}

TEST_F(TextTest, TypewriterStepsWholeCharactersAndRedrawsAtMostEvery17Ms) {
  TestSupport::VirtualTime time(1000);
  // The label is three letters, the outer two being two-byte UTF-8 sequences; each is revealed in
  // one step and never split.
  TypewriterText* text = Build<TypewriterText>("{ label = '#\xC3\xA9t\xC3\xA9', w = 400, h = 100 }");
  time.Advance(20);
  text->Update();
  EXPECT_EQ(text->GetText(), "\xC3\xA9");
  text->Update();  // no time passed: the letter is counted but not shown yet
  EXPECT_EQ(text->GetText(), "\xC3\xA9");
  time.Advance(17);
  // After 17 ms the shown text catches up with every letter counted since the last redraw, here
  // the last two.
  text->Update();
  EXPECT_EQ(text->GetText(), "\xC3\xA9t\xC3\xA9");

  // An unclosed tag and a truncated character never run past the end.
  TypewriterText* broken = Build<TypewriterText>("{ label = '#a<b', w = 400, h = 100 }");
  TypewriterText* truncated = Build<TypewriterText>("{ label = '#a\xE2', w = 400, h = 100 }");
  // Four updates are more than enough to reach the end of either label; both then show their whole
  // raw text.
  for (int i = 0; i < 4; ++i) {
    time.Advance(20);
    broken->Update();
    truncated->Update();
  }
  EXPECT_EQ(broken->GetText(), "a<b");
  EXPECT_EQ(truncated->GetText(), "a\xE2");
}

TEST_F(TextTest, TypewriterBreaksBeforeAWordThatWillNotFit) {
  TestSupport::VirtualTime time(1000);
  // A box about two words wide.
  TypewriterText* text = Build<TypewriterText>("{ label = '#one two three', w = 70, h = 200, font = { '', 14, {0,0,0,1} } }");
  Lanternkit::TTextGraphic& graphic = text->Graphic();
  // Laying the full text out at the same box width confirms that it wraps, which the test depends
  // on.
  auto whole = Lanternkit::TTextGraphic::Create("one two three", graphic.BoxWidth(), 200, 0, "", 14, {0, 0, 0, 1});
  ASSERT_GE(whole->Lines().size(), 2u) << "the box must wrap the text for this test";
  // At most 40 updates of 20 ms, stopping once the reveal has finished.
  for (int i = 0; i < 40 && !text->IsFinished(); ++i) {
    time.Advance(20);
    text->Update();
  }
  // The break was put in before the word's first letter showed, replacing the space before it.
  EXPECT_NE(text->GetFullText().find("<br>"), std::string::npos) << text->GetFullText();
  // No double space remains, so the break replaced the space instead of being added beside it.
  EXPECT_EQ(text->GetFullText().find("  "), std::string::npos);
}

TEST_F(TextTest, TasksRenderBeforeDrawingAndAgainAfterADeviceReset) {
  Lanternkit::TEngineContext context;
  size_t before = context.Tasks().Size();
  Text* text = Build<Text>("{ label = '#Reef', w = 120, h = 40 }");
  // Building a text adds one task to the context's list.
  EXPECT_EQ(context.Tasks().Size(), before + 1);
  EXPECT_FALSE(text->IsDirty());
  context.RunRestore();  // the device lost its textures
  EXPECT_TRUE(text->IsDirty());
  context.Tasks().Run(0);
  EXPECT_TRUE(text->IsDirty());  // only the draw pass renders
  context.Tasks().Run(1);
  // The draw pass rebuilds the picture lost in the reset and clears the dirty mark.
  EXPECT_FALSE(text->IsDirty());
  EXPECT_TRUE(text->GetTextTexture());
  // A deleted text takes its update task along; its refresh task ends at the next reset.
  stage_.DeleteAllChildren();
  EXPECT_EQ(context.Tasks().Size(), before);
  context.RunRestore();
  // This reset and draw pass run after the text was deleted, so they must not touch it.
  context.Tasks().Run(1);
}

}  // namespace WidgetTests
