// Work-array memory manager of the plate analysis: hands out heap blocks, at most ten at a time,
// within an optional limit that the environment variable ZORBMEM gives in megabytes, and finds
// the largest block that can still be had so that the analysis can shrink its request.
//
// Addressing rule of the work array. A block is addressed only through the pointer its
// allocation returned. The analysis counts the block in doubles, 1..N (N is its last usable
// index, `kspmax`), and lays it out as two regions that never overlap:
//   - the integer region: the first ceil(ni / 2) doubles hold ni integers (two to a double);
//   - the real region: from the first whole double after the integers to the end of the block.
// Carve_Work_Array makes the two regions. Every sub-array is then named by an index into its own
// region, 0-based: integer sub-array at index i is ints[i ..], real sub-array at index r is
// reals[r ..]. The 1-based block position of real index r (what the analysis lists and compares
// with kspmax) is Work_Real_Position(wa, r) = ceil(ni / 2) + r + 1.
#pragma once

// Ten slots, numbered 0 to 9.
constexpr int kWork_Slot_Count = 10;

// Invariant: ints and reals point into one block from Alloc_Work_Array (or are null when the
// region is empty); ints[0 .. int_count-1] and reals[0 .. real_count-1] are disjoint;
// int_doubles = ceil(int_count / 2) and int_doubles + real_count = the block's element count.
struct Work_Array {
  int* ints;
  double* reals;
  long int_count;
  long real_count;
  long int_doubles;
};

// Once per process: marks the manager initialised, empties all slots and reads ZORBMEM. Later
// calls do nothing. The argument has no effect.
void Init_Memory_Limit(int unused);

// The limit in bytes that a ZORBMEM text gives: a positive integer read with " %ld" is that many
// megabytes (x 2^20 bytes, 64-bit, so 2048 and more are meant as written); null, empty, not
// numeric, 0 or negative give -1 (no limit).
long long Memory_Limit_From_Text(const char* text);

// Number of the first empty slot from the first-free hint on, its size set to 0; -1 when all ten
// are taken. The first call of the process initialises the manager and returns 0.
int Find_Free_Work_Slot();

// Allocates n elements of `size` bytes. The slot is charged n * size + size - 1 bytes (room to
// align n whole elements, as the limit counts it). *block receives the block, aligned for
// doubles, holding at least n elements. Returns the slot number; -1 (and *block untouched) when
// block is null, size <= 0, n <= 0, no slot is free, the bytes exceed the remaining limit or the
// heap refuses.
int Alloc_Work_Array(void** block, int size, long n);

// Releases the block of a slot and gives its bytes back to the limit. Returns 0, or -1 when the
// manager is not initialised, the slot is outside 0..9 or empty.
int Free_Work_Array(int slot);

// Largest element count of `size` bytes that can still be allocated: (bytes - size + 1) / size of
// the largest block found by trial allocations (each released at once) within the limit; -1 for
// size <= 0 or nothing found. The free memory is asked of Free_Memory_Query when the program has
// set it; without it (or when it answers <= 0) the search starts at 2,000,000 bytes and doubles.
// Without a limit no trial goes beyond 2^31 bytes.
long Max_Work_Array_Elements(int size);

// Free memory in bytes as the window layer reports it (<= 0: cannot tell). Null: not asked.
extern long (*Free_Memory_Query)();

// The forms the plate analysis calls: every argument by address, size and slot as 16-bit integers.
int Alloc_Work_Array_Ref(void** block, const short* size, const long* n);
int Free_Work_Array_Ref(const short* slot);
long Max_Work_Array_Elements_Ref(const short* size);

// Bytes of limit left; -1 when there is no limit.
long long Remaining_Memory_Limit();

// Reads ZORBMEM again as at the first start (for tests that set it). Refused with -1 while a slot
// is taken; 0 otherwise.
int Reset_Memory_Limit();

// Splits a block of block_doubles doubles into an integer region of int_count integers and a real
// region of the rest (addressing rule above). Returns 0; 1 (and *wa untouched) when block is null,
// the counts are negative or the integers do not fit.
int Carve_Work_Array(void* block, long block_doubles, long int_count, Work_Array* wa);

// 1-based block position of real index r (see the addressing rule).
inline long Work_Real_Position(const Work_Array& wa, long r) { return wa.int_doubles + r + 1; }
