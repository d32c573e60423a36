#include <gtest/gtest.h>

#include <memory>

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

TEST(Object, IdsAreSafeWeakReferences) {
  Object::Id first = Object::NextId();
  auto a = std::make_unique<Object>();
  auto b = std::make_unique<Object>();
  EXPECT_EQ(a->GetId(), first);
  EXPECT_EQ(b->GetId(), first + 1);
  EXPECT_EQ(Object::Find(a->GetId()), a.get());
  Object::Id gone = a->GetId();
  a.reset();
  EXPECT_EQ(Object::Find(gone), nullptr);
  auto c = std::make_unique<Object>();
  EXPECT_NE(c->GetId(), gone) << "ids are never reused";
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
