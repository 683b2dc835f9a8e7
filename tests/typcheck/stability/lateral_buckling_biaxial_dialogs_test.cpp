// Geometry and loads sheets of lateral-torsional buckling with biaxial bending, driven through the
// event stream: the three section choices and what each lets edit, typed profile names that are
// refused and replaced, the validation boxes, and the loads made to fit their moment shapes on OK.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "typcheck/stability/lateral_buckling_biaxial.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

class Lateral_Buckling_Biaxial_Dialogs : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("lateral_buckling_biaxial_dialogs", 5, "1", "Riegel");
    record = kDefault_Nachweis_Record_9;
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    Component_Folder_Test::TearDown();
  }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_9(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Loads_9(&record.loads); }, expected_result);
  }

  Nachweis_Record_9 record;
};

TEST_F(Lateral_Buckling_Biaxial_Dialogs, WeldedIAndChannelEditTheirPlates) {
  Geometry("I-Querschnitt =\nb1 = 200\nt1 = 10\nb2 = 220\nt2 = 12\nb3 = 300\nt3 = 6\n"
           "Beiwert n = 2\nStabl\xC3\xA4nge L = 4000\nok\n",
           0);
  const Geometry_Part_9& g = record.geometry;
  EXPECT_EQ(+g.Section_Type, 1);
  EXPECT_FLOAT_EQ(+g.L, 4000.0f);
  EXPECT_FLOAT_EQ(+g.n, 2.0f);
  const float plates[6] = {g.b1, g.t1, g.b2, g.t2, g.b3, g.t3};
  const float typed[6] = {200, 10, 220, 12, 300, 6};
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(plates[k], typed[k]) << k;

  // the channel shows its second flange but does not edit it, and keeps it as it was
  const std::string screen = Geometry("U-Querschnitt =\nb2 = 50\nb1 = 80\nok\n", 0);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: b2")) << screen;
  EXPECT_EQ(+g.Section_Type, 3);
  EXPECT_FLOAT_EQ(+g.b1, 80.0f);
  EXPECT_FLOAT_EQ(+g.b2, 220.0f);
}

// A rolled profile fills the plates from the profile file (a round tube labels them d and s); a
// typed name of a refused shape or one the file does not hold is replaced by I100.
TEST_F(Lateral_Buckling_Biaxial_Dialogs, ProfileNamesFillOrAreReplaced) {
  std::string screen = Geometry("Profilname = R168.3X5.0\nok\n", 0);
  EXPECT_TRUE(Has(screen, "Zahl    d = 168.3")) << screen;
  EXPECT_TRUE(Has(screen, "Zahl    s = 5.0")) << screen;
  EXPECT_STREQ(record.geometry.Profile_Name, "R168.3X5.0      ");
  EXPECT_FLOAT_EQ(+record.geometry.b1, 168.3f);

  const struct {
    const char* typed;
    const char* box;  // UTF-8 as on the screen
  } cases[] = {
      {"L100X10", "Gew\xC3\xA4hltes Profil      L100X10"},
      {"T100", "ist hier nicht zugelassen!"},
      {"HE999B", "Unzul\xC3\xA4ssige Profilbezeichnung HE999B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    record = kDefault_Nachweis_Record_9;
    screen = Geometry(std::string("Profilname = ") + c.typed + "\nok\n", 0);
    EXPECT_TRUE(Has(screen, c.box)) << screen;
    EXPECT_STREQ(record.geometry.Profile_Name, "I100            ");
    EXPECT_EQ(+record.geometry.Section_Type, 5);
    EXPECT_FLOAT_EQ(+record.geometry.b1, 50.0f);  // the flange of the I100
  }
}

// Each refused factor shows its box and returns to the sheet; cancel then leaves the record.
TEST_F(Lateral_Buckling_Biaxial_Dialogs, ValidationBoxesRefuseAndAcceptedFactors) {
  const struct {
    const char* typed;
    const char* box;  // UTF-8 as on the screen
  } cases[] = {
      {"W\xC3\xB6lbeinspanngsgrad = 1.1\n", "au\xC3\x9F" "erhalb von 0.5 bis 1: 1.1"},
      {"Knickl\xC3\xA4ngenbeiwert y = 0.8\nZwischenst\xC3\xBCtzungen ny = 2\nok\n",
       "Zwischenst\xC3\xBCtzungen ny sind nur sinnvoll f\xC3\xBCr Knickl\xC3\xA4ngenbeiwert = 1 !"},
      {"Knickl\xC3\xA4ngenbeiwert z = 2\nZwischenst\xC3\xBCtzungen nz = 1\nok\n",
       "Zwischenst\xC3\xBCtzungen nz sind nur sinnvoll f\xC3\xBCr Knickl\xC3\xA4ngenbeiwert = 1 !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    record = kDefault_Nachweis_Record_9;
    const std::string screen = Geometry(std::string(c.typed) + "abbruch\n", 1);
    EXPECT_TRUE(Has(screen, c.box)) << screen;
    EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_9, sizeof record), 0);
  }
  // a sway member, and supports with a factor within 0.01 of 1
  record = kDefault_Nachweis_Record_9;
  const std::string screen = Geometry("Knickl\xC3\xA4ngenbeiwert y = 2\nKnickl\xC3\xA4ngenbeiwert z = 1.005\n"
                                      "Zwischenst\xC3\xBCtzungen nz = 2\nok\n",
                                      0);
  EXPECT_FALSE(Has(screen, "Wertebereich")) << screen;
  EXPECT_FLOAT_EQ(+record.geometry.beta_y, 2.0f);
  EXPECT_EQ(+record.geometry.n_z, 2);
}

