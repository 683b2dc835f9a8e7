// The material-and-section sheet of proof type 15 and its section-type table, driven through
// the event stream.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/frame/frame_context.h"
#include "common/steel/steel_grades.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/cross_section_stand_in.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "tests/support/text_lines.h"
#include "typcheck/thinwall/rolled_section_dialogs.h"
#include "typcheck/thinwall/section_dialogs.h"
#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

// Replays text scripts against Edit_Material_Section_15 and compares the captured screen, the
// fields left in the record and the global imported section. Each test gets a fresh folder whose
// exec folder lacks the cross-section program; tests that need it call
// Install_Cross_Section_Program before the run. A script closes nested dialogs from the inside
// out, so the ok or abbruch of a section dialog comes before that of the sheet. The folders in
// g_frame and the imported section are process-wide, which is why SetUp sets them and TearDown
// clears them.
bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

class Material_Section_Sheet : public testing::Test {
 protected:
  void SetUp() override {
    record = kDefault_Nachweis_Record_15;
    Reset_Imported_Section();
    folder = Fresh_Test_Folder("material_section_sheet");
    // A fatal failure in SetUp keeps the test body from running, so no test works in a wrong
    // directory.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // an EXEC folder without the cross-section program
    exec = folder + "/exec";
    // mkdir fails on an existing folder, so this relies on Fresh_Test_Folder returning one without
    // an exec folder in it.
    ASSERT_EQ(mkdir(exec.c_str(), 0700), 0);
    snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "%s", exec.c_str());
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
    snprintf(g_frame.component_id, sizeof g_frame.component_id, "0001");
  }
  void TearDown() override {
    Exit_Prop_Sheets_();
    g_frame.exec_folder[0] = '\0';
    g_frame.data_folder[0] = '\0';
    g_frame.component_id[0] = '\0';
    Reset_Imported_Section();
  }

  void Install_Cross_Section_Program() { Install_Cross_Section_Stand_In(exec); }

  // The first snapshot the sheet leaves in a fresh snapshot folder.
  std::string First_Snapshot(const std::string& script) {
    const std::string shots = Fresh_Test_Folder("material_section_snapshots");
    // The variable is set for this one run only; left set, later runs of the same process would
    // write snapshots too.
    setenv("ZORBWIN_SNAPSHOT", shots.c_str(), 1);
    Run(script);
    unsetenv("ZORBWIN_SNAPSHOT");
    std::string first;
    if (DIR* dir = opendir(shots.c_str())) {
      while (dirent* entry = readdir(dir)) {
        const std::string file = entry->d_name;
        // readdir has no fixed order, so the smallest name is kept, which is the first snapshot as
        // long as the names sort in writing order. The length test comes first because substr
        // would throw for the entry ".", whose size minus 4 wraps around.
        if (file.size() > 4 && file.substr(file.size() - 4) == ".svg" && (first.empty() || file < first))
          first = file;
      }
      closedir(dir);
    }
    // ASSERT macros return void and cannot be used in a function that returns a string, so the
    // empty case is handled again in the return.
    EXPECT_FALSE(first.empty()) << shots;
    return first.empty() ? std::string() : Read_Whole(shots + "/" + first);
  }

  // Gives back the screen only; the outcome is judged from the record. The record carries over
  // between runs of a test, so a second run opens on what the first one stored.
  std::string Run(const std::string& script) {
    Use_Event_Script(script);
    testing::internal::CaptureStdout();
    Edit_Material_Section_15(&record);
    return testing::internal::GetCapturedStdout();
  }

  Nachweis_Record_15 record;
  std::string folder, exec;
};

