// Design check of the pocket foundation: the input errors that stop it, method 3 with its raised
// grade and its depth, the base plate and the type designation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/typcheck/columnbases/pocket_foundation_records.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/pocket_foundation.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

class Pocket_Foundation_Check : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("pocket_foundation_check", 26, "1", "Stütze"); }

  // Runs the check with the message boxes on screen; *screen gets them.
  static int Check_Showing(Nachweis_Record_26* r, std::string* lines, std::string* screen) {
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    const int status = Check_Pocket(r, lines);
    *screen = testing::internal::GetCapturedStdout();
    return status;
  }
};

// Every input error writes its line and stops the check; the error mark is set.
TEST_F(Pocket_Foundation_Check, InputErrorsStopTheCheck) {
  struct Case {
    const char* what;
    void (*change)(Nachweis_Record_26*);
    const char* line;
  } const cases[] = {
      {"no load", [](Nachweis_Record_26* r) { r->loads.N_d = r->loads.V_d = r->loads.M_d = 0.0f; }, " Belastung = 0\n"},
      {"tension", [](Nachweis_Record_26* r) { r->loads.N_d = -10.0f; }, "  Zugkraft nicht zugelassen\n"},
      {"gamma_B 0 with B25", [](Nachweis_Record_26* r) { r->geometry.gamma_B = 0.0f; },
       " Materialsicherheitsbeiwert gaM Beton <= 0\n"},
      {"gamma_M 0", [](Nachweis_Record_26* r) { r->loads.gamma_M = 0.0f; },
       " Materialsicherheitsbeiwert gaM Stahl <= 0\n"},
      {"empty material", [](Nachweis_Record_26* r) { r->material = kDefault_Nachweis_Record_26.material; },
       " Streckgrenze <= 0; Stahlsorte w\x84hlen!\n"},
      {"unknown section", [](Nachweis_Record_26* r) { snprintf(r->geometry.profile_name, 17, "%-16s", "HE999X"); },
       " St\x81tzenprofil nicht bekannt\n"},
      {"channel", [](Nachweis_Record_26* r) { snprintf(r->geometry.profile_name, 17, "%-16s", "U200"); },
       " St\x81tzenprofil nicht erlaubt\n"},
      {"normal force", [](Nachweis_Record_26* r) { r->loads.N_d = 3000.0f; },
       "  Normalkraft ist zu gro\xE1: Nd = 3000.0 kN > NPld = 2866.9 kN\n"},
      {"moment", [](Nachweis_Record_26* r) { r->loads.M_d = 400.0f; },
       "  Biegemoment ist zu gro\xE1: Md = 400.0 kNm > MPld = 334.7 kNm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_26 r = Pocket_Column(1, 3, 1.5f, 336.0f, 21.5f, 118.0f);
    c.change(&r);
    std::string lines;
    EXPECT_EQ(Check_Pocket(&r, &lines), 1);
    EXPECT_TRUE(Has(lines, c.line)) << lines;
    EXPECT_EQ(+r.results.error_mark, 1);
  }
  // a DIN 1045-1 grade takes γ_c = 1 whatever γ_B holds
  Nachweis_Record_26 r = Pocket_Column(1, kConcreteC20_25, 0.0f, 336.0f, 21.5f, 118.0f);
  EXPECT_EQ(Check_Pocket(&r), 0);
  EXPECT_EQ(+r.results.error_mark, 0);
}

// Method 3 admits B25 and C20/25 upwards: a lower grade shows its box before anything is
// computed and the record keeps the raised grade.
TEST_F(Pocket_Foundation_Check, MethodThreeRaisesTheConcreteGrade) {
  const struct {
    int grade, raised;
    const char* box;
  } cases[] = {{2, kConcreteB25, "von mindestens B25 angewendet werden!"},
               {0, kConcreteB25, "von mindestens B25 angewendet werden!"},
               {8, kConcreteC20_25, "von mindestens C20/25 angewendet werden!"},
               {9, kConcreteC20_25, "von mindestens C20/25 angewendet werden!"},
               {4, 4, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grade);
    Nachweis_Record_26 r = Pocket_Column(3, c.grade, 1.5f, 336.0f, 21.5f, 118.0f);
    std::string lines, screen;
    EXPECT_EQ(Check_Showing(&r, &lines, &screen), 0) << lines;
    EXPECT_EQ(+r.geometry.concrete, c.raised);
    if (c.box != nullptr) EXPECT_TRUE(Has(screen, c.box)) << screen;
    else EXPECT_FALSE(Has(screen, "mindestens")) << screen;
  }
}

// The default loads with HE280B: k = 3 for the uncoated surface, the steel depth governs and the
// chosen depth is a multiple of 5 cm; a coated section takes k = 4.
TEST_F(Pocket_Foundation_Check, MethodThreeDepthOfTheDefaultLoads) {
  Nachweis_Record_26 r = Pocket_Column(3, 3, 1.5f, 336.0f, 21.5f, 118.0f);
  ASSERT_EQ(Check_Pocket(&r), 0);
  const Mang_Block_26& m = r.results.mang;
  EXPECT_FLOAT_EQ(+m.k, 3.0f);
  const double L_E = 2.5 * std::pow(19270.0, 0.25);
  EXPECT_NEAR(+m.L_E, L_E, 0.05);
  EXPECT_NEAR(+m.f_w, 3.0 * L_E, 0.1);
  EXPECT_DOUBLE_EQ(std::fmod(m.f, 5.0), 0.0);
  const float governing = std::max(float{m.f_St}, float{m.f_c});
  EXPECT_GE(+m.f, governing);
  EXPECT_LT(+m.f, governing + 5.0f);
  EXPECT_STREQ(r.results.designation, "nicht typisiert");
  r.geometry.surface = 1;
  ASSERT_EQ(Check_Pocket(&r), 0);
  EXPECT_FLOAT_EQ(+r.results.mang.k, 4.0f);
}

// An IPE80 in C20/25 whose concrete depth exceeds the largest effective depth 3 L_E: the box,
// depth -1, no error.
TEST_F(Pocket_Foundation_Check, MethodThreeDepthThatCannotBeReached) {
  Nachweis_Record_26 r = Pocket_Column(3, kConcreteC20_25, 1.0f, 2.0f, 30.0f, 4.0f);
  snprintf(r.geometry.profile_name, 17, "%-16s", "IPE80");
  std::string lines, screen;
  EXPECT_EQ(Check_Showing(&r, &lines, &screen), 0) << lines;
  EXPECT_FLOAT_EQ(+r.results.mang.f, -1.0f);
  EXPECT_TRUE(Has(screen, "Achtung, erforderliche Einspanntiefe (Betonversagen) kann nicht erreicht werden!")) << screen;
  EXPECT_GT(+r.results.mang.f_c, +r.results.mang.f_w);
}

TEST(Pocket_Foundation_Plate, ThicknessFromTheTable) {
  const struct {
    double t_req, t_sel;
    int status;
  } cases[] = {{0.5, 1.5, 0}, {1.6, 2.0, 0}, {3.1, 4.0, 0}, {5.5, 6.0, 0}, {6.0, 6.0, 0}, {6.1, 12.0, 1}};
  for (const auto& c : cases) {
    double t_sel = 0.0;
    EXPECT_EQ(Choose_Plate_Thickness_26(c.t_req, &t_sel), c.status) << c.t_req;
    EXPECT_DOUBLE_EQ(t_sel, c.t_sel) << c.t_req;
  }
}

// The plate under the foot: none for a small force on the end face, a chosen width and a table
// thickness written back into the record, a plate wider than the flange reported, a force no
// 60 mm plate takes stopping the check.
TEST_F(Pocket_Foundation_Check, BasePlate) {
  // N_d = 0 with a shear: the step runs with 0.01 kN and needs no plate
  Nachweis_Record_26 r = Pocket_Column(1, 3, 1.5f, 0.0f, 21.5f, 50.0f);
  r.geometry.t_F = 12.0f;
  ASSERT_EQ(Check_Pocket(&r), 0);
  EXPECT_FLOAT_EQ(+r.results.plate.b_p, 0.0f);
  EXPECT_FLOAT_EQ(+r.geometry.b_p, 0.0f);
  EXPECT_FLOAT_EQ(+r.geometry.t_F, 12.0f);
  EXPECT_NEAR(+r.results.plate.sigma_b, 0.01 / 131.0, 1e-6);

  // the default force in B15: width N/(f_cd h), thickness from the table
  r = Pocket_Column(1, 2, 1.3f, 336.0f, 21.5f, 118.0f);
  ASSERT_EQ(Check_Pocket(&r), 0);
  const double f_cd = 1.05 / 1.3;
  EXPECT_NEAR(+r.geometry.b_p, 10.0 * 336.0 / (f_cd * 28.0), 0.1);
  // m = 0.5 N / m_1 = 19.98 kNcm/cm against 1.25 f_y,d t²/6 (DIN 18800-1 El. 755): t =
  // sqrt(6 x 19.98 / (1.25 x 21.82)) = 2.10 cm, the table's 25 mm
  EXPECT_FLOAT_EQ(+r.geometry.t_F, 25.0f);
  EXPECT_FLOAT_EQ(+r.results.plate.d_p, 25.0f);
  EXPECT_NEAR(+r.results.plate.sigma_ratio, 1.0, 1e-4);
  EXPECT_FLOAT_EQ(+r.results.plate.aw_F, 3.0f);

  // an entered width wider than the flange: reported, the check runs to its end
  r = Pocket_Column(1, 3, 1.5f, 336.0f, 21.5f, 118.0f);
  r.geometry.b_p = 300.0f;
  std::string lines;
  EXPECT_EQ(Check_Pocket(&r, &lines), 1);
  EXPECT_TRUE(Has(lines, " Fu\xE1plattenbreite zu gro\xE1 (bp > b)\n")) << lines;
  EXPECT_FLOAT_EQ(+r.results.dast.f, 65.0f);

  // a large force on a narrow plate needs more than 60 mm
  r = Pocket_Column(1, 6, 1.0f, 2500.0f, 5.0f, 5.0f);
  r.geometry.b_p = 280.0f;
  EXPECT_EQ(Check_Pocket(&r, &lines), 1);
  EXPECT_TRUE(Has(lines, " Fu\xE1platte kann Kraft nicht aufnehmen (t > grenz t = 60 mm)\n")) << lines;
}

TEST(Pocket_Foundation_Designation, FormedBoundedFromSectionAndDepth) {
  const struct {
    const char* name;
    double h, f;
    const char* designation;
  } cases[] = {
      {"HE280B", 28.0, 60.0, "SFKB 28 6"},   {"HE280A", 27.0, 60.0, "SFKA 27 6"},
      {"HE100AA", 9.1, 30.0, "SFKAA 9 3"},   {"IPE80", 8.0, 40.0, "SFKE 8 4"},
      {"HE280B", 28.0, 65.0, "nicht typisiert"}, {"HE650B", 65.0, 60.0, "nicht typisiert"},
      {"HE600B", 60.0, 200.0, "SFKB 60 20"},
  };
  for (const auto& c : cases) {
    char designation[20] = "";
    Form_Designation_26(designation, sizeof designation, c.name, c.h, c.f);
    EXPECT_STREQ(designation, c.designation) << c.name << " " << c.f;
  }
  // a field too small for the designation holds "nicht typisiert" (cut to the field)
  char small[9] = "";
  Form_Designation_26(small, sizeof small, "HE280B", 28.0, 60.0);
  EXPECT_STREQ(small, "nicht ty");
}

}  // namespace
