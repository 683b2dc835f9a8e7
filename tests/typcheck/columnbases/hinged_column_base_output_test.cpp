// Output list of the hinged column base: reviewed lists of a flush and a projecting plate
// (detailed print) and of a short print; the problem report of a failed check in both prints,
// without utilisations or welds; the names of the materials and the subtitle of the largest load.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/column_base_welds.h"
#include "typcheck/columnbases/hinged_column_base.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

std::string Fixture(const char* name) { return Proof_Type_Fixture("hinged_column_base", name); }

class Hinged_Column_Base_Output : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("hinged_column_base_output", 25, "25", "St\x81tzenfu\xE1 Achse A"); }

  // A record read from its input file as the driver reads it.
  Nachweis_Record_25 Read(const char* name) {
    return Read_Record_File(Read_Record_25, kDefault_Nachweis_Record_25, Fixture(name));
  }

  std::string List_Of(Nachweis_Record_25* record) {
    EXPECT_EQ(Write_OLI_25(record), 0);
    return Read_Whole(folder_ + "/0001_25.OLI");
  }

  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_25 r = Read(input);
    Expect_Reviewed_List_File(List_Of(&r), Fixture(reviewed), reviewed);
  }
};

TEST_F(Hinged_Column_Base_Output, ReviewedListOfAFlushPlate) { Expect_Reviewed("flush.INP", "flush_25.OLI"); }

TEST_F(Hinged_Column_Base_Output, ReviewedListOfAProjectingPlate) {
  Expect_Reviewed("projecting.INP", "projecting_25.OLI");
}

TEST_F(Hinged_Column_Base_Output, ReviewedShortPrint) { Expect_Reviewed("flush_short.INP", "flush_short_25.OLI"); }

TEST_F(Hinged_Column_Base_Output, FailedCheckPrintsItsProblemWithoutUtilisationsInBothPrints) {
  for (int print : {kPrintShort, kPrintDetailed}) {
    SCOPED_TRACE(print);
    Nachweis_Record_25 r = Read("flush.INP");
    // a passing check first leaves its utilisations and welds in the record
    ASSERT_TRUE(Has(List_Of(&r), "Ausnutzung (Reibungskraft)"));
    r.geometry.print_extent = print;
    r.loads.V_d = 500.0f;  // more than the friction carries
    const std::string list = List_Of(&r);
    EXPECT_TRUE(Has(list, "#SHOWTABLE\n 1 0 0\n Nachweise")) << list;
    EXPECT_TRUE(Has(list, "Es ist folgendes Problem aufgetreten")) << list;
    EXPECT_TRUE(Has(list, " Horizontalkraft kann nicht \x81" "ber Reibung aufgenommen werden\n")) << list;
    EXPECT_FALSE(Has(list, "Ausnutzung (")) << list;
    EXPECT_FALSE(Has(list, "Kehln\x84hte")) << list;
    EXPECT_FALSE(Has(list, "Maximale Ausnutzung")) << list;
  }
  // the section mark leaves out the panel line of the flush plate as well
  Nachweis_Record_25 r = Read("flush.INP");
  r.loads.N_d = 5000.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "  Normalkraft Nd > NPld\n")) << list;
  EXPECT_FALSE(Has(list, "m\xCE\\1\xCEr =")) << list;
}

TEST_F(Hinged_Column_Base_Output, ShortPrintOfAPassingCheckEndsAfterTheHeaderPage) {
  Nachweis_Record_25 r = Read("flush_short.INP");
  const std::string list = List_Of(&r);
  EXPECT_FALSE(Has(list, "Nachweise")) << list;
  EXPECT_FALSE(Has(list, "Querschnittswerte")) << list;
  EXPECT_TRUE(Has(list, "Ausnutzung (Reibungskraft)")) << list;
}

TEST_F(Hinged_Column_Base_Output, MaterialNamesAndTheSubtitleOfTheLargestLoad) {
  Nachweis_Record_25 r = Read("projecting.INP");
  Material_Entry plate = r.material.entry2;
  plate.grade = 14;
  r.material.entry2 = plate;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, " \xCE" "bMaterialdaten Fu\xE1platte Sondermaterial\n")) << list;
  EXPECT_TRUE(Has(list, " \xCE" "bMaterialdaten St\x81tze    S235")) << list;
  char subtitle[64];
  snprintf(subtitle, sizeof subtitle, " Nachweise f\x81r max. Pressung/St\x81tzenlast %.1f kN", r.results.F);
  EXPECT_TRUE(Has(list, subtitle)) << list;
}

TEST_F(Hinged_Column_Base_Output, FlushResultOfAProjectingPlateTypePrintsTheFlushModel) {
  Nachweis_Record_25 r = Read("flush.INP");
  r.geometry.plate_type = kPlateProjecting;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "dreiseitig gelagerte Platte")) << list;
  EXPECT_FALSE(Has(list, "TRMO_225.OCM")) << list;
  EXPECT_TRUE(Has(list, "TRMO_025.OCM")) << list;
}

}  // namespace

// The fillet welds between column and plate print rounded up to whole millimetres and never
// below the least thickness of DIN 18800-1 El. 519, a >= sqrt(max t) - 0.5 with max t the
// thicker of the parts joined (here the plate). sigma_w = 0.95 x 24 / 1.1 = 20.73 kN/cm².
//   IPE300 on its flush 25 mm plate, N_d 300 kN, V_d 20 kN: flanges 10 x 300 / (4 x 15 x 20.73)
//   = 2.41 mm, web 20 / (0.2 x (30 - 2 x 1.07) x 20.73) = 0.17 mm; both sqrt(25) - 0.5 = 4.5 mm.
//   HE200A on a 30 mm plate, the largest load F = 793.1 kN with V_R = F / 3 = 264.4 kN: flanges
//   10 x 793.1 / (4 x 20 x 20.73) = 4.78 mm, web 264.4 / (0.2 x (19 - 2 x 1.0) x 20.73) = 3.75 mm,
//   both below sqrt(30) - 0.5 = 4.98 mm.
TEST_F(Hinged_Column_Base_Output, WeldsPrintRoundedUpAndAtLeastTheLeastThickness) {
  const struct {
    const char* input;
    double aw_F, aw_S;
    const char* line;
  } cases[] = {
      {"flush.INP", 4.5, 4.5, "aw\xCE\\F\xCEr = 5 mm     aw\xCE\\S\xCEr = 5 mm"},
      {"projecting.INP", 4.977, 4.977, "aw\xCE\\F\xCEr = 5 mm     aw\xCE\\S\xCEr = 5 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Nachweis_Record_25 r = Read(c.input);
    const std::string list = List_Of(&r);
    EXPECT_NEAR(+r.results.aw_F, c.aw_F, 0.005);
    EXPECT_NEAR(+r.results.aw_S, c.aw_S, 0.005);
    EXPECT_TRUE(Has(list, c.line)) << list;
  }
  // the printed thickness of a requirement is the next whole millimetre at or above it
  const struct {
    double a, printed;
  } rounding[] = {{4.02, 5.0}, {0.55, 1.0}, {4.0, 4.0}, {4.5, 5.0}, {4.0000001, 4.0}};
  for (const auto& c : rounding) EXPECT_EQ(Printed_Weld_Thickness(c.a), c.printed) << c.a;
}
