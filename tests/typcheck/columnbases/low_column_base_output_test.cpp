// Output list of the pinned column base with low section: two reviewed lists (the IPE140 on its
// plate, a rectangular hollow section with a horizontal force), compared in their texts and
// number fields byte for byte and within the last printed digit in their values; the blocks
// that plate, projection, method and concrete switch, the notes and the problem report.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/low_column_base.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("low_column_base", name); }

class Low_Column_Base_Output : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("low_column_base_output", 4, "12", "Stützenfuß A1"); }

  // A record read from its input file as the driver reads it.
  Nachweis_Record_4 Read(const char* name) {
    return Read_Record_File(Read_Record_4, kDefault_Nachweis_Record_4, Fixture(name));
  }

  std::string List_Of(Nachweis_Record_4* record) {
    EXPECT_EQ(Write_OLI_4(record), 0);
    return Read_Whole(folder_ + "/0001_04.OLI");
  }

  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_4 r = Read(input);
    Expect_Reviewed_List_File(List_Of(&r), Fixture(reviewed), reviewed);
  }
};

TEST_F(Low_Column_Base_Output, ReviewedListOfAnOpenSection) {
  Expect_Reviewed("open_section.INP", "open_section_04.OLI");
}

TEST_F(Low_Column_Base_Output, ReviewedListOfARectangularHollowSection) {
  Expect_Reviewed("rectangular_hollow.INP", "rectangular_hollow_04.OLI");
}

// The relation between the required and the given plate thickness reads as the plate ratio
// decides, with the plate printed as given: a requirement rounded up to the given thickness reads
// as met, one above a plate of 16.6 mm never as met on "17", and one that a 16.6 mm plate meets
// is printed with its decimal where the whole millimetre would stand above the plate. The IPE140 on its
// 230 x 90 plate (B25, S235 with f_y,k 240 N/mm², γ_M 1.1, el - el): σ_c = N_d/(23·9 cm²); the
// cantilever along a governs, l_k = (23 − (14.0 − 0.69))/2 = 4.845 cm, M = σ_c·4.845²/2;
// t_req = √(6·M·1.1/24) and the plate ratio (t_req/t)².
//   N_d 162: M = 9.185 kNcm/cm, t_req = 15.89 mm → 16 mm; the reviewed list.
//   N_d 164: M = 9.299 kNcm/cm, t_req = 15.99 mm → 16 mm; on 16 mm (15.99/16)² = 0.999.
//   N_d 166: M = 9.412 kNcm/cm, t_req = 16.09 mm → 17 mm; on 16 mm (16.09/16)² = 1.011, on
//   17 mm 0.896; N_d 162 on 18 mm: (15.89/18)² = 0.780; N_d 166 on 16.6 mm: (16.09/16.6)² = 0.939.
//   N_d 181: M = 10.263 kNcm/cm, t_req = 16.80 mm; on 16.6 mm (16.80/16.6)² = 1.024.
TEST_F(Low_Column_Base_Output, RequiredThicknessReadsAsThePrintedValuesCompare) {
  struct Case {
    float N_d, t;
    const char* thickness_line;
    const char* plate_ratio;
    bool fulfilled;
  } cases[] = {
      {162, 16, "erf. t = 16.0 mm   \xF3  \xCE" "bvorh.\xCEr t = 16 mm\n", "0.987 < 1", true},
      {164, 16, "erf. t = 16.0 mm   \xF3  \xCE" "bvorh.\xCEr t = 16 mm\n", "0.999 < 1", true},
      {166, 16, "erf. t = 17.0 mm   >  \xCE" "bvorh.\xCEr t = 16 mm\n", "1.011 > 1", false},
      {166, 17, "erf. t = 17.0 mm   \xF3  \xCE" "bvorh.\xCEr t = 17 mm\n", "0.896 < 1", true},
      {162, 18, "erf. t = 16.0 mm   <  \xCE" "bvorh.\xCEr t = 18 mm\n", "0.780 < 1", true},
      {166, 16.6f, "erf. t = 16.1 mm   <  \xCE" "bvorh.\xCEr t = 16.6 mm\n", "0.939 < 1", true},
      {181, 16.6f, "erf. t = 17.0 mm   >  \xCE" "bvorh.\xCEr t = 16.6 mm\n", "1.024 > 1", false},
  };
  for (const Case& c : cases) {
    Nachweis_Record_4 r = Read("open_section.INP");
    r.loads.N_d = c.N_d;
    r.geometry.t = c.t;
    const std::string list = List_Of(&r);
    EXPECT_TRUE(Has(list, c.thickness_line)) << c.N_d << " " << c.t << "\n" << list;
    EXPECT_TRUE(Has(list, "\xCC\xCE\\R,d\xCEr\xCE" "b = " + std::string(c.plate_ratio) + "\xCEr\n"))
        << c.N_d << " " << c.t << "\n" << list;
    EXPECT_EQ(Has(list, "Nachweis erf\x81llt.\n"), c.fulfilled) << c.N_d << " " << c.t;
  }
}

