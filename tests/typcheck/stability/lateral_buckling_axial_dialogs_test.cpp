// Geometry and loads sheets of lateral-torsional buckling with axial force, driven through the
// event stream: a section type chosen and its plates typed, the boxes that refuse a warping
// factor or intermediate supports, and the loads sheet keeping e_N.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "typcheck/stability/lateral_buckling_axial.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

class Lateral_Buckling_Axial_Dialogs : public testing::Test {
 protected:
  void SetUp() override { record = kDefault_Nachweis_Record_7; }
  void TearDown() override { Exit_Prop_Sheets_(); }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_7(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Loads_7(&record.loads); }, expected_result);
  }

  Nachweis_Record_7 record;
};

TEST_F(Lateral_Buckling_Axial_Dialogs, WeldedIChosenAndItsPlatesTyped) {
  Geometry("I-Querschnitt =\nb1 = 200\nt1 = 10\nb2 = 220\nt2 = 12\nb3 = 300\nt3 = 6\n"
           "Stabl\xC3\xA4nge L = 4000\nok\n",
           0);
  const Geometry_Part_7& g = record.geometry;
  EXPECT_EQ(+g.Section_Type, 1);
  EXPECT_FLOAT_EQ(+g.L, 4000.0f);
  const float plates[6] = {g.b1, g.t1, g.b2, g.t2, g.b3, g.t3};
  const float typed[6] = {200, 10, 220, 12, 300, 6};
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(plates[k], typed[k]) << k;

  // an angle keeps only b1 and t1 of its own and shares them with the second leg
  Geometry("L-Querschnitt =\nb1 = 100\nt1 = 10\nok\n", 0);
  EXPECT_EQ(+g.Section_Type, 4);
  EXPECT_FLOAT_EQ(+g.b2, 100.0f);
  EXPECT_FLOAT_EQ(+g.t2, 10.0f);
  EXPECT_FLOAT_EQ(+g.b3, 0.0f);
  EXPECT_FLOAT_EQ(+g.t3, 0.0f);
}

// Tubes name their plate fields by what they are: d and s for a round tube, h, b and s for a
// rectangular one; the other types keep b and t.
TEST_F(Lateral_Buckling_Axial_Dialogs, TubesLabelTheirPlateFieldsByTheirDimensions) {
  struct Case {
    const char* typed;
    int type;
    float b1, b2, t1;
  } const cases[] = {
      {"Rohr =\nd = 114.3\ns = 5\nok\n", 6, 114.3f, -1.0f, 5.0f},
      {"Rechteckrohr =\nh = 200\nb = 100\ns = 8\nok\n", 7, 200.0f, 100.0f, 8.0f},
      {"Rohr =\nI-Querschnitt =\nb1 = 210\nt1 = 11\nok\n", 1, 210.0f, -1.0f, 11.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    record = kDefault_Nachweis_Record_7;
    Geometry(c.typed, 0);
    const Geometry_Part_7& g = record.geometry;
    EXPECT_EQ(+g.Section_Type, c.type);
    EXPECT_FLOAT_EQ(+g.b1, c.b1);
    if (c.b2 >= 0.0f) {
      EXPECT_FLOAT_EQ(+g.b2, c.b2);
    }
    EXPECT_FLOAT_EQ(+g.t1, c.t1);
  }
}

// Each refused value shows its box (the step field refuses a warping factor at once, OK the
// supports) and returns to the sheet; cancel then leaves the record.
TEST_F(Lateral_Buckling_Axial_Dialogs, ValidationBoxesRefuseAndKeepTheRecord) {
  struct Case {
    const char* what;
    const char* typed;
    const char* box;  // UTF-8 as on the screen
  } const cases[] = {
      {"beta_0 above 1", "W\xC3\xB6lbeinspanngsgrad = 1.1\n", "au\xC3\x9F" "erhalb von 0.5 bis 1: 1.1"},
      {"beta_0 below 0.5", "W\xC3\xB6lbeinspanngsgrad = 0.4\n", "au\xC3\x9F" "erhalb von 0.5 bis 1: 0.4"},
      {"n_y with beta_y 0.8",
       "Knickl\xC3\xA4ngenbeiwert y = 0.8\nZwischenst\xC3\xBCtzungen ny = 2\nok\n",
       "Zwischenst\xC3\xBCtzungen ny sind nur sinnvoll f\xC3\xBCr Knickl\xC3\xA4ngenbeiwert = 1 !"},
      {"n_z with beta_z 2",
       "Knickl\xC3\xA4ngenbeiwert z = 2\nZwischenst\xC3\xBCtzungen nz = 1\nok\n",
       "Zwischenst\xC3\xBCtzungen nz sind nur sinnvoll f\xC3\xBCr Knickl\xC3\xA4ngenbeiwert = 1 !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record = kDefault_Nachweis_Record_7;
    const std::string screen = Geometry(std::string(c.typed) + "abbruch\n", 1);
    EXPECT_TRUE(Has(screen, c.box)) << screen;
    EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_7, sizeof record), 0);
  }
}

TEST_F(Lateral_Buckling_Axial_Dialogs, CantileverFactorAndSupportsWithFactorOneAreAccepted) {
  const std::string screen =
      Geometry("Knickl\xC3\xA4ngenbeiwert z = 2\nKnickl\xC3\xA4ngenbeiwert y = 1\n"
               "Zwischenst\xC3\xBCtzungen ny = 2\nok\n",
               0);
  EXPECT_FALSE(Has(screen, "Wertebereich")) << screen;
  EXPECT_FLOAT_EQ(+record.geometry.beta_z, 2.0f);
  EXPECT_EQ(+record.geometry.n_y, 2);
  EXPECT_EQ(+record.geometry.n_z, 0);
}

TEST_F(Lateral_Buckling_Axial_Dialogs, LoadsSheetKeepsTheEccentricity) {
  record.loads.e_N = 25.0f;
  Loads("ok\n", 0);
  EXPECT_FLOAT_EQ(+record.loads.e_N, 25.0f);
  EXPECT_FLOAT_EQ(+record.loads.N_d, 110.0f);
}

}  // namespace
