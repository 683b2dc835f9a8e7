// Geometry and loads sheets of the unstiffened plate-buckling panel, driven through the event
// stream: the dimensions, edge support and κ_K stored, the boxes that refuse a too small width
// and a three-sided support of a short panel, cancel keeping the record, and the stresses typed
// in N/mm² stored in kN/cm².
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "typcheck/stability/plate_buckling_panel.h"

namespace {

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// The labels of the sheets as the screen shows them (UTF-8, markup dropped).
const std::string kAll = "allseitig gelagert =\n";
const std::string kUpperFree = "dreiseitig gelagert, oberer L\xC3\xA4ngsrand frei =\n";
const std::string kLowerFree = "dreiseitig gelagert, unterer L\xC3\xA4ngsrand frei =\n";
const char kRatioBox[] = "Bei dreiseitiger Lagerung";
const char kWidthBox[] = "unzul\xC3\xA4ssiger Eingabewert f\xC3\xBCr b!";

class Plate_Buckling_Panel_Dialogs : public testing::Test {
 protected:
  void SetUp() override { record = kDefault_Nachweis_Record_11; }
  void TearDown() override { Exit_Prop_Sheets_(); }

  std::string Geometry(const std::string& script, int expected_result) {
    return Run_Dialog(script, [this] { return Edit_Geometry_11(&record); }, expected_result);
  }
  std::string Loads(const std::string& script) {
    return Run_Dialog(script, [this] { return Edit_Loads_11(&record.loads); }, 0);
  }

  Nachweis_Record_11 record;
};

TEST_F(Plate_Buckling_Panel_Dialogs, GeometryStoredOnOk) {
  record.geometry.reserved_flag = 4;
  const std::string screen =
      Geometry("a = 3000\nb = 1200\nt = 12\n" + kLowerFree + "\xCE\xBA_K = 0.9\nok\n", 0);
  EXPECT_TRUE(Has(screen, "=== GEOMETRIE ===")) << screen;
  const Geometry_Part_11 g = record.geometry;
  EXPECT_FLOAT_EQ(g.a, 3000.0f);
  EXPECT_FLOAT_EQ(g.b, 1200.0f);
  EXPECT_FLOAT_EQ(g.t, 12.0f);
  EXPECT_FLOAT_EQ(g.kappa_K, 0.9f);
  EXPECT_EQ(g.edge_support, kSupportLowerEdgeFree);
  EXPECT_EQ(g.reserved_flag, 4);  // carried through unseen
}

// OK tests the width first, then a/b for a three-sided support (a/b = 1 passes); a refusal
// shows its box and keeps the sheet, so cancel then leaves the record as it was.
TEST_F(Plate_Buckling_Panel_Dialogs, OkRefusesANarrowPanelAndAShortThreeSidedOne) {
  struct Case {
    const char* what;
    std::string typed;
    const char* box;  // "" when OK is accepted
  } const cases[] = {
      {"a = b, upper edge free", "a = 1460\n" + kUpperFree, ""},
      {"a < b, all edges", "a = 1000\n" + kAll, ""},
      {"a < b, upper edge free", "a = 1000\n" + kUpperFree, kRatioBox},
      {"a < b, lower edge free", "a = 1000\n" + kLowerFree, kRatioBox},
      {"width below 0.01 mm", "b = 0.001\n" + kAll, kWidthBox},
      {"negative width", "b = -5\n" + kUpperFree, kWidthBox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record = kDefault_Nachweis_Record_11;
    const bool refused = c.box[0] != '\0';
    const std::string screen = Geometry(c.typed + "ok\n" + (refused ? "abbruch\n" : ""), refused ? 1 : 0);
    EXPECT_EQ(Has(screen, kRatioBox), c.box == kRatioBox) << screen;
    EXPECT_EQ(Has(screen, kWidthBox), c.box == kWidthBox) << screen;
    if (refused) EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_11, sizeof record), 0);
    else EXPECT_NE(+record.geometry.edge_support, 0);
  }
}

TEST_F(Plate_Buckling_Panel_Dialogs, NoSupportIsChosenInANewComponent) {
  // the default 0 selects none of the three; OK stores it as it is
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_EQ(+record.geometry.edge_support, 0);
  EXPECT_FALSE(Has(screen, kRatioBox)) << screen;
}

TEST_F(Plate_Buckling_Panel_Dialogs, StressesTypedInNewtonPerSquareMillimetre) {
  Loads("\xCF\x83_o^l = 158.00\n\xCF\x83_u^l = -20\n\xCF\x83_o^r = 50\n\xCF\x83_u^r = 0\n"
        "\xCF\x84 = 16\n\xCE\xB3_M = 1.0\nok\n");
  const Loads_Part_11 l = record.loads;
  EXPECT_FLOAT_EQ(l.sigma_o_l, 15.8f);
  EXPECT_FLOAT_EQ(l.sigma_u_l, -2.0f);
  EXPECT_FLOAT_EQ(l.sigma_o_r, 5.0f);
  EXPECT_FLOAT_EQ(l.sigma_u_r, 0.0f);
  EXPECT_FLOAT_EQ(l.tau, 1.6f);
  EXPECT_FLOAT_EQ(l.gamma_M, 1.0f);
}

// OK without a change returns the very values (the N/mm² shown convert back exactly); cancel
// stores nothing.
TEST_F(Plate_Buckling_Panel_Dialogs, UnchangedOkAndCancelKeepTheRecord) {
  Loads("ok\n");
  EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_11, sizeof record), 0);
  Loads("\xCF\x83_o^l = 99\nabbruch\n");
  EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_11, sizeof record), 0);
  Geometry("a = 99\n" + kAll + "abbruch\n", 1);
  EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_11, sizeof record), 0);
}

}  // namespace
