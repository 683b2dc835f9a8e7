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

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::string Fixture(const char* name) {
  return std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/low_column_base/" + name;
}

class Low_Column_Base_Output : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("low_column_base_output", 4, "12", "Stützenfuß A1"); }

  // A record read from its input file as the driver reads it.
  Nachweis_Record_4 Read(const char* name) {
    Nachweis_Record_4 r = kDefault_Nachweis_Record_4;
    FILE* file = fopen(Fixture(name).c_str(), "r");
    EXPECT_NE(file, nullptr) << name;
    if (file == nullptr) return r;
    EXPECT_EQ(Read_Record_4(file, &r), 0) << name;
    fclose(file);
    return r;
  }

  std::string List_Of(Nachweis_Record_4* record) {
    EXPECT_EQ(Write_OLI_4(record), 0);
    return Read_Whole(folder_ + "/0001_04.OLI");
  }

  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_4 r = Read(input);
    Expect_Reviewed_List(List_Of(&r), Read_Whole(Fixture(reviewed)), reviewed);
  }
};

TEST_F(Low_Column_Base_Output, ReviewedListOfAnOpenSection) {
  Expect_Reviewed("open_section.INP", "open_section_04.OLI");
}

TEST_F(Low_Column_Base_Output, ReviewedListOfARectangularHollowSection) {
  Expect_Reviewed("rectangular_hollow.INP", "rectangular_hollow_04.OLI");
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
