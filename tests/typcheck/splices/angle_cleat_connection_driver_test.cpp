// The driver row of the angle-cleat beam connection: the toolbar loop on its record, from the
// first start on the defaults through the dialogs to saving, the picture that follows the kind
// of secondary beam, and reopening and printing a saved component.
#include <gtest/gtest.h>

#include <dirent.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/run_program.h"
#include "typcheck/splices/angle_cleat_connection.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

std::string Fixture(const char* name) { return Proof_Type_Fixture("angle_cleat_connection", name); }

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// A fresh component folder for component 0001, process number 5, with the toolbar the start-up
// would have shown.
class Angle_Cleat_Driver : public Proof_Type_Driver_Test {
 protected:
  void SetUp() override {
    Enter_Driver_Folder("angle_cleat_driver", 5, "7", "Querträger Achse B");
    snprintf(g_frame.host_data_path, sizeof g_frame.host_data_path, "%s", folder_.c_str());
  }

  int Run(const std::string& script) { return Run_Driver(Run_Nachweis_2, script); }
};

TEST_F(Angle_Cleat_Driver, RowNamesTheProofTypesOperations) {
  EXPECT_EQ(kModule_2.proof_type, 2);
  EXPECT_EQ(kModule_2.record, &g_nachweis_record_2);
  EXPECT_EQ(kModule_2.defaults, &kDefault_Nachweis_Record_2);
  EXPECT_EQ(kModule_2.record_size, sizeof(Nachweis_Record_2));
  Nachweis_Record_2 r = kDefault_Nachweis_Record_2;
  EXPECT_STREQ(kModule_2.picture(&r), "TRMO_002");
  r.geometry.channel_flag = 1;
  EXPECT_STREQ(kModule_2.picture(&r), "TRMO_002a");
  EXPECT_EQ(kModule_2.picture_x, 65);
  EXPECT_EQ(kModule_2.picture_y, 108);
  EXPECT_TRUE(kModule_2.redraw_picture);
  EXPECT_EQ(kModule_2.clear_picture, nullptr);
  EXPECT_EQ(kModule_2.inactive_buttons, 0);
  EXPECT_STREQ(kModule_2.help_topic, "GLOBAL_TRMO_002");
  EXPECT_TRUE(kModule_2.sets_proof_type);
  EXPECT_FALSE(kModule_2.keeps_trace_file);
  const int colours[7] = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED};
  EXPECT_EQ(memcmp(kModule_2.colour_map, colours, sizeof colours), 0);
  for (auto operation : {kModule_2.edit_geometry, kModule_2.edit_material, kModule_2.edit_fasteners,
                         kModule_2.edit_loads})
    EXPECT_NE(operation, nullptr);
}