TEST_F(Material_Section_Sheet, TableHoldsThirteenRowsAndTheTerminator) {
  // The row index is not the type code: row 0 has code 1, row 10 has code 13, and only rows 11 and
  // 12 have equal index and code.
  const int codes[kSection_Type_Rows + 1] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11, 12, -1};
  const Section_Dialog_Function dialogs[kSection_Type_Rows] = {
      Edit_Rolled_Section, Edit_Rolled_Section, Edit_Rolled_Section, Edit_Rolled_Section,
      Edit_Rolled_Section, Edit_Rolled_Section, Edit_Tube_Section, Edit_Doubly_Symmetric_Section,
      Edit_Special_Section_9, Edit_Special_Section_10, Edit_Special_Section_13, Edit_Flat_Section,
      Edit_Rundstahl_Section};
  // The bound is inclusive so that the terminator is visited too; it has code -1 and no dialog,
  // and the loop leaves it before the masks are read.
  for (int row = 0; row <= kSection_Type_Rows; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Section_Type_Dialog[row].type_code, codes[row]);
    if (row == kSection_Type_Rows) {
      EXPECT_EQ(Section_Type_Dialog[row].dialog, nullptr);
      continue;
    }
    EXPECT_EQ(Section_Type_Dialog[row].dialog, dialogs[row]);
    // every symbol shows something, and its face lies inside its outline
    for (int layer = 0; layer < 3; ++layer) {
      ASSERT_NE(Section_Type_Dialog[row].masks[layer], nullptr);
      int bits = 0;
      for (unsigned char byte : Section_Type_Dialog[row].masks[layer]->bits) bits += __builtin_popcount(byte);
      EXPECT_GT(bits, 20) << "layer " << layer;
    }
    const auto& outline = Section_Type_Dialog[row].masks[0]->bits;
    const auto& face = Section_Type_Dialog[row].masks[1]->bits;
    // The expression keeps the bits set in the face but not in the outline: outline 0xF0 with face
    // 0x30 gives 0, with face 0x31 it gives 1 and fails.
    for (int k = 0; k < kSection_Symbol_Bytes; ++k) EXPECT_EQ(face[k] & ~outline[k], 0) << k;
  }
}

TEST_F(Material_Section_Sheet, DefaultRecordOpensWithI600AndOkStoresS235) {
  record.material.mode = -1;
  // 5 is just a marker, there to show that the sheet puts back the value it found in this global.
  _PROP_SHEET_MENUE = 5;
  const std::string screen = Run("ok\n");
  EXPECT_EQ(_PROP_SHEET_MENUE, 5);  // restored after the sheet
  for (const char* line :
       {"=== MATERIAL UND QUERSCHNITT ===", "Baustoff = Stahl", "Stahl = S235 (St37)",
        "0: S235 (St37), 1: S275 (St44), 2: S355 (St52), 3: S275 N/NL, 4: S275 M/ML, 5: S355 N/NL, "
        "6: S355 M/ML, 7: S460 N/NL, 8: S460 M/ML, 9: benutzerdefiniert}",
        "QUERSCHNITT = 0", "{Pl\xC3\xA4tze 0..11}", "Xsi = 0.000  (inaktiv)", "Hilfe: GEOMETRY_015"}) {
    EXPECT_TRUE(Has(screen, line)) << line << "\n" << screen;
  }
  const Material_Entry& e = record.material.entry1;
  // The unary plus passes a promoted copy, since EXPECT_EQ takes references and the packed
  // record's fields are read by value. EXPECT_FLOAT_EQ takes its arguments by value and needs no
  // plus.
  EXPECT_EQ(+e.grade, 5);
  EXPECT_FLOAT_EQ(e.E, static_cast<float>(Get_Steel_E(5)));
  EXPECT_FLOAT_EQ(e.G, static_cast<float>(Get_Steel_G(5)));
  EXPECT_FLOAT_EQ(e.fy, static_cast<float>(Get_Steel_Fy(5, 1.0)));
  // The second argument is a thickness: 41 lies in the range above 40 that fy_thick stands for,
  // and the 1.0 used for fy lies below it.
  EXPECT_FLOAT_EQ(e.fy_thick, static_cast<float>(Get_Steel_Fy(5, 41.0)));
  EXPECT_EQ(+record.material.mode, 1);  // -1 becomes 1
  EXPECT_EQ(+record.section.grade_choice, 0);
  EXPECT_EQ(+record.section.section_kind, 0);
  EXPECT_EQ(+record.section.parameter_count, 10);
  EXPECT_STREQ(record.section.name, "I600");
}

