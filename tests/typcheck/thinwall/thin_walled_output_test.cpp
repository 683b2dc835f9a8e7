// Output list of the thin-walled stress check: two reviewed lists (a rolled section with
// envelope rows, a built-up single-cell box without), compared byte for byte in their texts
// and number fields and within the last printed digit in their values; the blocks that the
// list layout and the load cases switch, the reference sentences, the relation sign at a
// utilisation of exactly 1, the problem report and a list that cannot be opened.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "typcheck/thinwall/thin_walled_output.h"
#include "typcheck/thinwall/thin_walled_stress.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("thin_walled_stress", name); }

class Thin_Walled_Output : public Component_Folder_Test {
 protected:
  void SetUp() override { Enter_Component_Folder("thin_walled_output", 15, "12", "Stuetze Achse C"); }

  // A record read from its input file as the driver reads it.
  Nachweis_Record_15 Read(const char* name) {
    Nachweis_Record_15 r = kDefault_Nachweis_Record_15;
    Reset_Imported_Section();
    FILE* file = fopen(Fixture(name).c_str(), "r");
    EXPECT_NE(file, nullptr) << name;
    if (file == nullptr) return r;
    EXPECT_EQ(Read_Record_15(file, &r), 0) << name;
    fclose(file);
    return r;
  }

  std::string List_Of(Nachweis_Record_15* record) {
    EXPECT_EQ(Write_OLI_15(record), 0);
    return Read_Whole(folder_ + "/0001_15.OLI");
  }

  // Compares the list of an input file with its reviewed list.
  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_15 r = Read(input);
    Expect_Reviewed_List_File(List_Of(&r), Fixture(reviewed), reviewed);
  }
};

TEST(Thin_Walled_Output_Compare, OnlyNoiseBelowTheLastDigitPasses) {
  std::string where;
  struct Case {
    const char *a, *b;
    bool agree;
  };
  const Case cases[] = {
      {" 1 -0.000000 5\n", " 1 0.000000 5\n", true},       // signed zero of a free %f
      {"   -0.00 U", "    0.00 U", true},                    // signed zero in a fixed field
      {" 0.343 < 1", " 0.344 < 1", true},                    // last digit
      {" 0.343 < 1", " 0.345 < 1", false},                   // beyond it
      {" 0.343 < 1", " 0.343 > 1", false},                   // text
      {"   12.00", "  12.000", false},                       // the format
      {"#SETYPOS\n768 1\n", "#SETYPOS\n769 1\n", false},  // integers exactly
      {" IPE300\n", " IPE301\n", false},                    // names
      {"a 1.0", "a 1.0 2.0", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Lists_Agree(c.a, c.b, &where), c.agree) << c.a << c.b;
}

TEST_F(Thin_Walled_Output, ReviewedListOfARolledSection) {
  Expect_Reviewed("rolled.INP", "rolled_15.OLI");
}

TEST_F(Thin_Walled_Output, ReviewedListOfABuiltUpSection) {
  Expect_Reviewed("built_up.INP", "built_up_15.OLI");
}

TEST_F(Thin_Walled_Output, CellsDecideTypeLineAndCirculatingFlow) {
  const std::string circulating = " Schubflu\xE1 infolge M\xCE\\t\xCEr = 1 kNcm\n";
  Nachweis_Record_15 rolled = Read("rolled.INP");
  std::string list = List_Of(&rolled);
  EXPECT_TRUE(Has(list, "#SHOWTABLE\n 0 1 0\n Typ: d\x81nnwandig, offen\n 0 0 0 0 0\n")) << list;
  EXPECT_FALSE(Has(list, circulating));
  EXPECT_TRUE(Has(list, " Schubflu\xE1 infolge Q\xCE\\m\xCEr = 1 kN\n"));
  Nachweis_Record_15 box = Read("built_up.INP");
  list = List_Of(&box);
  EXPECT_TRUE(Has(list, " Typ: d\x81nnwandig, 1-zellig\n")) << list;
  EXPECT_TRUE(Has(list, circulating));
}

TEST_F(Thin_Walled_Output, WithoutLoadCasesTheListEndsAfterTheGraphicPages) {
  Nachweis_Record_15 r = Read("rolled.INP");
  r.loads.count = 0;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, " Knotenkoordinaten\n"));
  EXPECT_TRUE(Has(list, " geometrische Kennwerte\n"));
  EXPECT_FALSE(Has(list, "Materialdaten"));
  EXPECT_FALSE(Has(list, "Maximale Ausnutzung"));
  EXPECT_FALSE(Has(list, "extremale"));
}

