// The input sheets of the crane runway girder driven through the event stream: what each sheet
// refuses (its message, the sheet stays open), what OK stores into the record and that cancel
// leaves it alone.
//
// This binary is compiled for code page 850; the screen text and the event lines are UTF-8, so
// texts with umlauts are written as u8 literals.
#include "cranebeam/sheets/crane_sheets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/zorbwin/zorbwin.h"
#include "tests/support/event_script.h"
#include "tests/support/profile_manager_stand_in.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

// A u8 literal has the element type char8_t, which std::string does not accept. The cast leaves
// the bytes as they are, so the result is the UTF-8 text up to its terminating zero.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
// A field of the packed record by value (gtest's macros would bind a reference to it).
template <typename T>
T V(T value) {
  return value;
}

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The handle shown in the `occurrence`-th (0 first) element line "[<handle>] <kind> <label>..."
// whose text after the kind starts with `label`; -1 when there is none.
int Handle_Of(const std::string& screen, const std::string& label, int occurrence = 0) {
  // Group 1 is the handle and group 2 the text after the kind. The dot does not match a line
  // break, so group 2 ends with its own line.
  const std::regex pattern("\\[(\\d+)\\] \\S+ +(.*)");
  int seen = 0;
  // The test rfind(label, 0) == 0 asks whether the text starts with the label. Only such lines
  // raise the counter, because && skips seen++ for the others. An empty label fits every element
  // line, so it yields the first handle on the screen.
  for (std::sregex_iterator it(screen.begin(), screen.end(), pattern), end; it != end; ++it)
    if ((*it)[2].str().rfind(label, 0) == 0 && seen++ == occurrence) return std::stoi((*it)[1]);
  return -1;
}

// The part of the screen from the last opening of the sheet titled `title` on.
std::string Last_Screen(const std::string& screen, const std::string& title) {
  // The search runs backwards because a sheet can appear several times in one run and the state
  // after the last event is wanted. The result reaches to the end of the whole text, so it can
  // also hold output of sheets opened later. A title that never appeared gives an empty string, on
  // which the checks for a text then fail.
  const size_t at = screen.rfind("=== " + title + " ===");
  return at == std::string::npos ? "" : screen.substr(at);
}

// The length is given explicitly: the name is a field of 16 characters padded with blanks, and the
// padding belongs to the compared value.
std::string Name_Of(const Nachweis_Record_32& r) { return std::string(r.girder_name, 16); }

// Holds the one record that the sheets edit in place. Each helper runs a script against one sheet,
// states the value the sheet must return and hands back the screen text for further checks. Within
// a test the record carries over from one run to the next unless it is reset.
class Crane_Sheets : public testing::Test {
 protected:
  void SetUp() override { record = kDefault_Nachweis_Record_32; }
  void TearDown() override {
    Exit_Prop_Sheets_();
    // This changes the environment of the whole process, so it still holds for the tests that run
    // afterwards.
    setenv("ZORBWIN_QUIET", "1", 1);
  }

  std::string System(const std::string& script, int expected) {
    return Run_Dialog(script, [this] { return Edit_System_32(&record); }, expected);
  }
  // The sheet gets the record and, as a second pointer, the crane part inside that same record, so
  // both refer to the same memory.
  std::string Loads(const std::string& script, int expected) {
    return Run_Dialog(script, [this] { return Edit_Crane_Loads_32(&record, &record.crane); }, expected);
  }
  // The grade and fastener sheets return 0 for OK and 1 for cancel, the reverse of the system and
  // crane load sheets. This one gets only the grade part and the partial factor, which lies in the
  // crane part, and not the record itself.
  std::string Grade(const std::string& script, int expected) {
    return Run_Dialog(script, [this] { return Dialog_Stahlguete_32(&record.grade, &record.crane.gamma_m); }, expected);
  }
  std::string Bolts(const std::string& script, int expected) {
    return Run_Dialog(script, [this] { return Dialog_Bolts_32(&record.bolts); }, expected);
  }

  // The handles that the elements labelled `labels` (each with the occurrence of its label, 0
  // first) will have in the next run of `dialog` on `opening`: handles count up through the run,
  // by the same step from one opening to the next.
  std::vector<int> Next_Handles(const std::function<std::string(const std::string&)>& dialog,
                                const std::string& opening,
                                const std::vector<std::pair<std::string, int>>& labels) {
    // The two trial runs work on the real record, so it is copied first and put back afterwards,
    // whatever the opening script does.
    const Nachweis_Record_32 kept = record;
    const std::string first = dialog(opening);
    const std::string second = dialog(opening);
    record = kept;
    // The empty label picks the first element of each run. If the trial runs start at 20 and 60,
    // the step is 40, and an element with handle 65 in the second run is expected at 105 in the
    // next. This holds only if the predicted run follows directly, with no other sheet opened in
    // between.
    const int step = Handle_Of(second, "") - Handle_Of(first, "");
    std::vector<int> handles;
    for (const auto& [label, occurrence] : labels) {
      const int handle = Handle_Of(second, label, occurrence);
      // A label that is not found fails the test without ending it. Its entry is still pushed, so
      // the result keeps one handle per label and the caller's indices stay valid.
      EXPECT_GT(handle, 0) << label << "\n" << second;
      handles.push_back(handle + step);
    }
    return handles;
  }

