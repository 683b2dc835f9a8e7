// Geometry and loads sheets of lateral-torsional buckling with uniaxial bending, driven through
// the event stream: the section buttons with their plates and member exponents, a refused typed
// profile, the validation boxes of OK, and the loads normalised to the chosen moment shape.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "typcheck/stability/lateral_buckling_uniaxial.h"

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

class Lateral_Buckling_Uniaxial_Dialogs : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("lateral_buckling_uniaxial_dialogs", 5, "1", "Riegel");
    record = kDefault_Nachweis_Record_8;
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    Component_Folder_Test::TearDown();
  }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_8(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Loads_8(&record.loads); }, expected_result);
  }

  Nachweis_Record_8 record;
};

// Each section button sets its plates and limits the member exponent; a rolled profile takes
// its dimensions and 2.5 (a T profile 1.5).
TEST_F(Lateral_Buckling_Uniaxial_Dialogs, SectionButtonsSetPlatesAndExponent) {
  struct Case {
    const char* typed;
    int type;
    float n;
    float b1, b2, t1, t2;
  } const cases[] = {
      {"I-Querschnitt =\nb1 = 200\nt1 = 10\nb2 = 200\nt2 = 10\nb3 = 300\nt3 = 6\nBeiwert n = 2.5\nok\n", 1, 2.5f, 200, 200, 10,
       10},
      {"I-Querschnitt =\nBeiwert n = 2.5\nb1 = 300\nb2 = 50\nok\n", 1, 1.5f, 300, 50, -1, -1},
      {"Beiwert n = 2.5\nT-Querschnitt =\nb1 = 200\nt1 = 10\nb3 = 300\nt3 = 8\nok\n", 2, 1.5f, 200, 0, 10, 0},
      // the IPE360's dimensions shown stay; the plates a tube does not have are cleared
      {"Beiwert n = 2.5\nRechteckrohr =\nok\n", 7, 2.0f, 170, 170, 12.7f, 0},
      {"Beiwert n = 2.5\nRechteckrohr =\nh = 0\nb = 0\ns = 0\nT-Querschnitt =\nRechteckrohr =\nok\n", 7, 1.5f, 100, 100,
       10, 0},
      {"Rohr =\nd = 168.3\ns = 5\nok\n", 6, -1, 168.3f, 0, 5, 0},
      {"I-Querschnitt =\nPROFIL =\nok\n", 5, 2.5f, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    record = kDefault_Nachweis_Record_8;
    const std::string screen = Geometry(c.typed, 0);
    const Geometry_Part_8& g = record.geometry;
    EXPECT_EQ(+g.Section_Type, c.type) << screen;
    if (c.n > 0) {
      EXPECT_FLOAT_EQ(+g.n, c.n);
    }
    const float stored[4] = {g.b1, g.b2, g.t1, g.t2};
    const float expected[4] = {c.b1, c.b2, c.t1, c.t2};
    for (int k = 0; k < 4; ++k) {
      if (expected[k] >= 0) {
        EXPECT_FLOAT_EQ(stored[k], expected[k]) << k;
      }
    }
  }
}

// A typed profile of a family no check handles, or one the profile file does not hold, shows
// its box and gives way to I100.
TEST_F(Lateral_Buckling_Uniaxial_Dialogs, RefusedTypedProfileBecomesI100) {
  struct Case {
    const char* name;
    const char* box;
  } const cases[] = {
      {"L100X10", "Gew\xC3\xA4hltes Profil      L100X10 ist hier nicht zugelassen!"},
      {"Z100", "Gew\xC3\xA4hltes Profil      Z100 ist hier nicht zugelassen!"},
      {"IPE999", "Unzul\xC3\xA4ssige Profilbezeichnung IPE999"},
      {"T100", "Unzul\xC3\xA4ssige Profilbezeichnung T100"},  // no T profiles in the file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record = kDefault_Nachweis_Record_8;
    const std::string screen = Geometry(std::string("Profilname = ") + c.name + "\nok\n", 0);
    EXPECT_TRUE(Has(screen, c.box)) << screen;
    EXPECT_STREQ(record.geometry.Profile_Name, "I100            ");
  }
}

// Each refused value shows its box and returns to the sheet; cancel then leaves the record.
// The h/b warning does not refuse, and a cantilever's β_y = 2.0 is accepted.
TEST_F(Lateral_Buckling_Uniaxial_Dialogs, ValidationBoxesOfOk) {
  struct Case {
    const char* what;
    const char* typed;
    const char* box;  // UTF-8 as on the screen
    int result;
  } const cases[] = {
      {"beta_0 above 1", "W\xC3\xB6lbeinspanngsgrad = 1.05\nabbruch\n", "au\xC3\x9F" "erhalb von 0.5 bis 1: 1.05", 1},
      {"negative n_y", "Zwischenst\xC3\xBCtzungen ny = -1\nok\nabbruch\n", "Unzul\xC3\xA4ssiger Eingabewert f\xC3\xBCr ny", 1},
      {"n_y with beta_y 0.9", "Knickl\xC3\xA4ngenbeiwert y = 0.9\nZwischenst\xC3\xBCtzungen ny = 1\nok\nabbruch\n",
       "Zwischenst\xC3\xBCtzungen ny sind nur sinnvoll f\xC3\xBCr Knickl\xC3\xA4ngenbeiwert = 1 !", 1},
      {"n_z with beta_z 2", "Knickl\xC3\xA4ngenbeiwert z = 2\nZwischenst\xC3\xBCtzungen nz = 1\nok\nabbruch\n",
       "Zwischenst\xC3\xBCtzungen nz sind nur sinnvoll f\xC3\xBCr Knickl\xC3\xA4ngenbeiwert = 1 !", 1},
      {"tall narrow I warns only", "I-Querschnitt =\nb1 = 100\nb2 = 100\nb3 = 600\nt1 = 10\nt2 = 10\nt3 = 6\nok\n",
       "h/b sollte <= 4.75 sein!", 0},
      {"n_y with beta_y 1.005", "Knickl\xC3\xA4ngenbeiwert y = 1.005\nZwischenst\xC3\xBCtzungen ny = 1\nok\n", "", 0},
      {"cantilever", "Knickl\xC3\xA4ngenbeiwert y = 2\nok\n", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record = kDefault_Nachweis_Record_8;
    const std::string screen = Geometry(c.typed, c.result);
    if (c.box[0] != '\0') EXPECT_TRUE(Has(screen, c.box)) << screen;
    else EXPECT_FALSE(Has(screen, "Unzul\xC3\xA4ssig")) << screen;
    if (c.result == 1) {
      EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_8, sizeof record), 0);
    }
  }
  EXPECT_FLOAT_EQ(+record.geometry.beta_y, 2.0f);
  // a round tube has no flange width to compare with: no warning
  record = kDefault_Nachweis_Record_8;
  EXPECT_FALSE(Has(Geometry("Rohr =\nd = 100\ns = 5\nok\n", 0), "h/b sollte"));
}

