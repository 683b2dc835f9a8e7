// Geometry and loads sheets of the pocket foundation, driven through the event stream: the
// activity by method, the greyed grades and the boxes of method 3, the grade list with its
// heading, the typed and the chosen section, cancel, and the loads sheet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/concrete_grade_cases.h"
#include "tests/support/event_script.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/pocket_foundation.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// The line of the last sheet shown that names `label` (UTF-8).
std::string Line_Of(const std::string& screen, const std::string& label) {
  const size_t at = screen.rfind(label);
  if (at == std::string::npos) return "";
  const size_t begin = screen.rfind('\n', at) + 1;
  return screen.substr(begin, screen.find('\n', at) - begin);
}

bool Inactive(const std::string& screen, const std::string& label) {
  return Has(Line_Of(screen, label), "(inaktiv)");
}

const std::string kGrade = "BETONG\xC3\x9CTE";
const std::string kReduction = "ABMINDERUNGSFAKTOR";

class Pocket_Foundation_Dialogs : public testing::Test {
 protected:
  void SetUp() override { record = kDefault_Nachweis_Record_26; }
  void TearDown() override { Exit_Prop_Sheets_(); }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_26(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Loads_26(&record.loads); }, expected_result);
  }

  Nachweis_Record_26 record;
};

// The default record (method 0): no method chosen, the depth inactive, the reduction active,
// the surface inactive, the print extent never editable.
TEST_F(Pocket_Foundation_Dialogs, DefaultRecordOpensWithoutAMethod) {
  const std::string screen = Geometry("abbruch\n", 1);
  EXPECT_TRUE(Inactive(screen, "Zahl    f = ")) << screen;
  EXPECT_FALSE(Inactive(screen, kReduction)) << screen;
  EXPECT_TRUE(Inactive(screen, "unbeschichtet =")) << screen;
  EXPECT_TRUE(Inactive(screen, "DRUCKAUSGABE")) << screen;
  for (const char* m : {"DASt-Ringbuch = ( )", "Kindmann/Stracke = ( )", "Mang/Koch/Stiglat/Seiler = ( )"})
    EXPECT_TRUE(Has(screen, m)) << m;
  EXPECT_FALSE(Has(screen, "(grau)")) << screen;
  EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_26, sizeof record), 0);
}

// Method 3 makes the surface active and the depth and reduction inactive and greys the grades
// below B25 and C20/25 out; the DASt method reverses it; OK stores method and surface.
TEST_F(Pocket_Foundation_Dialogs, ActivityFollowsTheMethod) {
  std::string screen = Geometry("Mang/Koch/Stiglat/Seiler =\nbeschichtet =\nok\n", 0);
  std::string sheet = screen.substr(screen.rfind("=== GEOMETRIE"));
  EXPECT_FALSE(Inactive(sheet, "unbeschichtet =")) << sheet;
  EXPECT_TRUE(Inactive(sheet, "Zahl    f = ")) << sheet;
  EXPECT_TRUE(Inactive(sheet, kReduction)) << sheet;
  EXPECT_TRUE(Has(sheet, "2: B15 (grau), 3: B25,")) << sheet;
  EXPECT_TRUE(Has(sheet, "9: C16/20 (grau), 10: C20/25,")) << sheet;
  EXPECT_EQ(+record.geometry.method, 3);
  EXPECT_EQ(+record.geometry.surface, 1);

  // the record now holds method 3 with B15: opening raises it with the box, OK stores B25
  screen = Geometry("DASt-Ringbuch =\nf = 600\nok\n", 0);
  EXPECT_TRUE(Has(screen, "von mindestens B25 angewendet werden!")) << screen;
  sheet = screen.substr(screen.rfind("=== GEOMETRIE"));
  EXPECT_FALSE(Inactive(sheet, "Zahl    f = ")) << sheet;
  EXPECT_FALSE(Inactive(sheet, kReduction)) << sheet;
  EXPECT_TRUE(Inactive(sheet, "unbeschichtet =")) << sheet;
  EXPECT_FALSE(Has(sheet, "(grau)")) << sheet;
  EXPECT_EQ(+record.geometry.method, 1);
  EXPECT_EQ(+record.geometry.concrete, kConcreteB25);
  EXPECT_FLOAT_EQ(+record.geometry.f, 600.0f);

  // Kindmann/Stracke: neither depth, reduction nor surface
  sheet = Geometry("Kindmann/Stracke =\nok\n", 0);
  sheet = sheet.substr(sheet.rfind("=== GEOMETRIE"));
  EXPECT_TRUE(Inactive(sheet, "Zahl    f = ")) << sheet;
  EXPECT_TRUE(Inactive(sheet, kReduction)) << sheet;
  EXPECT_TRUE(Inactive(sheet, "unbeschichtet =")) << sheet;
}

