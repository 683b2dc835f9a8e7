// Output list of lateral-torsional buckling with biaxial bending: two reviewed lists (a rolled I
// section, a rolled round tube), compared byte for byte in their texts and number fields and
// within the last printed digit in their values; the lines the moment shapes and the methods of
// the ideal moment switch, the b/t warning in place of the verdict, the lower flange that does
// not count for it, and the problem report.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_biaxial.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("lateral_buckling_biaxial", name); }

class Lateral_Buckling_Biaxial_Output : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("lateral_buckling_biaxial_output", 9, "9", "Pfette Achse C"); }

  // A record read from its input file as the driver reads it.
  Nachweis_Record_9 Read(const char* name) {
    return Read_Record_File(Read_Record_9, kDefault_Nachweis_Record_9, Fixture(name));
  }

  std::string List_Of(Nachweis_Record_9* record) {
    EXPECT_EQ(Write_OLI_9(record), 0);
    return Read_Whole(folder_ + "/0001_09.OLI");
  }

  // Compares the list of an input file with its reviewed list.
  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_9 r = Read(input);
    Expect_Reviewed_List_File(List_Of(&r), Fixture(reviewed), reviewed);
  }
};

TEST_F(Lateral_Buckling_Biaxial_Output, ReviewedListOfARolledISection) {
  Expect_Reviewed("rolled_i.INP", "rolled_i_09.OLI");
}

TEST_F(Lateral_Buckling_Biaxial_Output, ReviewedListOfARolledRoundTube) {
  Expect_Reviewed("round_tube.INP", "round_tube_09.OLI");
}