// OK normalises the moments to the chosen shape, fills an unset second order from the first and
// keeps the spare values.
TEST_F(Lateral_Buckling_Uniaxial_Dialogs, LoadsNormalisedToTheMomentShapeOnOk) {
  struct Case {
    const char* what;
    int choice;
    float M_1, M_Q, M_2, M_1_II, M_Q_II, M_2_II;  // typed (the choice's inactive fields stay)
    float stored[6];                             // M_1, M_Q, M_2, M_1 II, M_Q II, M_2 II
  } const cases[] = {
      {"constant", 0, 0, 50, 0, 0, 55, 0, {50, 50, 50, 55, 55, 55}},
      {"parabola", 1, 0, 50, 0, 0, 55, 0, {0, 50, 0, 0, 55, 0}},
      {"end moments", 3, 40, 0, -20, 44, 0, -22, {40, 10, -20, 44, 11, -22}},
      {"general, second order unset", 4, 40, 30, -20, 0, 0, 0, {40, 30, -20, 40, 30, -20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record = kDefault_Nachweis_Record_8;
    record.loads.spare[0] = 3.5f;
    Set_Loads_8(&record.loads, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0, 1.1f, 4, 3.5f, 0);
    std::string script = "Momentenbeiwert = 4\n";
    const char* names[6] = {"M1,d", "MQ,d", "M2,d", "M1,d II", "MQ,d II", "M2,d II"};
    const float typed[6] = {c.M_1, c.M_Q, c.M_2, c.M_1_II, c.M_Q_II, c.M_2_II};
    for (int k = 0; k < 6; ++k) script += std::string(names[k]) + " = " + std::to_string(typed[k]) + "\n";
    script += "Nd = 0\nMomentenbeiwert = " + std::to_string(c.choice) + "\nok\n";
    const std::string screen = Loads(script, 0);
    const Loads_Part_8& l = record.loads;
    const float stored[6] = {l.M_1_d, l.M_Q_d, l.M_2_d, l.M_1_d_II, l.M_Q_d_II, l.M_2_d_II};
    for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(stored[k], c.stored[k]) << names[k] << "\n" << screen;
    EXPECT_EQ(+l.choice, c.choice);
    EXPECT_FLOAT_EQ(+l.N_d, 0.001f);
    EXPECT_FLOAT_EQ(+l.spare[0], 3.5f);
  }
}

// The fields a shape does not use are not editable: a typed end moment with a parabola is
// refused by the sheet.
TEST_F(Lateral_Buckling_Uniaxial_Dialogs, MomentFieldsFollowTheChoice) {
  record.loads.choice = 1;
  const std::string screen = Loads("M1,d = 30\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, "inaktiv")) << screen;
  EXPECT_FLOAT_EQ(+record.loads.M_1_d, 26.0f);
}

}  // namespace