TEST_F(Angle_Cleat_Driver, FirstStartEditComputeAndSave) {
  // Steel grades (main beam S235, secondary beam and angles S355), bolts M20 8.8 with 2 mm
  // clearance, a notch of 40 mm, the load; compute and view; end with saving.
  const int saved = Run(
      "2\n"
      "Quertr\xC3\xA4ger = S355 (St52)\n"
      "Winkel = S355 (St52)\n"
      "ok\n"
      "3\n"
      "Schraubengr\xC3\xB6\xC3\x9F" "e = M20\n"
      "Werkstoff = 8.8\n"
      "Nennlochspiel \xCE\x94" "d = 2\n"
      "ok\n"
      "1\n"
      "e_A = 40\n"
      "ok\n"
      "4\n"
      "Querkraft V_d = 250\n"
      "ok\n"
      "5\n"
      "8\n"
      "ok\n");
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(g_frame.current_proof_type, 2);
  const Nachweis_Record_2& r = g_nachweis_record_2;
  EXPECT_EQ(+r.material.entry1.grade, 5);
  EXPECT_EQ(+r.material.entry2.grade, 7);
  EXPECT_EQ(+r.material.entry3.grade, 7);
  EXPECT_STREQ(r.bolts.class_name, "8.8SL");
  EXPECT_EQ(+r.results.rows, 4);
  EXPECT_EQ(+r.results.main_rows, 3);

  // The input file holds the layout of the computation, the list the saved record.
  const std::string input = Read_File(folder_ + "/0001_05.INP");
  EXPECT_EQ(input.substr(0, input.find("\n 40")),
            "\xAEIPE500          \xAF\n\xAEIPE400          \xAF\n\xAEL100X10         \xAF")
      << input;
  // the layout the check found (from the second run on it stays as it is)
  char lengths[128];
  snprintf(lengths, sizeof lengths, "\n 40.000000 5.000000\n %f %f %f %f\n", r.geometry.e_1q,
           r.geometry.e_q, r.geometry.e_1h, r.geometry.L_w);
  EXPECT_NE(input.find(lengths), std::string::npos) << input;
  EXPECT_FLOAT_EQ(r.geometry.e_1q, 33.0f);
  EXPECT_FLOAT_EQ(r.geometry.L_w, 320.0f);
  EXPECT_NE(input.find("\n2 2 0 2.00\n1.10 250.00\n"), std::string::npos) << input;
  const std::string list = Read_File(folder_ + "/0001_05.OLI");
  EXPECT_NE(list.find(" ╬bQuerträger:  S355 (St52) \n"), std::string::npos) << list;
  EXPECT_NE(list.find("Nachweis erfüllt."), std::string::npos) << list;
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERG"));  // compute-and-view leaves no trace file

  // Reopening reads the saved file back to the same input.
  const Nachweis_Record_2 first = r;
  EXPECT_EQ(Run("8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(memcmp(&first.geometry, &g_nachweis_record_2.geometry, sizeof first.geometry), 0);
  EXPECT_EQ(memcmp(&first.bolts, &g_nachweis_record_2.bolts, sizeof first.bolts), 0);
  EXPECT_EQ(memcmp(&first.loads, &g_nachweis_record_2.loads, sizeof first.loads), 0);
  EXPECT_EQ(Read_File(folder_ + "/0001_05.INP"), input);
}

TEST_F(Angle_Cleat_Driver, PictureFollowsTheChannelChosenInTheGeometryDialog) {
  const std::string snapshots = folder_ + "/snapshots";
  mkdir(snapshots.c_str(), 0755);
  setenv("ZORBWIN_SNAPSHOT", snapshots.c_str(), 1);
  // The last module picture of the latest snapshot.
  auto picture = [&] {
    std::string latest;
    DIR* dir = opendir(snapshots.c_str());
    while (dirent* entry = dir != nullptr ? readdir(dir) : nullptr) {
      const std::string name = entry->d_name;
      if (name.find(".svg") != std::string::npos && name > latest) latest = name;
    }
    if (dir != nullptr) closedir(dir);
    const std::string svg = Read_File(snapshots + "/" + latest);
    const size_t at = svg.rfind("[TRMO_002");
    return at == std::string::npos ? std::string() : svg.substr(at + 1, svg.find(']', at) - at - 1);
  };
  // before any dialog, and after the geometry dialog has taken a channel
  EXPECT_EQ(Run("snapshot\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(picture(), "TRMO_002.RPC");
  EXPECT_EQ(Run("1\nProfil QT = U260\nok\nsnapshot\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(picture(), "TRMO_002a.RPC");
  EXPECT_EQ(+g_nachweis_record_2.geometry.channel_flag, 1);
}

TEST_F(Angle_Cleat_Driver, DefaultsAreRefusedByTheCheckNotByTheDriver) {
  // Without an input file the defaults open; computing them shows the reasons instead of a list.
  Define_Toolbar();
  Use_Event_Script("5\n8\nspeichern = nein\nok\n");
  testing::internal::CaptureStdout();
  const int saved = Run_Nachweis_2();
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(saved, 0);
  EXPECT_NE(screen.find("Streckgrenze Haupttr\xC3\xA4ger <= 0"), std::string::npos) << screen;
  EXPECT_FALSE(Exists(folder_ + "/0001_05.INP"));
  EXPECT_FALSE(Exists(folder_ + "/0001_05.OLI"));
}

TEST_F(Angle_Cleat_Driver, ExampleFileOpensAndPrints) {
  const std::string example = Read_File(Fixture("example_05.INP"));
  Write_File(folder_ + "/0001_05.INP", example);
  // Print (6) writes the list of the example; ending without saving keeps the input file.
  EXPECT_EQ(Run("6\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(Read_File(folder_ + "/0001_05.OLI"), Read_File(Fixture("example_05.OLI")));
  EXPECT_EQ(Read_File(folder_ + "/0001_05.INP"), example);
}

}  // namespace
