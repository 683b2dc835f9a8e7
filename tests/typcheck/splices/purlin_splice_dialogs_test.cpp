// Geometry and loads sheets of the purlin splice, driven through the event stream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/purlin_splice.h"
#include "tests/support/test_folder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The line of the screen text that names `label`, or "" when there is none.
std::string Line_Of(const std::string& screen, const std::string& label) {
  size_t at = screen.rfind(" " + label + " = ");
  if (at == std::string::npos) return "";
  size_t start = screen.rfind('\n', at) + 1;
  return screen.substr(start, screen.find('\n', at) - start);
}

class Purlin_Splice_Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    record = kDefault_Nachweis_Record_21;
    snapshots_ = Fresh_Test_Folder("purlin_splice_snapshots");
  }
  void TearDown() override {
    unsetenv("ZORBWIN_SNAPSHOT");
    Exit_Prop_Sheets_();
  }

  // Runs `dialog` on the script and returns the screen text (UTF-8).
  template <typename Dialog>
  std::string Run(const std::string& script, Dialog dialog, int expected_result) {
    return Run_Dialog(script, dialog, expected_result);
  }
  std::string Geometry(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Geometry_21(&record); }, expected_result);
  }
  std::string Loads(const std::string& script, int expected_result) {
    return Run(script, [this] { return Edit_Loads_21(&record.loads, &record); }, expected_result);
  }

  // The geometry sheet with snapshots; returns the last snapshot taken before the sheet closed
  // (it shows the screen as the last event left it).
  std::string Geometry_Snapshot(const std::string& script, int expected_result) {
    setenv("ZORBWIN_SNAPSHOT", snapshots_.c_str(), 1);
    Geometry(script, expected_result);
    unsetenv("ZORBWIN_SNAPSHOT");
    std::string last;
    DIR* folder = opendir(snapshots_.c_str());
    if (folder == nullptr) return "";
    while (dirent* entry = readdir(folder)) {
      if (std::string(entry->d_name) > last && entry->d_name[0] != '.') last = entry->d_name;
    }
    closedir(folder);
    FILE* file = fopen((snapshots_ + "/" + last).c_str(), "rb");
    if (file == nullptr) return "";
    std::string svg = Contents(file);
    fclose(file);
    return svg;
  }

  Nachweis_Record_21 record;
  std::string snapshots_;
};

TEST_F(Purlin_Splice_Dialogs, GeometrySheetOnTheBuiltInDefaults) {
  // Layout 4 (none chosen), the shear kind: no layout button pressed, no picture, "Typ C" and
  // the splice-part list inactive.
  const std::string screen = Geometry("ok\n", 0);
  EXPECT_TRUE(Contains(screen, "=== PFETTENSTOSS ===")) << screen;
  EXPECT_TRUE(Contains(screen, "Ausf\xC3\xBChrungstyp")) << screen;
  EXPECT_TRUE(Contains(Line_Of(screen, "Typ A"), "Typ A = ( )  Wert 1")) << screen;
  EXPECT_TRUE(Contains(Line_Of(screen, "Typ B"), "Typ B = ( )  Wert 2")) << screen;
  EXPECT_TRUE(Contains(Line_Of(screen, "Typ C"), "Typ C = ( )  Wert 3  (inaktiv)")) << screen;
  EXPECT_TRUE(Contains(Line_Of(screen, "Profil"), "Profil = IPE120   {0: IPE100, 1: IPE120,"))
      << screen;
  EXPECT_TRUE(Contains(Line_Of(screen, "Sto\xC3\x9F" "art"), "= querkraft   {0: biegesteif, 1: querkraft}"))
      << screen;
  EXPECT_TRUE(Contains(Line_Of(screen, "Sto\xC3\x9Fteil"), "= mit U-Profil   {0: mit Steglasche, 1: mit U-Profil}  (inaktiv)"))
      << screen;
  EXPECT_TRUE(Contains(Line_Of(screen, "Druckausgabe"), "= Kurzausdruck   {0: Kurzausdruck, 1: ausf. Ausdruck}"))
      << screen;
  EXPECT_TRUE(Contains(screen, "Hilfe: GEOMETRY_021")) << screen;
  // OK stores the values as they were
  EXPECT_EQ(memcmp(&record, &kDefault_Nachweis_Record_21, sizeof record), 0);

  const std::string svg = Geometry_Snapshot("ok\n", 0);
  EXPECT_FALSE(svg.empty());
  EXPECT_FALSE(Contains(svg, ".RPC]")) << svg;
}

TEST_F(Purlin_Splice_Dialogs, PicturesByLayoutAndKind) {
  struct Case {
    int type, kind;
    const char* picture;
  } const cases[] = {
      {1, 0, "TRMO_121.RPC"}, {2, 0, "TRMO_221.RPC"}, {3, 0, "TRMO_321.RPC"},
      {1, 1, "TRMO_421.RPC"}, {2, 1, "TRMO_521.RPC"}, {3, 1, "TRMO_321.RPC"},
      {1, 2, "TRMO_121.RPC"}, {0, 0, nullptr},        {4, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.kind);
    const char* picture = Geometry_Picture_21(c.type, c.kind);
    if (c.picture == nullptr) EXPECT_EQ(picture, nullptr);
    else EXPECT_STREQ(picture, c.picture);
  }

  // The sheet shows the picture of the layout chosen last, and only that one.
  const std::string svg = Geometry_Snapshot("Sto\xC3\x9F" "art = biegesteif\nTyp C =\nTyp B =\nok\n", 0);
  EXPECT_TRUE(Contains(svg, "[TRMO_221.RPC]")) << svg;
  EXPECT_FALSE(Contains(svg, "[TRMO_321.RPC]")) << svg;
  EXPECT_EQ(+record.geometry.type, kLayoutB_21);
}

