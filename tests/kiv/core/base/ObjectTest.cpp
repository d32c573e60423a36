/*
 * Checks the base object type and its ids and handles. Each new object gets a larger id than those
 * before it, and Find maps a live id back to its object. A destroyed object's id and handles
 * resolve to nothing, even after another object reuses its slot. Typed handles and FindAs yield
 * null when the object is not of the named class, and Is and GetTypeName follow the chain declared
 * with KIV_OBJECT_TYPE.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kiv/core/base/Handle.h"
#include "kiv/core/base/Object.h"

using namespace KIV::Core;

namespace {
class Animal : public Object {
  KIV_OBJECT_TYPE(Animal, Object)
};
class Fish : public Animal {
  KIV_OBJECT_TYPE(Fish, Animal)
};
}  // namespace

TEST(Object, IdsAreSafeWeakReferencesEvenWhenTheirSlotIsReused) {
  auto a = std::make_unique<Object>();
  auto b = std::make_unique<Object>();
  EXPECT_GT(b->GetId(), a->GetId()) << "later objects have larger ids";
  EXPECT_EQ(Object::Find(a->GetId()), a.get());
  Handle<Object> held(a.get());
  Object::Id gone = a->GetId();
  a.reset();
  auto c = std::make_unique<Object>();  // takes the slot a had
  EXPECT_EQ(Object::Find(gone), nullptr);
  EXPECT_FALSE(held.Alive()) << "a stale handle never reaches the object in its old slot";
  EXPECT_NE(c->GetId(), gone) << "ids are never handed out twice";
  EXPECT_GT(c->GetId(), b->GetId());
}

TEST(Object, HandlesCheckTheClassTheyName) {
  Fish fish;
  Animal animal;
  Handle<Fish> asFish(&fish);
  EXPECT_EQ(asFish.Get(), &fish);
  // FromId resolves the id but yields null because an Animal is not a Fish; the reverse below
  // works because a Fish is an Animal.
  EXPECT_EQ(Handle<Fish>::FromId(animal.GetId()).Get(), nullptr) << "an animal is no fish";
  EXPECT_EQ(Handle<Animal>::FromId(fish.GetId()).Get(), &fish);
  EXPECT_TRUE(asFish.Refers(static_cast<Object*>(&fish)));
  asFish.Reset();
  EXPECT_FALSE(asFish.IsSet());
  EXPECT_EQ(Handle<Fish>().Get(), nullptr);
}

TEST(Object, IsAFollowsTheClassChain) {
  Fish fish;
  Animal animal;
  EXPECT_TRUE(fish.Is<Fish>());
  EXPECT_TRUE(fish.Is<Animal>());
  EXPECT_TRUE(fish.Is<Object>());
  EXPECT_FALSE(animal.Is<Fish>());
  EXPECT_STREQ(fish.GetTypeName(), "Fish");
  EXPECT_EQ(Object::FindAs<Fish>(animal.GetId()), nullptr);
  EXPECT_EQ(Object::FindAs<Animal>(fish.GetId()), &fish);
}
