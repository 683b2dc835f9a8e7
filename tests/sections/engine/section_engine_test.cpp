// The section engine from a descriptor to section values and stresses: rolled profiles with
// their database values, parametric shapes, solid bars, imported sections, and the model cache.
#include "sections/engine/section_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "sections/engine/profile_lookup.h"
#include "sections/engine/section_descriptor.h"
#include "sections/engine/section_file.h"
#include "sections/engine/section_stresses.h"
#include "sections/solver/closed_form_values.h"
#include "sections/solver/section_model.h"
#include "tests/sections/section_texts.h"
#include "tests/support/component_folder.h"

namespace {

namespace s = sections;

class Section_Engine : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("section_engine", 1, "7", "Querschnitte");
    Clear_Imported_Sections();
    Clear_Profile_Cache();
    Invalidate_Section_Cache();
    s::DWQB_Thick_Wall_Request = 0;
  }
  void TearDown() override {
    Clear_Imported_Sections();
    s::DWQB_Thick_Wall_Request = 0;
    Component_Folder_Test::TearDown();
  }
};

// The database values of a profile.
struct Record {
  int number = 0;
  float v[kProfileValueCount] = {};
};
Record Record_Of(const char* name) {
  Record r;
  char buffer[17];
  snprintf(buffer, sizeof buffer, "%s", name);
  char code[5];
  r.number = Lookup_Profile_Cached(buffer, r.v, code);
  return r;
}

Section_Descriptor Parametric(int type, std::initializer_list<double> dims) {
  double v[kSection_Dims] = {};
  int i = 0;
  for (double x : dims) v[i++] = x;
  Section_Descriptor d;
  Reset_Section_Descriptor(&d);
  Set_Section_Parametric(&d, 5, 110, type, 0, v, v);
  return d;
}

TEST_F(Section_Engine, RolledProfileTakesItsRecordValues) {
  const Record ipe = Record_Of("IPE300");
  ASSERT_GT(ipe.number, 0);
  Section_Descriptor d;
  Reset_Section_Descriptor(&d);
  Set_Section_Named(&d, 5, 110, "IPE300");
  EXPECT_EQ(d.settings[kSetting_Profile_Record], ipe.number);
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 2), 1);
  EXPECT_EQ(Section_Model_Mode, 2);
  const s::DWQB_Results& r = s::g_DWQB_Results;
  EXPECT_FLOAT_EQ(r.A, ipe.v[4]);
  EXPECT_FLOAT_EQ(r.I1, ipe.v[13]);
  EXPECT_FLOAT_EQ(r.I2, ipe.v[18]);
  EXPECT_FLOAT_EQ(r.W1_pos, std::fabs(ipe.v[15]));
  EXPECT_FLOAT_EQ(r.W1_neg, -std::fabs(ipe.v[14]));
  EXPECT_FLOAT_EQ(r.It, ipe.v[23]);
  EXPECT_FLOAT_EQ(r.Cm, ipe.v[24]);
  EXPECT_FLOAT_EQ(r.Wpl_y, ipe.v[17]);
  EXPECT_FLOAT_EQ(r.Wpl_z, ipe.v[22]);
  EXPECT_NEAR(r.ys, 0, 1e-6);  // the centred model has its centroid at the origin
  EXPECT_NEAR(r.zs, 0, 1e-6);
  EXPECT_EQ(s::g_Flat_Section_Arrays.node_count, 6);
  EXPECT_EQ(g_Section_Stress_Points.point_count, 5 * 33);
  // the record's moduli give the extreme fibre stress of the bending moment
  Calc_Section_Point_Stresses(0, 0, 0, 0, 100 * 100, 0, 0, 0);
  EXPECT_NEAR(g_Section_Stress_Extremes.sigma_max, 10000 / ipe.v[13] * 15, 0.02);
}

TEST_F(Section_Engine, ParametricIIsAnalysed) {
  Section_Descriptor d = Parametric(kSection_I, {40, 20, 1.0, 1.5});
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 2), 1);
  const s::DWQB_Results& r = s::g_DWQB_Results;
  EXPECT_NEAR(r.A, 2 * 20 * 1.5 + 38.5 * 1.0, 1e-6);
  EXPECT_NEAR(r.Cm, 1.5 * 20 * 20 * 20 * 38.5 * 38.5 / 24, 1.0);
  EXPECT_NEAR(r.ys, 0, 1e-9);
  EXPECT_NEAR(r.zs, 0, 1e-9);
  EXPECT_STREQ(s::g_Flat_Section_Arrays.name, "I-Querschnitt  ");
  EXPECT_EQ(s::DWQB_Given_Flags & s::kDWQB_Given_Basic, 0);
}

