/*
 * Keeps object pointers in one contiguous block that is moved or cut only by Ptr_Array_Resize,
 * through which creation, set-up and growth in Ptr_Array_Set pass. Set, Remove and Resize together
 * keep the slots behind the count null, and Set relies on this when it skips slots. A pointer into
 * items must not be kept across a call that may resize.
 */
#include "colbase/foundation/section_library/ptr_array.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "colbase/foundation/section_library/cross_section.h"

Ptr_Array* Ptr_Array_Create(int capacity) {
  auto* array = static_cast<Ptr_Array*>(std::malloc(sizeof(Ptr_Array)));
  if (array == nullptr) return nullptr;
  if (!Ptr_Array_Init(array, capacity)) {
    std::free(array);
    return nullptr;
  }
  return array;
}

int Ptr_Array_Init(Ptr_Array* array, int capacity) {
  if (array == nullptr) return 0;
  // Cleared first because Resize hands items to realloc or free and reads capacity, and an
  // embedded record may hold garbage here.
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
  return Ptr_Array_Resize(array, capacity);
}

int Ptr_Array_Resize(Ptr_Array* array, int capacity) {
  if (array == nullptr) return 0;
  // 1. no slots at all
  if (capacity <= 0) {
    // Handled apart because the result of realloc with size 0 depends on the implementation.
    std::free(array->items);
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    return 1;
  }
  // 2. fresh or resized block; a size that does not fit in memory is an allocation failure
  if (static_cast<unsigned long long>(capacity) > SIZE_MAX / sizeof(void*)) return 0;
  // The result stays in a local until it is checked: on failure realloc leaves the old block
  // valid, and the array still points to it.
  void* block = std::realloc(array->items, static_cast<size_t>(capacity) * sizeof(void*));
  if (block == nullptr) return 0;
  // 3. new slots null, count cut to the new capacity
  auto* items = static_cast<void**>(block);
  for (int i = array->capacity; i < capacity; ++i) items[i] = nullptr;
  array->items = items;
  if (array->count > capacity) array->count = capacity;
  array->capacity = capacity;
  return 1;
}

void* Ptr_Array_Set(Ptr_Array* array, int index, void* item) {
  if (array == nullptr || index < 0) return nullptr;
  if (index >= array->capacity) {
    if (index == INT_MAX) return nullptr;  // a count of INT_MAX + 1 cannot be held
    // With capacity 10, index 10 grows to 20 slots and index 35 to 36; the test keeps capacity +
    // 10 from overflowing.
    const int grown = array->capacity > INT_MAX - 10 ? INT_MAX : array->capacity + 10;
    if (!Ptr_Array_Resize(array, grown > index + 1 ? grown : index + 1)) return nullptr;
  }
  if (index >= array->count) {
    // With count 2, setting index 5 gives count 6 and leaves slots 2 to 4 null.
    array->count = index + 1;
    array->items[index] = item;
    return nullptr;
  }
  void* old = array->items[index];
  array->items[index] = item;
  return old;
}

void* Ptr_Array_Get(const Ptr_Array* array, int index) {
  if (array == nullptr || index < 0 || index >= array->count) return nullptr;
  return array->items[index];
}

int Ptr_Array_Count(const Ptr_Array* array) { return array == nullptr ? 0 : array->count; }

void* Ptr_Array_Remove(Ptr_Array* array, int index) {
  if (array == nullptr || index < 0 || index >= array->count) return nullptr;
  void* item = array->items[index];
  // The ranges overlap, hence memmove; for the last item the length is 0.
  std::memmove(array->items + index, array->items + index + 1,
               static_cast<size_t>(array->count - index - 1) * sizeof(void*));
  array->count -= 1;
  array->items[array->count] = nullptr;
  return item;
}

void* Ptr_Array_Find(const Ptr_Array* array, const void* key, Ptr_Array_Predicate predicate,
                     int* index_out) {
  const int count = array == nullptr || array->count < 0 ? 0 : array->count;
  if (predicate != nullptr) {
    for (int i = 0; i < count; ++i) {
      // Skipped slots are passed too, so the predicate may receive a null item.
      if (predicate(array->items[i], key)) {
        if (index_out != nullptr) *index_out = i;
        return array->items[i];
      }
    }
  }
  if (index_out != nullptr) *index_out = count;
  return nullptr;
}

void Ptr_Array_Clear(Ptr_Array* array) {
  if (array == nullptr) return;
  std::free(array->items);
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
}

void Ptr_Array_Destroy(Ptr_Array* array) {
  Ptr_Array_Clear(array);
  std::free(array);
}

Spannungsdehnungslinie* Lookup_Spannungsdehnungslinie(const char* name) {
  return Find_Predefined_Spannungsdehnungslinie(name);
}