TEST_F(Material_Section_Sheet, EveryGradeOfTheListStoresItsTableValues) {
  for (int position = 0; position < 9; ++position) {
    SCOPED_TRACE(position);
    record = kDefault_Nachweis_Record_15;
    Run("Stahl = " + std::to_string(position) + "\nok\n");
    // The nine table grades follow the list in order from 5 on, so position 2, S355 (St52), is
    // grade 7. Position 9 is the user-defined entry, which has its own tests.
    const int grade = 5 + position;
    const Material_Entry& e = record.material.entry1;
    EXPECT_EQ(+e.grade, grade);
    EXPECT_EQ(+record.material.main.grade, grade);  // so the saved file reads back the same
    EXPECT_EQ(+record.section.grade_choice, position);
    EXPECT_FLOAT_EQ(e.E, static_cast<float>(Get_Steel_E(grade)));
    EXPECT_FLOAT_EQ(e.G, static_cast<float>(Get_Steel_G(grade)));
    EXPECT_FLOAT_EQ(e.fy, static_cast<float>(Get_Steel_Fy(grade, 1.0)));
    EXPECT_FLOAT_EQ(e.fy_thick, static_cast<float>(Get_Steel_Fy(grade, 41.0)));
    // opened again, the list stands on that grade
    const std::string screen = Run("abbruch\n");
    // Matching up to the opening brace compares the whole displayed name, not just its beginning.
    EXPECT_TRUE(Has(screen, std::string("Stahl = ") + Get_Steel_Grade_Name(grade) + "   {"))
        << screen;
  }
}

TEST_F(Material_Section_Sheet, BreakStoresNothingEvenAfterAnAcceptedSectionDialog) {
  const Nachweis_Record_15 before = record;
  // The first ok accepts the section dialog with h = 50, and the last abbruch breaks off the
  // sheet. The accepted section must not be found in the record afterwards.
  Run("Stahl = 2\nQUERSCHNITT = 7\n4\nh = 50\nok\nabbruch\n");
  EXPECT_EQ(memcmp(&record.section, &before.section, sizeof record.section), 0);
  EXPECT_EQ(memcmp(&record.material.entry1, &before.material.entry1, sizeof record.material.entry1), 0);
  EXPECT_EQ(+record.material.mode, +before.material.mode);
}

TEST_F(Material_Section_Sheet, UserDefinedGradeTakesTheTypedValues) {
  // Choosing the user-defined entry opens "Materialdaten" at once, without the 4 that a section
  // symbol needs. The first ok therefore closes that dialog and the second one the sheet.
  Run("Stahl = benutzerdefiniert\nE-Modul = 200000\nSchubmodul = 77000\nStreckgrenze = 300\n"
      "Streckgrenze (t>40) = 280\nok\nok\n");
  const Material_Entry& e = record.material.entry1;
  EXPECT_EQ(+e.grade, kSpecialMaterial);
  EXPECT_EQ(+record.section.grade_choice, kGrade_Choice_User_15);
  EXPECT_FLOAT_EQ(e.E, 200000.0f);
  EXPECT_FLOAT_EQ(e.G, 77000.0f);
  EXPECT_FLOAT_EQ(e.fy, 300.0f);
  EXPECT_FLOAT_EQ(e.fy_thick, 280.0f);
}

TEST_F(Material_Section_Sheet, UserDefinedValuesOfAReadFileSurviveOk) {
  // As read from an input file: the first entry holds the user's values, the main entry none.
  record.material.entry1 = {kSpecialMaterial, 300.0f, 0.0f, 280.0f, 200000.0f, 77000.0f, 0.0f, ""};
  record.material.main.grade = kSpecialMaterial;
  // The user-defined entry is already chosen and the script does not touch it; only the section
  // changes, so the sheet's ok has to keep the material values by itself.
  std::string screen = Run("QUERSCHNITT = 7\n4\nok\nok\n");
  EXPECT_TRUE(Has(screen, "Stahl = benutzerdefiniert")) << screen;
  const Material_Entry& e = record.material.entry1;
  EXPECT_EQ(+e.grade, kSpecialMaterial);
  EXPECT_FLOAT_EQ(e.E, 200000.0f);
  EXPECT_FLOAT_EQ(e.G, 77000.0f);
  EXPECT_FLOAT_EQ(e.fy, 300.0f);
  EXPECT_FLOAT_EQ(e.fy_thick, 280.0f);
  EXPECT_EQ(+record.section.section_kind, 7);

  // "Materialdaten" opened and broken off keeps them as well.
  screen = Run("Stahl = benutzerdefiniert\nabbruch\nok\n");
  EXPECT_TRUE(Has(screen, "=== Materialdaten ===")) << screen;
  EXPECT_FLOAT_EQ(record.material.entry1.E, 200000.0f);
  EXPECT_FLOAT_EQ(record.material.entry1.fy, 300.0f);

  // A grade of the list overwrites them with the table values.
  Run("Stahl = 2\nok\n");
  EXPECT_EQ(+record.material.entry1.grade, 7);
  EXPECT_FLOAT_EQ(record.material.entry1.fy, static_cast<float>(Get_Steel_Fy(7, 1.0)));
}

