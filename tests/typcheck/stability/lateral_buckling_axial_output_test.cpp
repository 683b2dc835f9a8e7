// Output list of lateral-torsional buckling with axial force: three reviewed lists (a rolled
// I section, the default welded T, a rolled round tube), compared byte for byte in their texts
// and number fields and within the last printed digit in their values; the blocks that the
// section and the intermediate supports switch, the b/t warning and the problem report.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_axial.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("lateral_buckling_axial", name); }

class Lateral_Buckling_Axial_Output : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("lateral_buckling_axial_output", 7, "7", "Druckstab Achse B");
  }

  // A record read from its input file as the driver reads it.
  Nachweis_Record_7 Read(const char* name) {
    return Read_Record_File(Read_Record_7, kDefault_Nachweis_Record_7, Fixture(name));
  }

  std::string List_Of(Nachweis_Record_7* record) {
    EXPECT_EQ(Write_OLI_7(record), 0);
    return Read_Whole(folder_ + "/0001_07.OLI");
  }

  // Compares the list of an input file with its reviewed list.
  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_7 r = Read(input);
    Expect_Reviewed_List_File(List_Of(&r), Fixture(reviewed), reviewed);
  }
};

TEST_F(Lateral_Buckling_Axial_Output, ReviewedListOfARolledISection) {
  Expect_Reviewed("rolled_i.INP", "rolled_i_07.OLI");
}

TEST_F(Lateral_Buckling_Axial_Output, ReviewedListOfTheDefaultWeldedT) {
  Expect_Reviewed("welded_t.INP", "welded_t_07.OLI");
}

TEST_F(Lateral_Buckling_Axial_Output, ReviewedListOfARolledRoundTube) {
  Expect_Reviewed("round_tube.INP", "round_tube_07.OLI");
}

// Intermediate supports switch the buckling-length lines and the support line of the data page.
TEST_F(Lateral_Buckling_Axial_Output, IntermediateSupportsShowTheShortenedLengths) {
  Nachweis_Record_7 r = Read("rolled_i.INP");
  r.geometry.n_y = 2;
  r.geometry.n_z = 1;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, " \xCE" "r  n\xCE\\y\xCEr = 2  n\xCE\\z\xCEr = 1 (keine Gabellagerung)\n"))
      << list;
  EXPECT_TRUE(Has(list, "   s\xCE\\ky\xCEr = L/(n\xCE\\y\xCEr + 1) =  1333 mm   ")) << list;
  EXPECT_TRUE(Has(list, "   s\xCE\\kz\xCEr = L/(n\xCE\\z\xCEr + 1) =  2000 mm   ")) << list;
  EXPECT_FALSE(Has(list, "*L =")) << list;
}

// A section whose plates exceed their b/t limit: the warning, and no verdict beside it.
TEST_F(Lateral_Buckling_Axial_Output, ExceededWidthToThicknessLimitWritesNoVerdict) {
  Nachweis_Record_7 r = Read("welded_t.INP");
  r.geometry.b1 = 800.0f;  // a flange outstand of 394 mm on 5 mm
  r.geometry.t1 = 5.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "\n \xCE" "bAchtung, Grenzverh\x84ltnis b/t \x81" "berschritten!\n")) << list;
  EXPECT_FALSE(Has(list, "erf\x81llt")) << list;
}

// A failed check: header and data page, the problem report with its line, no results block.
TEST_F(Lateral_Buckling_Axial_Output, FailedCheckGivesTheProblemReport) {
  Nachweis_Record_7 r = Read("welded_t.INP");
  r.geometry.L = 0.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "BIEGEDRILLKNICKEN mit Normalkraft")) << list;
  EXPECT_TRUE(Has(list, " \xCE" "bStabl\x84nge\n   L\xCEr =      0 mm\n")) << list;
  EXPECT_TRUE(Has(list, "L\x84nge L = 0")) << list;
  EXPECT_FALSE(Has(list, "Ma\xE1gebende Querschnittswerte")) << list;
  EXPECT_TRUE(Has(list, "#END_OF_TEXT\n")) << list;
}

// A rolled channel is named "(liegend)" on the data page.
TEST_F(Lateral_Buckling_Axial_Output, RolledChannelIsNamedLying) {
  Nachweis_Record_7 r = Read("rolled_i.INP");
  Set_Geometry_7(&r, "U200", 5, 2000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0);
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "   \xCE" "bProfil:\xCEr  U200             (liegend)\n")) << list;
}

// The welded sections list their plates on the data page, each pair on its line, byte for byte.
TEST_F(Lateral_Buckling_Axial_Output, WeldedSectionsListTheirPlatePairs) {
  const struct {
    int type;
    const char* lines;
  } cases[] = {
      {1, "   \xCE" "btypisierter I-Querschnitt:\n"
          "     b\xCE\\1\xCEr =  200 mm  t\xCE\\1\xCEr = 10.0 mm\n"
          "     b\xCE\\2\xCEr =  150 mm  t\xCE\\2\xCEr =  9.0 mm\n"
          "     b\xCE\\3\xCEr =  300 mm  t\xCE\\3\xCEr =  6.0 mm\n"},
      {2, "   \xCE" "btypisierter T-Querschnitt:\n"
          "     b\xCE\\1\xCEr =  200 mm  t\xCE\\1\xCEr = 10.0 mm\n"
          "     b\xCE\\3\xCEr =  300 mm  t\xCE\\3\xCEr =  6.0 mm\n"},
      {3, "   \xCE" "btypisierter U-Querschnitt (liegend):\n"
          "     b\xCE\\1\xCEr =  200 mm  t\xCE\\1\xCEr = 10.0 mm\n"
          "     b\xCE\\3\xCEr =  300 mm  t\xCE\\3\xCEr =  6.0 mm\n"},
      {4, "   \xCE" "btypisierter L-Querschnitt:\n"
          "     b\xCE\\1\xCEr =  200 mm  t\xCE\\1\xCEr = 10.0 mm\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Nachweis_Record_7 r = Read("rolled_i.INP");
    Set_Geometry_7(&r, "", c.type, 2000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 200, 10, 150, 9, 300, 6);
    const std::string list = List_Of(&r);
    const std::string block = std::string(" \xCE" "bQuerschnitt\n") + c.lines + " \xCE" "bMaterialdaten";
    EXPECT_TRUE(Has(list, block)) << list;
  }
}

}  // namespace
