// The main geometry sheet of beamjoint driven through the event stream: base type and
// arrangement, the symmetry question, the copies of a symmetric connection, what cancel puts
// back, and the hatching of absent members in the snapshot.
//
// This binary is compiled for code page 850; scripts and screen texts with umlauts are UTF-8.
#include "beamjoint/sheets/geometry_sheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <regex>

#include "tests/beamjoint/sheets/sheets_fixture.h"
#include "tests/support/temp_files.h"
#include "weldjoint/drawing/connection_drawing.h"

namespace {

using Geometry_Sheet = Sheet_Test;

int Edit(Nachweis_Record_16* record) { return Edit_Geometry_16(record, &record->bolts); }

// Bytes of the geometry part of two records agree.
bool Same_Geometry(const Nachweis_Record_16& a, const Nachweis_Record_16& b) {
  return memcmp(&a, &b, kGeometryPartSize_16) == 0;
}

// The text of the last snapshot written into `folder`.
std::string Last_Snapshot(const std::string& folder) {
  std::string last;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return "";
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".svg" && name > last) last = name;
  }
  closedir(dir);
  return last.empty() ? "" : Read_Whole(folder + "/" + last);
}

// The sheet hatches absent members with a diagonal of one dot in eight (first row: columns 0 and
// 8); the live drawing's weld hatch has another pattern, so only the sheet's hatch is looked for.
bool Shows_Absent_Member_Hatch(const std::string& svg) {
  // the hatch's first row of pixels: one at 0 and the next at 8, as the pattern's path draws them
  static const std::regex first_row(R"(<pattern [^>]*><path d="M0 0h1v1h-1zM8 0h1v1h-1z)");
  return std::regex_search(svg, first_row);
}

struct Base_Type_Case {
  const char* what;
  int start_arrangement;
  const char8_t* script;
  int base_type, arrangement;
  bool hatched;            // the snapshot holds a pattern fill
  const char8_t* type_name;  // the name of the base type written into the sheet
  int left_names;          // 1 the left members' names stand in the picture, 0 they do not,
                           // -1 not looked at (a snapshot keeps what the opening drew)
};

TEST_F(Geometry_Sheet, BaseTypeAndArrangementDecideTheActiveSidesAndTheHatching) {
  const Base_Type_Case cases[] = {
      {"general, both sides", kUnsymmetric_16, u8"snapshot\nok\n", 0, kUnsymmetric_16, false,
       u8"Winkel geschraubt/geschweißt", 1},
      {"end plate forces the right side", kUnsymmetric_16, u8"Basistyp: = 2\nsnapshot\nok\n", 2, kRightOnly_16, true,
       u8"Stirnplatte", -1},
      {"fin plate forces the right side", kLeftOnly_16, u8"Basistyp: = 3\nsnapshot\nok\n", 3, kRightOnly_16, true,
       u8"Fahnenblech", -1},
      {"right only names no left member", kRightOnly_16, u8"snapshot\nok\n", 0, kRightOnly_16, true,
       u8"Winkel geschraubt/geschweißt", 0},
      {"left only hatches the right", kUnsymmetric_16, u8"einseitig links = 1\nsnapshot\nok\n", 0, kLeftOnly_16, true,
       u8"Winkel geschraubt/geschweißt", 1},
  };
  for (const Base_Type_Case& c : cases) {
    Nachweis_Record_16 r = Default_Record_16;
    r.arrangement = c.start_arrangement;
    const std::string folder = Fresh_Test_Folder("beamjoint_geometry_snapshots");
    pxCls_();  // a fresh screen: the layer keeps what earlier cases drew onto it
    setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
    const std::string screen = Run_Dialog(U8(c.script), [&] { return Edit(&r); }, 1);
    unsetenv("ZORBWIN_SNAPSHOT");
    EXPECT_EQ(+r.base_type, c.base_type) << c.what;
    EXPECT_EQ(+r.arrangement, c.arrangement) << c.what;
    const std::string svg = Last_Snapshot(folder);
    ASSERT_FALSE(svg.empty()) << c.what;
    EXPECT_EQ(Shows_Absent_Member_Hatch(svg), c.hatched) << c.what;
    EXPECT_TRUE(Shows(svg, U8(c.type_name))) << c.what;
    EXPECT_TRUE(Shows(svg, ">IPEA400<")) << c.what;  // the main beam is always named
    if (c.left_names >= 0) {
      EXPECT_EQ(Shows(svg, ">I280<"), c.left_names == 1) << c.what;
      EXPECT_EQ(Shows(svg, ">L150X100X10<"), c.left_names == 1) << c.what;
    }
  }
  // with the end plate the other three arrangements and the right element cannot be chosen
  Nachweis_Record_16 r = Default_Record_16;
  const std::string screen = Run_Dialog(U8(u8"Basistyp: = 2\nbeidseitig symm. = 3\n6\nok\n"), [&] { return Edit(&r); }, 1);
  EXPECT_TRUE(Shows(screen, "beidseitig symm. = ( )  Wert 3  (inaktiv)")) << screen;
  EXPECT_TRUE(Shows(screen, "Anschlusswinkel / bearbeiten  (inaktiv)")) << screen;
  EXPECT_EQ(+r.arrangement, kRightOnly_16);
}

struct Symmetry_Case {
  const char* what;
  bool names_only;  // the sides differ only in their names
  const char8_t* script;
  bool asked;
  int arrangement;
  const char* right_beam;  // display name of the right beam afterwards
  const char* left_beam;
};

