/*
 * Runs a paged comic screen. Init reads the names, labels and timing from the window style, and
 * Enter counts the consecutive page scripts once and shows page 1. ShowPage replaces the comic
 * layer's children with the display list that a page script returns. NextPage, SkipComic and the
 * close timer checked in Execute lead to Close, which sets closing_ so navigation stops, disables
 * the buttons, and then either starts out-animations or finishes at once. Finish runs at most
 * once, pops this screen only while it is on top, and sends ClosingMessage to the screen that
 * becomes top.
 */
#include "sunreef/states/StateComic.h"

#include <memory>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/script/LuaValue.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/MovieClip.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/widgets/SimpleButton.h"
#include "kiv/core/widgets/SimpleButtonState.h"
#include "kiv/core/widgets/Text.h"
#include "sunreef/SRMessages.h"
#include "sunreef/SunreefGame.h"
#include "sunreef/states/StateLevelSelector.h"

namespace KIV::Sunreef::States {

using KIV::Core::DisplayObject;
using KIV::Core::DisplayObjectContainer;

namespace {

// The label of one of a button's looks.
KIV::Core::Text* LabelOf(DisplayObject* look) {
  if (!look) return nullptr;
  // A button-state look yields its label and a bare Text is its own label; anything else, or null,
  // has no label.
  if (look->Is<KIV::Core::SimpleButtonState>()) return static_cast<KIV::Core::SimpleButtonState*>(look)->GetLabel();
  return look->Is<KIV::Core::Text>() ? static_cast<KIV::Core::Text*>(look) : nullptr;
}

// The new label's text in the markup the old text wraps its words in (an outline, a font).
std::string Rewrap(const std::string& old, const std::string& text) {
  // Only text starting with '<' counts as wrapped: old "<b>Next</b>" with text "End" keeps
  // everything up to the first '>' and from the last "</", giving "<b>End</b>".
  if (old.empty() || old[0] != '<') return text;
  size_t open = old.find('>');
  size_t close = old.rfind("</");
  // If there is no '>', no closing tag, or the closing tag comes before the first '>', the bare
  // new text is used.
  if (open == std::string::npos || close == std::string::npos || close <= open) return text;
  return old.substr(0, open + 1) + text + old.substr(close);
}

}  // namespace

StateComic::StateComic() = default;
StateComic::~StateComic() = default;

void StateComic::Init(const Lanternkit::TWindowStyle& style) {
  BaseGameState::Init(style);
  basePath_ = style.GetString("basePath", "");
  // The slash lets PagePath append the file name directly; an empty base path stays empty.
  if (!basePath_.empty() && basePath_.back() != '/') basePath_ += '/';
  closingSound_ = style.GetString("closingSound", "");
  comicLayer_ = style.GetString("comicLayer", "");
  clickReminder_ = style.GetString("clickReminder", "");
  skipButton_ = style.GetString("skipButton", "");
  nextButton_ = style.GetString("nextButton", "");
  prevButton_ = style.GetString("prevButton", "");
  double after = style.GetNumber("closeAtLastScreenAfter", 500);
  // Values that are negative or an hour (3600000 ms) or more fall back to 500 ms; an in-range
  // value such as 1200.7 is truncated to 1200.
  closeAfterMs_ = after >= 0 && after < 3600000 ? static_cast<int>(after) : 500;
  closeAtLastScreen_ = style.GetBool("closeAtLastScreen", false);
  useExitTransition_ = style.GetBool("useExitTransition", false);
  navigateWithClick_ = style.GetBool("navigateWithClick", false);
  endLabel_ = style.GetString("endLabel", "End");
  nextLabel_ = style.GetString("nextLabel", "Next");
  prevLabel_ = style.GetString("prevLabel", "Previous");
  skipLabel_ = style.GetString("skipLabel", "Skip");
  displayCredits_ = style.GetBool("displayCredits", false);
  // Cleared first so a second Init does not keep the pairs of an earlier style; pairs whose key or
  // value is not a string are skipped.
  outAnimations_.clear();
  if (std::unique_ptr<Lanternkit::TLuaTable> map{style.GetTable("outAnimationMap")}) {
    map->ForEach([this](const Lanternkit::TLuaObjectWrapper& key, const Lanternkit::TLuaObjectWrapper& value) {
      if (key.IsString() && value.IsString()) outAnimations_.emplace_back(key.ToString(), value.ToString());
    });
  }
}

// Pages count from 1: with basePath "a/", page 2 is "a/story_2.lua".
std::string StateComic::PagePath(int page) const { return basePath_ + "story_" + std::to_string(page) + ".lua"; }

void StateComic::Enter(Object* owner) {
  BaseGameState::Enter(owner);
  // A later Enter runs only the base enter, so the page count and the current page are kept.
  if (entered_) return;
  entered_ = true;
  // Counting stops at the first missing number, so files for pages 1, 2 and 4 give a count of 2;
  // at most kMaxPages files are probed.
  pageCount_ = 0;
  while (pageCount_ < kMaxPages && Lanternkit::FileExists(PagePath(pageCount_ + 1))) ++pageCount_;
  // Only these two labels are set once; ShowPage sets the next button's label for each page.
  SetButtonLabel(prevButton_, prevLabel_);
  SetButtonLabel(skipButton_, skipLabel_);
  if (pageCount_ == 0) {
    Lanternkit::LogPrintf("Comic: no page %s; the comic closes", PagePath(1).c_str());
    closeTime_ = 0;  // closes on the first frame
    return;
  }
  ShowPage(1);
}

void StateComic::ShowPage(int page) {
  page_ = page;
  KIV::Core::Game* game = KIV::Core::Game::Current();
  // Without a named container layer or a script host nothing is built, but the buttons and the
  // close timer below still update.
  DisplayObject* layerObject = comicLayer_.empty() ? nullptr : GetStage().FindChildByName(comicLayer_);
  DisplayObjectContainer* layer = layerObject ? layerObject->AsContainer() : nullptr;
  if (layer && game && game->Script()) {
    // The page before goes at the start of the next frame (a page's own button may be running).
    for (int i = layer->ChildCount() - 1; i >= 0; --i) {
      // The name is cleared at once so that name lookups, such as those for the new page's
      // children, no longer find the old child.
      layer->ChildAt(i)->SetName("");
      game->Vanish(*layer->ChildAt(i));
    }
    Lanternkit::TScript& script = *game->Script();
    std::string path = PagePath(page);
    // Quotes, backslashes and newlines are dropped, not escaped, so the path cannot end the
    // single-quoted Lua string early.
    std::string quoted;
    for (char c : path)
      if (c != '\'' && c != '\\' && c != '\n') quoted += c;
    if (script.DoChunk("gComicPage = _KivReadDisplayScript('" + quoted + "')", "comic page")) {
      std::unique_ptr<Lanternkit::TLuaTable> list{script.GetGlobalTable("gComicPage")};
      // The global is cleared right after it is read, so the page table does not linger for the
      // next page or for other scripts.
      script.ClearGlobal("gComicPage");
      // An empty or missing list is only logged; the layer then stays empty because the old
      // children are already vanishing.
      if (list && list->Length() > 0)
        game->BuildDisplayInto(*layer, *list);
      else
        Lanternkit::LogPrintf("Comic: page %s shows nothing", path.c_str());
    }
  }
  SetButtonVisible(prevButton_, page > 1);
  // On the last page the next button shows endLabel_, because NextPage closes from there.
  SetButtonLabel(nextButton_, page >= pageCount_ ? endLabel_ : nextLabel_);
  if (DisplayObject* reminder = clickReminder_.empty() ? nullptr : GetStage().FindChildByName(clickReminder_))
    reminder->SetVisible(true);
  // For example, with closeAfterMs_ at 500 and the last page shown at 12000 ms, the comic closes
  // at 12500; PreviousPage cancels this by resetting closeTime_.
  if (closeAtLastScreen_ && page >= pageCount_) closeTime_ = GetClock().GetTime() + closeAfterMs_;
}

void StateComic::Execute(Object* owner) {
  // Checked before the stage runs: a page shown during this frame closes on a later one.
  if (!closing_ && closeTime_ >= 0 && GetClock().GetTime() >= closeTime_) {
    closeTime_ = -1;
    Close();
    // Once Finish has run, the base frame update is skipped; while out-animations are pending
    // finished_ is still false and the stage keeps running them.
    if (finished_) return;
  }
  BaseGameState::Execute(owner);
}

bool StateComic::OnMouseRelease(KIV::Core::Game& game, Lanternkit::TPoint point) {
  // Only a release that no widget handled turns the page, so a button click does not also turn it.
  bool handled = BaseGameState::OnMouseRelease(game, point);
  if (!handled && navigateWithClick_ && !closing_) {
    NextPage();
    return true;
  }
  return handled;
}

void StateComic::NextPage() {
  if (closing_) return;
  // A page-less comic, with page_ and pageCount_ both 0, also closes here.
  if (page_ >= pageCount_)
    Close();
  else
    ShowPage(page_ + 1);
}

void StateComic::PreviousPage() {
  // The check page_ <= 1 also covers the page-less comic, where page_ is 0.
  if (closing_ || page_ <= 1) return;
  closeTime_ = -1;
  ShowPage(page_ - 1);
}

void StateComic::SkipComic() { Close(); }

void StateComic::Close() {
  // Close acts once; later calls from the timer, the buttons or the script are ignored.
  if (closing_) return;
  closing_ = true;
  closeTime_ = -1;
  if (DisplayObject* reminder = clickReminder_.empty() ? nullptr : GetStage().FindChildByName(clickReminder_))
    reminder->SetVisible(false);
  // The buttons are disabled while any out-animation plays, so they take no further clicks.
  for (const std::string* button : {&skipButton_, &nextButton_, &prevButton_}) SetButtonEnabled(*button, false);
  if (!closingSound_.empty())
    if (SunreefGame* game = SunreefGame::Current()) game->Sounds().Play(closingSound_);
  if (useExitTransition_ && StartOutAnimations() > 0) return;  // OnAnimationFinished closes
  Finish();
}

int StateComic::StartOutAnimations() {
  KIV::Core::Game* game = KIV::Core::Game::Current();
  Lanternkit::TScript* script = game ? game->Script() : nullptr;
  if (!script) return 0;
  int started = 0;
  // A pair animates only when its global table exists with active true and has an animation
  // subtable, and the named child sits directly in a MovieClip; other pairs are skipped silently.
  for (const auto& [childName, tableName] : outAnimations_) {
    std::unique_ptr<Lanternkit::TLuaTable> entry{script->GetGlobalTable(tableName.c_str())};
    if (!entry || !entry->GetBool("active", false)) continue;
    std::unique_ptr<Lanternkit::TLuaTable> animation = entry->Table("animation");
    DisplayObject* child = GetStage().FindChildByName(childName);
    DisplayObjectContainer* parent = child ? child->GetParent() : nullptr;
    if (!animation || !parent || !parent->Is<KIV::Core::MovieClip>()) continue;
    auto* clip = static_cast<KIV::Core::MovieClip*>(parent);
    clip->AttachAnimation(*child, *animation, false);
    // Restart before Play makes the attached animation run from its start.
    clip->Restart();
    clip->Play();
    ++started;
  }
  return started;
}

void StateComic::OnAnimationFinished() {
  // Reached through the script function OnAnimationFinished; calls before Close are ignored, and
  // with several out-animations the first finish closes the comic while Finish's guard ignores the
  // rest.
  if (closing_) Finish();
}

int StateComic::ClosingMessage() const {
  // The credits flag wins over the screen name; only the name "comic" selects
  // MSG_CONTINUE_AFTER_RESULTS.
  if (displayCredits_) return MSG_COMIC_ENDED_WITH_CREDITS;
  return GetStateName() == "comic" ? MSG_CONTINUE_AFTER_RESULTS : MSG_BEGIN_COMIC_FINISHED;
}

void StateComic::Finish() {
  if (finished_) return;
  finished_ = true;
  KIV::Core::Game* game = KIV::Core::Game::Current();
  if (!game) return;
  // A comic that replaced the screen it came from has nothing to return to: the map follows.
  if (game->GetTopState().get() != this) return;  // only the top screen pops itself
  // When this comic is the only screen, popping would leave nothing, so the map's script state
  // replaces it.
  if (game->ScreenCount() <= 1) {
    Lanternkit::LogPrintf("Comic: closed with no screen below; back to the map");
    game->ScriptSwapToState(StateLevelSelector::kScript);
    return;
  }
  // The message and the id are read before PopScreen, so the telegram can still be sent after this
  // screen has left the stack.
  int message = ClosingMessage();
  Object::Id self = GetId();
  game->PopScreen();
  std::shared_ptr<KIV::Core::BaseGameState> below = game->GetTopState();
  // Sent with no delay, from this comic's id to whichever screen is now on top.
  if (below) below->GetDispatcher().Send(0, self, below->GetId(), message);
}

void StateComic::SetButtonLabel(const std::string& button, const std::string& label) {
  // Empty names and names that match nothing are skipped, here and in the two setters below.
  DisplayObject* object = button.empty() ? nullptr : GetStage().FindChildByName(button);
  if (!object || !object->Is<KIV::Core::SimpleButton>()) return;
  auto* simple = static_cast<KIV::Core::SimpleButton*>(object);
  // The label is resolved once and then set in each of the button's four looks, each keeping its
  // own markup through Rewrap.
  std::string text = KIV::Core::ResolveLabel(label);
  for (int i = 0; i < 4; ++i)
    if (KIV::Core::Text* shown = LabelOf(simple->GetStateObject(i))) shown->SetText(Rewrap(shown->GetText(), text));
}

void StateComic::SetButtonVisible(const std::string& button, bool visible) {
  if (DisplayObject* object = button.empty() ? nullptr : GetStage().FindChildByName(button)) object->SetVisible(visible);
}

void StateComic::SetButtonEnabled(const std::string& button, bool enabled) {
  DisplayObject* object = button.empty() ? nullptr : GetStage().FindChildByName(button);
  // Only interactive objects are enabled or disabled; others are left as they are.
  if (object && object->AsInteractive()) object->AsInteractive()->SetEnabled(enabled);
}

}  // namespace KIV::Sunreef::States