  float Span(int i) const { return record.span_length[i]; }
  int Panels(int i) const { return record.buckling_panels[i]; }

  Nachweis_Record_32 record;
};

// --- system sheet ---------------------------------------------------------------------------

TEST_F(Crane_Sheets, SpanTableGivesTheSpansOfPositiveLengthWithTheirPanelCounts) {
  struct Case {
    const char* name;
    const char* rows;  // "length panels" per row
    int spans;
    float lengths[3];
    int panels[3];
  };
  // Dropped rows close the gap: in the first case 5.5 moves from row 3 to index 1 and takes its
  // panel count 4 along. Panel counts are rounded to whole numbers and kept within 0 to 10: 1.95
  // gives 2, 0.94 gives 1, 12 gives 10 and -1 gives 0.
  const Case cases[] = {
      {"a row of length 0 is dropped", "6.0 3|0.0 5|5.5 4", 2, {6.0f, 5.5f}, {3, 4}},
      {"panel counts rounded and limited", "4 1.95|5 12|6 -1", 3, {4.0f, 5.0f, 6.0f}, {2, 10, 0}},
      {"a negative length is dropped too", "-2 1|7.25 0.94", 1, {7.25f}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record = kDefault_Nachweis_Record_32;
    record.recalc_needed = 0;
    // The buckling check has to be on before the rows are typed, because the panel column cannot
    // be edited while it is off.
    std::string script = "Beulnachweis = ja\n";
    std::string rows = c.rows;
    int row = 0;
    // Splits the rows at the bars. For "4 1.95|5 12|6 -1" the pieces start at 0, 7 and 12. The
    // last one has no bar, so the end of the text, 16, stands in for it; start becomes 17 and the
    // loop ends.
    for (size_t start = 0; start <= rows.size();) {
      size_t bar = rows.find('|', start);
      if (bar == std::string::npos) bar = rows.size();
      const std::string cell = rows.substr(start, bar - start);
      const size_t blank = cell.find(' ');
      ++row;
      // Table cells are addressed as [row,column], both counted from 1, whereas the arrays of the
      // record count from 0.
      script += U8(u8"Feldlängen[") + std::to_string(row) + ",1] = " + cell.substr(0, blank) + "\n";
      script += U8(u8"Feldlängen[") + std::to_string(row) + ",2] = " + cell.substr(blank + 1) + "\n";
      start = bar + 1;
    }
    System(script + "ok\n", 1);
    // The expected count must hold before the single spans are compared. On a mismatch the ASSERT
    // leaves the whole test, so the remaining cases do not run.
    ASSERT_EQ(V(record.span_count), c.spans);
    for (int i = 0; i < c.spans; ++i) {
      EXPECT_FLOAT_EQ(Span(i), c.lengths[i]) << i;
      EXPECT_EQ(Panels(i), c.panels[i]) << i;
    }
    // Slots behind the last span have to be 0, so that neither a dropped row nor an old length is
    // left there.
    for (int i = c.spans; i < kMaxSpans_32; ++i) EXPECT_EQ(Span(i), 0.0f) << i;
    // Lengths not listed in a case are zero-initialized, so the sum of all three is right for
    // fewer spans too: 6.0 + 5.5 + 0 = 11.5 in the first case.
    EXPECT_FLOAT_EQ(V(record.girder_length), c.lengths[0] + c.lengths[1] + c.lengths[2]);
    EXPECT_EQ(V(record.buckling_check), 1);
    EXPECT_EQ(V(record.recalc_needed), 1);
  }
}

// Row n gets the length n, which makes the total show which rows were taken: 1 + 2 + ... + 10 =
// 55, while an eleventh row would make it 66. The refusal costs only that row; OK still stores the
// other ten.
TEST_F(Crane_Sheets, TheEleventhSpanRowIsRefused) {
  std::string script;
  for (int row = 1; row <= 11; ++row)
    script += U8(u8"Feldlängen[") + std::to_string(row) + ",1] = " + std::to_string(row) + "\n";
  const std::string screen = System(script + "ok\n", 1);
  EXPECT_TRUE(Has(screen, U8(u8"Die Tabelle hat höchstens 10 Zeilen"))) << screen;
  ASSERT_EQ(V(record.span_count), 10);
  EXPECT_FLOAT_EQ(Span(9), 10.0f);
  EXPECT_FLOAT_EQ(V(record.girder_length), 55.0f);
}

TEST_F(Crane_Sheets, BucklingSwitchGreysThePanelsAndTheOutputButKeepsThem) {
  record.buckling_check = 1;
  record.buckling_panels[0] = 4;
  record.buckling_panels[1] = 7;
  record.span_length[0] = 5.0f;
  record.span_length[1] = 6.0f;
  record.buckling_output = 2;
  // The order matters: the output choice comes after the switch is off, so it must be refused and
  // the stored 2 must survive.
  const std::string screen = System("Beulnachweis = nein\nAusgabe = 0\nok\n", 1);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: Ausgabe")) << screen;
  const std::string last = Last_Screen(screen, U8(u8"Systembeschreibung Kranbahnträger"));
  EXPECT_TRUE(Has(last, "Spalte 2 nicht editierbar")) << last;
  EXPECT_TRUE(Has(last, "Ausgabe = nur extr. Teilfeld   {0: alle Teilfelder, 1: max. Teilfelder, 2: nur extr. "
                        "Teilfeld}  (inaktiv)"))
      << last;
  EXPECT_EQ(V(record.buckling_check), 0);
  EXPECT_EQ(V(record.buckling_output), 2);
  EXPECT_EQ(Panels(0), 4);
  EXPECT_EQ(Panels(1), 7);
}

TEST_F(Crane_Sheets, SystemSheetStoresSupportsImperfectionAndWarping) {
  // The trial runs are cancelled, hence the expected return value 0.
  const auto system = [this](const std::string& s) { return System(s, 0); };
  // Two elements carry the label "Abminderung von v", so the label alone cannot tell them apart.
  // They are addressed by handle, with occurrence 0 for the first factor and 1 for the second.
  const std::vector<int> handles =
      Next_Handles(system, "abbruch\n", {{U8(u8"Vorkrümmung"), 0}, {"Abminderung von v", 0}, {"Abminderung von v", 1}});
  // This has to be the very next run after the trial runs, or the predicted handles no longer fit.
  // The two support events also show that a list entry can be chosen by its number or by its text.
  System(U8(u8"Lagerung am Anfang = 0\nLagerung am Ende = frei\nWölbbehinderung = 1\n") +
             "set " + std::to_string(handles[0]) + " 500\nset " + std::to_string(handles[1]) + " 1\nset " +
             std::to_string(handles[2]) + " 1\n" +
             U8(u8"Feldlängen[1,1] = 8\nok\n"),
         1);
  EXPECT_EQ(V(record.support_start), kSupportFixed_32);
  EXPECT_EQ(V(record.support_end), kSupportFree_32);
  EXPECT_EQ(V(record.warping_restraint), 1);
  EXPECT_FLOAT_EQ(V(record.imperfection_i0), 500.0f);
  EXPECT_EQ(V(record.imperfection_factor_1), 1);
  EXPECT_EQ(V(record.imperfection_factor_2), 1);
  EXPECT_EQ(V(record.span_count), 1);  // the default's second row has length 0
}

// Cancel in the system sheet undoes what its sub-sheets took, OK keeps it.
TEST_F(Crane_Sheets, SubSheetChangesReachTheRecordOnlyThroughTheSystemSheetsOk) {
  struct Case {
    const char* name;
    const char* last;
    int result;
    bool stored;
  };
  const Case cases[] = {{"cancel", "abbruch\n", 0, false}, {"ok", "ok\n", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record = kDefault_Nachweis_Record_32;
    record.recalc_needed = 0;
    // Button 11 opens the rail sheet and button 10 the section sheet. Each is closed by its own
    // OK, so in both cases the sub-sheets were confirmed and only the last event, meant for the
    // system sheet, decides what is stored.
    System(U8(u8"press 11\nSchiene / (flach) = 1\nB = 50\nH = 30\nok\n"
              u8"press 10\nTYPISIERTE QUERSCHNITTE = 1\nb1 = 300\nt1 = 20\nb2 = 12\nt2 = 800\nb3 = 400\nt3 = 25\nok\n") +
               c.last,
           c.result);
    if (c.stored) {
      EXPECT_EQ(V(record.rail_type), kRailFlatBar_32);
      EXPECT_FLOAT_EQ(V(record.rail_bar_width), 50.0f);
      EXPECT_FLOAT_EQ(V(record.rail_bar_height), 30.0f);
      EXPECT_EQ(V(record.section_type), kSectionWelded_32);
      EXPECT_FLOAT_EQ(V(record.plate_b1), 300.0f);
      EXPECT_FLOAT_EQ(V(record.plate_t1), 20.0f);
      EXPECT_FLOAT_EQ(V(record.plate_b2), 12.0f);
      EXPECT_FLOAT_EQ(V(record.plate_t2), 800.0f);
      EXPECT_FLOAT_EQ(V(record.plate_b3), 400.0f);
      EXPECT_FLOAT_EQ(V(record.plate_t3), 25.0f);
      EXPECT_EQ(V(record.recalc_needed), 1);
    } else {
      // The comparison covers the whole record, so a change to a field the script never names
      // would show as well. The recalculation flag is cleared here because the test cleared it
      // before the run.
      const Nachweis_Record_32 untouched = [] {
        Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
        r.recalc_needed = 0;
        return r;
      }();
      EXPECT_EQ(memcmp(&record, &untouched, sizeof record), 0);
    }
  }
}

// --- girder section -------------------------------------------------------------------------

TEST_F(Crane_Sheets, GirderNamesOfTheDoubleFlangedFamiliesOnly) {
  struct Case {
    const char* typed;
    bool taken;
  };
  // The check goes by the start of the name and by case: HE, I, D and W names pass, U and L names
  // are refused, and so is "hea200" although "HEA200" passes.
  const Case cases[] = {{"HEA200", true}, {"IPE300", true}, {"W14X30", true}, {"DIE20", true},
                        {"U200", false},  {"L100X10", false}, {"hea200", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    record = kDefault_Nachweis_Record_32;
    const std::string screen =
        System(std::string("press 10\nName = ") + c.typed + "\nabbruch\nok\n", 1);  // the section sheet cancelled
    EXPECT_EQ(Has(screen, "Es sind nur"), !c.taken) << screen;
    if (c.taken) {
      // Room for 16 characters and the terminating zero. "HEA200" gets ten blanks, which matches
      // the padded name in the record.
      char padded[17];
      snprintf(padded, sizeof padded, "%-16s", c.typed);
      EXPECT_EQ(Name_Of(record), padded);  // taken at once, kept by the section sheet's cancel
    } else {
      EXPECT_TRUE(Has(screen, "H-, I-, D- und W-Profile")) << screen;
      EXPECT_EQ(Name_Of(record), "HE300B          ");
      // the field shows the old name again
      EXPECT_TRUE(Has(Last_Screen(screen, "Querschnitt"), U8(u8"Name = «HE300B"))) << screen;
    }
  }
}

TEST_F(Crane_Sheets, ProfileManagerAnswersAreCheckedAndCut) {
  struct Case {
    const char* answer;
    const char* expected;  // the stored name, 16 characters
  };
  const Case cases[] = {
      {"HEB400", "HEB400          "},
      {"U300", "HE300B          "},  // a channel: refused, the old name stays
      {"", "HE300B          "},      // no answer file
      {"HEA1000XXXXXXXXXXXXXXXXXXXXXXXXXXX", "HEA1000XXXXXXXXX"},  // a long word cut to 16
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    record = kDefault_Nachweis_Record_32;
    Make_Profile_Manager_Stand_In("crane_profile_manager", c.answer);
    // The first OK closes the section sheet, the second the system sheet. Both confirm even after
    // a refused answer, so the old name is stored again.
    const std::string screen = System("press 10\npress 12\nok\nok\n", 1);
    EXPECT_TRUE(Has(screen, "Der Profilmanager")) << screen;
    EXPECT_EQ(Name_Of(record), c.expected);
    // Only the channel brings the message about the permitted families. The empty answer leaves
    // the old name too, but without that message; its first character is the terminating zero, not
    // 'U'.
    EXPECT_EQ(Has(screen, "H-, I-, D- und W-Profile"), c.answer[0] == 'U') << screen;
    // the answer file is gone
    EXPECT_NE(access((std::string(g_frame.temp_folder) + "/PROFIL").c_str(), F_OK), 0);
  }
}

TEST_F(Crane_Sheets, ProfileFieldsAndPlateFieldsFollowTheKind) {
  const std::string screen = System("press 10\nTYPISIERTE QUERSCHNITTE = 1\nName = HEA100\nabbruch\nabbruch\n", 0);
  const std::string welded = Last_Screen(screen, "Querschnitt");
  EXPECT_TRUE(Has(screen, "Nicht aktiv: Name")) << screen;
  // The line break directly after the unit matters: a greyed field would have "(inaktiv)" there.
  EXPECT_TRUE(Has(welded, "b1 = 0.0 mm\n")) << welded;
  EXPECT_TRUE(Has(welded, "Knopf 12: Profilmanager  (inaktiv)")) << welded;
  // Cuts from the first opening of the section sheet, when the rolled kind was still chosen. The
  // text goes on through the later screens, but there b1 is active, so the greyed line can only
  // come from the rolled state.
  const std::string rolled = screen.substr(screen.find("=== Querschnitt ==="));
  EXPECT_TRUE(Has(rolled, "b1 = 0.0 mm  (inaktiv)")) << rolled;
}

// --- rail -----------------------------------------------------------------------------------

TEST_F(Crane_Sheets, NegativeFlatBarSizesAreRefusedAndTheRailSheetStaysOpen) {
  // The first OK is refused because of B = -40. "B = 40" then reaches the rail sheet that is still
  // open, the second OK closes it and the third closes the system sheet. H = 20 was typed before
  // the refusal and must survive it.
  const std::string screen =
      System(U8(u8"press 11\nSchiene / (flach) = 1\nB = -40\nH = 20\nok\nB = 40\nok\nok\n"), 1);
  EXPECT_TRUE(Has(screen, U8(u8"Die Breite und Höhe der Schiene"))) << screen;
  EXPECT_TRUE(Has(screen, "darf nicht negativ sein !!!"));
  EXPECT_EQ(V(record.rail_type), kRailFlatBar_32);
  EXPECT_FLOAT_EQ(V(record.rail_bar_width), 40.0f);
  EXPECT_FLOAT_EQ(V(record.rail_bar_height), 20.0f);

  // a negative size of a bar that is not chosen does not count
  record = kDefault_Nachweis_Record_32;
  record.rail_bar_width = -5.0f;
  const std::string form_f = System(U8(u8"press 11\nForm F / (mit Fußflansch) = 2\nF-Schiene = F120\nok\nok\n"), 1);
  EXPECT_FALSE(Has(form_f, "darf nicht negativ")) << form_f;
  EXPECT_EQ(V(record.rail_type), kRailFormF_32);
  EXPECT_EQ(V(record.rail_form_f), 1);
}

// --- crane loads ----------------------------------------------------------------------------

class Crane_Loads_Sheet : public Crane_Sheets {
 protected:
  // Gives nearly every load its own value, so that a wrong axle, a wrong direction or a missing
  // reversal shows up in the comparisons. Tests with several cases call it again to start each one
  // afresh. Skew axles count from 0, so 0 is the first of the three axles.
  void SetUp() override {
    Crane_Sheets::SetUp();
    Crane_Part& c = record.crane;
    c.axle_count = 3;
    c.axle_distance[0] = 2.5f;
    c.axle_distance[1] = 3.0f;
    for (int i = 0; i < 3; ++i) {
      c.max_r_1[i] = 100.0f + i;
      c.min_r_1[i] = 40.0f + i;
      c.h_m_1[i] = 1.0f + i;
      c.h_s_1[i] = 10.0f + i;
      c.max_r_2[i] = 200.0f + i;
      c.min_r_2[i] = 80.0f + i;
      c.h_m_2[i] = 5.0f + i;
      c.h_s_2[i] = 20.0f + i;
    }
    c.skew_force_1 = 12.0f;
    c.skew_axle_1 = 0;
    c.skew_distance_1 = 0.5f;
    c.skew_force_2 = 7.0f;
    c.skew_axle_2 = 1;
    c.skew_distance_2 = 0.25f;
    c.dynamic_factor = 1.1f;
    record.recalc_needed = 0;
  }
  // A plain copy of one travel direction for three axles. Its members are floats and ints of equal
  // size without padding, which is what allows the comparison by memcmp.
  struct Direction {
    float max_r[3], min_r[3], h_m[3], h_s[3];
    float skew_force;
    int skew_axle;
    float skew_distance;
  };
  Direction Of(int d) const {
    const Crane_Part& c = record.crane;
    Direction r{};
    for (int i = 0; i < 3; ++i) {
      r.max_r[i] = d == 1 ? c.max_r_1[i] : c.max_r_2[i];
      r.min_r[i] = d == 1 ? c.min_r_1[i] : c.min_r_2[i];
      r.h_m[i] = d == 1 ? c.h_m_1[i] : c.h_m_2[i];
      r.h_s[i] = d == 1 ? c.h_s_1[i] : c.h_s_2[i];
    }
    r.skew_force = d == 1 ? c.skew_force_1 : c.skew_force_2;
    r.skew_axle = d == 1 ? c.skew_axle_1 : c.skew_axle_2;
    r.skew_distance = d == 1 ? c.skew_distance_1 : c.skew_distance_2;
    return r;
  }
  // What a direction must look like after it took over the other one: the R values stay with their
  // axle, while the H values run in reverse order. The skew axle k becomes 2 - k and its distance
  // changes sign, so axle 0 at 0.5 becomes axle 2 at -0.5. The 2 is the last index, so this holds
  // for three axles only.
  static void Expect_Mirrored(const Direction& got, const Direction& source) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(got.max_r[i], source.max_r[i]) << i;
      EXPECT_FLOAT_EQ(got.min_r[i], source.min_r[i]) << i;
      EXPECT_FLOAT_EQ(got.h_m[i], source.h_m[2 - i]) << i;
      EXPECT_FLOAT_EQ(got.h_s[i], source.h_s[2 - i]) << i;
    }
    EXPECT_FLOAT_EQ(got.skew_force, source.skew_force);
    EXPECT_EQ(got.skew_axle, 2 - source.skew_axle);
    EXPECT_FLOAT_EQ(got.skew_distance, -source.skew_distance);
  }
  // Compares bit by bit, which is stricter than EXPECT_FLOAT_EQ: even 0.0 and -0.0 would count as
  // different.
  static void Expect_Same(const Direction& a, const Direction& b) { EXPECT_EQ(memcmp(&a, &b, sizeof a), 0); }
};

TEST_F(Crane_Loads_Sheet, CopyAndSwapMirrorTheHorizontalLoadsAndTheSkewAxle) {
  // Taken before the loop and valid for every case, because SetUp restores the same values each
  // time.
  const Direction one = Of(1), two = Of(2);
  struct Case {
    const char* name;
    const char* presses;
    int check;  // 1 copy right, 2 copy left, 3 swap, 4 swapped twice
  };
  const Case cases[] = {{"copy right", "press 17\n", 1},
                        {"copy left", "press 18\n", 2},
                        {"swap", "press 19\n", 3},
                        {"swap twice", "press 19\npress 19\n", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Loads(std::string(c.presses) + "ok\n", 1);
    switch (c.check) {
      case 1:
        Expect_Same(Of(1), one);
        Expect_Mirrored(Of(2), one);
        EXPECT_FLOAT_EQ(V(record.crane.h_m_2[0]), 3.0f);  // H_M 1, 2, 3 -> 3, 2, 1
        EXPECT_EQ(V(record.crane.skew_axle_2), 2);
        EXPECT_FLOAT_EQ(V(record.crane.skew_distance_2), -0.5f);
        break;
      case 2:
        Expect_Same(Of(2), two);
        Expect_Mirrored(Of(1), two);
        break;
      // Each side has to be the mirror of the other side's old values. A swap that read a side it
      // had already overwritten would fail one of the two checks.
      case 3:
        Expect_Mirrored(Of(1), two);
        Expect_Mirrored(Of(2), one);
        break;
      // Mirroring twice gives back the start: 2 - (2 - k) = k, the reversed order is reversed
      // again and the sign changes twice. The values must return bit for bit.
      case 4:
        Expect_Same(Of(1), one);
        Expect_Same(Of(2), two);
        break;
    }
    EXPECT_EQ(V(record.recalc_needed), 1);
  }
}

TEST_F(Crane_Loads_Sheet, RaisingTheAxleCountKeepsTheLoadsAndAddsDistanceRowsOfOne) {
  record.crane.axle_count = 2;
  record.crane.axle_distance[1] = 0.0f;
  record.crane.max_r_1[2] = 55.0f;  // beyond the last axle: the sheet starts it at 0
  // The count comes first because row 4 of the load table exists only once there are four axles.
  const std::string screen = Loads("Kran mit = 4\nAchslasten 1[4,2] = 66\nok\n", 1);
  const std::string last = Last_Screen(screen, "Kranlasten");
  EXPECT_TRUE(Has(last, "Achsabstand = 3 Zeilen")) << last;
  EXPECT_TRUE(Has(last, "{0: 1, 1: 2, 2: 3, 3: 4}")) << last;
  const Crane_Part& c = record.crane;
  // Four axles have three distances: the existing 2.5 stays, the two new rows start at 1 and the
  // fourth slot is 0. Likewise the loads of the old axles stay, and the third axle starts at 0
  // instead of the left-over 55.
  EXPECT_EQ(V(c.axle_count), 4);
  EXPECT_FLOAT_EQ(V(c.max_r_1[0]), 100.0f);
  EXPECT_FLOAT_EQ(V(c.max_r_1[1]), 101.0f);
  EXPECT_FLOAT_EQ(V(c.max_r_1[2]), 0.0f);
  EXPECT_FLOAT_EQ(V(c.max_r_1[3]), 66.0f);
  EXPECT_FLOAT_EQ(V(c.max_r_2[1]), 201.0f);
  EXPECT_FLOAT_EQ(V(c.axle_distance[0]), 2.5f);
  EXPECT_FLOAT_EQ(V(c.axle_distance[1]), 1.0f);
  EXPECT_FLOAT_EQ(V(c.axle_distance[2]), 1.0f);
  EXPECT_FLOAT_EQ(V(c.axle_distance[3]), 0.0f);
}

TEST_F(Crane_Loads_Sheet, AxleCountsDistancesAndDynamicFactorAreCorrected) {
  struct Case {
    const char* script;
    int axles;
    float distance_0;
    float dynamic;
    int skew_axle_1;
  };
  // A distance of 0 or less becomes 1, and a dynamic factor of 0 becomes 1.2. With one axle there
  // is no distance left, so the first slot is 0. Ten axles are accepted, whereas twelve are
  // refused and the count stays 3.
  const Case cases[] = {
      {"Achsabstand[1,1] = 0\nSchwingbeiwert = 0\nok\n", 3, 1.0f, 1.2f, 0},
      {"Achsabstand[1,1] = -3\nok\n", 3, 1.0f, 1.1f, 0},
      {"Kran mit = 1\nok\n", 1, 0.0f, 1.1f, 0},
      {"Kran mit = 10\nok\n", 10, 2.5f, 1.1f, 0},
      {"Kran mit = 12\nok\n", 3, 2.5f, 1.1f, 0},  // outside the field's range: refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    SetUp();
    const std::string screen = Loads(c.script, 1);
    EXPECT_EQ(V(record.crane.axle_count), c.axles);
    EXPECT_FLOAT_EQ(V(record.crane.axle_distance[0]), c.distance_0);
    // With n axles there are n - 1 distances, so the slot at index n - 1 must be 0. For three
    // axles this is index 2, for a single axle index 0.
    EXPECT_FLOAT_EQ(record.crane.axle_distance[c.axles - 1], 0.0f);
    EXPECT_FLOAT_EQ(V(record.crane.dynamic_factor), c.dynamic);
    EXPECT_EQ(V(record.crane.skew_axle_1), c.skew_axle_1);
    if (c.axles == 10) {
      EXPECT_TRUE(Has(screen, "8: 9, 9: 10}")) << screen;  // the tenth axle's label
    }
  }
  // a dynamic factor of 0 in the record is shown as 1.2
  SetUp();
  record.crane.dynamic_factor = 0.0f;
  EXPECT_TRUE(Has(Loads("abbruch\n", 0), "Schwingbeiwert = 1.20"));
}

TEST_F(Crane_Loads_Sheet, LoweringTheAxleCountLimitsTheSkewAxles) {
  // Index 2 is the third axle, which is gone once the count is 2, so it is limited to the last
  // remaining index, 1. The second direction already has 1 and keeps it. The distance 3.0 between
  // the second and third axle is cleared.
  record.crane.skew_axle_1 = 2;
  Loads("Kran mit = 2\nok\n", 1);
  EXPECT_EQ(V(record.crane.axle_count), 2);
  EXPECT_EQ(V(record.crane.skew_axle_1), 1);
  EXPECT_EQ(V(record.crane.skew_axle_2), 1);
  EXPECT_FLOAT_EQ(V(record.crane.axle_distance[1]), 0.0f);
}

TEST_F(Crane_Loads_Sheet, SwitchedOffDirectionIsGreyedAndKeepsItsValues) {
  const Direction two = Of(2);
  // The direction is switched off first, so the copy button and the table cell that follow must
  // both be refused. The refusals do not block OK, which still returns 1.
  const std::string screen = Loads("Fahrt: rechts nach links = nein\npress 17\nAchslasten 2[1,1] = 9\nok\n", 1);
  const std::string last = Last_Screen(screen, "Kranlasten");
  EXPECT_TRUE(Has(last, "Knopf 17: nach rechts / kopieren  (inaktiv)")) << last;
  EXPECT_TRUE(Has(last, "Knopf 19: vertauschen  (inaktiv)")) << last;
  EXPECT_TRUE(Has(screen, "Knopf 17 ist inaktiv")) << screen;
  EXPECT_TRUE(Has(screen, "Spalte 1 der Tabelle ist nicht editierbar")) << screen;
  EXPECT_EQ(V(record.crane.dir2_on), 0);
  Expect_Same(Of(2), two);
}

TEST_F(Crane_Loads_Sheet, PermanentLoadAndBuffersAreStoredWithTheirSwitches) {
  Loads(U8(u8"Ständige Last = ja\ng = 4.5\nPuffer rechts = ja\na rechts = 0.8\nHubklasse = H4\n"
           u8"Beanspruchungsgruppe = B6\nok\n"),
        1);
  const Crane_Part& c = record.crane;
  EXPECT_EQ(V(c.permanent_load_on), 1);
  EXPECT_FLOAT_EQ(V(c.permanent_load), 4.5f);
  EXPECT_FLOAT_EQ(V(c.permanent_load_used), 4.5f);
  EXPECT_EQ(V(c.buffer_left_on), 0);
  EXPECT_EQ(V(c.buffer_right_on), 1);
  EXPECT_FLOAT_EQ(V(c.buffer_right_distance), 0.8f);
  // The lists store the position counted from 0: H4 becomes 3 and B6 becomes 5.
  EXPECT_EQ(V(c.lifting_class), 3);
  EXPECT_EQ(V(c.load_group), 5);

  // switched off, the load stays but is not used
  Loads(U8(u8"Ständige Last = nein\nok\n"), 1);
  // This run continues from the record the first one left. The typed load is kept for switching it
  // on again, while the value used in its place goes to 0.
  EXPECT_FLOAT_EQ(V(record.crane.permanent_load), 4.5f);
  EXPECT_FLOAT_EQ(V(record.crane.permanent_load_used), 0.0f);
}

TEST_F(Crane_Loads_Sheet, CancelStoresNothing) {
  const Nachweis_Record_32 before = record;
  // The script changes the axle count, swaps the directions and edits a field and a table cell, so
  // cancel has to undo every one of these kinds of input.
  Loads("Kran mit = 5\npress 19\nSchwingbeiwert = 1.5\nAchslasten 1[1,1] = 3\nabbruch\n", 0);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
}

// --- steel grade and fasteners --------------------------------------------------------------

TEST_F(Crane_Sheets, SteelGradeFillsTheGradeTableValues) {
  record.recalc_needed = 0;
  const std::string screen = Grade("Stahlsorte = 4\nok\n", 0);
  // the list offers the grade part's five names in the order of the grade numbers
  EXPECT_TRUE(Has(screen, "{0: St37-2, 1: USt37-2, 2: RSt37-2, 3: St37-3, 4: St52-3}")) << screen;
  EXPECT_EQ(V(record.grade.grade_number), 4);
  EXPECT_FLOAT_EQ(V(record.grade.fyk), 360.0f);
  EXPECT_FLOAT_EQ(V(record.grade.fuk), 510.0f);
  EXPECT_FLOAT_EQ(V(record.grade.fyk_thick), 325.0f);
  EXPECT_FLOAT_EQ(V(record.grade.E), 210000.0f);
  EXPECT_FLOAT_EQ(V(record.grade.G), 81000.0f);
  // For an array, V receives a pointer to its first character, so this reads the text in the
  // record itself. The two leading blanks are part of the stored name.
  EXPECT_STREQ(V(record.grade.name), "  St52-3");
  EXPECT_EQ(V(record.recalc_needed), 0);  // set by the toolbar loop on a confirmed sheet

  const Nachweis_Record_32 before = record;
  // The partial factor lies in the crane part, outside the grade part, so the comparison of the
  // whole record also shows that cancel leaves it alone.
  Grade(U8(u8"Stahlsorte = 0\nMaterialsicherheitsbeiwert γ_M = 1.3\nabbruch\n"), 1);
  EXPECT_EQ(memcmp(&before, &record, sizeof record), 0);
}

TEST_F(Crane_Sheets, PartialFactorOfZeroOrLessIsRefused) {
  // Zero itself is refused as well as a negative value. The first OK leaves the sheet open, the
  // later events correct it and the second OK returns the expected 0. A factor of 1.0 is accepted.
  for (const char* refused : {"0", "-1.1"}) {
    SCOPED_TRACE(refused);
    record = kDefault_Nachweis_Record_32;
    const std::string screen = Grade(U8(u8"Materialsicherheitsbeiwert γ_M = ") + refused +
                                         U8(u8"\nok\nStahlsorte = 3\nMaterialsicherheitsbeiwert γ_M = 1.0\nok\n"),
                                     0);
    EXPECT_TRUE(Has(screen, U8(u8"muss größer als 0 sein !!!"))) << screen;
    EXPECT_FLOAT_EQ(V(record.crane.gamma_m), 1.0f);
    EXPECT_EQ(V(record.grade.grade_number), 3);
  }
}

TEST_F(Crane_Sheets, FastenerSheetRules) {
  struct Case {
    const char* script;
    int state;
    float clearance;
    int bolt_class;
  };
  // State 0 is without preload, 1 with it, and 2 with the friction surface in addition. Preload
  // sets a typed clearance of 2.5 to 0; changing to class 1 takes preload back, and a clearance
  // can be typed again. The literals are split before "che" because a hex escape takes in every
  // hex digit that follows, and c is one.
  const Case cases[] = {
      {"Werkstoff = 3\nNennlochspiel = 2.5\n" "planm\xC3\xA4\xC3\x9Fige = ja\nReibfl\xC3\xA4" "che = ja\nok\n", 2, 0.0f, 3},
      {"Werkstoff = 2\nplanm\xC3\xA4\xC3\x9Fige = ja\nok\n", 1, 0.0f, 2},
      {"Werkstoff = 3\nplanm\xC3\xA4\xC3\x9Fige = ja\nReibfl\xC3\xA4" "che = ja\nWerkstoff = 1\nNennlochspiel = 2.5\nok\n", 0,
       2.5f, 1},
      {"Werkstoff = 3\nNennlochspiel = 9.9\nok\n", 0, 9.9f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    record = kDefault_Nachweis_Record_32;
    Bolts(c.script, 0);
    EXPECT_EQ(V(record.bolts.state), c.state);
    EXPECT_FLOAT_EQ(V(record.bolts.clearance), c.clearance);
    EXPECT_EQ(V(record.bolts.bolt_class), c.bolt_class);
    // No script sets the size, so it stays 4 in every case, and the name has to match it.
    EXPECT_EQ(V(record.bolts.size), 4);
    EXPECT_STREQ(V(record.bolts.name), "M24");  // derived
  }
  // with preload the clearance cannot be typed; class 4.6 offers no preload
  const std::string screen = Bolts("Werkstoff = 3\nplanm\xC3\xA4\xC3\x9Fige = ja\nNennlochspiel = 1\n"
                                   "Werkstoff = 0\nplanm\xC3\xA4\xC3\x9Fige = ja\nabbruch\n",
                                   1);
  EXPECT_TRUE(Has(screen, "Nicht aktiv: Nennlochspiel")) << screen;
  EXPECT_TRUE(Has(screen, U8(u8"Nicht aktiv: planmäßige"))) << screen;
  // This run started from the record of the last case, whose state was 0 already, and preload was
  // switched on in between.
  EXPECT_EQ(V(record.bolts.state), 0);  // cancel kept the part
}

// --- snapshots ------------------------------------------------------------------------------

// The section sheet's snapshot: the sketch once (drawn again only when the kind changes, the
// old one taken back), the name in black and the plate sizes of the rolled kind greyed.
TEST_F(Crane_Sheets, SectionSnapshotShowsTheSketchAndTheGreyedPlates) {
  const std::string folder = Fresh_Test_Folder("crane_sheet_snapshots");
  // The variable applies to the whole process, so it is removed again after the run to keep the
  // tests that follow from using this folder.
  setenv("ZORBWIN_SNAPSHOT", folder.c_str(), 1);
  char name[17] = "HE300B          ";
  int type = kSectionRolled_32;
  // The 50 in t3 is there to be found again: it must appear in the drawing as a greyed "50.0".
  double b1 = 0, t1 = 0, b2 = 1, t2 = 0, b3 = 0, t3 = 50;
  const auto section = [&] { return Edit_Girder_Section_32(name, &type, &b1, &t1, &b2, &t2, &b3, &t3); };
  // Cancel makes the section sheet return 1, unlike the system sheet with its 0. The kind is
  // switched to welded first; the greyed plate sizes in the newest snapshot show that the rolled
  // kind is in force again at the end.
  Run_Dialog("TYPISIERTE QUERSCHNITTE = 1\nPROFIL = 5\nabbruch\n", section, 1);
  const std::string svg = Newest_Snapshot(folder);
  unsetenv("ZORBWIN_SNAPSHOT");
  size_t sketches = 0;
  // Each search starts one character behind the last hit, so every occurrence counts. More than
  // one would mean that an earlier sketch was left in the drawing when the kind changed.
  for (size_t at = svg.find("[TRMKQ001.RPC]"); at != std::string::npos; at = svg.find("[TRMKQ001.RPC]", at + 1))
    ++sketches;
  EXPECT_EQ(sketches, 1u) << svg;
  EXPECT_TRUE(Has(svg, "fill=\"#000000\" xml:space=\"preserve\">HE300B<")) << svg;
  EXPECT_TRUE(Has(svg, "fill=\"#555555\" xml:space=\"preserve\">50.0<")) << svg;
  EXPECT_TRUE(Has(svg, ">TYPISIERTE QUERSCHNITTE<"));
}

}  // namespace
