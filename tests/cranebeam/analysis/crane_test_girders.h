// Test support of the crane girder's analysis: rolled profiles of a small profile database with
// their tabulated values, and girders of such a profile ready for the design check.
#pragma once

#include <gtest/gtest.h>

#include <stdio.h>

#include <vector>

#include "cranebeam/record/crane_record.h"
#include "tests/support/profile_records.h"

// The tabulated values (cm) of a rolled I-profile of the database: height, width, web and
// flange thickness, area, I_y with W_y and W_pl,y, I_z with W_z and W_pl,z, I_t, I_w, root radius.
struct Rolled_Values {
  const char* name;
  float h, b, s, t, A, Iy, Wy, Wpl_y, Iz, Wz, Wpl_z, It, Iw, r;
};

// Its record of the profile database (centroid at half the height and width).
inline Profile_Record Rolled_Profile_Of(const Rolled_Values& c) {
  Profile_Record p = Test_Profile_Record(c.name, 'I');
  float* v = p.values;
  v[0] = c.h, v[1] = c.b, v[2] = c.s, v[3] = c.t, v[4] = c.A;
  v[6] = c.h / 2, v[7] = c.b / 2, v[13] = c.Iy, v[14] = -c.Wy, v[15] = c.Wy;
  v[17] = c.Wpl_y, v[18] = c.Iz, v[19] = -c.Wz, v[20] = c.Wz, v[22] = c.Wpl_z;
  v[23] = c.It, v[24] = c.Iw, v[25] = c.r;
  return p;
}

// A rolled profile "HEB300" with tabulated values that the idealised I-shape does not give.
inline Profile_Record Rolled_Profile() {
  return Rolled_Profile_Of(
      {"HEB300", 30, 30, 1.1f, 1.9f, 149.1f, 25170, 1678, 1869, 8563, 570.9f, 870.1f, 185, 1688000, 2.7f});
}

// "HEB400": I_y 57680 cm4, W_y 2884 cm3.
inline Profile_Record Rolled_Profile_400() {
  return Rolled_Profile_Of(
      {"HEB400", 40, 30, 1.35f, 2.4f, 197.8f, 57680, 2884, 3232, 10820, 721.3f, 1104, 355.7f, 3817000, 2.7f});
}

// Pinned spans of the rolled profile (St37, gamma_m 1.1, rail A 45, B3, no permanent load,
// no imperfection) under a crane of equal axles in both directions, ready for the design check.
inline Nachweis_Record_32 Rolled_Girder(const char* profile, std::vector<float> spans, int axles,
                                        float R, float spread, float phi) {
  Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
  snprintf(r.girder_name, sizeof r.girder_name, "%s", profile);
  r.span_count = static_cast<int>(spans.size());
  for (size_t i = 0; i < spans.size(); ++i) r.span_length[i] = spans[i];
  Crane_Part& c = r.crane;
  c.axle_count = axles;
  c.dynamic_factor = phi;
  for (int k = 0; k < axles; ++k) {
    c.max_r_1[k] = c.max_r_2[k] = R;
    c.min_r_1[k] = c.min_r_2[k] = R / 2;
    c.axle_distance[k] = k + 1 < axles ? spread : 0;
  }
  EXPECT_EQ(Check_Record_32(&r), 0);
  r.recalc_needed = 1;
  return r;
}
