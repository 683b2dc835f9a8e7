// The driver row of the end-plate splice: the toolbar loop on its record, from the first start
// on the defaults through the dialogs, compute-and-view and printing to saving, and reopening
// the saved component.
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
#include "typcheck/splices/end_plate_splice.h"
#include "tests/support/test_folder.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

std::string Fixture(const char* name) { return Proof_Type_Fixture("end_plate_splice", name); }

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// A fresh component folder for component 0001, process number 5, with the toolbar the start-up
// would have shown.
class End_Plate_Splice_Driver : public Proof_Type_Driver_Test {
 protected:
  void SetUp() override {
    Enter_Driver_Folder("end_plate_splice_driver", 5, "24", "Trägerstoß Achse 3", 120);
  }

  // Runs the driver on the script; the screen text in *screen when given.
  int Run(const std::string& script, std::string* screen = nullptr) {
    return Run_Driver(Run_Nachweis_24, script, screen);
  }

  void Put_Input_File(const char* fixture) {
    Proof_Type_Driver_Test::Put_Input_File(Fixture(fixture));
  }
};

TEST_F(End_Plate_Splice_Driver, RowNamesTheProofTypesOperations) {
  EXPECT_EQ(kModule_24.proof_type, 24);
  EXPECT_EQ(kModule_24.record, &g_nachweis_record_24);
  EXPECT_EQ(kModule_24.defaults, &kDefault_Nachweis_Record_24);
  EXPECT_EQ(kModule_24.record_size, sizeof(Nachweis_Record_24));
  EXPECT_EQ(kModule_24.picture_x, 15);
  EXPECT_EQ(kModule_24.picture_y, 108);
  EXPECT_TRUE(kModule_24.redraw_picture);
  EXPECT_STREQ(kModule_24.clear_picture, "Leer");
  EXPECT_EQ(kModule_24.inactive_buttons, 0);
  EXPECT_STREQ(kModule_24.help_topic, "GLOBAL_TRMO_024");
  EXPECT_TRUE(kModule_24.sets_proof_type);
  EXPECT_TRUE(kModule_24.keeps_trace_file);
  const int colours[7] = {MC_NONE, MC_DGREY, MC_DGREY, MC_BLUE, MC_BLACK, MC_RED, MC_RED};
  EXPECT_EQ(memcmp(kModule_24.colour_map, colours, sizeof colours), 0);
}

