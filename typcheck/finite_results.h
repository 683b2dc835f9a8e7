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

inline bool Results_Printable(std::initializer_list<double> values) {
  if (!All_Finite(values)) return false;
  for (const double value : values)
    if (std::fabs(value) > kLargest_Result) return false;
  return true;
}

// Runs the steps of a design check on `record`; when a number it leaves there is not one the
// list can print (`printable` says), the record gets back the values it had before the run, so
// that no such value reaches a sheet or the input file, and a check that went through stops
// with the error line of a result that cannot be computed instead of stating a verdict.
template <typename Record>
int Check_With_Printable_Results(Record* record, FILE* error_file, FILE* trace_file,
                                 int (*steps)(Record*, FILE*, FILE*), bool (*printable)(const Record&)) {
  const Record before = *record;
  const int status = steps(record, error_file, trace_file);
  if (printable(*record)) return status;
  *record = before;
  return status != 0 ? status : Write_ERR_Not_Finite(error_file, 1, nullptr);
}
