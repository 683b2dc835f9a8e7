// Output list of lateral-torsional buckling with rotational restraint: three reviewed lists
// (continuous restraint in the full and the short list, cross beams), compared byte for byte in
// their texts and number fields and within the last printed digit in their values; the blocks
// that the restraint, the normal force and the verdict switch, and refused checks in both lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_restraint.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("lateral_buckling_restraint", name); }

class Lateral_Buckling_Restraint_Output : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("lateral_buckling_restraint_output", 12, "12", "Pfette Achse C");
  }

  // A record read from its input file as the driver reads it.
  Nachweis_Record_12 Read(const char* name) {
    return Read_Record_File(Read_Record_12, kDefault_Nachweis_Record_12, Fixture(name));
  }

  std::string List_Of(Nachweis_Record_12* record) {
    EXPECT_EQ(Write_OLI_12(record), 0);
    return Read_Whole(folder_ + "/0001_12.OLI");
  }

  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_12 r = Read(input);
    Expect_Reviewed_List_File(List_Of(&r), Fixture(reviewed), reviewed);
  }
};

TEST_F(Lateral_Buckling_Restraint_Output, ReviewedFullListOfContinuousRestraint) {
  Expect_Reviewed("continuous_full.INP", "continuous_full_12.OLI");
}

TEST_F(Lateral_Buckling_Restraint_Output, ReviewedShortListOfContinuousRestraint) {
  Expect_Reviewed("continuous_short.INP", "continuous_short_12.OLI");
}

TEST_F(Lateral_Buckling_Restraint_Output, ReviewedListOfCrossBeams) {
  Expect_Reviewed("cross_beams.INP", "cross_beams_12.OLI");
}

// The short list: the short result lines on the data page, no result block; the full list has
// the block and not the short lines.
TEST_F(Lateral_Buckling_Restraint_Output, ShortAndFullListShowTheirOwnLines) {
  Nachweis_Record_12 r = Read("continuous_short.INP");
  std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "kN/Schraube")) << list;
  EXPECT_TRUE(Has(list, "Ausnutzung (nach Element 311)")) << list;
  EXPECT_FALSE(Has(list, "Materialdaten")) << list;
  EXPECT_FALSE(Has(list, "Nachweise")) << list;
  r.geometry.print_choice = 1;
  list = List_Of(&r);
  EXPECT_FALSE(Has(list, "kN/Schraube")) << list;
  EXPECT_TRUE(Has(list, " Nachweise")) << list;
  EXPECT_TRUE(Has(list, "Nachweis der Verbindungsmittel")) << list;
}

// A refused check: both lists show the problem report with its lines, and no values.
TEST_F(Lateral_Buckling_Restraint_Output, RefusedCheckShowsTheProblemReportInBothLists) {
  for (int print_choice : {0, 1}) {
    SCOPED_TRACE(print_choice);
    Nachweis_Record_12 r = Read("continuous_full.INP");
    r.geometry.print_choice = print_choice;
    r.loads.gamma_M = -1.1f;
    const std::string list = List_Of(&r);
    EXPECT_TRUE(Has(list, "Es ist folgendes Problem aufgetreten")) << list;
    EXPECT_TRUE(Has(list, "Materialsicherheitsbeiwert gaM Stahl <= 0")) << list;
    EXPECT_FALSE(Has(list, "vorh S")) << list;
    EXPECT_FALSE(Has(list, "erf\x81llt")) << list;
    EXPECT_TRUE(Has(list, "#END_OF_TEXT\n")) << list;
  }
}

// Cross beams with enough restraint and no normal force: the list ends with the sufficiency
// line; with a normal force the buckling verification follows.
TEST_F(Lateral_Buckling_Restraint_Output, SufficientCrossBeamsWithoutNormalForceEndWithTheRestraint) {
  Nachweis_Record_12 r = Read("cross_beams.INP");
  r.loads.N_d = 0.0f;
  r.geometry.c = 1000.0f;
  std::string list = List_Of(&r);
  ASSERT_EQ(+r.results.sufficient, 1) << list;
  EXPECT_TRUE(Has(list, "vorhandene Drehbettung ist ausreichend, \xCE" "bNachweis erf\x81llt!\n\n   \n")) << list;
  EXPECT_FALSE(Has(list, "Biegedrillknicken (nach EL. 311")) << list;
  EXPECT_FALSE(Has(list, "Verbindungsmittel")) << list;
  r.loads.N_d = 50.0f;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "Biegedrillknicken (nach EL. 311")) << list;
  EXPECT_FALSE(Has(list, "Verbindungsmittel")) << list;
}

// Sheeting whose shear field binds the axis says so; an exceeded utilisation has no fastener
// block.
TEST_F(Lateral_Buckling_Restraint_Output, BoundAxisAndExceededUtilisation) {
  Nachweis_Record_12 r = Read("continuous_full.INP");
  r.geometry.shear_field = 1;
  r.geometry.fastening_factor = 1.0f;
  r.geometry.K1 = 0.229f;
  r.geometry.K2 = 18.0f;
  std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "\x88 Es liegt eine gebundene Drehachse vor\n")) << list;
  EXPECT_TRUE(Has(list, "mit Schubfeldausbildung")) << list;

  r = Read("continuous_full.INP");
  r.geometry.c_thetaA_k = 0.1f;
  r.geometry.L = 12000.0f;
  r.loads.M_m_d = 60.0f;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "Nachweis nicht erf\x81llt!\n")) << list;
  EXPECT_FALSE(Has(list, "Verbindungsmittel")) << list;
}

// A bracing on top, which only a file sets: the data page names it alone, the result block has
// neither sheeting steel nor shear field nor fasteners.
TEST_F(Lateral_Buckling_Restraint_Output, BracingOnTopReadFromAFile) {
  Nachweis_Record_12 r = Read("continuous_full.INP");
  r.geometry.restraint_kind = 3;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, " Aussteifung durch obenliegenden Verband\n")) << list;
  EXPECT_TRUE(Has(list, "TRMO_112.OCM")) << list;
  EXPECT_FALSE(Has(list, "Trapezprofile:")) << list;
  EXPECT_FALSE(Has(list, "Schubsteifigkeit der Trapezprofile")) << list;
  EXPECT_FALSE(Has(list, "Verbindungsmittel")) << list;
  EXPECT_TRUE(Has(list, "durch die Drehbettung der Trapezprofile")) << list;
}

}  // namespace
