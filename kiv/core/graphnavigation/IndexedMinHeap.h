// A binary min-heap of node indices keyed by an outside cost array, with decrease-key. Storage is
// kept between searches, so a warm heap never allocates.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace KIV::Core::GraphNavigation {

class IndexedMinHeap {
 public:
  // Empties the heap for indices 0..count-1 whose keys live in `keys` (which must stay valid).
  void Reset(const std::vector<double>* keys, size_t count) {
    keys_ = keys;
    heap_.clear();
    heap_.reserve(count);  // every index enters at most once per search
    if (position_.size() < count) position_.resize(count);
    std::fill(position_.begin(), position_.begin() + static_cast<std::ptrdiff_t>(count), kAbsent);
  }
  bool Empty() const { return heap_.empty(); }
  bool Contains(int index) const { return position_[static_cast<size_t>(index)] != kAbsent; }

  void Insert(int index) {
    position_[static_cast<size_t>(index)] = static_cast<int32_t>(heap_.size());
    heap_.push_back(index);
    SiftUp(heap_.size() - 1);
  }
  // The key of `index` was lowered.
  void DecreaseKey(int index) { SiftUp(static_cast<size_t>(position_[static_cast<size_t>(index)])); }

  int PopMin() {
    int top = heap_.front();
    position_[static_cast<size_t>(top)] = kAbsent;
    int last = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) {
      heap_[0] = last;
      position_[static_cast<size_t>(last)] = 0;
      SiftDown(0);
    }
    return top;
  }

 private:
  static constexpr int32_t kAbsent = -1;

  double Key(size_t slot) const { return (*keys_)[static_cast<size_t>(heap_[slot])]; }
  void Place(size_t slot, int index) {
    heap_[slot] = index;
    position_[static_cast<size_t>(index)] = static_cast<int32_t>(slot);
  }
  void SiftUp(size_t slot) {
    int index = heap_[slot];
    double key = (*keys_)[static_cast<size_t>(index)];
    while (slot > 0) {
      size_t parent = (slot - 1) / 2;
      if (!(key < Key(parent))) break;
      Place(slot, heap_[parent]);
      slot = parent;
    }
    Place(slot, index);
  }
  void SiftDown(size_t slot) {
    int index = heap_[slot];
    double key = (*keys_)[static_cast<size_t>(index)];
    size_t count = heap_.size();
    for (;;) {
      size_t child = 2 * slot + 1;
      if (child >= count) break;
      if (child + 1 < count && Key(child + 1) < Key(child)) ++child;
      if (!(Key(child) < key)) break;
      Place(slot, heap_[child]);
      slot = child;
    }
    Place(slot, index);
  }

  const std::vector<double>* keys_ = nullptr;
  std::vector<int> heap_;
  std::vector<int32_t> position_;
};

}  // namespace KIV::Core::GraphNavigation