TEST_F(Material_Section_Sheet, EachSymbolOpensTheDialogOfItsRow) {
  struct Row_Case {
    int row;
    const char* title;
  };
  // Covers places 0 to 10 of the list; place 11 is the import, which has no row dialog here and is
  // tested separately.
  const Row_Case cases[] = {
      {0, "STAHLBAU-PROFIL"},       {1, "STAHLBAU-PROFIL"},       {2, "STAHLBAU-PROFIL"},
      {3, "STAHLBAU-PROFIL"},       {4, "STAHLBAU-PROFIL"},       {5, "STAHLBAU-PROFIL"},
      {6, "STAHLBAU-ROHRPROFIL"},   {7, "STAHLBAU-SONDERPROFIL"}, {8, "STAHLBAU-SONDERPROFIL"},
      {9, "STAHLBAU-SONDERPROFIL"}, {10, "STAHLBAU-SONDERPROFIL"},
  };
  for (const Row_Case& c : cases) {
    SCOPED_TRACE(c.row);
    record = kDefault_Nachweis_Record_15;
    // The section dialog is broken off: the symbol goes back, OK keeps the former kind.
    const std::string screen = Run("QUERSCHNITT = " + std::to_string(c.row) + "\n4\nabbruch\nok\n");
    // The sheet already shows QUERSCHNITT = 0 when it opens, so the search below starts at the
    // dialog's title to see only what was drawn after it.
    const size_t dialog = screen.find(std::string("=== ") + c.title + " ===");
    ASSERT_NE(dialog, std::string::npos) << screen;
    // back on the sheet the list shows the confirmed symbol again
    EXPECT_TRUE(Has(screen.substr(dialog), "QUERSCHNITT = 0   {")) << screen.substr(dialog);
    EXPECT_EQ(+record.section.section_kind, 0);
    EXPECT_STREQ(record.section.name, "I600");
  }
}

TEST_F(Material_Section_Sheet, AcceptedDialogStoresItsSectionAndOpensXiForATaperedMember) {
  const std::string screen = Run(
      "Xsi = 0.5\n"                       // not tapered: inactive
      "QUERSCHNITT = 8\n4\nh = 60\nb = 40\nbu = 12\ns = 1\nto = 2\ntu = 1.5\n"
      "gevoutet = ja\nh Stabende = 80\nok\n"
      "Xsi = 1.5\nXsi = 0.25\n"           // now active, and within 0 to 1
      "QUERSCHNITT = 9\n"                 // another symbol without its dialog
      "ok\n");
  EXPECT_TRUE(Has(screen, "Nicht aktiv: Xsi")) << screen;
  EXPECT_TRUE(Has(screen, "Wert au\xC3\x9F" "erhalb von 0 bis 1: 1.5")) << screen;
  const Section_Part_15& s = record.section;
  // section_kind holds the place in the list, not the table's type_code: place 8 belongs to the
  // row with code 9.
  EXPECT_EQ(+s.section_kind, 8);  // the confirmed symbol, not the current one
  EXPECT_EQ(+s.parameter_count, 10);
  EXPECT_EQ(+s.options[0], 1);
  // Index 3 is the taper flag: gevoutet = ja sets it to 1, and the second run below brings it back
  // to 0 with nein.
  EXPECT_EQ(+s.options[3], 1);
  // The values are stored in the order in which the script types them: h at 0, bu at 2, tu at 5.
  // The height at the member's end goes to index 0 of end_values.
  EXPECT_FLOAT_EQ(s.start_values[0], 60.0f);
  EXPECT_FLOAT_EQ(s.start_values[2], 12.0f);
  EXPECT_FLOAT_EQ(s.start_values[5], 1.5f);
  EXPECT_FLOAT_EQ(s.end_values[0], 80.0f);
  // Of the three values typed for Xsi, 0.5 came while the field was inactive and 1.5 was out of
  // range, so only 0.25 is stored.
  EXPECT_FLOAT_EQ(s.xi, 0.25f);
  EXPECT_STREQ(s.name, "I600");  // a welded section keeps the former name

  // Opened again the tapered section has xi active; the dialog cleared of its taper closes it.
  const std::string again = Run("Xsi = 0.75\nQUERSCHNITT = 8\n4\ngevoutet = nein\nok\nXsi = 0.1\nok\n");
  EXPECT_TRUE(Has(again, "Nicht aktiv: Xsi")) << again;
  EXPECT_FLOAT_EQ(record.section.xi, 0.75f);
  EXPECT_EQ(+record.section.options[3], 0);
}