// The closed-form values of a parametric shape are off in this program; switched on, they are
// given to the solver in place of its own.
TEST_F(Section_Engine, ClosedFormSourcesOfParametricShapes) {
  Section_Descriptor d = Parametric(kSection_I, {40, 20, 1.0, 1.5});
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 2), 1);
  EXPECT_EQ(s::DWQB_Given_Flags & (s::kDWQB_Given_Basic | s::kDWQB_Given_It), 0);
  Profile_Value_Sources = kProfile_Value_Sources | 0x2000 | 0x4000;
  Invalidate_Section_Cache();
  const bool built = Calc_Section_Values(&d, 0.0, nullptr, 2) == 1;
  Profile_Value_Sources = kProfile_Value_Sources;
  ASSERT_TRUE(built);
  EXPECT_EQ(s::DWQB_Given_Flags & (s::kDWQB_Given_Basic | s::kDWQB_Given_It),
            s::kDWQB_Given_Basic | s::kDWQB_Given_It);
  s::Closed_Form_Section_Values closed{};
  const float dims[4] = {40, 20, 1.0f, 1.5f};
  ASSERT_EQ(s::Calc_Solid_Section_Closed_Form(1, dims, 0x06, &closed), 1);
  EXPECT_DOUBLE_EQ(s::g_DWQB_Results.A, closed.A);
  EXPECT_DOUBLE_EQ(s::g_DWQB_Results.It, closed.It);
  // a shape the closed form does not know
  EXPECT_EQ(Calc_Solid_Section_Values(4, dims), 1);  // nothing wanted: no work
  Profile_Value_Sources = kProfile_Value_Sources | 0x2000;
  EXPECT_EQ(Calc_Solid_Section_Values(4, dims), 0);
  Profile_Value_Sources = kProfile_Value_Sources;
}

TEST_F(Section_Engine, RepeatedRequestReusesTheModel) {
  Section_Descriptor d = Parametric(kSection_I, {40, 20, 1.0, 1.5});
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 2), 1);
  g_Section_Stress_Points.sigma[0] = 12345;  // a reset of the tables would clear this
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 1), 1);
  EXPECT_EQ(g_Section_Stress_Points.sigma[0], 12345);
  EXPECT_EQ(Section_Model_Mode, 1);  // only the mode is taken anew
  // a shift of zeros is no shift
  const double zero[3] = {0, 0, 0};
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, zero, 2), 1);
  EXPECT_EQ(g_Section_Stress_Points.sigma[0], 12345);
  // a real shift builds the model anew, moved
  const double shift[3] = {2, -3, 0};
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, shift, 2), 1);
  EXPECT_NE(g_Section_Stress_Points.sigma[0], 12345);
  EXPECT_NEAR(s::g_DWQB_Results.ys, 2, 1e-9);
  EXPECT_NEAR(s::g_DWQB_Results.zs, -3, 1e-9);
}

TEST_F(Section_Engine, ShiftTurnsTheRecordValuesOfARolledProfile) {
  Section_Descriptor d;
  Set_Section_Named(&d, 5, 110, "IPE300");
  const double quarter = std::acos(-1.0) / 2;
  const double shift[3] = {2, 0, quarter};
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, shift, 2), 1);
  EXPECT_NEAR(s::g_DWQB_Results.alpha, quarter, 1e-9);
  EXPECT_NEAR(s::g_DWQB_Results.ys, 0, 1e-9);  // (2, 0) turned by 90 degrees
  EXPECT_NEAR(s::g_DWQB_Results.zs, 2, 1e-9);
}