TEST_F(Thin_Walled_Output, ExtremeDiagramsWithoutTheTable) {
  Nachweis_Record_15 r = Read("rolled.INP");
  r.section.list_layout[kLayoutTable_15] = 0;
  const std::string list = List_Of(&r);
  EXPECT_FALSE(Has(list, "Schnittgr\x94\xE1" "en und maximale Spannungen"));
  EXPECT_FALSE(Has(list, "Maximale Ausnutzung"));
  EXPECT_TRUE(Has(list, " extremale Normalspannung \xCC\xCE\\x\xCEr\n"));
  EXPECT_TRUE(Has(list, " extremale Schubspannung \xD6\n"));
  EXPECT_TRUE(Has(list, " extremale Vergleichsspannung \xCC\xCE\\V\xCEr\n"));
  EXPECT_TRUE(Has(list, " extremale Ausnutzung U\n"));
  // and nothing but the heading and type with every choice off
  for (int i = 0; i < kList_Layout_Choices_15; ++i) r.section.list_layout[i] = 0;
  const std::string bare = List_Of(&r);
  EXPECT_TRUE(Has(bare, " 0 0 0 0 0\n#END_OF_TEXT\n")) << bare;
  EXPECT_FALSE(Has(bare, "#SHOWGRAFIC"));
}

// The extreme normal stress keeps its sign: compression is drawn and listed as compression.
// One load case of N alone on the box of the fixture: its six walls have t·l = 1.2 x 20 + 1 x 40
// + 1.2 x 20 + 1 x 40 + 2 x 1.2 x 10 = 152 cm², so sigma = N / 152 cm² at every point.
TEST_F(Thin_Walled_Output, ExtremeNormalStressMarksCompressionAsCompression) {
  const struct {
    float N;
    const char* row;       // line 1 of the table of extreme normal stresses
    const char* mask;      // the sign the diagram draws
    const char* other;     // the sign it must not draw
  } cases[] = {
      {-300.0f, "  -1.9737", "Circled_Minus_Mask", "Circled_Plus_Mask"},
      {300.0f, "   1.9737", "Circled_Plus_Mask", "Circled_Minus_Mask"},
  };
  for (const auto& c : cases) {
    Nachweis_Record_15 r = Read("built_up.INP");
    Load_Case_Table& loads = r.loads;
    loads.count = 1;
    loads.type[0] = 0;
    loads.N[0] = c.N;
    loads.Q1[0] = loads.Q2[0] = loads.T[0] = loads.M1[0] = loads.M2[0] = loads.Mw[0] = 0.0f;
    const std::string list = List_Of(&r);
    const size_t page = list.find(" extremale Normalspannung \xCC\xCE\\x\xCEr\n");
    ASSERT_NE(page, std::string::npos) << list;
    const std::string diagram = list.substr(page, list.find("-1\n\n", page) - page);
    EXPECT_TRUE(Has(diagram, c.mask)) << c.N;
    EXPECT_FALSE(Has(diagram, c.other)) << c.N;
    const size_t table = list.find("Linie   extremale Normalspannungen", page);
    ASSERT_NE(table, std::string::npos) << list;
    EXPECT_TRUE(Has(list.substr(table, 300), std::string(" \xCE" "b    1\xCEr  ") + c.row)) << list.substr(table, 300);
  }
}

TEST_F(Thin_Walled_Output, UtilisationOfExactlyOneCarriesTheLessOrEqualSign) {
  Nachweis_Record_15 r = Read("built_up.INP");
  ASSERT_EQ(Nachweis_15(&r, nullptr, nullptr), 0);
  Results_Part_15& out = r.results;
  out.row_sigma[0] = out.sigma_Rd;
  out.row_sigma_v[0] = out.sigma_Rd;
  out.row_tau[0] = 0.0f;
  FILE* file = tmpfile();
  double maximum = 0;
  Write_OLI_Stress_Table_15(&r, file, &maximum, 1);
  const std::string text = Contents(file);
  fclose(file);
  EXPECT_TRUE(Has(text, " \xCE" "b 1.000 \xF3 1\n")) << text;
  EXPECT_GE(maximum, 1.0);
  EXPECT_FLOAT_EQ(out.row_utilisation[0], 1.0f);  // the stored value is raised to it
}