TEST_F(Material_Section_Sheet, ImportWithoutTheProgramLeavesTheDefaultSection) {
  record.section.section_kind = kSection_Imported_15;
  // With a section from the table this flag would make Xsi active, so the refusal below can only
  // come from the imported kind.
  record.section.options[3] = 1;
  const std::string screen = Run("Xsi = 0.5\n4\nok\n");
  // the import symbol is chosen but not drawn; xi is closed for an imported section
  EXPECT_TRUE(Has(screen, "QUERSCHNITT = 11 (leer)")) << screen;
  EXPECT_TRUE(Has(screen, "Nicht aktiv: Xsi")) << screen;
  EXPECT_TRUE(Has(screen, "gefunden !!!")) << screen;
  EXPECT_EQ(+record.section.section_kind, kSection_Imported_15);
  EXPECT_STREQ(record.section.name, " ?????");
}

TEST_F(Material_Section_Sheet, ImportTakesTheProgramsSectionAndTheFirst16Characters) {
  Install_Cross_Section_Program();
  const std::string screen = Run("QUERSCHNITT = 11\n4\nok\n");
  EXPECT_FALSE(Has(screen, "(leer)")) << screen;
  EXPECT_EQ(g_imported_section.node_count, 2);
  EXPECT_EQ(g_imported_section.line_count, 1);
  EXPECT_EQ(+record.section.section_kind, kSection_Imported_15);
  // The name is cut at 16 characters: "Geschweisster" takes 13, the blank and "Fl" the other
  // three.
  EXPECT_STREQ(record.section.name, "Geschweisster Fl");
  EXPECT_EQ(+record.section.parameter_count, 10);
}

TEST_F(Material_Section_Sheet, SnapshotShowsTheImportSymbolOnlyWithTheProgram) {
  // The closed list shows the chosen place: three masks for a row of the table; for an
  // imported section the import symbol's three only when the cross-section program is
  // installed, an empty place otherwise.
  const std::string table_row = First_Snapshot("ok\n");
  EXPECT_TRUE(Has(table_row, "MATERIAL UND QUERSCHNITT"));
  record.section.section_kind = kSection_Imported_15;
  // This snapshot must be taken before the program is installed, because the installation lasts
  // for the rest of the test.
  const std::string without = First_Snapshot("ok\n");
  Install_Cross_Section_Program();
  const std::string with = First_Snapshot("ok\n");
  // Differences are compared because other parts of the sheet may draw paths as well. Each of the
  // three masks adds one path, and the empty place adds none.
  EXPECT_EQ(Count(with, "<path") - Count(without, "<path"), 3);
  EXPECT_EQ(Count(table_row, "<path") - Count(without, "<path"), 3);
}

TEST_F(Material_Section_Sheet, KindBeyondTheListKeepsItsSection) {
  // Kinds no symbol stands for (from an input file): "more" opens nothing and OK keeps them.
  for (int kind : {-5, 12, 99}) {
    SCOPED_TRACE(kind);
    record = kDefault_Nachweis_Record_15;
    record.section.section_kind = kind;
    const std::string screen = Run("4\nok\n");
    // The titles of the section dialogs begin with STAHLBAU, so its absence shows that 4 opened
    // none of them.
    EXPECT_FALSE(Has(screen, "STAHLBAU")) << screen;
    EXPECT_EQ(+record.section.section_kind, kind);
    EXPECT_STREQ(record.section.name, "I600");
  }
}

}  // namespace
