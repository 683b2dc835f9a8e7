// A growable array of object pointers: the collections of the cross-section library. The array
// owns only its slot storage; the items belong to the caller.
#pragma once

// Invariant: 0 <= count <= capacity; items is null exactly when capacity is 0; every slot from
// count to capacity - 1 is null. A slot below count may hold null when an item was set beyond
// the old end.
struct Ptr_Array {
  void** items;
  int count;
  int capacity;
};

// Predicate of Ptr_Array_Find: non-zero when item matches key (item first, key second).
using Ptr_Array_Predicate = int (*)(const void* item, const void* key);

// A new array on the heap with the given capacity and count 0; null when memory runs out
// (nothing stays allocated then).
Ptr_Array* Ptr_Array_Create(int capacity);

// Sets up an embedded record: no storage, count 0, capacity 0, then Ptr_Array_Resize to capacity.
// Returns that result: 1 ok, 0 out of memory.
int Ptr_Array_Init(Ptr_Array* array, int capacity);

// capacity <= 0: frees the storage, count and capacity 0, returns 1. Otherwise the storage is
// (re)allocated to that many slots, new slots null, the count cut to the capacity; 0 when memory
// runs out or the size does not fit, with the array unchanged.
int Ptr_Array_Resize(Ptr_Array* array, int capacity);

// Stores item at index. A negative index: null, nothing changed. An index at or beyond the
// capacity first grows the storage to max(capacity + 10, index + 1) slots (null and nothing
// changed when that fails). At or beyond the count: the count becomes index + 1, null returned;
// below the count: the item replaces the one there, which is returned.
void* Ptr_Array_Set(Ptr_Array* array, int index, void* item);

// The item at index, or null for an index outside 0 .. count - 1 (or a null array).
void* Ptr_Array_Get(const Ptr_Array* array, int index);

// The count (0 for a null array).
int Ptr_Array_Count(const Ptr_Array* array);

// Takes out the item at index: the items behind it move down by one, the freed last slot
// becomes null, the count drops by one. Null and no change for an index outside 0 .. count - 1.
// The item is not freed.
void* Ptr_Array_Remove(Ptr_Array* array, int index);

// The first item (from index 0 up) for which predicate(item, key) is non-zero, its index in
// *index_out (may be null); when none matches, null with *index_out the count (0 when empty).
void* Ptr_Array_Find(const Ptr_Array* array, const void* key, Ptr_Array_Predicate predicate,
                     int* index_out);

// Frees the slot storage (not the items): items null, count and capacity 0.
void Ptr_Array_Clear(Ptr_Array* array);

// Ptr_Array_Clear, then frees the record made by Ptr_Array_Create.
void Ptr_Array_Destroy(Ptr_Array* array);

struct Spannungsdehnungslinie;
// The predefined stress-strain law of that exact name, or null; the text reader uses it for laws
// marked as predefined.
Spannungsdehnungslinie* Lookup_Spannungsdehnungslinie(const char* name);
