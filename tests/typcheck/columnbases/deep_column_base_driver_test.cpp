// The driver row of the pinned column base for deep sections: the toolbar loop from the first
// start on the defaults through the sheets to computing, printing and saving, and reopening the
// saved component.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/deep_column_base.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Deep_Column_Base_Driver : public Proof_Type_Driver_Test {
 protected:
  void SetUp() override {
    Enter_Driver_Folder("deep_column_base_driver", 5, "5", "Stützenfuß Achse C");
  }

  // Runs the driver on the script; the screen text in *screen.
  int Run(const std::string& script, std::string* screen) {
    return Run_Driver(Run_Nachweis_5, script, screen);
  }
};

TEST_F(Deep_Column_Base_Driver, RowNamesTheProofTypesOperations) {
  EXPECT_EQ(kModule_5.proof_type, 5);
  EXPECT_EQ(kModule_5.record, &g_nachweis_record_5);
  EXPECT_STREQ(kModule_5.picture(kModule_5.record), "TRMO_005");
  EXPECT_EQ(kModule_5.picture_x, 57);
  EXPECT_EQ(kModule_5.picture_y, 126);
  EXPECT_EQ(kModule_5.inactive_buttons, kInactiveButton3);
  EXPECT_EQ(kModule_5.edit_fasteners, nullptr);
  EXPECT_STREQ(kModule_5.help_topic, "GLOBAL_TRMO_005");
  const int colours[7] = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED};
  EXPECT_EQ(memcmp(kModule_5.colour_map, colours, sizeof colours), 0);
}

TEST_F(Deep_Column_Base_Driver, FirstStartEditComputePrintAndSave) {
  // S235 from the one-material sheet; the bolt button does nothing; four beams (4.2 typed
  // gives 4), the strip radius left to the check, B25; 1200 kN; compute, print, save.
  std::string screen;
  const int saved = Run(
      "2\nok\n"
      "3\n"
      "1\nAnzahl = 4.2\nr = 0\nBetong\xC3\xBCte = B25\n\xCE\xB3_B = 1.5\nok\n"
      "4\nVertikalkraft N_d = 1200\nok\n"
      "5\n6\n8\nok\n",
      &screen);
  EXPECT_EQ(saved, 1) << screen;
  EXPECT_NE(screen.find("Knopf 3 ist inaktiv"), std::string::npos) << screen;
  const Nachweis_Record_5& r = g_nachweis_record_5;
  EXPECT_EQ(+r.geometry.n, 4);
  EXPECT_EQ(+r.geometry.concrete_grade, 3);
  EXPECT_FLOAT_EQ(+r.geometry.gamma_B, 1.5f);
  EXPECT_GT(+r.geometry.r, 0.0f);  // written back by the check
  EXPECT_FLOAT_EQ(+r.loads.N_d, 1200.0f);

  const std::string input = Read_Whole(folder_ + "/0001_05.INP");
  EXPECT_NE(input.find("\n 4\n"), std::string::npos) << input;
  EXPECT_NE(input.find("\n 3 1.500000\n5 0 0 0 0\n5 210000.000000 81000.000000 240.000000 215.000000\n"
                       "1 0 0 1.00\n1.100000 1200.000000 0.000000\n"),
            std::string::npos)
      << input;
  const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
  EXPECT_NE(list.find("Anzahl = 4\n"), std::string::npos) << list;
  EXPECT_NE(list.find("Betongüte B25"), std::string::npos) << list;
  EXPECT_NE(list.find("Nachweis erfüllt."), std::string::npos) << list;
  struct stat st;
  EXPECT_EQ(stat((folder_ + "/0001_05.pdf").c_str(), &st), 0);
  EXPECT_NE(stat((folder_ + "/0001_05.ERG").c_str(), &st), 0);

  // Reopening reads the saved file back; saving again writes the same file.
  EXPECT_EQ(Run("8\nok\n", &screen), 1) << screen;
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), input);
}

TEST_F(Deep_Column_Base_Driver, DefaultsAreRefusedByTheCheckNotByTheDriver) {
  std::string screen;
  EXPECT_EQ(Run("5\n8\nspeichern = nein\nok\n", &screen), 0);
  EXPECT_NE(screen.find("Streckgrenze <= 0; Stahlsorte w\xC3\xA4hlen!"), std::string::npos) << screen;
  struct stat st;
  EXPECT_NE(stat((folder_ + "/0001_05.INP").c_str(), &st), 0);
}

// An input file the record check refuses ends the driver and is kept as it was.
TEST_F(Deep_Column_Base_Driver, InconsistentInputFileIsNeverOverwritten) {
  std::string text = Read_Whole(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_5.INP");
  text.replace(text.find("\n 0\n"), 4, "\n 7\n");  // a strip grade beyond the table
  FILE* file = fopen((folder_ + "/0001_05.INP").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fputs(text.c_str(), file);
  fclose(file);
  std::string screen;
  EXPECT_EQ(Run("8\nok\n", &screen), 0);
  EXPECT_NE(screen.find("Datenfehler !!!"), std::string::npos) << screen;
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), text);
}

}  // namespace
