// The driver row of the column fixed by anchor bolts: the toolbar loop from the first start on
// the defaults, with the steel, the anchors on the bolt sheet (button 3 stays active) and the
// loads typed, through compute-and-view to saving, and reopening the saved component.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/anchored_column_base.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Anchored_Column_Base_Driver : public Proof_Type_Driver_Test {
 protected:
  void SetUp() override {
    Enter_Driver_Folder("anchored_column_base_driver", 5, "6", "Stützenfuß Achse C");
  }

  // Runs the driver on the script; the screen text in *screen when given.
  int Run(const std::string& script, std::string* screen = nullptr) {
    return Run_Driver(Run_Nachweis_6, script, screen);
  }
};

TEST_F(Anchored_Column_Base_Driver, RowNamesTheProofTypesOperations) {
  EXPECT_EQ(kModule_6.proof_type, 6);
  EXPECT_EQ(kModule_6.record, &g_nachweis_record_6);
  EXPECT_STREQ(kModule_6.picture(kModule_6.record), "TRMO_006");
  EXPECT_EQ(kModule_6.picture_x, 81);
  EXPECT_EQ(kModule_6.picture_y, 93);
  EXPECT_EQ(kModule_6.inactive_buttons, 0);  // the anchors' bolt sheet
  EXPECT_NE(kModule_6.edit_fasteners, nullptr);
  EXPECT_STREQ(kModule_6.help_topic, "GLOBAL_TRMO_006");
  EXPECT_FALSE(kModule_6.sets_proof_type);
  const int colours[7] = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED};
  EXPECT_EQ(memcmp(kModule_6.colour_map, colours, sizeof colours), 0);
}

TEST_F(Anchored_Column_Base_Driver, FirstStartEditComputeAndSave) {
  // The defaults refuse to compute until a steel is chosen.
  std::string screen;
  const int saved = Run(
      "5\n"
      "2\nStahlauswahl = S235 (St37)\nok\n"
      "3\nSchraubengr\xC3\xB6\xC3\x9F" "e = M27\nWerkstoff = 8.8\nok\n"
      "4\nVertikalkraft N_d = -20\nHorizontalkraft V_d = 12.5\nMoment M_d = 150\nok\n"
      "5\n8\nok\n",
      &screen);
  EXPECT_EQ(saved, 1);
  EXPECT_NE(screen.find("Streckgrenze <= 0; Stahlsorte w\xC3\xA4hlen!"), std::string::npos) << screen;
  EXPECT_NE(screen.find("=== Verbindungsmittel ==="), std::string::npos) << screen;
  EXPECT_NE(screen.find("--- Ausgabeliste 0001_05.OLI ---"), std::string::npos) << screen;
  const Nachweis_Record_6& r = g_nachweis_record_6;
  EXPECT_EQ(+r.material.entry1.grade, 5);
  EXPECT_STREQ(r.bolts.name, "M27");
  EXPECT_STREQ(r.bolts.class_name, "8.8SL");
  EXPECT_FLOAT_EQ(+r.loads.N_d, -20.0f);  // tension, as typed
  EXPECT_FLOAT_EQ(+r.loads.V_d, 12.5f);
  EXPECT_FLOAT_EQ(+r.loads.M_d, 150.0f);

  const std::string input = Read_Whole(folder_ + "/0001_05.INP");
  EXPECT_NE(input.find("\n5 210000.000000 81000.000000 240.000000 215.000000\n5 2 0 1.00\n"
                       "1.100000 -20.000000 12.500000 150.000000\n"),
            std::string::npos)
      << input;
  const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
  EXPECT_NE(list.find("EINGESPANNTE STÜTZE mit ANKERBEFESTIGUNG"), std::string::npos) << list;
  EXPECT_NE(list.find("  Anker M27,  FK 8.8SL"), std::string::npos) << list;
  struct stat st;
  EXPECT_NE(stat((folder_ + "/0001_05.ERG").c_str(), &st), 0);

  // Reopening reads the saved file back to the same record; saving again changes nothing.
  const Nachweis_Record_6 first = r;
  EXPECT_EQ(Run("8\nok\n"), 1);
  EXPECT_EQ(memcmp(&first.geometry, &g_nachweis_record_6.geometry, sizeof first.geometry), 0);
  EXPECT_EQ(memcmp(&first.loads, &g_nachweis_record_6.loads, sizeof first.loads), 0);
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), input);
}

}  // namespace