// The weld's ratio takes the same relation sign as every other line: exactly 1 reads as met.
TEST_F(Low_Column_Base_Output, WeldRatioSign) {
  const struct {
    float utilisation;
    const char* line;
  } cases[] = {{0.99f, " 0.99  <  1\xCEr\n"}, {1.0f, " 1.00  \xF3  1\xCEr\n"}, {1.2f, " 1.20  >  1\xCEr\n"}};
  for (const auto& c : cases) {
    Nachweis_Record_4 r = Read("open_section.INP");
    FILE* error_file = tmpfile();
    ASSERT_EQ(Nachweis_4(&r, error_file, nullptr), 0);
    fclose(error_file);
    r.results.weld_utilisation = c.utilisation;
    FILE* file = tmpfile();
    ASSERT_EQ(Write_OLI_Results_4(file, &r), 0);
    const std::string results = Contents(file);
    fclose(file);
    EXPECT_TRUE(Has(results, std::string("\xCC\xCE\\w,R,d\xCEr = ") + c.line))
        << c.utilisation << "\n" << results;
  }
}

// A plate thickness of 0 is chosen by the check; a plate flush across its width projects along
// its length only.
TEST_F(Low_Column_Base_Output, ChosenThicknessAndOneSidedProjection) {
  Nachweis_Record_4 r = Read("open_section.INP");
  r.geometry.t = 0.0f;
  r.geometry.d = 73.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "   t (wird berechnet)\n")) << list;
  EXPECT_TRUE(Has(list, " \xCE" "bgew.\xCEr t = 20 mm\n")) << list;
  EXPECT_TRUE(Has(list, " \n \xCE" "bFu\xE1platte mit einseitigem \x9A" "berstand")) << list;
  EXPECT_TRUE(Has(list, "   Mka = ")) << list;
  EXPECT_FALSE(Has(list, "   Mkd = ")) << list;
}

// The method is printed as the check computes it; the DIN 1045-1 grades are printed without
// gamma_B, the DIN 1045 grades with it.
TEST_F(Low_Column_Base_Output, MethodAndConcreteLines) {
  Nachweis_Record_4 r = Read("open_section.INP");
  r.geometry.method = 1;
  std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "   - Nachweisverfahren el - pl\n")) << list;
  r.geometry.method = 0;
  EXPECT_TRUE(Has(List_Of(&r), "   - Nachweisverfahren el - el\n"));

  r.geometry.concrete_grade = 8;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "  Betong\x81te C12/15\n")) << list;
  EXPECT_TRUE(Has(list, "f\xCE\\c,d\xCEr\xCE" "b = 0.68 kN/cm")) << list;
  r.geometry.concrete_grade = 1;
  list = List_Of(&r);
  EXPECT_TRUE(Has(list, "  Betong\x81te B10,  \xC0\xCE\\B\xCEr = 2.10\n")) << list;
  EXPECT_TRUE(Has(list, "zul. \xCC\xCE\\B\xCEr\xCE" "b = 0.33 kN/cm")) << list;
}

// An inadmissible weld is noted even when it suffices; the weld utilisation joins the verdict.
TEST_F(Low_Column_Base_Output, InadmissibleWeldIsNoted) {
  Nachweis_Record_4 r = Read("open_section.INP");
  Set_Geometry_4(&r, "I", 2, 150, 30, 200, 2, 300, 200, 30, 2, kConcreteB25, 2.1f);
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, " \n \xCE" "b*** Zul\x84ssige maximale Nahtdicke 0.7t \x81" "berschritten!\n")) << list;
  EXPECT_TRUE(Has(list, "   \xCE" "btypisierter I-Querschnitt:\xCEr\n")) << list;
}

// The default record: header and data page, then the problem report with both of its lines.
TEST_F(Low_Column_Base_Output, DefaultRecordGivesTheProblemReport) {
  Nachweis_Record_4 r = kDefault_Nachweis_Record_4;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "GELENKIGER ST\x9A" "TZENFUSS mit geringer PROFILH\x99HE")) << list;
  EXPECT_TRUE(Has(list, "   \xCE" "bProfil:\xCEr IPE140\n")) << list;
  EXPECT_TRUE(Has(list, " Materialsicherheitbeiwert gM Beton <= 0\n Streckgrenze <= 0; Stahlsorte w\x84hlen!\n"))
      << list;
  EXPECT_FALSE(Has(list, "Betonspannung")) << list;
  EXPECT_TRUE(Has(list, "KRV_004i.OCM")) << list;
}

}  // namespace
