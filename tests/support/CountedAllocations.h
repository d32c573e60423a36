// Replaces the global operator new and delete so a test can count heap allocations.
// Include it in exactly one source file of a test executable (the replacements are not inline).
// Every form is replaced, so each pairing of new and delete goes through malloc and free: the
// standard library takes some buffers with the nothrow form, and a sanitizer reports a mismatch
// when only some forms are ours.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace TestSupport {
inline std::atomic<long> gAllocations{0};

// Number of allocations made while `work` runs.
template <typename Work>
long CountAllocations(Work&& work) {
  long before = gAllocations.load();
  work();
  return gAllocations.load() - before;
}
}  // namespace TestSupport

// None is inlined, so that the compiler does not pair malloc and free across the replaced operators.
__attribute__((noinline)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++TestSupport::gAllocations;
  return std::malloc(size ? size : 1);
}
__attribute__((noinline)) void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) { return operator new(size); }
__attribute__((noinline)) void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
__attribute__((noinline)) void operator delete(void* memory) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