TEST_F(Purlin_Splice_Dialogs, ShearKindTurnsLayoutCIntoA) {
  Set_Geometry_21(&record, 3, 5, 0, 0, 1);
  std::string screen;
  const std::string svg = Geometry_Snapshot("Sto\xC3\x9F" "art = querkraft\nok\n", 0);
  EXPECT_TRUE(Contains(svg, "[TRMO_421.RPC]")) << svg;
  EXPECT_FALSE(Contains(svg, "[TRMO_321.RPC]")) << svg;
  EXPECT_EQ(+record.geometry.type, kLayoutA_21);
  EXPECT_EQ(+record.geometry.kind, kShearJoint_21);
  EXPECT_EQ(+record.geometry.splice_part, kWebPlates_21);  // kept, though inactive

  // In the shear kind "Typ C" and the splice part cannot be chosen; back in the moment kind
  // they can.
  screen = Geometry("Typ C =\nSto\xC3\x9Fteil = mit U-Profil\nTyp B =\nok\n", 0);
  EXPECT_TRUE(Contains(screen, "Nicht aktiv: Typ C")) << screen;
  EXPECT_TRUE(Contains(screen, "Nicht aktiv: Sto\xC3\x9Fteil")) << screen;
  EXPECT_EQ(+record.geometry.type, kLayoutB_21);
  EXPECT_EQ(+record.geometry.splice_part, kWebPlates_21);
  Geometry("Sto\xC3\x9F" "art = biegesteif\nTyp C =\nSto\xC3\x9Fteil = mit U-Profil\nok\n", 0);
  EXPECT_EQ(+record.geometry.type, kLayoutC_21);
  EXPECT_EQ(+record.geometry.kind, kMomentSplice_21);
  EXPECT_EQ(+record.geometry.splice_part, kChannels_21);
}

TEST_F(Purlin_Splice_Dialogs, GeometryStoredOnOkOnly) {
  const Nachweis_Record_21 before = record;
  Geometry("Sto\xC3\x9F" "art = biegesteif\nTyp C =\nProfil = IPE270\nDruckausgabe = 1\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);

  Geometry("Sto\xC3\x9F" "art = biegesteif\nTyp C =\nProfil = IPE270\nSto\xC3\x9Fteil = 0\n"
           "Druckausgabe = ausf. Ausdruck\nok\n",
           0);
  const Geometry_Part_21 g = record.geometry;
  EXPECT_EQ(+g.type, kLayoutC_21);
  EXPECT_EQ(+g.purlin_size, 8);
  EXPECT_EQ(+g.splice_part, kWebPlates_21);
  EXPECT_EQ(+g.kind, kMomentSplice_21);
  EXPECT_EQ(+g.print_extent, 1);
  EXPECT_EQ(memcmp(&before.loads, &record.loads, sizeof record.loads), 0);
}

TEST_F(Purlin_Splice_Dialogs, LoadsSheetFollowsTheKind) {
  // The moment splice asks for a moment in kNm ...
  record.geometry.kind = kMomentSplice_21;
  std::string screen = Loads("Moment M_d = 12.5\nok\n", 0);
  EXPECT_TRUE(Contains(screen, "=== BELASTUNG ===")) << screen;
  EXPECT_TRUE(Contains(screen, "Moment M_d = 20.00 kNm")) << screen;
  EXPECT_TRUE(Contains(screen, "\xCE\xB3_M = 1.10")) << screen;
  EXPECT_TRUE(Contains(screen, "Hilfe: LOADS_021")) << screen;
  EXPECT_FLOAT_EQ(record.loads.load, 12.5f);

  // ... and after the kind was switched to shear the same value is a shear force in kN.
  Geometry("Typ A =\nSto\xC3\x9F" "art = querkraft\nok\n", 0);
  screen = Loads("abbruch\n", 1);
  EXPECT_TRUE(Contains(screen, "Querkraft V_d = 12.50 kN")) << screen;
  EXPECT_FALSE(Contains(screen, "Moment")) << screen;
}

TEST_F(Purlin_Splice_Dialogs, LoadsAreStoredAsTypedOrNotAtAll) {
  const Nachweis_Record_21 before = record;
  Loads("Querkraft V_d = 99\n\xCE\xB3_M = 2\nabbruch\n", 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
  // zero and negative values are stored: the design check refuses what it cannot use
  Loads("Querkraft V_d = -15\n\xCE\xB3_M = 0\nok\n", 0);
  EXPECT_FLOAT_EQ(record.loads.load, -15.0f);
  EXPECT_FLOAT_EQ(record.loads.gamma_M, 0.0f);
  EXPECT_EQ(memcmp(&before.geometry, &record.geometry, sizeof record.geometry), 0);
}

}  // namespace
