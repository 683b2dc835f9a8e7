// Output list of lateral-torsional buckling with uniaxial bending: three reviewed lists (a rolled
// I section, a rolled round tube, a rolled I whose moment exceeds its plastic capacity), and the
// closings that must not report success: a capacity exceeded (also for a hollow section) and an
// exceeded b/t limit; the moment coefficient of the data page; the problem report of a stopped
// check.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_uniaxial.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("lateral_buckling_uniaxial", name); }

constexpr char kVerdict[] = "Maximale Ausnutzung";

class Lateral_Buckling_Uniaxial_Output : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("lateral_buckling_uniaxial_output", 8, "8", "Riegel Achse C"); }

  // A record read from its input file as the driver reads it.
  Nachweis_Record_8 Read(const char* name) {
    return Read_Record_File(Read_Record_8, kDefault_Nachweis_Record_8, Fixture(name));
  }

  std::string List_Of(Nachweis_Record_8* record) {
    EXPECT_EQ(Write_OLI_8(record), 0);
    return Read_Whole(folder_ + "/0001_08.OLI");
  }

  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_8 r = Read(input);
    Expect_Reviewed_List_File(List_Of(&r), Fixture(reviewed), reviewed);
  }
};

TEST_F(Lateral_Buckling_Uniaxial_Output, ReviewedListOfARolledISection) {
  Expect_Reviewed("rolled_i.INP", "rolled_i_08.OLI");
}

TEST_F(Lateral_Buckling_Uniaxial_Output, ReviewedListOfARolledRoundTube) {
  Expect_Reviewed("round_tube.INP", "round_tube_08.OLI");
}

TEST_F(Lateral_Buckling_Uniaxial_Output, ReviewedListEndingWithACapacityReason) {
  Expect_Reviewed("capacity_exceeded.INP", "capacity_exceeded_08.OLI");
}

// A hollow section whose shear exceeds its capacity closes with the message and the failed
// verdict of that ratio, V_d/V_pl,d = 2.179, its buckling being met (0.846).
TEST_F(Lateral_Buckling_Uniaxial_Output, HollowSectionWithACapacityReasonClosesWithTheFailedVerdict) {
  Nachweis_Record_8 r = Read("round_tube.INP");
  r.loads.V_1_d = 300.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, " \n \xCE" "bAchtung, die Querkraft Vd kann nicht aufgenommen werden!\n"
                        " \n \xCE" "bMaximale Ausnutzung  2.179  >  1   \x88  Nachweis \xCE_nicht erf\x81llt\xCEr\xCE" "B !\n"))
      << list;
  EXPECT_EQ(Count(list, kVerdict), 1u) << list;
  EXPECT_EQ(Count(list, "F\x81r Hohlprofile ist keine Biegedrillknickuntersuchung erforderlich"), 1u);
}

// A rectangular tube prints its block about z before the hollow-section note.
TEST_F(Lateral_Buckling_Uniaxial_Output, RectangularTubeBucklesAboutZ) {
  Nachweis_Record_8 r = Read("round_tube.INP");
  Set_Geometry_8(&r.geometry, "", 7, 2, 3000, 1, 1, 1, 0, 0, 200, 8, 100, 0, 0, 0);
  const std::string list = List_Of(&r);
  const size_t z_block = list.find("Biegeknicken senkrecht zur z-Achse :");
  const size_t note = list.find("F\x81r Hohlprofile");
  ASSERT_NE(z_block, std::string::npos) << list;
  EXPECT_LT(z_block, note);
  EXPECT_EQ(Count(list, kVerdict), 1u);
}

// An exceeded b/t limit of the flange or web writes the warning and no verdict; the lower
// flange alone prints its line but no warning.
TEST_F(Lateral_Buckling_Uniaxial_Output, ExceededWidthToThicknessLimitWritesNoVerdict) {
  Nachweis_Record_8 r = Read("rolled_i.INP");
  Set_Geometry_8(&r.geometry, "", 1, 2, 5000, 1, 1, 1, 0, 0, 400, 6, 200, 12, 300, 8);
  std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, " \n \xCE" "bAchtung, Grenzverh\x84ltnis b/t \x81" "berschritten!\n")) << list;
  EXPECT_FALSE(Has(list, kVerdict)) << list;

  Set_Geometry_8(&r.geometry, "", 1, 2, 5000, 1, 1, 1, 0, 0, 200, 12, 400, 6, 300, 8);
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "(Flansch,unten)")) << list;
  EXPECT_FALSE(Has(list, "Grenzverh\x84ltnis b/t \x81" "berschritten")) << list;
  EXPECT_EQ(Count(list, kVerdict), 1u);
}

// The data page names the moment coefficient of each choice; a member without moments ends it
// after the ideal moment.
TEST_F(Lateral_Buckling_Uniaxial_Output, DataPageNamesTheMomentCoefficient) {
  struct Case {
    int choice;
    float M_1, M_Q, M_2;
    const char* text;
  } const cases[] = {
      {0, 50, 50, 50, " = 1.0 (konstante Momentenverteilung)\n"},
      {2, 0, 50, 0, " = 1.35 (dreieckf\x94rmige Momentenverteilung)\n"},
      {3, 50, 25, 0, " = 1.77-0.77*psi   \xD3 =   1.77 \n"},
      {4, 0, 50, 0, "\xD3\xCEr = 1.12 (nach Lohse)\n"},
      {4, -50, 30, -50, " (nach Kindmann)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Nachweis_Record_8 r = Read("rolled_i.INP");
    Set_Loads_8(&r.loads, 100, 0, c.M_1, 0, c.M_Q, 0, c.M_2, 100, c.M_1, c.M_2, c.M_Q, 0, 0, 1.1f, c.choice, 0, 0);
    EXPECT_TRUE(Has(List_Of(&r), c.text));
  }
  Nachweis_Record_8 r = Read("rolled_i.INP");
  Set_Loads_8(&r.loads, 100, 10, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 1.1f, 1, 0, 0);
  EXPECT_TRUE(Has(List_Of(&r), "(wird errechnet)\n#END_OF_TEXT\n"));
}

// A failed check: header and data page, the problem report with its line, no results block.
TEST_F(Lateral_Buckling_Uniaxial_Output, FailedCheckGivesTheProblemReport) {
  Nachweis_Record_8 r = Read("rolled_i.INP");
  r.loads.gamma_M = -1.1f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "BIEGEDRILLKNICKNACHWEIS einachsige Biegung mit Normalkraft")) << list;
  EXPECT_TRUE(Has(list, "Materialsicherheitsbeiwert gaM Stahl = 0")) << list;
  EXPECT_FALSE(Has(list, "Ma\xE1gebende Querschnittswerte")) << list;
  EXPECT_FALSE(Has(list, kVerdict)) << list;
}

}  // namespace