// The coefficient lines of the data page by moment shape and method, and the load point.
TEST_F(Lateral_Buckling_Biaxial_Output, MomentShapesAndMethodsOnTheDataPage) {
  const struct {
    int shape;
    float M_1, M_Q, M_2;
    const char* line;
  } cases[] = {
      {kMomentGeneral, 100.0f, -20.0f, 50.0f, "\xCE\\0y\xCEr = 4.3"},
      {kMomentGeneral, 100.0f, -20.0f, 50.0f, "(nach Kindmann)\n"},
      {kMomentGeneral, 50.0f, 80.0f, 50.0f, "   \xD3\xCEr = 1.04 (nach Lohse)\n"},
      {kMomentGeneral, 50.0f, 80.0f, 50.0f, "Angriffspunkt der Querlast   z\xCE\\p\xCEr = 0.0 mm\n"},
      {kMomentLinear, 100.0f, 101.0f, 102.0f, "   \xD3\xCE\\y\xCEr = 1.77-0.77*psi   \xD3\xCE\\y\xCEr =   1.02 \n"},
      {kMomentLinear, 100.0f, 101.0f, 102.0f, "\n   Keine Querlast vorhanden \n"},
      {kMomentConstant, 80.0f, 80.0f, 80.0f, "1.0 (konstante Momentenverteilung)\n"},
      {kMomentTriangular, 0.0f, 80.0f, 0.0f, "1.35 (dreieckf\x94rmige Momentenverteilung)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Nachweis_Record_9 r = Read("rolled_i.INP");
    Set_Loads_9(&r.loads, 100.0f, c.M_1, 0.0f, c.M_Q, 5.0f, c.M_2, 0.0f, 100.0f, c.M_1, c.M_2,
                c.M_Q, 0.0f, 0.0f, 1.1f, c.shape, kMomentParabolic, 0.0f, 0.0f);
    Pad_Name_16(r.geometry.Profile_Name, "HE400B");
    const std::string list = List_Of(&r);
    EXPECT_TRUE(Has(list, c.line)) << list;
  }

  // pure compression: the data page ends with a line end after "(wird errechnet)"
  Nachweis_Record_9 r = Read("rolled_i.INP");
  Set_Loads_9(&r.loads, 100.0f, 0, 0, 0, 0, 0, 0, 100.0f, 0, 0, 0, 0.0f, 0.0f, 1.1f, 1, 1, 0, 0);
  EXPECT_TRUE(Has(List_Of(&r), "(wird errechnet)\n#END_OF_TEXT\n"));
}

// A flange or web above its limit writes the warning and no verdict; a lower flange above its
// limit prints its line and still the verdict.
TEST_F(Lateral_Buckling_Biaxial_Output, WidthToThicknessWarningStandsInPlaceOfTheVerdict) {
  const char kWarning[] = "\n \xCE" "bAchtung, Grenzverh\x84ltnis b/t \x81" "berschritten!\n";
  struct Case {
    float b1, t1, b2, t2;
    bool warning;
  } const cases[] = {{800.0f, 6.0f, 200.0f, 12.0f, true}, {200.0f, 12.0f, 800.0f, 6.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b1);
    Nachweis_Record_9 r = Read("rolled_i.INP");
    Set_Geometry_9(&r.geometry, "", 1, 2.5f, 5000.0f, 1.0f, 1.0f, 1.0f, 0, 0, c.b1, c.t1, c.b2, c.t2,
                   400.0f, 8.0f);
    const std::string list = List_Of(&r);
    EXPECT_EQ(Has(list, kWarning), c.warning) << list;
    EXPECT_EQ(Has(list, "Maximale Ausnutzung"), !c.warning) << list;
    EXPECT_TRUE(Has(list, "(Flansch,unten)\n")) << list;
  }
}

// A failed check: header and data page, the problem report with its lines, no results block.
TEST_F(Lateral_Buckling_Biaxial_Output, FailedCheckGivesTheProblemReport) {
  Nachweis_Record_9 r = Read("rolled_i.INP");
  r.loads.N_d = r.loads.N_d_II = 1500.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "BIEGEDRILLKNICKEN zweiachsige BIEGUNG mit/ohne NORMALKRAFT")) << list;
  EXPECT_TRUE(Has(list, " Nd/(kap*Npld) > 1 !\n")) << list;
  EXPECT_TRUE(Has(list, "Es ist folgendes Problem aufgetreten")) << list;
  EXPECT_FALSE(Has(list, "Ma\xE1gebende Querschnittswerte")) << list;
  EXPECT_FALSE(Has(list, "Maximale Ausnutzung")) << list;
}

// The welded I section and channel list their plates on the data page, each pair on its line,
// byte for byte.
TEST_F(Lateral_Buckling_Biaxial_Output, WeldedSectionsListTheirPlatePairs) {
  const struct {
    int type;
    const char* lines;
  } cases[] = {
      {1, "   \xCE" "b (typisierter I-Querschnitt):\n"
          "     b\xCE\\1\xCEr = 200 mm   t\xCE\\1\xCEr =10.0 mm\n"
          "     b\xCE\\2\xCEr = 150 mm   t\xCE\\2\xCEr = 9.0 mm\n"
          "     b\xCE\\3\xCEr = 300 mm   t\xCE\\3\xCEr = 6.0 mm\n"},
      {3, "   \xCE" "b (typisierter U-Querschnitt, liegend):\n"
          "     b\xCE\\1\xCEr = 200 mm   t\xCE\\1\xCEr =10.0 mm\n"
          "     b\xCE\\3\xCEr = 300 mm   t\xCE\\3\xCEr = 6.0 mm\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Nachweis_Record_9 r = Read("rolled_i.INP");
    Set_Geometry_9(&r.geometry, "", c.type, 2.5f, 5000.0f, 1.0f, 1.0f, 1.0f, 0, 0, 200, 10, 150, 9,
                   300, 6);
    const std::string list = List_Of(&r);
    const std::string block = std::string(" \xCE" "bQuerschnitt") + c.lines + " \xCE" "bMaterialdaten";
    EXPECT_TRUE(Has(list, block)) << list;
  }
}

}  // namespace