// A welded T read from a file matches none of the three choices: its plates are shown, none
// editable, until a choice is made.
TEST_F(Lateral_Buckling_Biaxial_Dialogs, TypeFromAFileThatTheSheetDoesNotOffer) {
  Set_Geometry_9(&record.geometry, "", 2, 2.5f, 4000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 200.0f, 10.0f,
                 0.0f, 0.0f, 300.0f, 8.0f);
  std::string screen = Geometry("b1 = 150\nabbruch\n", 1);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: b1")) << screen;
  EXPECT_TRUE(Has(screen, "b1 = 200.0 mm  (inaktiv)")) << screen;
  screen = Geometry("I-Querschnitt =\nb2 = 150\nt2 = 10\nok\n", 0);
  EXPECT_EQ(+record.geometry.Section_Type, 1);
  EXPECT_FLOAT_EQ(+record.geometry.b1, 200.0f);
  EXPECT_FLOAT_EQ(+record.geometry.b2, 150.0f);
}

// OK fills second-order values never given and makes the moments fit their shapes; a shape
// switches which moments can be entered.
TEST_F(Lateral_Buckling_Biaxial_Dialogs, LoadsFitTheirMomentShapesOnOk) {
  Loads_Part_9& l = record.loads;
  Set_Loads_9(&l, 50.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.1f, 1, 1, 0.5f, 0.25f);
  l.N_d_II = 0.0f;  // as a file of older data holds it
  l.M_y1_d_II = l.M_yQ_d_II = l.M_y2_d_II = 0.0f;
  std::string screen =
      Loads("Momentenverlauf y = linear\nM_y1,d = 100\nM_y2,d = -50\nM_yQ,d = 7\nok\n", 0);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: M_yQ,d")) << screen;
  EXPECT_FLOAT_EQ(+l.M_yQ_d, 25.0f);
  EXPECT_FLOAT_EQ(+l.N_d_II, 50.0f);
  EXPECT_FLOAT_EQ(+l.M_y1_d_II, 100.0f);
  EXPECT_FLOAT_EQ(+l.M_yQ_d_II, 25.0f);
  EXPECT_FLOAT_EQ(+l.spare[1], 0.25f);  // passed through

  Set_Loads_9(&l, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.1f, 1, 3, 0, 0);
  l.N_d_II = l.M_y1_d_II = l.M_yQ_d_II = l.M_y2_d_II = 0.0f;
  screen = Loads("Momentenverlauf y = konstant\nM_yQ,d = 80\nM_z1,d = 4\nM_z2,d = 2\nok\n", 0);
  EXPECT_FLOAT_EQ(+l.M_y1_d, 80.0f);
  EXPECT_FLOAT_EQ(+l.M_y2_d, 80.0f);
  EXPECT_FLOAT_EQ(+l.M_y1_d_II, 80.0f);
  EXPECT_FLOAT_EQ(+l.M_y2_d_II, 80.0f);
  EXPECT_FLOAT_EQ(+l.M_zQ_d, 3.0f);  // z linear
  EXPECT_EQ(+l.moment_shape_y, 0);

  // parabolic ends are zero; "allgemein" lets all three be entered
  screen = Loads("Momentenverlauf y = allgemein\nM_y1,d = 10\nM_yQ,d = 30\nM_y2,d = 20\n"
                 "Momentenverlauf z = parabelf\xC3\xB6rmig\nok\n",
                 0);
  EXPECT_FALSE(Has(screen, "Nicht aktiv: M_y1,d")) << screen;
  EXPECT_FLOAT_EQ(+l.M_y1_d, 10.0f);
  EXPECT_FLOAT_EQ(+l.M_z1_d, 0.0f);
  EXPECT_FLOAT_EQ(+l.M_z2_d, 0.0f);
}

}  // namespace