TEST_F(Geometry_Sheet, SymmetricArrangementMakesBothSidesEqualOrFallsBack) {
  const Symmetry_Case cases[] = {
      {"cancel falls back", false, u8"beidseitig symm. = 3\nabbruch\nok\n", true, kUnsymmetric_16, "IPEA240", "I280"},
      {"left to right", false, u8"beidseitig symm. = 3\nok\nok\n", true, kSymmetric_16, "I280", "I280"},
      {"right to left", false, u8"beidseitig symm. = 3\nvon rechts nach links = 2\nok\nok\n", true, kSymmetric_16,
       "IPEA240", "IPEA240"},
      {"names do not count", true, u8"beidseitig symm. = 3\nok\n", false, kSymmetric_16, "ANDERS", "I280"},
  };
  for (const Symmetry_Case& c : cases) {
    Nachweis_Record_16 r = Default_Record_16;
    if (c.names_only) {
      r.right_beam = r.left_beam;
      r.right_cleat = r.left_cleat;
      r.right_notch = r.left_notch;
      snprintf(r.right_beam.display_name, sizeof r.right_beam.display_name, "ANDERS");
      snprintf(r.right_cleat.name, sizeof r.right_cleat.name, "L999");
    }
    const std::string screen = Run_Dialog(U8(c.script), [&] { return Edit(&r); }, 1);
    EXPECT_EQ(Shows(screen, "=== Nachfrage ==="), c.asked) << c.what << screen;
    EXPECT_EQ(+r.arrangement, c.arrangement) << c.what;
    EXPECT_STREQ(r.right_beam.display_name, c.right_beam) << c.what;
    EXPECT_STREQ(r.left_beam.display_name, c.left_beam) << c.what;
    if (c.arrangement == kSymmetric_16 && !c.names_only) {
      EXPECT_EQ(memcmp(&r.left_cleat, &r.right_cleat, sizeof r.left_cleat), 0) << c.what;
      EXPECT_EQ(memcmp(&r.left_notch, &r.right_notch, sizeof r.left_notch), 0) << c.what;
    }
  }
}

// The left angle and then the right beam are edited on a connection with equal sides.
TEST_F(Geometry_Sheet, SymmetricConnectionCopiesEveryEditedBeamAndAngle) {
  struct Case {
    int arrangement;
    bool copied;
  };
  for (const Case c : {Case{kSymmetric_16, true}, Case{kUnsymmetric_16, false}}) {
    Nachweis_Record_16 r = Default_Record_16;
    r.right_beam = r.left_beam;
    r.right_cleat = r.left_cleat;
    r.right_notch = r.left_notch;
    r.arrangement = c.arrangement;
    Run_Dialog("4\ntypisierter Querschnitt = 2\na = 120\nok\n7\n = ipea240\nok\nok\n", [&] { return Edit(&r); }, 1);
    EXPECT_EQ(+r.left_cleat.a, 120) << c.arrangement;
    EXPECT_EQ(+r.right_cleat.a, c.copied ? 120 : 150) << c.arrangement;
    EXPECT_STREQ(r.left_beam.display_name, c.copied ? "IPEA240" : "I280") << c.arrangement;
    EXPECT_STREQ(r.right_beam.display_name, "IPEA240") << c.arrangement;
  }
}

TEST_F(Geometry_Sheet, CancelPutsTheGeometryBackButKeepsTheBolts) {
  Nachweis_Record_16 r = Default_Record_16;
  r.geometry_valid = 1;
  const Nachweis_Record_16 before = r;
  const std::string screen = Run_Dialog(U8(u8"5\n = ipea240\nok\neinseitig rechts = 2\n10\n2\nSchraubengröße = M20\nok\n"
                                           u8"e = 70\nok\nabbruch\n"),
                                        [&] { return Edit(&r); }, 0);
  EXPECT_TRUE(Same_Geometry(r, before));
  EXPECT_EQ(+r.bolts.size, 2);
  EXPECT_EQ(Message_Button_Handle, -1);

  // the same with OK keeps every change; the geometry pass decided geometry_valid
  r = before;
  Run_Dialog(U8(u8"5\n = ipea240\nok\neinseitig rechts = 2\n10\ne = 70\nok\nok\n"), [&] { return Edit(&r); }, 1);
  EXPECT_STREQ(r.main_beam.display_name, "IPEA240");
  EXPECT_EQ(+r.arrangement, kRightOnly_16);
  EXPECT_EQ(+r.bolt_layout.e, 70);
  EXPECT_EQ(+r.bolt_layout.reference, 2);  // the left element is gone
}

TEST_F(Geometry_Sheet, OneSidedArrangementMovesTheReferenceAtOpening) {
  Nachweis_Record_16 r = Default_Record_16;
  r.arrangement = kLeftOnly_16;
  r.bolt_layout.reference = 2;
  Run_Dialog("ok\n", [&] { return Edit(&r); }, 1);
  EXPECT_EQ(+r.bolt_layout.reference, 1);
}

TEST_F(Geometry_Sheet, AnyArrangementOrBaseTypeFromTheFileOpensAValidSheet) {
  // values no sheet can give, as a damaged but readable input file may hold them
  Nachweis_Record_16 r = Default_Record_16;
  r.base_type = 9;
  r.arrangement = -4;
  Run_Dialog("ok\n", [&] { return Edit(&r); }, 1);
  EXPECT_EQ(+r.base_type, 0);
  EXPECT_EQ(+r.arrangement, kUnsymmetric_16);
}

}  // namespace
