// Ids for objects that others refer to without owning them. An id is a slot index with a serial
// number above it: the serial grows with every id handed out, so an id is never handed out twice
// and later ids are larger; the slot makes a lookup one array access; and a stale id finds its
// slot empty or holding another serial, so it answers null instead of reaching a reused object.
// Ids fit in 53 bits, so scripts hold them as numbers without loss.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Lanternkit {

using THandleId = uint64_t;
constexpr THandleId kNoHandle = 0;

template <class T>
class THandleTable {
 public:
  static constexpr int kSlotBits = 22;  // up to 4 million live objects
  static constexpr THandleId kSlotMask = (THandleId{1} << kSlotBits) - 1;
  static constexpr uint64_t kMaxSerial = (uint64_t{1} << (53 - kSlotBits)) - 1;

  THandleId Add(T* object) {
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    }
    uint64_t serial = nextSerial_;
    nextSerial_ = nextSerial_ == kMaxSerial ? 1 : nextSerial_ + 1;
    slots_[slot] = {object, serial};
    ++live_;
    return (serial << kSlotBits) | slot;
  }

  void Remove(THandleId id) {
    Slot* slot = SlotOf(id);
    if (!slot) return;
    *slot = {};
    free_.push_back(static_cast<uint32_t>(id & kSlotMask));
    --live_;
  }

  T* Find(THandleId id) const {
    const Slot* slot = SlotOf(id);
    return slot ? slot->object : nullptr;
  }

  size_t Size() const { return live_; }
  // The serial of the next id; ids handed out later compare greater than any id before them.
  uint64_t NextSerial() const { return nextSerial_; }
  static uint64_t SerialOf(THandleId id) { return id >> kSlotBits; }

 private:
  struct Slot {
    T* object = nullptr;
    uint64_t serial = 0;
  };

  const Slot* SlotOf(THandleId id) const {
    THandleId index = id & kSlotMask;
    if (id == kNoHandle || index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.object && slot.serial == SerialOf(id) ? &slot : nullptr;
  }
  Slot* SlotOf(THandleId id) { return const_cast<Slot*>(static_cast<const THandleTable*>(this)->SlotOf(id)); }

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  uint64_t nextSerial_ = 1;
  size_t live_ = 0;
};

// A non-owning reference by id: Get() answers null once the object is gone. `Lookup::Find<T>`
// looks an id up in the table its class keeps (and checks the class, where a table holds several);
// it is only instantiated where a handle is read, so a handle may name a class declared later.
template <class T, class Lookup>
class THandle {
 public:
  THandle() = default;
  THandle(const T* object) : id_(object ? object->GetId() : kNoHandle) {}  // NOLINT: implicit by design
  static THandle FromId(THandleId id) {
    THandle handle;
    handle.id_ = id;
    return handle;
  }

  T* Get() const { return id_ == kNoHandle ? nullptr : Lookup::template Find<T>(id_); }
  T* operator->() const { return Get(); }
  // The object still exists.
  bool Alive() const { return Get() != nullptr; }
  explicit operator bool() const { return Alive(); }
  // The handle names this object (of its class or a related one).
  template <class U>
  bool Refers(const U* object) const {
    return object && id_ == object->GetId();
  }
  bool IsSet() const { return id_ != kNoHandle; }
  void Reset() { id_ = kNoHandle; }
  THandleId GetId() const { return id_; }
  bool operator==(const THandle& other) const { return id_ == other.id_; }

 private:
  THandleId id_ = kNoHandle;
};

}  // namespace Lanternkit
