// Test support of the crane girder's output: a girder with its result points and an empty
// result part.
#pragma once

#include <memory>

#include "cranebeam/record/crane_record.h"

// A girder of two spans of 6 m and 4 m with its 22 result points and an empty result part.
inline std::unique_ptr<Nachweis_Record_32> Two_Span_Girder() {
  auto r = std::make_unique<Nachweis_Record_32>(kDefault_Nachweis_Record_32);
  r->span_count = 2;
  r->span_length[0] = 6.0f;
  r->span_length[1] = 4.0f;
  Calc_Span_Coordinates(r.get());
  r->result_point_last = 21;
  for (int k = 0; k < 22; ++k) {
    const int s = k / 11, i = k % 11;
    r->results.point_x[k] = r->span_node_x[s] + i * r->span_length[s] / 10.0f;
  }
  return r;
}
