// Reader of free-format records: the plate model file is a text of such records.
//
// A record is read by one call with a list of targets. Values are separated by blanks (or tabs)
// and may continue over following lines until the list is full; a slash ends the record at once
// and leaves the targets not yet read at their previous contents. Every record starts on a new
// line: whatever stands after the last value read (the slash, say) is skipped up to the line end.
#pragma once

#include <stdio.h>

// One target of a record: an integer, a double or a single-precision real.
struct Free_Format_Target {
  char kind;  // 'i' int, 'd' double, 'f' float
  void* where;
};

inline Free_Format_Target Free_Target(int& value) { return {'i', &value}; }
inline Free_Format_Target Free_Target(double& value) { return {'d', &value}; }
inline Free_Format_Target Free_Target(float& value) { return {'f', &value}; }

// Status of Read_Free_Format_Record.
constexpr int kFree_Format_Ok = 0;
constexpr int kFree_Format_End = 1;         // the file ended before the list was full or a slash came
constexpr int kFree_Format_Bad_Value = 2;  // a value is not a number of its target's kind

// Reads one record into targets[0..count-1] from `file` (read from its current position, which
// must be the start of a line). An integer target takes an optionally signed string of digits;
// a real target anything strtod reads in whole (1, 1.5, -2.5e-3). The values before a bad one
// are stored. Returns one of the statuses above; on kFree_Format_Ok the file stands at the
// start of the next line.
int Read_Free_Format_Record(FILE* file, const Free_Format_Target targets[], int count);

// The same with the targets as arguments: Read_Free_Record(file, a, b, t, ndx, ndy).
template <typename... Values>
int Read_Free_Record(FILE* file, Values&... values) {
  const Free_Format_Target targets[] = {Free_Target(values)...};
  return Read_Free_Format_Record(file, targets, static_cast<int>(sizeof...(Values)));
}
