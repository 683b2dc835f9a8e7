// Output list of the unstiffened plate-buckling panel: two reviewed lists (the worked example
// and the same panel without shear), compared byte for byte in their texts and number fields
// and within the last printed digit in their values; the blocks that κ_K and ρ switch, the
// three-sided panel, the thick-plate note and the problem report.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/component_folder.h"
#include "tests/support/list_compare.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/plate_buckling_panel.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("plate_buckling_panel", name); }

// Texts of the list (code page 850, glyph bytes of the output font).
const std::string kNoInfluence = " \xCE{-}\n \xCE" "bkein Knickeinflu\xE1 auf die Grenzbeulspannung";
const std::string kInfluence = " \xCE{-}\n \xCE" "bKnickeinflu\xE1 auf die Grenzbeulspannung";
const std::string kKappaNote = " ==> (\xD5 = \xD5\xCE\\x\xCEr)\n";
const std::string kPlateLike = " \xCE" "bkein\xCEr knickstab\x84hnliches Verhalten,";
const std::string kColumnLike = " \xCE{-}\xCE" "bKnickstab\x84hnliches Verhalten,";

class Plate_Buckling_Panel_Output : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("plate_buckling_panel_output", 5, "4", "Stegblech Haupttr\x84ger");
  }

  // A record read from its input file as the driver reads it.
  Nachweis_Record_11 Read(const char* name) {
    return Read_Record_File(Read_Record_11, kDefault_Nachweis_Record_11, Fixture(name));
  }

  std::string List_Of(Nachweis_Record_11* record) {
    EXPECT_EQ(Write_OLI_11(record), 0);
    return Read_Whole(folder_ + "/0001_05.OLI");
  }

  void Expect_Reviewed(const char* input, const char* reviewed) {
    Nachweis_Record_11 r = Read(input);
    Expect_Reviewed_List_File(List_Of(&r), Fixture(reviewed), reviewed);
  }
};

TEST_F(Plate_Buckling_Panel_Output, ReviewedListOfTheWorkedExample) {
  Expect_Reviewed("example.INP", "example_05.OLI");
  // the limit stress as the example prints it
  Nachweis_Record_11 r = Read("example.INP");
  EXPECT_TRUE(Has(List_Of(&r), " = \xD5 *218.2 = 203.43 N/mm\xCE/2\xCEr\n"));
}

TEST_F(Plate_Buckling_Panel_Output, ReviewedListWithoutShear) {
  Expect_Reviewed("no_shear.INP", "no_shear_05.OLI");
}

// κ_K from 0.999 on writes no buckling-influence block; the κ note of the plate-like panel
// stands from 0.99 on; a column-like panel (ρ > 0) prints κ_K of curve b and κ_PK instead.
TEST_F(Plate_Buckling_Panel_Output, BucklingInfluenceAndColumnLikeBlocks) {
  struct Case {
    const char* what;
    float kappa_user, a;
    int support;
    bool influence, note, column_like;
  } const cases[] = {
      {"kappa_K 1.0, plate-like", 1.0f, 2500, 1, false, true, false},
      {"kappa_K 0.995, plate-like", 0.995f, 2500, 1, true, true, false},
      {"kappa_K 0.98, plate-like", 0.98f, 2500, 1, true, false, false},
      {"three-sided, column-like", 1.0f, 1460, 3, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_11 r = Read("example.INP");
    r.geometry.kappa_K = c.kappa_user;
    r.geometry.a = c.a;
    r.geometry.edge_support = c.support;
    const std::string list = List_Of(&r);
    EXPECT_EQ(Has(list, kNoInfluence), !c.influence) << list;
    EXPECT_EQ(Has(list, kInfluence), c.influence) << list;
    EXPECT_EQ(Has(list, kKappaNote), c.note) << list;
    EXPECT_EQ(Has(list, kPlateLike), !c.column_like) << list;
    EXPECT_EQ(Has(list, kColumnLike), c.column_like) << list;
    EXPECT_EQ(Has(list, " \xCE" "bBeulfeld mit dreiseitiger Lagerung\n"), c.support != 1) << list;
    if (c.influence) {
      char line[64];
      snprintf(line, sizeof line, " mit  \xD5\xCE\\K\xCEr\xCE" "b  = %5.2f\n", c.kappa_user);
      EXPECT_TRUE(Has(list, line)) << list;
    }
    if (!c.influence && !c.column_like) {
      EXPECT_TRUE(Has(list, " da  \xCB = -68.08 < 0" + kKappaNote)) << list;
    }
  }
}

// A plate above 40 mm is noted on the data page.
TEST_F(Plate_Buckling_Panel_Output, ThickPlateIsNoted) {
  Nachweis_Record_11 r = Read("example.INP");
  r.geometry.t = 45.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "   t =   45.0 mm\n   Da t > 40 mm ist, gilt eine verminderte Streckgrenze!\n"))
      << list;
}

// A refused check: header and data page, the problem report with its lines, no results.
TEST_F(Plate_Buckling_Panel_Output, RefusedCheckGivesTheProblemReport) {
  Nachweis_Record_11 r = Read("example.INP");
  r.loads.gamma_M = -1.1f;
  r.geometry.b = 0.0f;
  const std::string list = List_Of(&r);
  EXPECT_TRUE(Has(list, "UNVERSTEIFTES BEULFELD")) << list;
  EXPECT_TRUE(Has(list, " \xCE" "bEs ist folgendes Problem aufgetreten: \xCEr\n")) << list;
  EXPECT_TRUE(Has(list, " Beulfeldbreite b <= 0\n Materialsicherheitsbeiwert gaM Stahl <= 0\n")) << list;
  EXPECT_TRUE(Has(list, "   \xBA =   a/b =  0.00\n")) << list;  // no ratio of a zero width
  EXPECT_FALSE(Has(list, "Ma\xE1gebende Spannungen")) << list;
  EXPECT_FALSE(Has(list, "erf\x81llt")) << list;
}

}  // namespace