TEST_F(Thin_Walled_Output, WarpingPageOfASectionWithoutWarping) {
  // An equal-leg angle warps about its corner by nothing: the page has no title line and its
  // table no heads.
  Nachweis_Record_15 r = Read("built_up.INP");
  Reset_Imported_Section();
  const float y[3] = {10, 0, 0}, z[3] = {0, 0, -10};
  const int a[2] = {0, 2}, e[2] = {1, 1};
  g_imported_section.node_count = 3;
  g_imported_section.line_count = 2;
  for (int i = 0; i < 3; ++i) {
    g_imported_section.y[i] = y[i];
    g_imported_section.z[i] = z[i];
  }
  for (int i = 0; i < 2; ++i) {
    g_imported_section.start_node[i] = a[i];
    g_imported_section.end_node[i] = e[i];
    g_imported_section.t[i] = 1.0f;
  }
  ASSERT_EQ(Nachweis_15(&r, nullptr, nullptr), 0);
  ASSERT_LT(Line_Scale_Value_15(7), 1e-7);
  FILE* file = tmpfile();
  Write_OLI_Line_Results(file, 7);
  const std::string page = Contents(file);
  fclose(file);
  EXPECT_TRUE(Has(page, "#SHOWGRAFIC\n0 0 0\n0 0 0\n")) << page;
  EXPECT_FALSE(Has(page, "Einheitsverw"));
  EXPECT_FALSE(Has(page, "Linie"));
  EXPECT_TRUE(Has(page, "#SHOWTABLE\n 0 0 0\n \xCE" "b    1\xCEr ")) << page;
  // rounding noise is not scaled up into values
  thinwall::g_dwqb.results.omega_max = 1e-12;
  thinwall::g_dwqb.results.line_omega_e[0] = 1e-12f;
  file = tmpfile();
  Write_OLI_Line_Tables(file, 7);
  const std::string table = Contents(file);
  fclose(file);
  const std::string first_row = "#SHOWTABLE\n 0 0 0\n \xCE" "b    1\xCEr     0.0000     0.0000\n";
  EXPECT_EQ(table.substr(0, first_row.size()), first_row) << table;
}

TEST_F(Thin_Walled_Output, ReferenceSentencesFollowAxesAndPoints) {
  const std::string normal =
      "\n Die \xCC\xCE\\x\xCEr erzeugenden Kraftgr\x94\xE1" "en N, M\xCE\\1\xCEr und "
      "M\xCE\\2\xCEr beziehen sich auf den";
  const std::string shear =
      " Die \xD6 erzeugenden Kraftgr\x94\xE1" "en Q\xCE\\1\xCEr, Q\xCE\\2\xCEr und T "
      "beziehen sich auf den";
  struct Case {
    int axes_NM, point_NM, axes_QT, point_QT;
    const char *nm, *qt;
  };
  const Case cases[] = {
      {0, 0, 1, 1, " Schwerpunkt im m,n-System.\n", " Schubmittelpunkt im m,n-System.\n"},
      {2, 1, 2, 0, " Schubmittelpunkt im \xC1,\xD3-System.\n", " Schwerpunkt im \xC1,\xD3-System.\n"},
      {7, 4, 3, -1, " ????punkt im ?,?-System.\n", " ????punkt im ?,?-System.\n"},
  };
  for (const Case& c : cases) {
    Nachweis_Record_15 r = Read("built_up.INP");
    r.loads.axes_NM = c.axes_NM;
    r.loads.point_NM = c.point_NM;
    r.loads.axes_QT = c.axes_QT;
    r.loads.point_QT = c.point_QT;
    ASSERT_EQ(Nachweis_15(&r, nullptr, nullptr), 0);
    FILE* file = tmpfile();
    double maximum = 0;
    Write_OLI_Stress_Table_15(&r, file, &maximum, 1);
    const std::string text = Contents(file);
    fclose(file);
    EXPECT_TRUE(Has(text, normal + c.nm + shear + c.qt)) << text;
  }
}

TEST_F(Thin_Walled_Output, FailingCheckPrintsTheProblemReport) {
  Nachweis_Record_15 r = Read("rolled.INP");
  r.loads.gamma_M = 0.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list,
                  " \xCE" "bEs ist folgendes Problem aufgetreten: \xCEr\n#END_OF_TEXT\n"
                  "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                  " Materialsicherheitsbeiwert \xC0\xCE\\M\xCEr <= 0; bitte einen Wert gr\x94\xE1"
                  "er als 0 eingeben!\n#END_OF_TEXT\n#END_OF_TEXT\n"))
      << list;
  EXPECT_FALSE(Has(list, "Querschnitt:"));
  EXPECT_FALSE(Has(list, "erf\x81llt"));
}

TEST_F(Thin_Walled_Output, ListThatCannotBeOpenedIsReported) {
  ASSERT_EQ(mkdir((folder_ + "/0001_15.OLI").c_str(), 0755), 0);
  Nachweis_Record_15 r = Read("rolled.INP");
  EXPECT_EQ(Write_OLI_15(&r), 1);
  EXPECT_EQ(Make_OLI_15(&r), 1);
}

}  // namespace