TEST_F(Section_Engine, FailedRequestFailsAtOnceUntilInvalidated) {
  Section_Descriptor d = Parametric(kSection_I, {0, 0, 0, 0});
  Section_Request request;
  ASSERT_EQ(Make_Section_Request(&d, 0.0, &request), 1);
  EXPECT_EQ(Compute_Section_Model_Unshifted(&request, 2, nullptr, nullptr), s::kDWQB_Zero_Length);
  EXPECT_EQ(Section_Model_Mode, 0);
  EXPECT_EQ(Compute_Section_Model_Unshifted(&request, 2, nullptr, nullptr), kEngine_Failed_Before);
  Invalidate_Section_Cache();
  EXPECT_EQ(Compute_Section_Model_Unshifted(&request, 2, nullptr, nullptr), s::kDWQB_Zero_Length);
  EXPECT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 2), 0);
  // no model: zero stresses
  Calc_Section_Point_Stresses(100, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(g_Section_Stress_Extremes.sigma_max, 0);
  // a name the database and the generator do not know builds nothing
  Section_Descriptor unknown;
  Set_Section_Named(&unknown, 5, 110, "XYZ999");
  EXPECT_EQ(unknown.settings[kSetting_Profile_Record], 0);
  EXPECT_EQ(Calc_Section_Values(&unknown, 0.0, nullptr, 2), 0);
}

// A descriptor that still holds the stored default record number (311) of IPE300 must not
// hand the values of IPE300 to the profile that record 311 really is, nor the other way.
TEST_F(Section_Engine, RecordNumberAloneDoesNotReuseValues) {
  const Record ipe = Record_Of("IPE300");
  FILE* file = fopen(ZORB_BUILD_DIR "/data/PROFIL", "rb");
  ASSERT_NE(file, nullptr);
  char other[17] = "";
  Read_Profile_Name_At(file, 311, other);
  fclose(file);
  ASSERT_NE(ipe.number, 311) << "the test needs a database where IPE300 is not record 311";
  const Record at_311 = Record_Of(other);

  Section_Descriptor by_default;
  Reset_Section_Descriptor(&by_default);  // IPE300 with record 311, not looked up
  ASSERT_EQ(Calc_Section_Values(&by_default, 0.0, nullptr, 2), 1);
  EXPECT_FLOAT_EQ(s::g_DWQB_Results.A, ipe.v[4]);
  Section_Descriptor named;
  Set_Section_Named(&named, 5, 110, other);
  ASSERT_EQ(named.settings[kSetting_Profile_Record], 311);
  ASSERT_EQ(Calc_Section_Values(&named, 0.0, nullptr, 2), 1);
  EXPECT_FLOAT_EQ(s::g_DWQB_Results.A, at_311.v[4]);
  EXPECT_NE(at_311.v[4], ipe.v[4]);
}

TEST_F(Section_Engine, FlatBarInClosedForm) {
  // 10 high, 4 wide
  Section_Descriptor d = Parametric(kSection_Flat_Bar, {10, 0, 4, 0});
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 2), 1);
  EXPECT_EQ(Section_Model_Mode, 6);
  EXPECT_EQ(g_Section_Stress_Points.point_count, 4);
  EXPECT_FLOAT_EQ(s::g_DWQB_Results.A, 40);
  EXPECT_NEAR(s::g_DWQB_Results.I1, 4 * 1000 / 12.0, 1e-3);
  EXPECT_NEAR(s::g_DWQB_Results.I2, 10 * 64 / 12.0, 1e-3);
  Calc_Section_Point_Stresses(40, 0, 0, 0, 0, 0, 0, 0);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(g_Section_Stress_Points.sigma[i], 1) << i;
  EXPECT_EQ(g_Section_Stress_Extremes.sigma_abs_max_point, 0);
  // repeated with mode 1: the same key, kept as the solid-section mode
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 1), 1);
  EXPECT_EQ(Section_Model_Mode, 5);
  Calc_Section_Point_Stresses(0, 3, 4, 0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(g_Section_Stress_Points.tau[0], 1.5f * 5 / 40);
  // mode 3 knows the first bending plane only
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 3), 1);
  EXPECT_EQ(Section_Model_Mode, 3);
  EXPECT_EQ(g_Section_Stress_Points.point_count, 2);
  EXPECT_EQ(s::g_DWQB_Results.I2, 0);
  // a round bar of 6
  Section_Descriptor round = Parametric(kSection_Round_Bar, {0, 0, 6, 0});
  ASSERT_EQ(Calc_Section_Values(&round, 0.0, nullptr, 2), 1);
  EXPECT_NEAR(s::g_DWQB_Results.A, std::acos(-1.0) * 9, 1e-4);
}

