// The driver row of the bending splice: the toolbar loop on its record, from the first start on
// the defaults through the dialogs to saving, reopening the saved component, printing the
// example, and the picture that follows the plate layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/frame/frame_context.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/bending_splice.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Fixture(const char* name) { return Proof_Type_Fixture("bending_splice", name); }

// The system pictures named in the snapshots of `folder`, in the order they were drawn.
std::string Pictures_Drawn(const std::string& folder) {
  std::string newest;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.rfind("screen_", 0) == 0 && name > newest) newest = name;
    }
    closedir(dir);
  }
  const std::string svg = newest.empty() ? "" : Read_Whole(folder + "/" + newest);
  std::string pictures;
  for (size_t at = svg.find("[KRV003"); at != std::string::npos; at = svg.find("[KRV003", at + 1)) {
    pictures += svg.substr(at + 1, svg.find(']', at) - at - 1) + " ";
  }
  return pictures;
}

// A fresh component folder for component 0001, process number 5, with the toolbar the start-up
// would have shown.
class Bending_Splice_Driver : public Proof_Type_Driver_Test {
 protected:
  void SetUp() override {
    Enter_Driver_Folder("bending_splice_driver", 5, "7", "Biegestoß Hauptträger");
    unsetenv("ZORBWIN_SNAPSHOT");
  }

  // Runs the driver on the script; the screen text in *screen when given.
  int Run(const std::string& script, std::string* screen = nullptr) {
    return Run_Driver(Run_Nachweis_3, script, screen);
  }
};

TEST_F(Bending_Splice_Driver, RowNamesTheProofTypesOperations) {
  EXPECT_EQ(kModule_3.proof_type, 3);
  EXPECT_EQ(kModule_3.record, &g_nachweis_record_3);
  EXPECT_EQ(kModule_3.defaults, &kDefault_Nachweis_Record_3);
  EXPECT_EQ(kModule_3.record_size, sizeof(Nachweis_Record_3));
  EXPECT_EQ(kModule_3.picture_x, 0);
  EXPECT_EQ(kModule_3.picture_y, 123);
  EXPECT_TRUE(kModule_3.redraw_picture);
  EXPECT_EQ(kModule_3.clear_picture, nullptr);
  EXPECT_EQ(kModule_3.inactive_buttons, 0);
  EXPECT_STREQ(kModule_3.help_topic, "GLOBAL_TRMO_003");
  EXPECT_TRUE(kModule_3.sets_proof_type);
  EXPECT_FALSE(kModule_3.keeps_trace_file);
  const int colours[7] = {MC_NONE, MC_WHITE, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED};
  EXPECT_EQ(memcmp(kModule_3.colour_map, colours, sizeof colours), 0);
  // the picture by the plate layout: "a" for web plates only
  Nachweis_Record_3 r = kDefault_Nachweis_Record_3;
  struct Case {
    int layout;
    const char* picture;
  } const cases[] = {{0, "KRV003b"}, {1, "KRV003a"}, {2, "KRV003b"}, {5, "KRV003b"}};
  for (const Case& c : cases) {
    r.geometry.plate_layout = c.layout;
    EXPECT_STREQ(kModule_3.picture(&r), c.picture) << c.layout;
  }
}

