// Output list of the hinged column base: reviewed lists of a flush and a projecting plate
// (detailed print) and of a short print; the problem report of a failed check in both prints,
// without utilisations or welds; the names of the materials and the subtitle of the largest load.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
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
    Expect_Reviewed_List(List_Of(&r), Read_Whole(Fixture(reviewed)), reviewed);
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
