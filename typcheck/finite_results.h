// The test a design check makes of the numbers it leaves in its record before it states a
// verdict: each must be a finite number small enough that the output list, which prints some of
// them in other units (N/mm² from kN/cm², mm² from cm²), still prints a number.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "common/oli/error_list.h"

// The largest result the lists print: a unit change of up to 10⁴ stays within single precision.
constexpr double kLargest_Result = FLT_MAX / 1e4;

// True when every value is finite and not larger than `largest` in magnitude.
inline bool Results_Within(std::initializer_list<double> values, double largest) {
  if (!All_Finite(values)) return false;
  for (const double value : values)
    if (std::fabs(value) > largest) return false;
  return true;
}

// Runs the steps of a design check on `record`; when a number it leaves there is not one the
// list can print (`within` the largest result), the inputs get back the values they had before
// the run, so that no such value reaches a sheet or the input file, and a check that went
// through stops with the error line of a result that cannot be computed instead of stating a
// verdict. Inputs that are no finite numbers are left to the check's own input test.
template <typename Record>
int Check_With_Printable_Results(Record* record, FILE* error_file, FILE* trace_file,
                                 int (*steps)(Record*, FILE*, FILE*), bool (*within)(const Record&, double)) {
  const Record before = *record;
  Record inputs = before;
  inputs.results = {};
  if (!within(inputs, HUGE_VAL)) return steps(record, error_file, trace_file);
  const int status = steps(record, error_file, trace_file);
  if (within(*record, kLargest_Result)) return status;
  // a check that stopped with its own reasons keeps the results it reached for its report
  const auto results = record->results;
  *record = before;
  if (status != 0) {
    record->results = results;
    return status;
  }
  return Write_ERR_Not_Finite(error_file, 1, nullptr);
}