TEST_F(End_Plate_Splice_Driver, PictureFollowsColumnAndRib) {
  struct Case {
    float h_Pr, h_R;
    const char* picture;
  } const cases[] = {{0.0f, 0.0f, "TRMO024_st"},     {0.005f, 100.0f, "TRMO024_st"},
                     {300.0f, 0.0f, "TRMO024_RL"},   {300.0f, 0.005f, "TRMO024_RL"},
                     {300.0f, 150.0f, "TRMO024_OF"}, {300.0f, 300.0f, "TRMO024_GE"},
                     {300.0f, 299.995f, "TRMO024_GE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h_Pr << " " << c.h_R);
    Nachweis_Record_24 r = kDefault_Nachweis_Record_24;
    r.geometry.h_Pr = c.h_Pr;
    r.geometry.h_R = c.h_R;
    EXPECT_STREQ(kModule_24.picture(&r), c.picture);
  }
}

TEST_F(End_Plate_Splice_Driver, FirstStartEditComputePrintAndSave) {
  // Steel grades (beam S235, plate S355), bolts M20 10.9 preloaded, the geometry of the
  // projecting example, the loads; compute and view, print, end with saving.
  std::string screen;
  const int saved = Run(
      "2\n"
      "Stirnplatte = S355 (St52)\n"
      "ok\n"
      "3\n"
      "planm\xC3\xA4\xC3\x9Fige Vorspannung = ja\n"
      "ok\n"
      "1\n"
      "PROFIL = HE340B\nANSCHLUSSTYP = IH4\nd_p = 25\nh_R = 150\n"
      "Gebrauchsf\xC3\xA4higkeits- = ja\nBERECHNUNGSMODUS = vorh. Belastung\n"
      "ok\n"
      "4\n"
      "V_d = 150\nmax. M_d = 150\nmin. M_d = -250\n"
      "ok\n"
      "5\n"
      "6\n"
      "8\n"
      "ok\n",
      &screen);
  EXPECT_EQ(saved, 1) << screen;
  EXPECT_EQ(g_frame.current_proof_type, 24);
  const Nachweis_Record_24& r = g_nachweis_record_24;
  EXPECT_EQ(+r.material.entry2.grade, 7);
  EXPECT_STREQ(r.bolts.class_name, "10.9SLV");
  EXPECT_STREQ(r.results.designation, "IH 4B 34 20");
  // compute-and-view showed the list; print wrote the PDF beside it
  EXPECT_NE(screen.find("Maximale Ausnutzung"), std::string::npos) << screen;
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.pdf").substr(0, 5), "%PDF-");
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERG"));  // the trace file lives only for the view

  // The saved input is the projecting example with the plate thickness the check used; the
  // component's own grade number (which the two-material sheet leaves alone) is saved as a reopen
  // reads it. The list written on saving is the example's reviewed list.
  const std::string input = Read_Whole(folder_ + "/0001_05.INP");
  std::string example = Read_Whole(Fixture("projecting.INP"));
  example.replace(example.find(" 0.000000 300"), 9, " 25.000000");
  EXPECT_EQ(input, example);
  const std::string list = Read_Whole(folder_ + "/0001_05.OLI");
  EXPECT_EQ(list, Read_Whole(Fixture("projecting.OLI")));

  // Reopening reads the saved file back to the same input: saving it again unchanged writes
  // the same file.
  EXPECT_EQ(Run("8\nok\n"), 1);
  EXPECT_EQ(Read_Whole(folder_ + "/0001_05.INP"), input);
  EXPECT_STREQ(g_nachweis_record_24.geometry.profile_name, "HE340B");
  EXPECT_FLOAT_EQ(+g_nachweis_record_24.geometry.d_p, 25.0f);
  EXPECT_FLOAT_EQ(+g_nachweis_record_24.loads.min_M_d, -250.0f);
}

TEST_F(End_Plate_Splice_Driver, SavingStoresThePlateTheCheckUsed) {
  // The flush example leaves the plate to the table (0); saved after a computation, the file
  // holds the 25 mm of the table.
  Put_Input_File("flush.INP");
  EXPECT_EQ(Run("5\n8\nok\n"), 1);
  const std::string input = Read_Whole(folder_ + "/0001_05.INP");
  EXPECT_EQ(input.substr(0, input.find('\n', input.find('\n') + 1) + 1),
            "\xAEHE200A\xAF\n 25.000000 0.000000 0.000000 1 0 0 1 1 0.000000\n");
}

TEST_F(End_Plate_Splice_Driver, DefaultsAreRefusedByTheCheckNotByTheDriver) {
  std::string screen;
  EXPECT_EQ(Run("5\n8\nspeichern = nein\nok\n", &screen), 0);
  EXPECT_NE(screen.find("Streckgrenze Profil <= 0"), std::string::npos) << screen;
  EXPECT_FALSE(Exists(folder_ + "/0001_05.INP"));
  EXPECT_FALSE(Exists(folder_ + "/0001_05.OLI"));
  EXPECT_FALSE(Exists(folder_ + "/0001_05.ERR"));
}

TEST_F(End_Plate_Splice_Driver, PictureIsClearedAndRedrawnAfterTheGeometrySheet) {
  // The default record (column, no rib height) shows "TRMO024_RL"; after choosing a splice in
  // the geometry sheet "Leer" clears the area and "TRMO024_st" is drawn.
  const std::string snapshots = Fresh_Test_Folder("end_plate_splice_driver_snapshots");
  setenv("ZORBWIN_SNAPSHOT", snapshots.c_str(), 1);
  EXPECT_EQ(Run("1\nSto\xC3\x9F = ja\nok\n8\nspeichern = nein\nok\n"), 0);
  unsetenv("ZORBWIN_SNAPSHOT");
  // the last snapshot before the end dialog shows the screen after the geometry sheet
  std::string all;
  DIR* dir = opendir(snapshots.c_str());
  ASSERT_NE(dir, nullptr);
  std::string last;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".svg") {
      all += Read_Whole(snapshots + "/" + name);
      if (name > last) last = name;
    }
  }
  closedir(dir);
  EXPECT_NE(all.find("[TRMO024_RL.RPC]"), std::string::npos);
  const std::string after = Read_Whole(snapshots + "/" + last);
  const size_t clear = after.find("[Leer.RPC]");
  const size_t splice = after.find("[TRMO024_st.RPC]");
  EXPECT_NE(clear, std::string::npos);
  EXPECT_NE(splice, std::string::npos);
  EXPECT_LT(clear, splice);
}

}  // namespace
