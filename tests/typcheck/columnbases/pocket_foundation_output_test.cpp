// Output list of the pocket foundation: reviewed lists of the three methods in the detailed
// print and one short print, compared as the reviewed lists are; the problem report of a failed
// check in either print, the base plate that is not needed, the depth that cannot be reached
// and the search that ends at 2 m.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "tests/typcheck/columnbases/pocket_foundation_records.h"
#include "typcheck/columnbases/pocket_foundation.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("pocket_foundation", name); }

class Pocket_Foundation_Output : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("pocket_foundation_output", 26, "3", "Stütze Achse C"); }

  Nachweis_Record_26 Read(const char* name) {
    return Read_Record_File(Read_Record_26, kDefault_Nachweis_Record_26, Fixture(name));
  }

  std::string List_Of(Nachweis_Record_26* record) {
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Write_OLI_26(record), 0);
    testing::internal::GetCapturedStdout();
    return Read_Whole(folder_ + "/0001_26.OLI");
  }

  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_26 r = Read(input);
    Expect_Reviewed_List_File(List_Of(&r), Fixture(reviewed), reviewed);
  }
};

TEST_F(Pocket_Foundation_Output, ReviewedListOfTheDAStMethod) { Expect_Reviewed("dast.INP", "dast_26.OLI"); }
TEST_F(Pocket_Foundation_Output, ReviewedListOfTheKindmannMethod) {
  Expect_Reviewed("kindmann.INP", "kindmann_26.OLI");
}
TEST_F(Pocket_Foundation_Output, ReviewedListOfTheMangMethod) { Expect_Reviewed("mang.INP", "mang_26.OLI"); }

// Section c of the Kindmann/Stracke method on an HE280B (S235, N_d 336 kN): the second run takes
// the shear D = V_lim = tau_R,d I_y s / S_max, so tau_max = tau_R,d = 240 / 1.1 / sqrt(3)
// = 125.97 N/mm² (ratio 1, read "1.00 <= 1", not "< 1") and, with sigma_N = 336 / 131.4 cm²
// = 25.57 N/mm², sigma_v = sqrt(3 x 125.97² + 25.57²) = 219.7 N/mm² against f_y,d = 218.2 N/mm²:
// 1.007, which the method takes as 1 (it allows 1 %), and the list says so beside the ratio.
TEST_F(Pocket_Foundation_Output, RatiosAgreeWithTheirVerdictAndTheMethodsToleranceIsNamed) {
  Nachweis_Record_26 r = Read("kindmann.INP");
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "\xD6/\xD6\xCE\\R,d\xCEr =  1.00  \xF3  1\xCEr")) << list;
  EXPECT_TRUE(Has(list, "\xCC\xCE\\v\xCEr/\xCC\xCE\\R,d\xCEr = 1.007  <  1.01\xCEr\n"
                        "   (\xCC\xCE\\v\xCEr bis 1.01 \xCC\xCE\\R,d\xCEr: 1 % Toleranz des Verfahrens)"))
      << list;
  // the plate's concrete pressure equals its limit: b_p = N / (f_cd h), so sigma_B = f_cd
  EXPECT_TRUE(Has(list, "kN/cm\xCE/2\xCEr \xF3 zul\xCC\xCE\\B\xCEr =")) << list;
  EXPECT_FALSE(Has(list, "kN/cm\xCE/2\xCEr < zul")) << list;
}
TEST_F(Pocket_Foundation_Output, ReviewedShortPrint) { Expect_Reviewed("short.INP", "short_26.OLI"); }

// A failed check gets the problem report in the short print too, and its data page shows no
// utilisations that an earlier run left behind.
TEST_F(Pocket_Foundation_Output, FailedCheckPrintsTheProblemReportInEitherExtent) {
  for (int extent : {0, 1}) {
    SCOPED_TRACE(extent);
    Nachweis_Record_26 r = Read("short.INP");
    r.geometry.print_extent = extent;
    ASSERT_EQ(Check_Pocket(&r), 0);  // a run that leaves its utilisations in the results
    r.loads.gamma_M = 0.0f;
    const std::string list = List_Of(&r);
    EXPECT_TRUE(Has(list, " Nachweise\n")) << list;
    EXPECT_TRUE(Has(list, " \xCE" "bEs ist folgendes Problem aufgetreten: \xCE" "r\n")) << list;
    EXPECT_TRUE(Has(list, " Materialsicherheitsbeiwert gaM Stahl <= 0\n")) << list;
    EXPECT_FALSE(Has(list, "Ausnutzung")) << list;
    EXPECT_FALSE(Has(list, "Querschnittswerte")) << list;
  }
  // the default record has no steel: the error line, never a division by its strength
  Nachweis_Record_26 r = kDefault_Nachweis_Record_26;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, " Streckgrenze <= 0; Stahlsorte w\x84hlen!\n")) << list;
  EXPECT_FALSE(Has(list, "nan")) << list;
}

TEST_F(Pocket_Foundation_Output, ClosingTextsOfTheSpecialCases) {
  // a small force on the end face: no plate
  Nachweis_Record_26 r = Read("dast.INP");
  r.loads.N_d = 20.0f;
  std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, " \n \xCE" "bFu\xE1platte nicht erforderlich\n \xCE" "bLastabtragung der Normalkraft erfolgt\n"))
      << list;
  EXPECT_FALSE(Has(list, "Nachweis der Fu\xE1platte")) << list;

  // a present depth that is too small
  r = Read("dast.INP");
  r.geometry.f = 500.0f;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "   erf. f = 54.1 cm  >  vorh. f = 50.0 cm\n")) << list;
  EXPECT_TRUE(Has(list, "----> Achtung, einzelne Nachweise konnten nicht gef\x81hrt werden!")) << list;
  EXPECT_FALSE(Has(list, "Maximale Ausnutzung")) << "no utilisation above 1\n" << list;

  // the search that ends at 2 m with the steel failing at the fixing point
  r = Pocket_Column(1, 16, 1.5f, 1900.0f, 150.0f, 100.0f);
  r.geometry.print_extent = 1;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "(f > 2.0 m)!\n Die Stahlspannungen an der Einspannstelle e sind zu gro\xE1!")) << list;

  // method 3 with a depth that cannot be reached
  r = Pocket_Column(3, 10, 1.0f, 2.0f, 30.0f, 4.0f);
  snprintf(r.geometry.profile_name, 17, "%-16s", "IPE80");
  r.geometry.print_extent = 1;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "   Achtung, Einspanntiefe kann nicht ermittelt werden!\n   Die maximal wirksame "
                        "Einspanntiefe wurde \x81" "berschritten"))
      << list;
  EXPECT_TRUE(Has(list, "----> Achtung, einzelne Nachweise konnten nicht gef\x81hrt werden!")) << list;

  // method 2 with a plate so narrow that the concrete is over-stressed
  r = Read("kindmann.INP");
  r.geometry.b_p = 124.0f;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "max \xCC\xCE\\B\xCEr/zul\xCC\xCE\\B\xCEr =  1.20 > 1")) << list;
  // the closing warning, then the failed verdict with the largest utilisation
  EXPECT_TRUE(Has(list, "----> Achtung, einzelne Nachweise konnten nicht gef\x81hrt werden!\n \n \xCE"
                        "bMaximale Ausnutzung  1.198"))
      << list;
  EXPECT_TRUE(Has(list, "  >  1   \x88  Nachweis \xCE_nicht erf\x81llt\xCEr\xCE" "B !\n#END_OF_TEXT")) << list;
}

}  // namespace