// Under method 3 a greyed grade chosen in the list is raised at once, with its box.
TEST_F(Pocket_Foundation_Dialogs, MethodThreeRaisesAGreyedGradeChosenInTheList) {
  record.geometry.method = 3;
  record.geometry.concrete = 4;
  std::string screen = Geometry(kGrade + " = B10\n" + kGrade + " = C16/20\nok\n", 0);
  EXPECT_TRUE(Has(screen, "von mindestens B25 angewendet werden!")) << screen;
  EXPECT_TRUE(Has(screen, "von mindestens C20/25 angewendet werden!")) << screen;
  EXPECT_EQ(+record.geometry.concrete, kConcreteC20_25);
  EXPECT_FLOAT_EQ(+record.geometry.gamma_B, 1.3f);  // a DIN 1045-1 grade keeps the record's
}

// The rules of the grade list and its γ_B field that every column-base sheet applies, the
// heading selecting B55 among them.
TEST_F(Pocket_Foundation_Dialogs, ConcreteGradeRules) {
  Expect_Concrete_Grade_Rules(
      [this](int grade, float gamma_B) {
        record = kDefault_Nachweis_Record_26;
        record.geometry.concrete = grade;
        record.geometry.gamma_B = gamma_B;
      },
      [this] { return Edit_Geometry_26(&record); },
      [this](int* grade, float* gamma_B) {
        *grade = record.geometry.concrete;
        *gamma_B = record.geometry.gamma_B;
      },
      "", kGrade);
}

// A typed name is stored in capitals; the chooser composes a rolled name; cancel after a choice
// leaves the record unchanged.
TEST_F(Pocket_Foundation_Dialogs, TypedAndChosenSections) {
  Geometry("ST\xC3\x9CTZENPROFIL = he300a\nok\n", 0);
  EXPECT_STREQ(record.geometry.profile_name, "HE300A          ");

  std::string screen = Geometry("1\nHEB =\nGr\xC3\xB6\xC3\x9F" "e HE = 320\nok\nok\n", 0);
  EXPECT_TRUE(Has(screen, "=== RINGBUCH-PROFILE ===")) << screen;
  EXPECT_STREQ(record.geometry.profile_name, "HE320B          ");

  const Nachweis_Record_26 before = record;
  screen = Geometry("1\nIPE =\nGr\xC3\xB6\xC3\x9F" "e IPE = 300\nok\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, "\xC2\xABIPE300\xC2\xBB")) << screen;
  EXPECT_EQ(memcmp(&record, &before, sizeof record), 0);
}

TEST_F(Pocket_Foundation_Dialogs, LoadsSheetStoresTheFourValues) {
  const std::string screen =
      Loads("Vertikalkraft N_d = 500\nHorizontalkraft V_d = -30\nMoment M_d = 90.5\n\xCE\xB3_M = 1.0\nok\n", 0);
  EXPECT_TRUE(Has(screen, "=== BELASTUNG ===")) << screen;
  EXPECT_FLOAT_EQ(+record.loads.N_d, 500.0f);
  EXPECT_FLOAT_EQ(+record.loads.V_d, -30.0f);
  EXPECT_FLOAT_EQ(+record.loads.M_d, 90.5f);
  EXPECT_FLOAT_EQ(+record.loads.gamma_M, 1.0f);
  Loads("Moment M_d = 1\nabbruch\n", 1);
  EXPECT_FLOAT_EQ(+record.loads.M_d, 90.5f);
}

}  // namespace
