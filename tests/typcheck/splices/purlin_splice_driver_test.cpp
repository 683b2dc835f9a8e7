// The driver row of the purlin splice: the toolbar loop on its record, from the first start on
// the defaults through the dialogs, compute and view, to saving, and reopening the saved
// component.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/purlin_splice.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("purlin_splice", name); }

// A fresh component folder for component 0001, process number 7, with the toolbar the start-up
// would have shown and the position text of the reviewed list.
class Purlin_Splice_Driver : public Proof_Type_Driver_Test {
 protected:
  void SetUp() override {
    Enter_Driver_Folder("purlin_splice_driver", 7, "4.2", "Pfettenstoß Achse C");
  }

  // Runs the driver on the script; the screen text in *screen when given.
  int Run(const std::string& script, std::string* screen = nullptr) {
    return Run_Driver(Run_Nachweis_21, script, screen);
  }
};

TEST_F(Purlin_Splice_Driver, RowNamesTheProofTypesOperations) {
  EXPECT_EQ(kModule_21.proof_type, 21);
  EXPECT_EQ(kModule_21.record, &g_nachweis_record_21);
  EXPECT_EQ(kModule_21.defaults, &kDefault_Nachweis_Record_21);
  EXPECT_EQ(kModule_21.record_size, sizeof(Nachweis_Record_21));
  EXPECT_STREQ(kModule_21.picture(kModule_21.record), "TRMO_021");
  EXPECT_EQ(kModule_21.picture_x, 75);
  EXPECT_EQ(kModule_21.picture_y, 108);
  EXPECT_FALSE(kModule_21.redraw_picture);
  EXPECT_EQ(kModule_21.inactive_buttons, 0);
  EXPECT_STREQ(kModule_21.help_topic, "GLOBAL_TRMO_021");
  EXPECT_FALSE(kModule_21.sets_proof_type);
  EXPECT_TRUE(kModule_21.keeps_trace_file);
  const int colours[7] = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_WHITE};
  EXPECT_EQ(memcmp(kModule_21.colour_map, colours, sizeof colours), 0);
}

TEST_F(Purlin_Splice_Driver, NewComponentComputesOnlyAfterTheLayoutIsChosen) {
  // A first start: the check tells what is missing; ending without saving leaves no file.
  std::string screen;
  EXPECT_EQ(Run("5\n8\nspeichern = nein\nok\n", &screen), 0);
  EXPECT_NE(screen.find("Fehlermeldungen"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Streckgrenze <= 0; Stahlsorte w\xC3\xA4hlen!"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Ausf\xC3\xBChrungstyp nicht gew\xC3\xA4hlt; Typ A oder B w\xC3\xA4hlen!"),
            std::string::npos)
      << screen;
  EXPECT_FALSE(Exists(folder_ + "/0001_07.INP"));
  EXPECT_FALSE(Exists(folder_ + "/0001_07.OLI"));  // no list of a check that stopped
  EXPECT_FALSE(Exists(folder_ + "/0001_07.ERR"));
  EXPECT_FALSE(Exists(folder_ + "/0001_07.ERG"));
  EXPECT_EQ(g_frame.current_proof_type, 0);
  EXPECT_EQ(g_frame.running_trace, nullptr);
}

TEST_F(Purlin_Splice_Driver, FirstStartEditComputeAndSave) {
  // Steel S235, bolts M20 10.9 with 2 mm clearance, the moment splice of layout B on an IPE240
  // with channels and the detailed list, M_d = 30 kNm; compute and view; end with saving.
  std::string screen;
  const int saved = Run(
      "2\n"
      "ok\n"
      "3\n"
      "Schraubengr\xC3\xB6\xC3\x9F" "e = M20\n"
      "Werkstoff = 10.9\n"
      "Nennlochspiel \xCE\x94" "d = 2\n"
      "ok\n"
      "1\n"
      "Sto\xC3\x9F" "art = biegesteif\n"
      "Typ B =\n"
      "Profil = IPE240\n"
      "Sto\xC3\x9Fteil = mit U-Profil\n"
      "Druckausgabe = ausf. Ausdruck\n"
      "ok\n"
      "4\n"
      "Moment M_d = 30\n"
      "ok\n"
      "5\n"
      "8\n"
      "ok\n",
      &screen);
  EXPECT_EQ(saved, 1) << screen;
  // compute and view showed the list
  EXPECT_NE(screen.find("PMUBH20E24"), std::string::npos) << screen;
  EXPECT_EQ(g_frame.current_proof_type, 0);

  // The input file is the example's, the list the reviewed one.
  EXPECT_EQ(Read_Whole(folder_ + "/0001_07.INP"), Read_Whole(Fixture("example_07.INP")));
  EXPECT_EQ(Read_Whole(folder_ + "/0001_07.OLI"), Read_Whole(Fixture("example_07.OLI")));
  EXPECT_FALSE(Exists(folder_ + "/0001_07.ERG"));  // compute-and-view leaves no trace file
  EXPECT_EQ(g_frame.running_trace, nullptr);

  // Reopening reads the saved file back to the same input; print writes the list again.
  const Nachweis_Record_21 first = g_nachweis_record_21;
  EXPECT_EQ(Run("6\n8\nspeichern = nein\nok\n", &screen), 0);
  const Nachweis_Record_21& again = g_nachweis_record_21;
  EXPECT_EQ(memcmp(&first.geometry, &again.geometry, sizeof first.geometry), 0);
  EXPECT_EQ(memcmp(&first.bolts, &again.bolts, sizeof first.bolts), 0);
  EXPECT_EQ(memcmp(&first.loads, &again.loads, sizeof first.loads), 0);
  EXPECT_EQ(+again.material.entry1.grade, 5);
  EXPECT_FLOAT_EQ(again.material.entry1.fy, 240.0f);
  EXPECT_EQ(Read_Whole(folder_ + "/0001_07.OLI"), Read_Whole(Fixture("example_07.OLI")));
  EXPECT_TRUE(Exists(folder_ + "/0001_07.pdf")) << screen;
}

}  // namespace