TEST_F(Bending_Splice_Driver, FirstStartEditComputeAndSave) {
  // Steel grades (beam S235, plates S355), bolts M24 8.8, flange and web plates with the plate
  // sizes and the pitch across the web left to the check, the loads; compute and view; end with
  // saving.
  std::string screen;
  const int saved = Run(
      "2\n"
      "Tr\xC3\xA4ger = S235 (St37)\n"
      "Laschen = S355 (St52)\n"
      "ok\n"
      "3\n"
      "Werkstoff = 8.8\n"
      "ok\n"
      "1\n"
      "GURT- UND STEGLASCHEN =\n"
      "t_S = 0\nh_S = 0\ne_z = 0\n"
      "ok\n"
      "4\n"
      "Normalkraft N_d = 250\nMoment M_d = 380\n"
      "ok\n"
      "5\n"
      "8\n"
      "ok\n",
      &screen);
  EXPECT_EQ(saved, 1) << screen;
  EXPECT_EQ(g_frame.current_proof_type, 3);
  // the two-material dialog labels its slots for the bending splice
  EXPECT_NE(screen.find("Tr\xC3\xA4ger"), std::string::npos);
  const Nachweis_Record_3& r = g_nachweis_record_3;
  EXPECT_EQ(+r.material.entry1.grade, 5);
  EXPECT_EQ(+r.material.entry2.grade, 7);
  EXPECT_STREQ(r.bolts.class_name, "8.8SL");
  EXPECT_EQ(+r.geometry.plate_layout, 2);
  // the check wrote the derived plates and the chosen pitch back
  EXPECT_FLOAT_EQ(r.geometry.t_S, 9.0f);
  EXPECT_FLOAT_EQ(r.geometry.h_S, 339.0f);
  EXPECT_GT(+r.geometry.e_z, 0.1f);

  // The input file holds what the check derived, the list the saved record.
  const std::string input = Read_Whole(folder_ + "/0001_05.INP");
  char first_line[96];
  snprintf(first_line, sizeof first_line, " %f 21.000000 60.000000 50.000000 75.000000 2\n",
           r.geometry.e_z);
  EXPECT_EQ(input.substr(0, input.find('\n') + 1), first_line) << input;
  EXPECT_NE(input.find(" 50.000000 75.000000 50.000000 9.000000 339.000000 15.000000\n"),
            std::string::npos)
      << input;
  EXPECT_NE(input.find("\n4 2 0 1.00\n1.10 250.00 120.00 380.00\n"), std::string::npos) << input;
  const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
  EXPECT_NE(list.find(" \xCE" "bLaschen:  S355 (St52) \n"), std::string::npos) << list;
  EXPECT_NE(list.find("      h\xCE\\S\xCE" "r  =  339 mm    t\xCE\\S\xCE" "r  =  9.0 mm\n"),
            std::string::npos)
      << list;
  EXPECT_NE(list.find("Maximale Ausnutzung"), std::string::npos) << list;
  // compute-and-view leaves no error and no trace file behind
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERG"));

  // Reopening reads the saved file back to the same input.
  const Nachweis_Record_3 first = r;
  EXPECT_EQ(Run("8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(memcmp(&first.geometry, &g_nachweis_record_3.geometry, sizeof first.geometry), 0);
  EXPECT_EQ(memcmp(&first.bolts, &g_nachweis_record_3.bolts, sizeof first.bolts), 0);
  EXPECT_EQ(memcmp(&first.loads, &g_nachweis_record_3.loads, sizeof first.loads), 0);
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), input);
}

TEST_F(Bending_Splice_Driver, DefaultsAreRefusedByTheCheckNotByTheDriver) {
  // Without an input file the defaults open; computing them shows the reasons instead of a list.
  std::string screen;
  EXPECT_EQ(Run("5\n8\nspeichern = nein\nok\n", &screen), 0);
  EXPECT_NE(screen.find("Streckgrenze Tr\xC3\xA4ger <= 0"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Streckgrenze Laschen <= 0"), std::string::npos) << screen;
  EXPECT_FALSE(Exists(folder_ + "/0001_05.INP"));
  EXPECT_FALSE(Exists(folder_ + "/0001_05.OLI"));
}

TEST_F(Bending_Splice_Driver, ExampleFileOpensAndPrints) {
  const std::string example = Read_Whole(Fixture("example_05.INP"));
  FILE* file = fopen((folder_ + "/0001_05.INP").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fputs(example.c_str(), file);
  fclose(file);
  // Print (6) writes the list of the example; ending without saving keeps the input file.
  EXPECT_EQ(Run("6\n8\nspeichern = nein\nok\n"), 0);
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.OLI"), Read_Whole(Fixture("example_05.OLI")));
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), example);
}

TEST_F(Bending_Splice_Driver, PictureFollowsThePlateLayout) {
  // The example has flange and web plates: "KRV003b" at the start; web plates only chosen in
  // the geometry dialog draw "KRV003a" at once.
  const std::string example = Read_Whole(Fixture("example_05.INP"));
  FILE* file = fopen((folder_ + "/0001_05.INP").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fputs(example.c_str(), file);
  fclose(file);
  const std::string snapshots = folder_ + "/snapshots";
  setenv("ZORBWIN_SNAPSHOT", snapshots.c_str(), 1);
  EXPECT_EQ(Run("snapshot\n1\nSTEGLASCHEN =\nok\nsnapshot\n8\nspeichern = nein\nok\n"), 0);
  const std::string drawn = Pictures_Drawn(snapshots);
  EXPECT_NE(drawn.find("KRV003b.RPC KRV003a.RPC"), std::string::npos) << drawn;
  EXPECT_EQ(+g_nachweis_record_3.geometry.plate_layout, kLayoutWebPlates);
}

}  // namespace
