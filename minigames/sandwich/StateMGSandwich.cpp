/*
 * Runs the drink belt: it reads the settings, builds the layers and spawns belt items on a
 * repeating timer. It also sends in customers one at a time, each with one random order. LoadGame
 * must come first, since the layers, ingredients and recipes it builds are used by everything
 * else. UpdateGame moves the customer through its stages: arrival opens an order and a blender,
 * and a finished drink sends the customer away, after which a new one comes in. Clicks reach
 * OnIngredientClicked, which judges them against the order. Customer and blender are held by id,
 * so either one may vanish without leaving a dangling pointer here.
 */
#include "minigames/sandwich/StateMGSandwich.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/level/Effects.h"

namespace KIV::Sandwich::States {

namespace {

// Yields null for an empty handle or a display object that isn't a container.
Core::DisplayObjectContainer* ContainerOf(const Core::Handle<Core::DisplayObject>& handle) {
  Core::DisplayObject* object = handle.Get();
  return object ? object->AsContainer() : nullptr;
}

Core::Bitmap* PictureAt(const std::string& image, Lanternkit::TPoint position) {
  auto* picture = new Core::Bitmap();
  picture->SetImage(image);
  picture->SetPosition(position);
  return picture;
}

// Reads a time in seconds and returns whole milliseconds. The value is clamped to 0 to 3600 s, and
// a non-finite value becomes 0; 2.5 gives 2500, -1 gives 0.
int Seconds(const Lanternkit::TWindowStyle& style, const char* key) {
  double seconds = style.GetNumber(key, 0);
  return std::isfinite(seconds) ? static_cast<int>(std::clamp(seconds, 0.0, 3600.0) * 1000) : 0;
}

}  // namespace

bool SWTimer::Animate() {
  // Each firing adds one item to the belt.
  screen_.SpawnBeltItem();
  return true;  // the screen owns the task
}

// The timer runs on the screen's clock and lives in its task list. The destructor deletes it only
// after removing it from that list.
StateMGSandwich::StateMGSandwich() : timer_(new SWTimer(*this)) {
  timer_->SetClock(&GetClock());
  GetTasks().Add(timer_);
}

StateMGSandwich::~StateMGSandwich() {
  timer_->Stop();
  if (GetTasks().Remove(timer_)) delete timer_;
}

// The draw is scaled to the count of values and truncated. With lo 0 and hi 4, a draw of 0.5 gives
// int(2.5) = 2.
int StateMGSandwich::RandomIn(int lo, int hi) { return lo + static_cast<int>(Random().Uniform() * (hi - lo + 1)); }
// The raw draw is divided by 2^32, giving a fraction for rotations.
float StateMGSandwich::RandomFraction() { return static_cast<float>(Random().Next() / 4294967296.0); }
int StateMGSandwich::Now() { return GetClock().GetTime(); }

// Uses the stage when the screen has no main container.
Core::DisplayObjectContainer& StateMGSandwich::Display() {
  Core::DisplayObjectContainer* main = GetMainContainer();
  return main ? *main : GetStage();
}

// If the display's matrix can't be inverted, the world position is returned as it is.
Lanternkit::TPoint StateMGSandwich::InDisplay(const Core::DisplayObject& object) {
  bool ok = true;
  Lanternkit::TMatrix2D inverse = Display().WorldDrawSpec().matrix.Inverse(&ok);
  Lanternkit::TPoint world = object.GetWorldPosition();
  return ok ? inverse.Apply(world) : world;
}

// --- loading ---

void StateMGSandwich::LoadGame(const Lanternkit::TWindowStyle& style) {
  // A music name set beforehand is kept.
  if (GetMusicName().empty()) SetMusicName(kMusic);
  scorePerIngredient_ = TimeManagement::ReadInt(style, "score", 0);
  disorderTimeOff_ = Seconds(style, "disorderTimeOff");
  disorderScore_ = TimeManagement::ReadInt(style, "disorderScore", 0);
  notListedTimeOff_ = Seconds(style, "notListedTimeOff");
  notListedScore_ = TimeManagement::ReadInt(style, "notListedScore", 0);
  beltVelocity_ = static_cast<float>(style.GetNumber("beltInitVelocity", 0));
  beltMaxVelocity_ = static_cast<float>(style.GetNumber("beltMaxVelocity", 0));
  beltAccelerationFactor_ = static_cast<float>(style.GetNumber("beltAccelerationFactor", 0));
  // Stored in milliseconds, since Seconds converts; 0 means no spawning.
  fruitFrequency_ = static_cast<float>(Seconds(style, "fruitFrequency"));
  ReadIngredients(style);
  ReadRecipes(style);
  ReadCustomers(style);
  BuildLayers();
  // Starting the band's clock now keeps its first move from spanning all the time since the clock
  // began.
  lastBeltTime_ = Now();
  // A spawner without a period would fire on every pass and flood the belt.
  if (fruitFrequency_ > 0 && !beltIngredients_.empty())
    timer_->Schedule(static_cast<int>(fruitFrequency_), true);
  else
    Lanternkit::LogPrintf("Drink belt: no fruit on the belt (no belt ingredients or no \"fruitFrequency\")");
  // The belt is shuffled before the first spawn, and the first customer comes last because it
  // needs the customer layer from BuildLayers.
  ShuffleBelt();
  NewCustomer();
}

void StateMGSandwich::ReadIngredients(const Lanternkit::TWindowStyle& style) {
  std::unique_ptr<Lanternkit::TLuaTable> list{style.GetTable("ingredients")};
  int count = list ? list->Length() : 0;
  for (int i = 1; i <= count; ++i) {
    std::unique_ptr<Lanternkit::TLuaTable> entry = list->Table(i);
    if (!entry) continue;
    auto definition = std::make_unique<SWIngredientDef>();
    definition->id = entry->GetString("id", "0");
    definition->name = entry->GetString("name", "0");
    definition->isTop = entry->GetBool("isTop", false);
    definition->texture = entry->GetString("texture", "0");
    // Tops never ride the belt; BuildLayers gives them fixed buttons. The belt list points into
    // definitions owned by ingredients_, which stay put while the vector grows.
    if (!definition->isTop) beltIngredients_.push_back(definition.get());
    ingredients_.push_back(std::move(definition));
  }
}

void StateMGSandwich::ReadRecipes(const Lanternkit::TWindowStyle& style) {
  std::unique_ptr<Lanternkit::TLuaTable> list{style.GetTable("sandwiches")};
  int count = list ? list->Length() : 0;
  for (int i = 1; i <= count; ++i) {
    std::unique_ptr<Lanternkit::TLuaTable> entry = list->Table(i);
    std::vector<const SWIngredientDef*> recipe;
    int length = entry ? entry->Length() : 0;
    for (int k = 1; k <= length; ++k) {
      // Recipe entries are zero-based positions in ingredients_, which skips non-table entries. A
      // bad position is logged and dropped: {0, 2, 9} with five ingredients becomes {0, 2}.
      int index = entry->GetInt(k, -1);
      if (index < 0 || index >= static_cast<int>(ingredients_.size())) {
        Lanternkit::LogPrintf("Drink belt: recipe %d names ingredient %d, which does not exist", i, index);
        continue;
      }
      recipe.push_back(ingredients_[static_cast<size_t>(index)].get());
    }
    // Dropped recipes shift the ones after them, so recipes_ positions need not match the file.
    if (recipe.empty()) {
      Lanternkit::LogPrintf("Drink belt: recipe %d has no ingredients and is left out", i);
      continue;
    }
    recipes_.push_back(std::move(recipe));
  }
}

void StateMGSandwich::ReadCustomers(const Lanternkit::TWindowStyle& style) {
  // The customer pictures come from the customers table's entry under kCustomerActivity. With no
  // customers or no recipes, NewCustomer and NewDrink do nothing.
  if (std::unique_ptr<Lanternkit::TLuaTable> customers{style.GetTable("customers")})
    if (std::unique_ptr<Lanternkit::TLuaTable> images = customers->Table(kCustomerActivity))
      customerImages_ = TimeManagement::StringListOf(*images);
  if (customerImages_.empty() || recipes_.empty())
    Lanternkit::LogPrintf("Drink belt: no customers or no recipes; nobody will order");
}

void StateMGSandwich::BuildLayers() {
  Core::DisplayObjectContainer& display = Display();
  // Each layer is a plain container added to the display in this order, and only its handle is
  // kept.
  auto layer = [&display](Lanternkit::TPoint at) {
    auto* container = new Core::DisplayObjectContainer();
    container->SetPosition(at);
    display.AddChild(container, false);
    return Core::Handle<Core::DisplayObject>(container);
  };
  customerLayer_ = layer({0, 0});
  bandLayer_ = layer(kBandPosition);
  ContainerOf(bandLayer_)->AddChild(PictureAt("level/sandwich/textures/band", {0, 0}), false);
  display.AddChild(PictureAt("level/sandwich/textures/case", kCasePosition), false);
  topLayer_ = layer({0, 0});
  int k = 0;
  for (const auto& definition : ingredients_) {
    if (!definition->isTop) continue;
    auto* button = new SWIngredientButton(*definition, *this, nullptr);
    // Top buttons sit in a row 90 px apart from x = 415; the third is at x = 595.
    button->SetPosition(415.0f + 90.0f * static_cast<float>(k++), 515);
    ContainerOf(topLayer_)->AddChild(button, false);
  }
  beltLayer_ = layer({0, 0});
  balloon_ = layer(kBalloonPosition);
  // The balloon starts at the hidden scale and grows only once a customer has arrived.
  ContainerOf(balloon_)->SetScale(kBalloonHidden, kBalloonHidden);
}

void StateMGSandwich::ShuffleBelt() {
  int size = static_cast<int>(beltIngredients_.size());
  if (size < 2) return;
  // Each swap moves a randomly chosen entry to the front; lists shorter than two are left alone.
  for (int swap = 0; swap < kShuffleSwaps; ++swap)
    std::swap(beltIngredients_[static_cast<size_t>(RandomIn(0, size - 1))], beltIngredients_[0]);
}

// --- the belt ---

void StateMGSandwich::SpawnBeltItem() {
  Core::DisplayObjectContainer* belt = GetBeltLayer();
  if (!belt || beltIngredients_.empty()) return;
  // Items come out in shuffled order, and each gets a pointer to the live belt speed. After the
  // last one the list is reshuffled and starts again.
  auto* button = new SWIngredientButton(*beltIngredients_[nextBeltIngredient_], *this, &beltVelocity_);
  button->SetPosition(kBeltSpawn);
  button->SetLastMoveTime(Now());
  belt->AddChild(button, false);
  if (++nextBeltIngredient_ >= beltIngredients_.size()) {
    ShuffleBelt();
    nextBeltIngredient_ = 0;
  }
}

void StateMGSandwich::MoveBand() {
  int now = Now();
  Core::DisplayObject* band = bandLayer_.Get();
  if (band) {
    Lanternkit::TPoint p = band->GetPosition();
    // The band moves with the same speed and clock as the items. Past kBandWrapAt it jumps back to
    // kBandWrapTo so the texture seems endless.
    p.x += static_cast<float>(now - lastBeltTime_) / 1000.0f * beltVelocity_;
    if (p.x <= kBandWrapAt) p = {kBandWrapTo, kBandPosition.y};
    band->SetPosition(p);
  }
  lastBeltTime_ = now;
}

float StateMGSandwich::Accelerate(float velocity, float factor, float cap) {
  // With velocity -100, factor 1.2 and cap 150 this gives -120. At -140 the product -168 is capped
  // to -150, keeping its sign.
  float next = velocity * factor;
  // The cap limits the belt's speed in either direction: a belt running left has a negative speed.
  if (std::fabs(next) > std::fabs(cap)) next = std::copysign(std::fabs(cap), next);
  return next;
}

// --- customers and orders ---

SWCustomer* StateMGSandwich::GetCustomer() const { return Object::FindAs<SWCustomer>(customer_); }
SWSandwich* StateMGSandwich::GetBlender() const { return Object::FindAs<SWSandwich>(blender_); }
Core::DisplayObjectContainer* StateMGSandwich::GetBeltLayer() const { return ContainerOf(beltLayer_); }
Core::DisplayObjectContainer* StateMGSandwich::GetTopLayer() const { return ContainerOf(topLayer_); }
Core::DisplayObjectContainer* StateMGSandwich::GetBalloon() const { return ContainerOf(balloon_); }

// Until the first correct pick copies the recipe into remaining_, and again after an order closes,
// the whole recipe counts as missing.
std::vector<const SWIngredientDef*> StateMGSandwich::GetMissing() const {
  if (orderOpen_) return remaining_;
  if (currentRecipe_ < 0 || currentRecipe_ >= static_cast<int>(recipes_.size())) return {};
  return recipes_[static_cast<size_t>(currentRecipe_)];
}

void StateMGSandwich::NewCustomer() {
  Core::DisplayObjectContainer* layer = ContainerOf(customerLayer_);
  if (!layer || customerImages_.empty() || recipes_.empty()) return;
  // Customer pictures are drawn at random, so the same one may come twice in a row.
  const std::string& image = customerImages_[static_cast<size_t>(RandomIn(0, static_cast<int>(customerImages_.size()) - 1))];
  auto* customer = new SWCustomer(image);
  customer->SetPosition(kCustomerStart);
  layer->AddChild(customer, false);
  customer_ = customer->GetId();
}

void StateMGSandwich::NewOrder() {
  int count = static_cast<int>(recipes_.size());
  int recipe = RandomIn(0, count - 1);
  // A customer never orders what the one before had.
  while (count >= 2 && recipe == currentRecipe_) recipe = RandomIn(0, count - 1);
  currentRecipe_ = recipe;
  remaining_.clear();
  orderOpen_ = false;
  lastTop_ = nullptr;
  Core::DisplayObjectContainer* balloon = GetBalloon();
  if (!balloon) return;
  balloon->DeleteAllChildren();
  icons_.clear();
  balloon->SetPosition(kBalloonPosition);
  balloon->AddChild(PictureAt("level/sandwich/textures/balloon", kBalloonImage), false);
  const auto& ingredients = recipes_[static_cast<size_t>(recipe)];
  // Three icons are spaced 90 px apart and any other count 60 px: four icons sit at x = 40, 100,
  // 160 and 220.
  float spacing = ingredients.size() == 3 ? 90.0f : 60.0f;
  for (size_t i = 0; i < ingredients.size(); ++i) {
    auto* icon = new SWDesiredIngredient(*ingredients[i], i + 1 == ingredients.size());
    icon->SetPosition(40.0f + spacing * static_cast<float>(i), 0);
    balloon->AddChild(icon, false);
    icons_.emplace_back(icon);
  }
  // The next UpdateGame shades every icon whose ingredient isn't yet in the blender.
  iconsShaded_ = false;
}

void StateMGSandwich::NewDrink() {
  SWCustomer* customer = GetCustomer();
  if (!customer || recipes_.empty()) return;
  NewOrder();
  // Blender and customer know each other only by id; each side looks the other up when needed.
  auto* blender = new SWSandwich(customer->GetId());
  blender->SetPosition(kBlenderPosition);
  Display().AddChild(blender, false);
  blender_ = blender->GetId();
  if (Core::DisplayObjectContainer* balloon = GetBalloon()) balloon->SetVisible(true);
  customer->SetBlender(blender_);
  customer->SetHasDrink(true);
}

void StateMGSandwich::DrinkDone() {
  ++drinksServed_;
  // Each drink applies the factor twice: a factor of 1.1 speeds the belt by 1.21, up to the cap.
  for (int step = 0; step < 2; ++step) beltVelocity_ = Accelerate(beltVelocity_, beltAccelerationFactor_, beltMaxVelocity_);
  SWCustomer* customer = GetCustomer();
  if (customer) customer->SetDone();
  // The effects are placed in display space: one on the blender, one offset from the customer
  // toward the counter.
  if (SWSandwich* blender = GetBlender()) Sunreef::PlayEffect(Display(), kDoneEffect, InDisplay(*blender));
  if (customer) {
    Lanternkit::TPoint at = InDisplay(*customer);
    Sunreef::PlayEffect(Display(), kMoneyEffect, {at.x - 30, at.y + 170});
  }
}

void StateMGSandwich::OnIngredientClicked(SWIngredientButton& button, const SWIngredientDef& definition) {
  SWCustomer* customer = GetCustomer();
  SWSandwich* blender = GetBlender();
  // Clicks count only while the customer waits at the counter with an open blender and something
  // still to add.
  if (!customer || !blender || customer->IsEntering() || customer->IsLeaving() || customer->IsDone() ||
      blender->IsFinished() || Remaining() == 0)
    return;
  const auto& recipe = recipes_[static_cast<size_t>(currentRecipe_)];
  // The order opens on the first valid click, copying the recipe into remaining_.
  if (!orderOpen_) {
    remaining_ = recipe;
    orderOpen_ = true;
  }
  int index = -1;
  // The position of the last recipe entry with the same id. It picks the icon to brighten, and it
  // tells an ingredient already used (disorder) from one not in the recipe (-1).
  for (size_t i = 0; i < recipe.size(); ++i)
    if (recipe[i]->id == definition.id) index = static_cast<int>(i);
  Lanternkit::TPoint at = InDisplay(button);
  for (auto it = remaining_.begin(); it != remaining_.end(); ++it) {
    // Every scan notes any top it passes, including the clicked one. The top handed to FinishDrink
    // is therefore the last top seen in remaining_.
    if ((*it)->isTop) lastTop_ = *it;
    if (*it != &definition) continue;
    Sunreef::PlayLevelSound(kCorrectSound);
    Sunreef::PlayEffect(Display(), kCorrectEffect, at);
    AddScore(scorePerIngredient_);
    // The spin is 2π to 4π radians, one to two turns. The starting rotation is up to 180 degrees.
    auto* ingredient = new SWIngredient(definition, (RandomFraction() + 1) * 2 * 3.14159265f);
    ingredient->SetRotation(RandomFraction() * 180.0f);
    // The world position is passed, and the blender maps it into its own space.
    blender->AddIngredient(ingredient, button.GetWorldPosition());
    if (index >= 0 && index < static_cast<int>(icons_.size()))
      if (SWDesiredIngredient* icon = icons_[static_cast<size_t>(index)].Get()) icon->ShowBright();
    // A used belt item leaves the belt; top buttons stay for the next order.
    if (button.IsOnBelt())
      if (Core::Game* game = Core::Game::Current()) game->Vanish(button);
    blender->SetAngry(false);
    // The erase comes after the last use of it, and the function returns right away, so the
    // invalidated iterator is never touched.
    remaining_.erase(it);
    if (remaining_.empty()) {
      // FinishDrink comes after the last AddIngredient, so that ingredient's landing sends the
      // drink.
      blender->FinishDrink(lastTop_);
      orderOpen_ = false;
      DrinkDone();
    }
    return;
  }
  Sunreef::PlayLevelSound(kWrongSound);
  Sunreef::PlayEffect(Display(), kWrongEffect, at);
  blender->SetAngry(true);
  // An ingredient from the recipe that is no longer needed takes the disorder score and lock-out.
  // One not in the recipe takes the not-listed ones.
  if (index >= 0) {
    AddScore(disorderScore_);
    button.TimeOff(disorderTimeOff_);
  } else {
    AddScore(notListedScore_);
    button.TimeOff(notListedTimeOff_);
  }
}

// --- the frame ---

void StateMGSandwich::UpdateGame() {
  SWCustomer* customer = GetCustomer();
  Core::DisplayObjectContainer* balloon = GetBalloon();
  float scale = balloon ? balloon->GetScale().x : kBalloonHidden;
  // Once the customer has arrived, a missing blender is created, which also opens the order. The
  // balloon grows by 1.75 per update up to 1.
  if (customer && !customer->IsEntering() && !customer->IsDone()) {
    if (!GetBlender()) NewDrink();
    if (balloon && scale < 1) balloon->SetScale(std::min(scale * 1.75f, 1.0f));
  }
  // Once the drink has arrived the customer starts leaving, and the balloon shrinks by 0.75 per
  // update down to the hidden scale.
  if (customer && customer->IsDone()) {
    if (customer->HasDrinkArrived() && !customer->IsLeaving() && !customer->IsGone()) customer->StartLeaving();
    if (balloon && scale > kBalloonHidden) balloon->SetScale(std::max(scale * 0.75f, kBalloonHidden));
  }
  // The scale is compared in its own type: the balloon stops shrinking exactly at the hidden scale.
  if (customer && customer->IsGone() && balloon && balloon->GetScale().x <= kBalloonHidden) {
    if (Core::Game* game = Core::Game::Current()) game->Vanish(*customer);
    customer_ = 0;
    blender_ = 0;
    NewCustomer();
  }
  MoveBand();
  // Shading runs once per order; icons from the blender's ingredient count onward go dark, and a
  // new blender counts 0, so all of them do.
  if (!iconsShaded_) {
    SWSandwich* blender = GetBlender();
    int inBlender = blender ? blender->IngredientCount() : 0;
    for (size_t i = 0; i < icons_.size(); ++i)
      if (static_cast<int>(i) >= inBlender)
        if (SWDesiredIngredient* icon = icons_[i].Get()) icon->ShowShaded();
    iconsShaded_ = true;
  }
}

}  // namespace KIV::Sandwich::States
