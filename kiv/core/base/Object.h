// Root of the shell, screen, display and agent classes. Every object gets an id from the
// process-wide handle table (engine/core/HandleTable.h) while it lives: ids are never handed out
// twice and later objects have larger ids, so an id is a safe weak reference (Object::Find answers
// null once the object is gone) and Handle<T> (Handle.h) is the one way to hold an object without
// owning it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/HandleTable.h"

namespace Lanternkit {
class TWindowStyle;
}

namespace KIV::Core {

class Telegram;

// Class identity for IsA: the address of a per-class static.
using TypeId = const void*;

#define KIV_OBJECT_TYPE(ClassName, BaseName)                                               \
 public:                                                                                   \
  static ::KIV::Core::TypeId StaticTypeId() {                                              \
    static const char token = 0;                                                           \
    return &token;                                                                         \
  }                                                                                        \
  const char* GetTypeName() const override { return #ClassName; }                          \
  bool IsA(::KIV::Core::TypeId type) const override {                                      \
    return type == StaticTypeId() || BaseName::IsA(type);                                  \
  }

class Object {
 public:
  using Id = Lanternkit::THandleId;

  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  static TypeId StaticTypeId() {
    static const char token = 0;
    return &token;
  }
  virtual const char* GetTypeName() const { return "Object"; }
  virtual bool IsA(TypeId type) const { return type == StaticTypeId(); }
  template <class T>
  bool Is() const {
    return IsA(T::StaticTypeId());
  }

  // Telegrams between simulation objects; answers whether the message was handled.
  virtual bool HandleMessage(const Telegram& telegram);
  // Reads "typename" and "name" (strings, default empty) from the object's script table.
  virtual void Init(const Lanternkit::TWindowStyle& style);
  // The per-frame hook; display objects advance their animation and children here.
  virtual void Update() {}

  Id GetId() const { return id_; }
  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  const std::string& GetScriptTypeName() const { return typeName_; }
  void SetScriptTypeName(const std::string& typeName) { typeName_ = typeName; }
  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }

  // The live object with this id, or null.
  static Object* Find(Id id);
  template <class T>
  static T* FindAs(Id id) {
    Object* object = Find(id);
    return object && object->Is<T>() ? static_cast<T*>(object) : nullptr;
  }
  static size_t LiveCount();

 private:
  Id id_;
  std::string text_;
  std::string typeName_;
  std::string name_;
};

}  // namespace KIV::Core
