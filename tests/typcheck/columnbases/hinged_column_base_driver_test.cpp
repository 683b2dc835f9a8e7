// The driver row of the hinged column base: the toolbar loop on its record from the first start
// on the defaults through the two-material sheet, the geometry and loads sheets, compute-and-view
// and printing to saving, and reopening the saved component.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/hinged_column_base.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

class Hinged_Column_Base_Driver : public Proof_Type_Driver_Test {
 protected:
  void SetUp() override {
    Enter_Driver_Folder("hinged_column_base_driver", 5, "25", "St\x81tzenfu\xE1", 120);
  }

  // Runs the driver on the script; the screen text in *screen when given.
  int Run(const std::string& script, std::string* screen = nullptr) {
    return Run_Driver(Run_Nachweis_25, script, screen);
  }
};

TEST_F(Hinged_Column_Base_Driver, RowNamesTheProofTypesOperations) {
  EXPECT_EQ(kModule_25.proof_type, 25);
  EXPECT_EQ(kModule_25.record, &g_nachweis_record_25);
  EXPECT_EQ(kModule_25.defaults, &kDefault_Nachweis_Record_25);
  EXPECT_EQ(kModule_25.record_size, sizeof(Nachweis_Record_25));
  EXPECT_STREQ(kModule_25.picture(&kDefault_Nachweis_Record_25), "TRMO_025");
  EXPECT_EQ(kModule_25.picture_x, 128);
  EXPECT_EQ(kModule_25.picture_y, 121);
  EXPECT_EQ(kModule_25.inactive_buttons, kInactiveButton3);
  EXPECT_EQ(kModule_25.edit_fasteners, nullptr);
  EXPECT_STREQ(kModule_25.help_topic, "GLOBAL_TRMO_025");
  EXPECT_TRUE(kModule_25.sets_proof_type);
  EXPECT_TRUE(kModule_25.keeps_trace_file);
  const int colours[7] = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED};
  EXPECT_EQ(memcmp(kModule_25.colour_map, colours, sizeof colours), 0);
}

TEST_F(Hinged_Column_Base_Driver, FirstStartEditComputePrintAndSave) {
  // the defaults stop at gamma_B 0: compute shows the error table
  std::string screen;
  const int saved = Run(
      "5\n"
      "3\n"
      "2\n"
      "Fu\xC3\x9Fplatte = S355 (St52)\n"
      "ok\n"
      "1\n"
      "PLATTENTYP = b\xC3\xBCndige Fu\xC3\x9Fplatte\n"
      "PROFIL = ipe300\n"
      "G\xC3\xBCte = DIN 1045-1\n"
      "\xCE\xB3_B = 2.1\n"
      "dp< = 25\n"
      "AUSDRUCK = ausf\xC3\xBChrlicher Ausdruck\n"
      "ok\n"
      "4\n"
      "Vertikalkraft N_d = 300\nHorizontalkraft V_d = 20\n"
      "ok\n"
      "5\n"
      "6\n"
      "8\n"
      "ok\n",
      &screen);
  EXPECT_EQ(saved, 1) << screen;
  EXPECT_EQ(g_frame.current_proof_type, 25);
  EXPECT_NE(screen.find("Materialsicherheitbeiwert gM Beton <= 0"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Knopf 3 ist inaktiv"), std::string::npos) << screen;
  // the two-material sheet names the column and the plate
  EXPECT_NE(screen.find("St\xC3\xBCtze"), std::string::npos) << screen;
  const Nachweis_Record_25& r = g_nachweis_record_25;
  EXPECT_STREQ(r.geometry.Profile_Name, "IPE300          ");
  EXPECT_EQ(+r.geometry.concrete_grade, 6);  // the heading selects B55
  EXPECT_FLOAT_EQ(+r.geometry.gamma_B, 2.1f);
  EXPECT_EQ(+r.geometry.plate_type, kPlateFlush);
  EXPECT_EQ(+r.material.entry2.grade, 7);
  EXPECT_STREQ(r.results.designation, "SF B E 30");
  const std::string input = Read_Whole(folder_ + "/0001_05.INP");
  EXPECT_EQ(input.rfind("\xAEIPE300          \xAF\n 1 0 0 0 0\n 0 0 2 1\n 6 2.100000\n", 0), 0u) << input;
  const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
  EXPECT_NE(list.find("Typbezeichnung: SF B E 30"), std::string::npos) << list;
  EXPECT_NE(list.find("Maximale Ausnutzung"), std::string::npos) << list;
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERG"));

  // reopened and saved again: the same input file
  EXPECT_EQ(Run("8\nok\n"), 1);
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), input);
}

TEST_F(Hinged_Column_Base_Driver, ShortPrintOfASavedComponentIsPrinted) {
  const std::string saved =
      Read_Whole(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/hinged_column_base/flush_short.INP");
  FILE* file = fopen((folder_ + "/0001_05.INP").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fputs(saved.c_str(), file);
  fclose(file);
  std::string screen;
  EXPECT_EQ(Run("6\n8\nspeichern = nein\nok\n", &screen), 0) << screen;
  const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
  EXPECT_NE(list.find("Typbezeichnung: SF B E 30"), std::string::npos) << list;
  EXPECT_EQ(list.find("Nachweise"), std::string::npos) << list;
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.pdf").substr(0, 5), "%PDF-");
  // not saved: the input file is as it was
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), saved);
}

TEST_F(Hinged_Column_Base_Driver, EndingWithoutSavingLeavesNoInputFile) {
  EXPECT_EQ(Run("1\nPLATTENTYP = vorhandene Fu\xC3\x9Fplatte\nok\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_FALSE(Exists(folder_ + "/0001_05.INP"));
}

}  // namespace
