/*
 * Builds the blender from a Lua display, takes flying ingredients as children and, once the recipe
 * is complete, becomes the drink. AddIngredient and FinishDrink come from the screen, and each
 * landing comes back from an ingredient. Update then grows the blender in, shrinks it after the
 * last landing, and swaps the display for the drink picture and a particle trail. The drink moves
 * to the customer's hand and then vanishes. The customer is found by id on arrival, so a customer
 * already gone is skipped.
 */
#include "minigames/sandwich/SWSandwich.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/script/Script.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Particles.h"
#include "kiv/core/shell/Game.h"
#include "minigames/sandwich/SWCustomer.h"

namespace KIV::Sandwich {

namespace {

// Counted in updates after arrival, not milliseconds.
constexpr int kUpdatesBeforeGone = 36;

}  // namespace

SWSandwich::SWSandwich(Object::Id customer) : customer_(customer) {
  // The blender stays invisible until its first update, which sets scale 0.1 and alpha 1, so it
  // never shows at full size before growing in.
  SetAlpha(0);
  BuildBlender();
}

void SWSandwich::BuildBlender() {
  Core::Game* game = Core::Game::Current();
  Lanternkit::TScript* script = game ? game->Script() : nullptr;
  // Without the script the blender has no clip or interior; ingredients still fly in and the drink
  // still leaves.
  if (!script || !script->DoLuaFile(kBlenderScript)) {
    Lanternkit::LogPrintf("Drink belt: no blender display %s", kBlenderScript);
    return;
  }
  std::unique_ptr<Lanternkit::TLuaTable> table{script->GetGlobalTable(kBlenderGlobal)};
  // The global is cleared once read; the table is kept only in table.
  script->ClearGlobal(kBlenderGlobal);
  if (!table) return;
  game->BuildDisplayInto(*this, *table);
  // The first built child is taken as the clip that plays "DoAnim" on each new ingredient.
  if (ChildCount() > 0) clip_ = Core::Handle<Core::DisplayObject>(ChildAt(0));
  // The interior stays hidden until the first ingredient goes in.
  if (Core::DisplayObject* interior = FindChildByName("interior")) {
    interior_ = Core::Handle<Core::DisplayObject>(interior);
    interior->SetVisible(false);
  }
}

void SWSandwich::AddIngredient(SWIngredient* ingredient, Lanternkit::TPoint position) {
  if (!ingredient) return;
  // The blender takes ownership of every ingredient passed in: it becomes a child, or it is
  // deleted once the drink is finished.
  if (finished_) {
    delete ingredient;
    return;
  }
  bool ok = true;
  // The click's screen position is mapped into the blender's own space, so the flight starts where
  // the button was. If the matrix can't be inverted, the ingredient starts at the origin.
  Lanternkit::TMatrix2D inverse = WorldDrawSpec().matrix.Inverse(&ok);
  ingredient->SetPosition(ok ? inverse.Apply(position) : Lanternkit::TPoint{0, 0});
  AddChild(ingredient, false);
  ingredient->StartFlight();
  ++ingredients_;
  if (Core::DisplayObject* interior = interior_.Get()) interior->SetVisible(true);
  if (Core::DisplayObject* clip = clip_.Get()) clip->PlayAnimation("DoAnim", 0);
}

void SWSandwich::FinishDrink(const SWIngredientDef* top) {
  topIngredient_ = top;
  finished_ = true;
}

void SWSandwich::OnIngredientLanded() {
  // Landings before FinishDrink count for nothing. The first landing after it, usually the last
  // ingredient added just before FinishDrink, sends the drink.
  if (!finished_) return;
  success_ = true;
  readyToGo_ = true;
}

void SWSandwich::TurnIntoDrink() {
  shrunk_ = true;
  // All children go here, including any ingredient still in flight, so the stale clip and interior
  // handles are cleared too.
  DeleteAllChildren();
  clip_ = {};
  interior_ = {};
  // A recipe without a top has no picture of its own: the drink flies unseen and still arrives.
  if (topIngredient_) {
    auto* drink = new Core::Bitmap();
    drink->SetImage(topIngredient_->texture);
    AddChild(drink, false);
  }
  auto* trail = new Core::Particles();
  AddChild(trail, false);
  // The trail plays only if its effect file loads; the handle is kept either way for the stop on
  // arrival.
  if (trail->Load(kTrailEffect, false)) trail->Play(-1);
  trail_ = Core::Handle<Core::Particles>(trail);
  // The shrink left the scale under 0.005, so the drink starts at full size.
  SetScale(1, 1);
}

void SWSandwich::Update() {
  // The base update runs the children's updates. If this object is no longer alive afterwards, the
  // update stops before touching members.
  const Core::Handle<SWSandwich> self(this);
  DisplayObjectContainer::Update();
  if (!self.Alive()) return;
  if (!shownOnce_) {
    shownOnce_ = true;
    // Growing multiplies the scale by 1.1 per update from 0.1. It passes 1 on the 25th update (0.1
    // * 1.1^25 ≈ 1.08) and is clamped there.
    SetScale(0.1f, 0.1f);
    SetAlpha(1);
  } else if (growing_) {
    float scale = GetScale().x * 1.1f;
    if (scale > 1) {
      scale = 1;
      growing_ = false;
    }
    SetScale(scale, scale);
  }
  if (!readyToGo_) return;
  if (!shrunk_) {
    // Shrinking by 0.75 per update from 1 falls under 0.005 on the 19th update (0.75^19 ≈ 0.0042).
    // That update turns the blender into the drink, and growing stops so the two never fight.
    float scale = GetScale().x * 0.75f;
    growing_ = false;
    if (scale >= 0.005f) {
      SetScale(scale, scale);
      return;
    }
    TurnIntoDrink();
    return;
  }
  if (arrived_) {
    // After arrival the drink waits 36 more updates so the stopped trail can fade, then vanishes.
    if (++arrivedAt_ >= kUpdatesBeforeGone)
      if (Core::Game* game = Core::Game::Current()) game->Vanish(*this);
    return;
  }
  Lanternkit::TPoint p = GetPosition();
  // Each axis moves 25 px toward the hand independently and only toward smaller values. From (200,
  // 400) the drink reaches (100, 300) after 4 updates, with x clamped by the arrival test.
  if (p.x > kCustomerHand.x) p.x -= kFlightStep;
  if (p.y > kCustomerHand.y) p.y -= kFlightStep;
  SetPosition(p);
  if (p.x <= kCustomerHand.x && p.y <= kCustomerHand.y) {
    arrived_ = true;
    arrivedAt_ = 0;
    if (Core::Particles* trail = trail_.Get()) trail->Stop();
    // Only the pictures are hidden; the trail stays as a child while its particles die out.
    for (int i = 0; i < ChildCount(); ++i)
      if (ChildAt(i)->Is<Core::Bitmap>()) ChildAt(i)->SetVisible(false);
    if (auto* customer = Object::FindAs<SWCustomer>(customer_)) customer->OnDrinkArrived();
  }
}

}  // namespace KIV::Sandwich
