// The driver row of the typified shear connection: the whole use through the event stream, from
// the first start on the defaults through the dialogs, compute-and-view and printing to saving,
// and reopening the saved component.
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
#include "typcheck/splices/typified_shear_connection.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("typified_shear_connection", name); }

// A fresh component folder for component 0001, process number 5, with the toolbar the start-up
// would have shown.
class Typified_Shear_Connection_Driver : public Proof_Type_Driver_Test {
 protected:
  void SetUp() override {
    Enter_Driver_Folder("typified_shear_driver", 5, "7", "Nebenträger an HT");
  }

  // Runs the driver on the script; screen_ receives what the screen showed.
  int Run(const std::string& script) { return Run_Driver(Run_Nachweis_23, script, &screen_); }

  std::string screen_;
};

TEST_F(Typified_Shear_Connection_Driver, RowNamesTheProofTypesOperations) {
  EXPECT_EQ(kModule_23.proof_type, 23);
  EXPECT_EQ(kModule_23.record, &g_nachweis_record_23);
  EXPECT_EQ(kModule_23.defaults, &kDefault_Nachweis_Record_23);
  EXPECT_EQ(kModule_23.record_size, sizeof(Nachweis_Record_23));
  Nachweis_Record_23 r = kDefault_Nachweis_Record_23;
  EXPECT_STREQ(kModule_23.picture(&r), "KRV_023W");
  r.geometry.connection_kind = kConnectionEndPlate_23;
  EXPECT_STREQ(kModule_23.picture(&r), "KRV_023S");
  EXPECT_EQ(kModule_23.picture_x, 80);
  EXPECT_EQ(kModule_23.picture_y, 118);
  EXPECT_FALSE(kModule_23.redraw_picture);  // chosen once; the geometry dialog draws it again
  EXPECT_EQ(kModule_23.inactive_buttons, 0);
  EXPECT_STREQ(kModule_23.help_topic, "GLOBAL_TRMO_023");
  EXPECT_TRUE(kModule_23.sets_proof_type);
  EXPECT_TRUE(kModule_23.keeps_trace_file);
  const int colours[7] = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_WHITE};
  EXPECT_EQ(memcmp(kModule_23.colour_map, colours, sizeof colours), 0);
}

TEST_F(Typified_Shear_Connection_Driver, FirstStartEditComputePrintAndSave) {
  // Without an input file the defaults open. Material S235 for all three parts, M20 bolts with
  // 2 mm clearance, the notch IK1 and the full list, 150 kN; compute and view, print, save.
  const int saved = Run(
      "2\n"
      "ok\n"
      "3\n"
      "Schraubengr\xC3\xB6\xC3\x9F" "e = M20\n"
      "Nennlochspiel \xCE\x94" "d = 2\n"
      "ok\n"
      "1\n"
      "Tr\xC3\xA4gerausklinkung = IK1\n"
      "Druckgestaltung = ausf. Ausdruck\n"
      "ok\n"
      "4\n"
      "Querkraft V_d = 150\n"
      "ok\n"
      "5\n"
      "6\n"
      "7\n"
      "8\n"
      "ok\n");
  EXPECT_EQ(saved, 1) << screen_;
  EXPECT_EQ(g_frame.current_proof_type, 23);
  // the material dialog labelled the slots of the angle connection
  EXPECT_NE(screen_.find("Winkel"), std::string::npos);
  // compute-and-view showed the list, print wrote the PDF, help showed the topic
  EXPECT_NE(screen_.find("IW 20 14"), std::string::npos) << screen_;
  EXPECT_NE(screen_.find("Nachweis erf\xC3\xBCllt."), std::string::npos) << screen_;
  EXPECT_NE(screen_.find("GLOBAL_TRMO_023"), std::string::npos) << screen_;
  EXPECT_NE(screen_.find("Gedruckt: "), std::string::npos) << screen_;
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.pdf").substr(0, 5), "%PDF-");
  // no error or trace file of the compute-and-view is left; the saved files are those of the
  // reviewed example
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERG"));
  const std::string input = Read_Whole(folder_ + "/0001_05.INP");
  EXPECT_EQ(input, Read_Whole(Fixture("angles_05.INP")));
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.OLI"), Read_Whole(Fixture("angles_05.OLI")));

  // Reopening reads the saved file back to the same input part.
  const Nachweis_Record_23 first = g_nachweis_record_23;
  EXPECT_EQ(Run("8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(memcmp(&first.geometry, &g_nachweis_record_23.geometry, sizeof first.geometry), 0);
  // (the material part's grade 0 of the first start is read back as today's number 5)
  EXPECT_EQ(+g_nachweis_record_23.material.mode, 3);
  const Material_Entry* before[3] = {&first.material.entry1, &first.material.entry2,
                                     &first.material.entry3};
  const Material_Part& now = g_nachweis_record_23.material;
  const Material_Entry* after[3] = {&now.entry1, &now.entry2, &now.entry3};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(+after[k]->grade, +before[k]->grade);
    EXPECT_FLOAT_EQ(after[k]->fy, before[k]->fy);
    EXPECT_FLOAT_EQ(after[k]->fy_thick, before[k]->fy_thick);
    EXPECT_FLOAT_EQ(after[k]->E, before[k]->E);
    EXPECT_FLOAT_EQ(after[k]->G, before[k]->G);
  }
  EXPECT_EQ(memcmp(&first.bolts, &g_nachweis_record_23.bolts, sizeof first.bolts), 0);
  EXPECT_EQ(memcmp(&first.loads, &g_nachweis_record_23.loads, sizeof first.loads), 0);
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), input);
}

TEST_F(Typified_Shear_Connection_Driver, EndPlateExampleOpensComputesAndPrints) {
  const std::string example = Read_Whole(Fixture("end_plate_05.INP"));
  FILE* file = fopen((folder_ + "/0001_05.INP").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fputs(example.c_str(), file);
  fclose(file);
  // The material dialog labels the third slot as the end plate; compute and view, print, and
  // end without saving: the input file stays as it was.
  EXPECT_EQ(Run("2\nabbruch\n5\n6\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_NE(screen_.find("Stirnplatte"), std::string::npos);
  EXPECT_NE(screen_.find("IS 20 4"), std::string::npos) << screen_;
  EXPECT_NE(screen_.find("Alle Nachweise wurden erfolgreich gef\xC3\xBChrt!"), std::string::npos)
      << screen_;
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.OLI"), Read_Whole(Fixture("end_plate_05.OLI")));
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), example);
}

TEST_F(Typified_Shear_Connection_Driver, DefaultsComputeToTheErrorTable) {
  // The defaults hold no material values: compute-and-view shows the reasons, nothing is saved.
  EXPECT_EQ(Run("5\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_NE(screen_.find("Materialdaten Haupttr\xC3\xA4ger ung\xC3\xBCltig"), std::string::npos)
      << screen_;
  EXPECT_FALSE(Exists(folder_ + "/0001_05.INP"));
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERR"));
  EXPECT_FALSE(Exists(folder_ + "/0001_05.OLI"));
}

}  // namespace