TEST_F(Section_Engine, ImportedSectionFromTheSectionFile) {
  Imported_Section_Text* box = Add_Section(1, "Kasten 10x10", kBox_Text);
  ASSERT_NE(box, nullptr);
  Section_Descriptor d;
  Reset_Section_Descriptor(&d);
  d.type = kSection_Imported;
  d.imported_section = Add_Imported_Section_Reference(box, 1);
  // no section file yet: the reader fails
  Section_Request request;
  ASSERT_EQ(Make_Section_Request(&d, 0.0, &request), 1);
  EXPECT_STREQ(request.search_key, "    #Q000001");
  EXPECT_EQ(Compute_Section_Model_Unshifted(&request, 2, nullptr, nullptr),
            kEngine_Imported_Not_Read);
  ASSERT_EQ(Write_PRAN_EIN_File(), 0);
  Invalidate_Section_Cache();
  ASSERT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 2), 1);
  EXPECT_EQ(s::DWQB_Cell_Count, 1);
  EXPECT_EQ(g_Section_Stress_Points.point_count, 4 * 33);
  EXPECT_NEAR(s::g_DWQB_Results.A, 10 * 0.5 + 10 * 0.5 + 10.0 * 0.75 + 10.25 * 1, 0.01);
  // a list number the section file does not hold
  FILE* file = Open_PRAN_EIN_File("r");
  Section_Request missing = request;
  snprintf(missing.search_key, sizeof missing.search_key, "    #Q000002");
  EXPECT_EQ(Compute_Section_Model_Unshifted(&missing, 2, file, nullptr), kEngine_Imported_Not_Read);
  fclose(file);
  Release_Section(&d);
  EXPECT_EQ(box->references, 0);
}

// The weld check's call sequence for every member kind: thick-wall request, reset, set, values,
// stresses, release. A normal force alone gives N/A at every point.
TEST_F(Section_Engine, WeldCheckCallSequence) {
  struct Case {
    const char* what;
    int type;  // -1: rolled
    double dims[4];
  };
  const Case cases[] = {
      {"HE200A", -1, {}},
      {"I", kSection_I, {30, 15, 0.8, 1.2}},
      {"MSH", kSection_Box, {20, 10, 0.6, 0.6}},
      {"U", kSection_Channel, {20, 8, 0.75, 1.15}},
      {"T", kSection_T, {10, 10, 0.8, 1.0}},
      {"angle", kSection_Angle, {10, 10, 1.0, 1.0}},
      {"tube", kSection_Tube, {16, 16, 0, 0.8}},
      {"flat", kSection_Flat_Bar, {12, 2, 2, 0}},
      {"round", kSection_Round_Bar, {5, 5, 5, 0}},
  };
  for (const Case& c : cases) {
    s::DWQB_Thick_Wall_Request = 1;
    Section_Descriptor d;
    Reset_Section_Descriptor(&d);
    if (c.type < 0) {
      Set_Section_Named(&d, 5, 110, c.what);
    } else {
      double dims[kSection_Dims] = {c.dims[0], c.dims[1], c.dims[2], c.dims[3]};
      Set_Section_Parametric(&d, 5, 110, c.type, 0, dims, dims);
    }
    EXPECT_EQ(Calc_Section_Values(&d, 0.0, nullptr, 2), 1) << c.what;
    const double A = s::g_DWQB_Results.A;
    ASSERT_GT(A, 0) << c.what;
    EXPECT_GT(s::g_DWQB_Results.I1, 0) << c.what;
    EXPECT_GT(s::g_DWQB_Results.It, 0) << c.what;
    Calc_Section_Point_Stresses(100, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(g_Section_Stress_Extremes.sigma_max, 100 / A, 1e-6) << c.what;
    EXPECT_NEAR(g_Section_Stress_Extremes.sigma_min, 100 / A, 1e-6) << c.what;
    Calc_Section_Point_Stresses(0, 10, 20, 30, 4000, 500, 0, 0);
    EXPECT_GT(g_Section_Stress_Extremes.sigma_v_abs_max, 0) << c.what;
    EXPECT_GT(g_Section_Stress_Extremes.tau_abs_max, 0) << c.what;
    Release_Section(&d);
  }
}

}  // namespace
