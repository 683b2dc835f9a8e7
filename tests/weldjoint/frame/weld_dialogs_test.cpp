// The load sheet and the steel-grade sheets of the welded connection, driven through the event
// stream: which fields are editable, what OK stores and what cancel keeps.
#include "weldjoint/frame/weld_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "weldjoint/frame/weld_program.h"

namespace {

// The handle the next sheet or element will get: the dialogs' elements are numbered from there
// in the order they are created.
int Next_Handle() {
  const int sheet = Define_Prop_Sheet_(0, 0, 10, 10, 0, 0, nullptr, 0, 0);
  Undefine_Prop_Sheet_();
  return sheet + 1;
}

bool Shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

Nachweis_Record_27 Layout_Of(int kind, int arrangement) {
  Nachweis_Record_27 record = kDefault_Record_27;
  record.layout_saved.profile_kind = kind;
  record.layout_saved.weld_arrangement = arrangement;
  return record;
}

// M_x,d: editable only where the check takes it; elsewhere shown as 0, refused, and kept.
TEST(Weld_Load_Sheet, TorsionalMomentFollowsKindAndArrangement) {
  struct Case {
    const char* name;
    int kind, arrangement;
    bool editable;
  };
  const Case cases[] = {
      {"I with single welds", kKind_I_27, 1, false},  {"I all round", kKind_I_27, 2, false},
      {"MSH with single welds", kKind_MSH_27, 1, false}, {"MSH all round", kKind_MSH_27, 2, true},
      {"tube all round", kKind_Tube_27, 2, true},     {"flat all round", kKind_Flat_27, 2, true},
      {"round steel all round", kKind_Round_27, 2, true}, {"angle all round", kKind_Angle_27, 2, false},
      {"kind past the table all round", 9, 2, true},  {"negative kind all round", -1, 2, false},
  };
  for (const Case& c : cases) {
    Nachweis_Record_27 record = Layout_Of(c.kind, c.arrangement);
    const std::string screen = Run_Dialog("Mx,d = 7.25\nok\n", [&] { return Edit_Loads_27(&record); }, 1);
    EXPECT_EQ(record.Mx_d, c.editable ? 7.25f : 1.5f) << c.name;
    EXPECT_EQ(Shows(screen, "Mx,d = 0.00 kNm  (inaktiv)"), !c.editable) << c.name << "\n" << screen;
    EXPECT_EQ(Shows(screen, "Nicht aktiv: Mx,d"), !c.editable) << c.name;
  }
}

TEST(Weld_Load_Sheet, OkStoresEveryLoadAndCancelKeepsThem) {
  const std::string edits =
      "γ_M = 1.25\nN,d = -80\nVz,d = 12.5\nVy,d = 3\nMz,d = 4\nMy,d = 5\nKontaktabtrag Druckkraft = 40\n";
  Nachweis_Record_27 record = Layout_Of(kKind_I_27, 1);
  const std::string screen = Run_Dialog(edits + "abbruch\n", [&] { return Edit_Loads_27(&record); }, 0);
  EXPECT_TRUE(Shows(screen, "N,d = -80.00 kN")) << screen;  // the sheet took the values...
  EXPECT_EQ(record.N_d, 60.0f);                              // ...and cancel drops them
  EXPECT_EQ(record.gamma_M, 1.1f);
  EXPECT_EQ(record.contact_percent, 75.0f);

  Run_Dialog(edits + "ok\n", [&] { return Edit_Loads_27(&record); }, 1);
  const float stored[7] = {record.gamma_M, record.N_d, record.Vz_d, record.Vy_d, record.Mz_d, record.My_d, record.contact_percent};
  const float expected[7] = {1.25f, -80, 12.5f, 3, 4, 5, 40};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(stored[i], expected[i]) << i;
  EXPECT_EQ(record.Mx_d, 1.5f);
}

// The contact share has its stepper from 0 to 100 in steps of 5: typed values outside are refused.
TEST(Weld_Load_Sheet, ContactShareStaysWithinItsStepperRange) {
  Nachweis_Record_27 record = Layout_Of(kKind_I_27, 1);
  const std::string screen = Run_Dialog("Kontaktabtrag Druckkraft = 105\nKontaktabtrag Druckkraft = -5\nKontaktabtrag Druckkraft = 100\nok\n",
                                        [&] { return Edit_Loads_27(&record); }, 1);
  EXPECT_TRUE(Shows(screen, "Wert außerhalb von 0 bis 100: 105")) << screen;
  EXPECT_TRUE(Shows(screen, "Wert außerhalb von 0 bis 100: -5"));
  EXPECT_EQ(record.contact_percent, 100.0f);
}

TEST(Weld_Load_Sheet, PictureOfTheProfileKindOrNone) {
  // the tube's load picture on the sheet (its placeholder names it: the picture files are not
  // shipped)
  const std::string tube_screens = Fresh_Test_Folder("weld_load_pictures");
  setenv("ZORBWIN_SNAPSHOT", tube_screens.c_str(), 1);
  pxCls_();
  Nachweis_Record_27 tube = Layout_Of(kKind_Tube_27, 2);
  Run_Dialog("snapshot\nabbruch\n", [&] { return Edit_Loads_27(&tube); }, 0);
  const std::string with_picture = Newest_Snapshot(tube_screens);
  EXPECT_NE(with_picture.find("lastko_o.bmp"), std::string::npos) << with_picture;
  // a kind outside the table shows no picture and still opens
  const std::string odd_screens = Fresh_Test_Folder("weld_load_pictures");
  setenv("ZORBWIN_SNAPSHOT", odd_screens.c_str(), 1);
  pxCls_();
  Nachweis_Record_27 odd = Layout_Of(12, 1);
  Run_Dialog("snapshot\nabbruch\n", [&] { return Edit_Loads_27(&odd); }, 0);
  unsetenv("ZORBWIN_SNAPSHOT");
  const std::string without = Newest_Snapshot(odd_screens);
  EXPECT_NE(without.find("<svg"), std::string::npos);
  EXPECT_EQ(without.find("lastko_"), std::string::npos) << without;
}

// The steel-grade sheet: its elements are numbered from the sheet on (lists, toggles, "more").
struct Grade_Handles {
  int profile_list, weld_list, profile_toggle, weld_toggle;
};
Grade_Handles Grade_Sheet_Handles() {
  const int sheet = Next_Handle();
  return {sheet + 1, sheet + 2, sheet + 3, sheet + 4};
}
std::string Set(int handle, const std::string& value) { return "set " + std::to_string(handle) + " " + value + "\n"; }

TEST(Weld_Grade_Sheet, ChoosingGradesStoresTheirNumbers) {
  Nachweis_Record_27 record = kDefault_Record_27;
  Grade_Handles h = Grade_Sheet_Handles();
  const std::string screen =
      Run_Dialog(Set(h.weld_list, "S460 M/ML") + Set(h.profile_list, "2") + "ok\n", [&] { return Edit_Steel_Grades(&record); }, 1);
  EXPECT_EQ(record.grade_weld, 13);
  EXPECT_EQ(record.grade_profile, 7);
  // the record's grades 6 and 7 open as the list's entries 1 and 2, the user entry last
  EXPECT_TRUE(Shows(screen, "= S275 (St44)   {0: S235 (St37)")) << screen;
  EXPECT_TRUE(Shows(screen, "8: S460 M/ML, 9: benutzerdefiniert}"));
  EXPECT_TRUE(Shows(screen, "Knopf 15: ...  (inaktiv)"));

  h = Grade_Sheet_Handles();
  Run_Dialog(Set(h.weld_list, "0") + "abbruch\n", [&] { return Edit_Steel_Grades(&record); }, 0);
  EXPECT_EQ(record.grade_weld, 13);  // cancel keeps the grades
}

TEST(Weld_Grade_Sheet, UserMaterialOpensWithItsToggleAndMoreButton) {
  Nachweis_Record_27 record = kDefault_Record_27;
  record.grade_profile = kGrade_User_27;
  Grade_Handles h = Grade_Sheet_Handles();
  std::string screen = Run_Dialog("ok\n", [&] { return Edit_Steel_Grades(&record); }, 1);
  EXPECT_EQ(record.grade_profile, 14);  // OK without changes keeps it
  EXPECT_TRUE(Shows(screen, "= benutzerdefiniert   {")) << screen;
  EXPECT_TRUE(Shows(screen, "Ja/Nein Trägerprofil = ja"));
  EXPECT_TRUE(Shows(screen, "Knopf 15: ...\n"));
  EXPECT_TRUE(Shows(screen, "Knopf 14: ...  (inaktiv)"));

  // switching the toggle off selects the first grade
  h = Grade_Sheet_Handles();
  screen = Run_Dialog(Set(h.profile_toggle, "nein") + "ok\n", [&] { return Edit_Steel_Grades(&record); }, 1);
  EXPECT_EQ(record.grade_profile, 5);
  // and on again, or choosing the user entry of the list, stores 14
  h = Grade_Sheet_Handles();
  Run_Dialog(Set(h.weld_toggle, "ja") + Set(h.profile_list, "benutzerdefiniert") + "ok\n",
             [&] { return Edit_Steel_Grades(&record); }, 1);
  EXPECT_EQ(record.grade_profile, 14);
  EXPECT_EQ(record.grade_weld, 14);
}

TEST(Weld_Grade_Sheet, MoreButtonIsRefusedForAStandardGrade) {
  Nachweis_Record_27 record = kDefault_Record_27;
  const std::string screen = Run_Dialog("15\nabbruch\n", [&] { return Edit_Steel_Grades(&record); }, 0);
  EXPECT_TRUE(Shows(screen, "Knopf 15 ist inaktiv")) << screen;
  EXPECT_FALSE(Shows(screen, "Materialdaten"));
}

// Values confirmed in a user-material sheet stay even when "STAHLSORTE" is then cancelled.
TEST(Weld_Grade_Sheet, UserMaterialValuesStayAfterCancel) {
  Nachweis_Record_27 record = kDefault_Record_27;
  record.grade_weld = kGrade_User_27;
  const std::string script = "14\nE-Modul = 205000\nStreckgrenze = 320\nα_w = 0.8\nok\nabbruch\n";
  const std::string shown = Run_Dialog(script, [&] { return Edit_Steel_Grades(&record); }, 0);
  EXPECT_TRUE(Shows(shown, "=== Materialdaten für Schweißnähte ===")) << shown;
  EXPECT_EQ(record.E_weld_user, 205000.0f);
  EXPECT_EQ(record.fy_weld_user, 320.0f);
  EXPECT_EQ(record.alpha_w_user, 0.8f) << shown;
  EXPECT_EQ(record.grade_weld, 14);
}

TEST(Weld_Material_Sheets, OkStoresTheThreeValuesCancelKeepsThem) {
  Nachweis_Record_27 record = kDefault_Record_27;
  std::string screen = Run_Dialog("E-Modul = 190000\nStreckgrenze = 250\nStreckgrenze (t>40) = 230\nok\n",
                                  [&] { return Edit_Profile_Material(&record); }, 1);
  EXPECT_TRUE(Shows(screen, "Streckgrenze (t>40) = 230.00")) << screen;
  EXPECT_EQ(record.E_profile_user, 190000.0f);
  EXPECT_EQ(record.fy_profile_user, 250.0f);
  EXPECT_EQ(record.fy40_profile_user, 230.0f);
  Run_Dialog("E-Modul = 1\nabbruch\n", [&] { return Edit_Profile_Material(&record); }, 0);
  EXPECT_EQ(record.E_profile_user, 190000.0f);
  EXPECT_EQ(record.E_weld_user, 210000.0f);  // the welds' values are another sheet's
}

// The program's general help topic (a library entry that no sheet calls) opens its topic.
TEST(Weld_Program, GlobalHelpOpensItsTopic) {
  const std::string screen = Screen_Of([] { Show_Global_Help_27(); });
  EXPECT_NE(screen.find("GLOBAL_HELP_027"), std::string::npos) << screen;
}

}  // namespace
