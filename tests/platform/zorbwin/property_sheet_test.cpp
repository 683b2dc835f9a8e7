// Property sheets, polls, keys and answers driven through the event stream.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/hvr/hvr.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

// A small sheet with one element of every kind, as a dialog would build it.
struct Small_Sheet {
  double width = 100.0;
  double clearance = 1.0;
  int size = 2;
  int mode = 1;
  int preload = 0;
  char name[9] = "IPE300";
  int h_width = 0, h_clearance = 0, h_size = 0, h_mode1 = 0, h_mode2 = 0, h_preload = 0, h_name = 0;

  void Build() {
    Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "GEOMETRIE", 4, 1);
    Draw_Funny_Text_to_PS_(10, 43, "b", 0, 2);
    h_width = Add_Float_to_PS_(60, 30, 4, "%4.0f", 1, 0, &width);
    Draw_Funny_Text_to_PS_(110, 43, "mm", 0, 2);
    Draw_Funny_Text_to_PS_(10, 73, "N\xCE\\d\xCE\x72", 0, 2);  // N with subscript d
    h_clearance = Add_Float_to_PS_(60, 60, 4, "%4.1f", 1, 7, &clearance);
    Add_SingleStep_to_Float_(h_clearance, 0.0, 0.1, 2.01);
    Draw_Funny_Text_to_PS_(10, 103, "Schraubengr\x94\xE1" "e", 0, 2);  // code page 850
    h_size = Add_Stringlist_to_PS_(120, 90, 1, 0, 15, 5, 8, &size);
    for (const char* s : {"M12", "M16", "M20", "M22"}) Fill_Stringlist_of_PS_(h_size, 0, s);
    h_mode1 = Add_Alternativ_Button_to_PS_(10, 120, 30, &mode, 1, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(h_mode1, "Standard", 0, 2);
    h_mode2 = Add_Alternativ_Button_to_PS_(10, 140, 31, &mode, 2, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(h_mode2, "Benutzerdefiniert", 0, 2);
    h_preload = Add_Logical_Button_to_PS_(10, 160, 6, &preload, &_SYMBOLIC_YES_RASTER, &_SYMBOLIC_NO_RASTER);
    Add_Aligned_Connected_Text_to_Button_of_PS_(h_preload, "Vorspannung", 0, 2);
    Draw_Funny_Text_to_PS_(10, 193, "Profil", 0, 2);
    h_name = Add_Text_to_PS_(60, 180, 8, 0, name);
    Add_Single_Button_to_PS_(10, 250, 1, 3, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS_(150, 250, "GEOMETRY_001");
    Add_Single_Button_to_PS_(300, 250, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet_();
  }
};

class Property_Sheet : public testing::Test {
 protected:
  void TearDown() override { Exit_Prop_Sheets_(); }
};

TEST_F(Property_Sheet, StoresValuesAndReturnsEventIds) {
  Small_Sheet s;
  s.Build();
  Use_Event_Script(
      "# values by label and by handle\n"
      "b = 120\n" +
      std::string("set ") + std::to_string(s.h_size) + " M22\n" +
      "N_d = 1,5\n"  // event 7 ends the edit
      "Benutzerdefiniert = 2\n"
      "vorspannung = ja\n"
      "Profil = HEB200\n"
      "ok\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 7);
  EXPECT_EQ(s.width, 120.0);
  EXPECT_EQ(s.size, 3);
  EXPECT_DOUBLE_EQ(s.clearance, 1.5);
  EXPECT_EQ(Edit_Prop_Sheet_(), 31);
  EXPECT_EQ(s.mode, 2);
  EXPECT_EQ(Edit_Prop_Sheet_(), 6);
  EXPECT_EQ(s.preload, 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);  // the text field has no event; ok ends
  EXPECT_STREQ(s.name, "HEB200");
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("=== GEOMETRIE ==="), std::string::npos);
  EXPECT_NE(screen.find("Zahl    b = 120 mm"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Schraubengröße = M22"), std::string::npos) << screen;
}

// A text drawn where another starts paints over it: the field is then named by the new text.
TEST_F(Property_Sheet, ATextDrawnOverAnotherReplacesIt) {
  Small_Sheet s;
  s.Build();
  Draw_Funny_Text_to_PS_(10, 43, "d", 0, 2);
  Use_Event_Script("d = 130\nok\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(s.width, 130.0);
  EXPECT_NE(screen.find("Zahl    d = 100 mm"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Zahl    b ="), std::string::npos) << screen;
}

// In a row of number fields each with its own label, the next field's label is not taken as
// the unit of the field before it.
TEST_F(Property_Sheet, ARowOfLabelledFieldsHasNoUnitsBetweenThem) {
  Define_Prop_Sheet_(100, 100, 500, 300, 1, 1, "REIHE", 4, 1);
  double first = 1.0, second = 2.0;
  Draw_Funny_Text_to_PS_(22, 30, "aw1", 0, 2);
  Add_Float_to_PS_(50, 16, 5, "%5.1f", 1, 0, &first);
  Draw_Funny_Text_to_PS_(122, 30, "aw2", 0, 2);
  Add_Float_to_PS_(150, 16, 5, "%5.1f", 1, 0, &second);
  Draw_Funny_Text_to_PS_(200, 30, "mm", 0, 2);
  Add_Single_Button_to_PS_(20, 170, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  const std::string screen = Run_Dialog("ok\n", [] { return Edit_Prop_Sheet_(); }, 1);
  EXPECT_NE(screen.find("Zahl    aw1 = 1.0\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Zahl    aw2 = 2.0 mm\n"), std::string::npos) << screen;
  Undefine_Prop_Sheet_();
}

// A label drawn with its own "=" shows it once and names its field without it.
TEST_F(Property_Sheet, ALabelWithItsOwnEqualsSignShowsItOnce) {
  Define_Prop_Sheet_(100, 100, 500, 300, 1, 1, "ERDAUFLAST", 4, 1);
  double cover = 1.05, weight = 18.0;
  Draw_Funny_Text_to_PS_(22, 30, "h  =", 0, 2);
  Add_Float_to_PS_(50, 16, 5, "%5.2f", 1, 0, &cover);
  Draw_Funny_Text_to_PS_(110, 30, "m", 0, 2);
  Draw_Funny_Text_to_PS_(22, 60, "\xC0\xCE\\1\xCEr =", 0, 2);  // gamma with index 1
  Add_Float_to_PS_(60, 46, 5, "%5.1f", 1, 0, &weight);
  Add_Single_Button_to_PS_(20, 170, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  const std::string screen = Run_Dialog("h = 2\nok\n", [] { return Edit_Prop_Sheet_(); }, 1);
  EXPECT_NE(screen.find("Zahl    h = 1.05 m\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Zahl    \xCE\xB3_1 = 18.0\n"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("= ="), std::string::npos) << screen;
  EXPECT_EQ(cover, 2.0);
  Undefine_Prop_Sheet_();
}

// A text drawn while a register page is filled stands on that page: it shows only with it.
TEST_F(Property_Sheet, AFreeTextOfAPageShowsOnlyWithIt) {
  Define_Prop_Sheet_(100, 100, 750, 502, 1, 1, "SEITEN", 4, 1);
  Draw_Funny_Text_to_PS_(10, 20, "Kopf", 0, 2);  // on no page
  const int pages = Add_Register_to_PS_(340, 37, 640, 364, 0);
  Add_Member_to_Register_(pages, 1, "Eins");
  Draw_Funny_Text_to_PS_(350, 350, "Fussnote eins", 0, 2);
  Add_Member_to_Register_(pages, 2, "Zwei");
  Draw_Funny_Text_to_PS_(350, 350, "Fussnote zwei", 0, 2);  // same place, other page
  Set_Selected_Register_Member_(pages, 1);
  Add_Single_Button_to_PS_(20, 470, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  const std::string folder = Fresh_Test_Folder("sheet_page_texts");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  Use_Event_Script("seite Zwei\nok\n");
  testing::internal::CaptureStdout();
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 2);
  const std::string svg = Newest_Snapshot(folder);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  const std::string screen = testing::internal::GetCapturedStdout();
  unsetenv("ZORBWIN_SNAPSHOT");
  const size_t second = screen.find("=== SEITEN ===", screen.find("=== SEITEN ===") + 1);
  ASSERT_NE(second, std::string::npos) << screen;
  const std::string first_page = screen.substr(0, second), second_page = screen.substr(second);
  for (const std::string& page : {first_page, second_page}) EXPECT_NE(page.find("  Kopf\n"), std::string::npos);
  EXPECT_NE(first_page.find("Fussnote eins"), std::string::npos) << screen;
  EXPECT_EQ(first_page.find("Fussnote zwei"), std::string::npos) << screen;
  EXPECT_NE(second_page.find("Fussnote zwei"), std::string::npos) << screen;
  EXPECT_EQ(second_page.find("Fussnote eins"), std::string::npos) << screen;
  EXPECT_NE(svg.find(">Fussnote eins<"), std::string::npos) << svg;
  EXPECT_EQ(svg.find(">Fussnote zwei<"), std::string::npos) << svg;
  Undefine_Prop_Sheet_();
}

// The texts of a page name only the fields of that page: a unit of the first page that stands
// left of a field of the second page is the unit of its own field, and the field of the second
// page keeps its own label and unit.
TEST_F(Property_Sheet, TextsOfAPageNameOnlyItsFields) {
  double h = 5, t = 7;
  Define_Prop_Sheet_(100, 100, 750, 502, 1, 1, "SEITEN", 4, 1);
  const int pages = Add_Register_to_PS_(340, 37, 640, 364, 0);
  Add_Member_to_Register_(pages, 1, "Eins");
  Draw_Funny_Text_to_PS_(350, 114, "h", 0, 4096);
  Add_Float_to_PS_(370, 100, 5, "%5.0f", 1, 0, &h);
  Draw_Funny_Text_to_PS_(420, 114, "mm", 0, 2);
  Add_Member_to_Register_(pages, 2, "Zwei");
  Draw_Funny_Text_to_PS_(350, 114, "t", 0, 4096);
  Add_Float_to_PS_(430, 100, 5, "%5.0f", 1, 0, &t);
  Draw_Funny_Text_to_PS_(480, 114, "cm", 0, 2);
  Set_Selected_Register_Member_(pages, 1);
  Add_Single_Button_to_PS_(20, 470, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Use_Event_Script("seite Zwei\nt = 8\nok\n");
  testing::internal::CaptureStdout();
  Activate_Prop_Sheet_();
  EXPECT_EQ(Edit_Prop_Sheet_(), 2);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("Zahl    h = 5 mm\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Zahl    t = 7 cm\n"), std::string::npos) << screen;
  EXPECT_EQ(t, 8);
  Undefine_Prop_Sheet_();
}

// A greyed entry is shown as such and can still be chosen; a list refilled after truncating
// shows the new modes.
TEST_F(Property_Sheet, GreyedListEntriesAreMarkedAndStayChoosable) {
  Small_Sheet s;
  s.Build();
  Truncate_Stringlist_of_PS_(s.h_size, 0);
  Fill_Stringlist_of_PS_(s.h_size, kListEntryGreyed, "M12");
  Fill_Stringlist_of_PS_(s.h_size, 0, "M16");
  Use_Event_Script("set " + std::to_string(s.h_size) + " M12\nok\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(s.size, 0);
  EXPECT_NE(screen.find("0: M12 (grau), 1: M16}"), std::string::npos) << screen;
}

TEST_F(Property_Sheet, RefusesWhatTheSheetCannotTake) {
  Small_Sheet s;
  s.Build();
  Change_Activity_PS_(s.h_width, -1);
  Use_Event_Script(
      "b = 80\n"              // inactive
      "N_d = 2.5\n"           // outside the stepping range 0 .. 2.01
      "N_d = abc\n"           // not a number
      "Profil = ABCDEFGHIJK\n"  // cut to the field's 8 characters
      "press 99\n"            // no such button
      "gibt es nicht = 3\n"   // no such field
      "abbruch\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(s.width, 100.0);
  EXPECT_EQ(s.clearance, 1.0);
  EXPECT_STREQ(s.name, "ABCDEFGH");
  for (const char* refusal : {"Nicht aktiv: b", "außerhalb", "Keine Zahl: abc", "Kein solcher Knopf",
                              "Kein Feld \"gibt es nicht\""})
    EXPECT_NE(screen.find(refusal), std::string::npos) << refusal << "\n" << screen;
}

// The program keeps number fields in single precision: what lies beyond its range would be
// stored as an infinity, so it is refused and the field keeps its value; the largest values
// that fit are taken.
TEST_F(Property_Sheet, NumberFieldTakesOnlyValuesOfTheSinglePrecisionRange) {
  struct Case {
    const char* value;
    const char* refusal;  // null: stored
    double stored;
  } const cases[] = {
      {"1e39", "Zahl außerhalb des Zahlenbereichs: 1e39", 0},
      {"-1e39", "Zahl außerhalb des Zahlenbereichs: -1e39", 0},
      {"1e308", "Zahl außerhalb des Zahlenbereichs: 1e308", 0},
      {"-1e308", "Zahl außerhalb des Zahlenbereichs: -1e308", 0},
      {"1e400", "Zahl außerhalb des Zahlenbereichs: 1e400", 0},
      {"-inf", "Zahl außerhalb des Zahlenbereichs: -inf", 0},
      {"nan", "Keine Zahl: nan", 0},
      {"3.4e38", nullptr, 3.4e38},
      {"-3,4e38", nullptr, -3.4e38},
  };
  for (const Case& c : cases) {
    Small_Sheet s;
    s.Build();
    Use_Event_Script(std::string("b = ") + c.value + "\nok\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Edit_Prop_Sheet_(), 1);
    std::string screen = testing::internal::GetCapturedStdout();
    if (c.refusal != nullptr) {
      EXPECT_NE(screen.find(c.refusal), std::string::npos) << c.value << "\n" << screen;
      EXPECT_EQ(s.width, 100.0) << c.value;
    } else {
      EXPECT_EQ(screen.find("Zahl au"), std::string::npos) << screen;
      EXPECT_EQ(s.width, c.stored) << c.value;
    }
    Exit_Prop_Sheets_();
  }
}

// A text field holds a name, which an input file frames in « and »: a name holding either
// would end early or not read back, so it is refused and the field keeps its name; any other
// name (an umlaut, a blank, a quote) is taken.
TEST_F(Property_Sheet, TextFieldRefusesANameWithAGuillemet) {
  struct Case {
    const char* value;
    bool refused;
    const char* stored;  // in code page 850
  } const cases[] = {
      {"A»B«C", true, "IPE300"}, {"A«B", true, "IPE300"},  {"»", true, "IPE300"},
      {"HEB«", true, "IPE300"},  {"HEB200", false, "HEB200"}, {"Träger", false, "Tr\x84ger"},
      {"U 2\"<>", false, "U 2\"<>"},
  };
  for (const Case& c : cases) {
    Small_Sheet s;
    s.Build();
    Use_Event_Script(std::string("Profil = ") + c.value + "\nok\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Edit_Prop_Sheet_(), 1);
    std::string screen = testing::internal::GetCapturedStdout();
    EXPECT_EQ(screen.find(std::string("Name mit « oder » nicht erlaubt: ") + c.value) != std::string::npos, c.refused)
        << c.value << "\n" << screen;
    EXPECT_STREQ(s.name, c.stored) << c.value;
    Exit_Prop_Sheets_();
  }
}

TEST_F(Property_Sheet, InactiveButtonIsNotPressed) {
  Small_Sheet s;
  s.Build();
  Use_Event_Script("1\n3\n");
  int ok = 0;
  // The OK button is the last element added: find it by pressing after making it inactive.
  Change_Activity_PS_(s.h_name + 3, -1);
  testing::internal::CaptureStdout();
  ok = Edit_Prop_Sheet_();
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ok, 3);
  EXPECT_NE(screen.find("Knopf 1 ist inaktiv"), std::string::npos) << screen;
}

TEST_F(Property_Sheet, PollTakesOnlyAPollLineStandingNext) {
  Small_Sheet s;
  s.Build();
  Use_Event_Script("poll 2\npress 3\n");
  EXPECT_EQ(Quick_Check_Prop_Sheet_(), 2);
  EXPECT_EQ(Quick_Check_Prop_Sheet_(), -1);  // "press 3" stays for the edit
  EXPECT_EQ(hitkey_(), 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Quick_Check_Prop_Sheet_(), -1);  // end of stream: no button
  EXPECT_EQ(hitkey_(), 1);                   // ... and Esc
  EXPECT_EQ(getkey_(), 27);
}

TEST_F(Property_Sheet, PollOfANewStreamStartsAtItsFirstLine) {
  // a stream left in the middle, then a new one: its first peek must not return to the old
  // stream's position
  Use_Event_Script("poll 0\npoll 0\npoll 0\npoll 1\n");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Quick_Check_Prop_Sheet_(), 0);
  Use_Event_Script("poll 0\npoll 0\npoll 0\npoll 0\npoll 2\n");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Quick_Check_Prop_Sheet_(), 0) << i;
  EXPECT_EQ(Quick_Check_Prop_Sheet_(), 2);
  EXPECT_EQ(Quick_Check_Prop_Sheet_(), -1);
}

TEST_F(Property_Sheet, KeysAreTakenFromTheStream) {
  Use_Event_Script("key enter\nkey 65\nkey esc\n");
  Small_Sheet s;
  s.Build();
  ASSERT_EQ(hitkey_(), 1);
  EXPECT_EQ(getkey_(), 13);
  EXPECT_EQ(getkey_(), 65);
  // A sheet defined but not yet shown sees no keys of the stream.
  Define_Prop_Sheet_(0, 0, 100, 100, 1, 1, "NEU", 1, 1);
  EXPECT_EQ(hitkey_(), 0);
  Activate_Prop_Sheet_();
  EXPECT_EQ(getkey_(), 27);
}

TEST_F(Property_Sheet, AnswersTakeTheirDefaultOnAnEmptyLine) {
  struct Case {
    const char* line;
    int default_yes;
    int answer;
  } const cases[] = {
      {"j\n", 0, 1},  {"ja\n", 0, 1},   {"yes\n", 0, 1}, {"n\n", 1, 0},    {"nein\n", 1, 0},
      {"no\n", 1, 0}, {"\n", 1, 1},     {"\n", 0, 0},    {"vielleicht\nn\n", 1, 0},
  };
  testing::internal::CaptureStdout();
  for (const Case& c : cases) {
    Use_Event_Script(c.line);
    Init_Message_();
    Fill_Message_("Aktuelle Bearbeitung abbrechen?");
    EXPECT_EQ(Answer_is_Yes_(c.default_yes) != 0, c.answer != 0) << c.line;
  }
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("| Aktuelle Bearbeitung abbrechen? |"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Bitte j oder n."), std::string::npos);
}

int g_close_calls = 0;
int Refuse_Close(void*) {
  ++g_close_calls;
  return 0;
}

TEST_F(Property_Sheet, CloseLineAsksTheCloseFunction) {
  Small_Sheet s;
  s.Build();
  g_close_calls = 0;
  HVRSetCloseFct_(Refuse_Close);
  Use_Event_Script("close\npress 3\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(g_close_calls, 1);
  HVRSetCloseFct_(nullptr);
}

TEST_F(Property_Sheet, EndOfStreamInASheetAsksToCloseAndEndsTheRun) {
  Small_Sheet s;
  s.Build();
  g_close_calls = 0;
  HVRSetCloseFct_(Refuse_Close);
  Use_Event_Script("b = 90\n");
  EXPECT_EXIT(
      {
        Edit_Prop_Sheet_();
        fprintf(stderr, "close calls %d\n", g_close_calls);
      },
      testing::ExitedWithCode(0), "");
  HVRSetCloseFct_(nullptr);
}

TEST_F(Property_Sheet, HelpButtonShowsTheTopic) {
  Small_Sheet s;
  s.Build();
  Init_Helpview_("/hilfe", "TRAMO.HLP");
  Append_Helpfile_("/hilfe/TRMO_001.HLP");
  Use_Event_Script("hilfe\nabbruch\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("Hilfe zum Thema GEOMETRY_001"), std::string::npos) << screen;
  EXPECT_NE(screen.find("/hilfe/TRMO_001.HLP"), std::string::npos);
}

// Shown but not editable (-2) keeps the value on the screen in black and refuses input; not
// shown (0) leaves the element out of the snapshot, marks it so on the screen text and refuses
// it too.
TEST_F(Property_Sheet, ActivityCodesShowProtectOrHideAnElement) {
  struct Case {
    int state;
    const char* listed;   // the field's line on the screen text, null: not listed
    const char* refusal;  // what the line "b = 80" gets
    const char* drawn;    // the field in the snapshot, null: not drawn
  } const cases[] = {
      {1, "Zahl    b = 80 mm\n", nullptr, "data-active=\"1\""},
      {-1, "Zahl    b = 100 mm  (inaktiv)\n", "Nicht aktiv: b", "data-active=\"0\""},
      {-2, "Zahl    b = 100 mm  (inaktiv) (nur Anzeige)\n", "Nur Anzeige: b", "data-active=\"0\""},
      {0, "Zahl    b = 100 mm  (inaktiv) (nicht angezeigt)\n", "Nicht sichtbar: b", nullptr},
  };
  const std::string folder = Fresh_Test_Folder("sheet_activity");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  for (const Case& c : cases) {
    Small_Sheet s;
    s.Build();
    Change_Activity_PS_(s.h_width, c.state);
    Use_Event_Script("b = 80\nok\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Edit_Prop_Sheet_(), 1);
    const std::string screen = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s.width, c.refusal == nullptr ? 80.0 : 100.0) << c.state;
    if (c.listed != nullptr) {
      EXPECT_NE(screen.find(c.listed), std::string::npos) << c.state << "\n" << screen;
    } else {
      EXPECT_EQ(screen.find("Zahl    b"), std::string::npos) << screen;
    }
    if (c.refusal != nullptr) {
      EXPECT_NE(screen.find(c.refusal), std::string::npos) << c.state << "\n" << screen;
    }
    const std::string svg = Newest_Snapshot(folder);
    const std::string element = "data-handle=\"" + std::to_string(s.h_width) + "\" ";
    const size_t at = svg.find(element);
    if (c.drawn == nullptr) {
      EXPECT_EQ(at, std::string::npos) << svg;
    } else {
      ASSERT_NE(at, std::string::npos) << svg;
      EXPECT_EQ(svg.compare(at + element.size(), strlen(c.drawn), c.drawn), 0) << c.state;
      // shown, editable or not, the value is black; greyed it is grey
      const size_t value = svg.find("class=\"number\"", at);
      ASSERT_NE(value, std::string::npos);
      const bool black = svg.compare(svg.find("fill=\"", value) + 6, 7, "#000000") == 0;
      EXPECT_EQ(black, c.state != -1) << c.state;
    }
    Exit_Prop_Sheets_();
  }
  // A button not shown is not pressed.
  Small_Sheet s;
  s.Build();
  Change_Activity_PS_(s.h_name + 3, 0);  // the OK button, the last element added
  Use_Event_Script("ok\n1\nabbruch\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 3);
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("Knopf 1 ist nicht sichtbar"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Knopf 1: OK  (inaktiv) (nicht angezeigt)"), std::string::npos) << screen;
  unsetenv("ZORBWIN_SNAPSHOT");
}

// A sheet of two pages, the second with a sub-register of two pages, as the column-base sheet
// builds it: the common buttons first, then each page's elements after its page.
struct Paged_Sheet {
  double b = 400.0, t = 30.0, x = 170.0;
  int pages = 0, sub = 0, h_b = 0, h_t = 0, h_x = 0;

  void Build() {
    Define_Prop_Sheet_(100, 100, 750, 502, 1, 1, "GEOMETRIE", 4, 1);
    Add_Single_Button_to_PS_(10, 370, 1, 40, "abbrechen", nullptr, 0);
    Add_Single_Button_to_PS_(300, 370, 1, 42, "best\x84tigen", nullptr, 0);
    pages = Add_Register_to_PS_(340, 37, 640, 364, 0);
    EXPECT_EQ(Add_Member_to_Register_(pages, 1, "St\x81tze"), 1);
    Draw_Funny_Text_to_PS_(350, 93, "b", 0, 2);
    h_b = Add_Float_to_PS_(400, 80, 6, "%6.0f", 1, 32, &b);
    EXPECT_EQ(Add_Member_to_Register_(pages, 2, "Fu\xE1-\nplatte"), 2);
    Draw_Funny_Text_to_PS_(350, 123, "t", 0, 2);
    h_t = Add_Float_to_PS_(400, 110, 6, "%6.1f", 1, 34, &t);
    sub = Add_Register_to_PS_(345, 140, 635, 300, 0);  // lies on page 2
    Add_Member_to_Register_(sub, 101, "Position");
    Draw_Funny_Text_to_PS_(350, 193, "x'", 0, 2);
    h_x = Add_Float_to_PS_(400, 180, 6, "%6.0f", 1, 0, &x);
    Add_Member_to_Register_(sub, 102, "Geometrie");
    EXPECT_EQ(Set_Selected_Register_Member_(pages, 1), 1);
    Add_Help_to_PS_(150, 370, "GEO_TRMO_041");  // after the pages: on none
    Activate_Prop_Sheet_();
  }
};

TEST_F(Property_Sheet, RegisterShowsOnlyTheChosenPage) {
  Paged_Sheet s;
  s.Build();
  const std::string folder = Fresh_Test_Folder("sheet_register");
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  Use_Event_Script(
      "t = 25\n"                   // page 2 is not chosen: refused
      "seite Fu\xC3\x9F-platte\n"  // chosen by its tab label: returns its id
      "t = 25\n"                   // event 34
      "x' = 150\n"                 // on the sub-register's chosen page
      "102\n"                      // the sub-register's second page, by its id
      "x' = 160\n"                 // now hidden
      "seite 7\n"                  // no such page
      "seite Position\n"
      "press 1\n"                  // page 1 by its id; no button has it
      "42\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 2);
  std::string svg = Newest_Snapshot(folder);
  EXPECT_EQ(Edit_Prop_Sheet_(), 34);
  EXPECT_EQ(s.t, 25.0);
  EXPECT_EQ(Edit_Prop_Sheet_(), 102);
  EXPECT_EQ(Edit_Prop_Sheet_(), 101);
  EXPECT_EQ(s.x, 150.0);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(Edit_Prop_Sheet_(), 42);
  const std::string screen = testing::internal::GetCapturedStdout();
  for (const char* expected :
       {"Nicht sichtbar: t", "Nicht sichtbar: x'", "Keine solche Seite auf dieser Maske: 7",
        "Register: [1 Stütze] 2 Fuß-platte\n", "Register: 1 Stütze [2 Fuß-platte]\n", "Register: [101 Position] 102 Geometrie\n",
        "Zahl    t = 25.0\n", "Zahl    b = 400\n"})
    EXPECT_NE(screen.find(expected), std::string::npos) << expected << "\n" << screen;
  // Before the first choice page 1 stood alone: its field drawn, the others not, the tabs with
  // the chosen one marked; the help button lies on no page.
  EXPECT_NE(svg.find("data-handle=\"" + std::to_string(s.h_b) + "\""), std::string::npos);
  EXPECT_EQ(svg.find("data-handle=\"" + std::to_string(s.h_t) + "\""), std::string::npos);
  EXPECT_EQ(svg.find("data-handle=\"" + std::to_string(s.sub) + "\""), std::string::npos);
  EXPECT_NE(svg.find("<g class=\"tab\" data-id=\"1\" data-chosen=\"1\">"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<g class=\"tab\" data-id=\"2\" data-chosen=\"0\">"), std::string::npos);
  EXPECT_NE(svg.find(">platte</text>"), std::string::npos);
  EXPECT_NE(svg.find(">?</text>"), std::string::npos);
  // Undefining the sheet takes its registers along: a later sheet's elements lie on no page.
  Undefine_Prop_Sheet_();
  Small_Sheet later;
  later.Build();
  Use_Event_Script("b = 90\nok\n");
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_EQ(later.width, 90.0);
  unsetenv("ZORBWIN_SNAPSHOT");
}

// The library's copy button is pressed by its word or its id and named on the screen.
TEST_F(Property_Sheet, CopyButtonIsPressedByItsWord) {
  Small_Sheet s;
  s.Build();
  const int copy = Add_Copy_Button_to_PS_(118, 265, 102, 3009);
  EXPECT_GT(copy, 0);
  Use_Event_Script("kopieren\n102\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 102);
  EXPECT_EQ(Edit_Prop_Sheet_(), 102);
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("Knopf 102: Kopieren"), std::string::npos) << screen;
  Change_Activity_PS_(copy, -1);
  Use_Event_Script("kopieren\nok\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Knopf 102 ist inaktiv"), std::string::npos);
}

}  // namespace
