// Work-array memory manager: ten slots, an optional limit from ZORBMEM, and a search for the
// largest block that can still be had.
#include "colbase/plate/fem/work_memory.h"

#include <stdio.h>
#include <stdlib.h>

namespace {

// Invariant: a slot is empty exactly when block is null; bytes is what the slot was charged;
// first_free never lies above the lowest empty slot; limit is -1 (none) or the bytes still free.
struct Work_Slot {
  void* block;
  long long bytes;
};

struct Work_Memory_State {
  bool initialised;
  Work_Slot slots[kWork_Slot_Count];
  int first_free;
  long long limit;
};

Work_Memory_State g_work_memory = {};

// Search step and start of the trial allocations; without a limit no trial goes beyond 2^31
// bytes (the manager's byte counts were 32-bit when it was designed; no mesh needs more).
constexpr long long kSearch_Step = 200000;
constexpr long long kSearch_Start = 2000000;
constexpr long long kSearch_Ceiling = 1LL << 31;

// 1 when a block of `bytes` can be had now; the trial block is released at once.
bool Trial_Allocation(long long bytes) {
  if (bytes <= 0) return false;
  void* p = malloc(static_cast<size_t>(bytes));
  if (p == nullptr) return false;
  free(p);
  return true;
}

long long Search_Ceiling() {
  return g_work_memory.limit >= 0 ? g_work_memory.limit : kSearch_Ceiling;
}

}  // namespace

long (*Free_Memory_Query)() = nullptr;

long long Memory_Limit_From_Text(const char* text) {
  if (text == nullptr) return -1;
  long value = 0;
  if (sscanf(text, " %ld", &value) != 1 || value <= 0) return -1;
  return static_cast<long long>(value) * (1LL << 20);
}

void Init_Memory_Limit(int /*unused*/) {
  if (g_work_memory.initialised) return;
  g_work_memory.initialised = true;
  for (Work_Slot& s : g_work_memory.slots) s = Work_Slot{nullptr, 0};
  g_work_memory.first_free = 0;
  g_work_memory.limit = Memory_Limit_From_Text(getenv("ZORBMEM"));
}

int Reset_Memory_Limit() {
  for (const Work_Slot& s : g_work_memory.slots)
    if (s.block != nullptr) return -1;
  g_work_memory.initialised = false;
  Init_Memory_Limit(0);
  return 0;
}

long long Remaining_Memory_Limit() {
  Init_Memory_Limit(0);
  return g_work_memory.limit;
}

int Find_Free_Work_Slot() {
  if (!g_work_memory.initialised) {
    Init_Memory_Limit(0);
    return 0;
  }
  for (int i = g_work_memory.first_free; i < kWork_Slot_Count; ++i) {
    if (g_work_memory.slots[i].block == nullptr) {
      g_work_memory.slots[i].bytes = 0;
      return i;
    }
  }
  return -1;
}

int Alloc_Work_Array(void** block, int size, long n) {
  // 1. arguments
  if (block == nullptr || size <= 0 || n <= 0) return -1;
  // 2. a free slot
  const int slot = Find_Free_Work_Slot();
  if (slot < 0) return -1;
  // 3. bytes with room to align n whole elements, within the limit
  const long long bytes = static_cast<long long>(n) * size + size - 1;
  g_work_memory.slots[slot].bytes = bytes;
  if (g_work_memory.limit >= 0 && g_work_memory.limit < bytes) return -1;
  // 4. the block (malloc aligns for doubles, so no element offset is needed)
  void* p = malloc(static_cast<size_t>(bytes));
  if (p == nullptr) return -1;
  // 5. charge the limit
  if (g_work_memory.limit >= 0) g_work_memory.limit -= bytes;
  // 6.-7. hand out the block itself and move the hint on
  g_work_memory.slots[slot].block = p;
  if (slot == g_work_memory.first_free) ++g_work_memory.first_free;
  *block = p;
  return slot;
}

int Free_Work_Array(int slot) {
  if (!g_work_memory.initialised || slot < 0 || slot >= kWork_Slot_Count) return -1;
  Work_Slot& s = g_work_memory.slots[slot];
  if (s.block == nullptr) return -1;
  free(s.block);
  s.block = nullptr;
  if (g_work_memory.limit >= 0) g_work_memory.limit += s.bytes;
  s.bytes = 0;
  if (g_work_memory.first_free > slot) g_work_memory.first_free = slot;
  return 0;
}

long Max_Work_Array_Elements(int size) {
  // 1. initialise, size
  Init_Memory_Limit(0);
  if (size <= 0) return -1;
  const long long ceiling = Search_Ceiling();
  long long good = 0;
  long long upper = kSearch_Start;
  bool search = true;
  // 2.-4. start from what the window layer reports, when it can tell
  const long long reported = Free_Memory_Query != nullptr ? Free_Memory_Query() : 0;
  if (reported > 0) {
    long long value = reported < ceiling ? reported : ceiling;
    if (Trial_Allocation(value)) {
      if (value == ceiling || !Trial_Allocation(value + kSearch_Step)) {
        good = value;
        search = false;
      } else {
        good = value + kSearch_Step;
        upper = 2 * good;
      }
    } else {
      upper = value / 2;
    }
  }
  if (search) {
    // 5. doubling up to the ceiling
    for (;;) {
      if (upper > ceiling) upper = ceiling;
      if (!Trial_Allocation(upper)) break;
      good = upper;
      if (upper == ceiling) break;
      upper *= 2;
    }
    // 6. bisection between the last success and the first failure
    while (good + kSearch_Step < upper) {
      const long long mid = good + (upper - good) / 2;
      if (Trial_Allocation(mid))
        good = mid;
      else
        upper = mid;
    }
  }
  // 7. whole elements in the block found
  const long long elements = (good - size + 1) / size;
  return elements < 0 ? -1 : static_cast<long>(elements);
}

int Alloc_Work_Array_Ref(void** block, const short* size, const long* n) {
  return Alloc_Work_Array(block, *size, *n);
}

int Free_Work_Array_Ref(const short* slot) { return Free_Work_Array(*slot); }

long Max_Work_Array_Elements_Ref(const short* size) { return Max_Work_Array_Elements(*size); }

int Carve_Work_Array(void* block, long block_doubles, long int_count, Work_Array* wa) {
  if (block == nullptr || wa == nullptr || block_doubles < 0 || int_count < 0) return 1;
  const long int_doubles = (int_count + 1) / 2;
  if (int_doubles > block_doubles) return 1;
  double* doubles = static_cast<double*>(block);
  wa->ints = int_count > 0 ? static_cast<int*>(block) : nullptr;
  wa->reals = block_doubles > int_doubles ? doubles + int_doubles : nullptr;
  wa->int_count = int_count;
  wa->real_count = block_doubles - int_doubles;
  wa->int_doubles = int_doubles;
  return 0;
}
