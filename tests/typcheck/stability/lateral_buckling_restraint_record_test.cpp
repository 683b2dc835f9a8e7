// Record and input file of lateral-torsional buckling with rotational restraint: the saved
// file reads back field by field, the optional numbers at the ends of two lines, the fields the
// file does not hold, bounded texts, and the selectors the record check refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_restraint.h"
#include "tests/support/text_edit.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

std::string Fixture() {
  return Read_Whole(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_12.INP");
}

// Reads `content` into a record that starts from the defaults; returns the status.
int Read(const std::string& content, Nachweis_Record_12* record) {
  *record = kDefault_Nachweis_Record_12;
  FILE* file = File_With(content);
  const int status = Read_Record_12(file, record);
  fclose(file);
  return status;
}

std::string Written(const Nachweis_Record_12& record) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_Record_12(file, &record), 0);
  rewind(file);
  std::string text;
  for (int c = getc(file); c != EOF; c = getc(file)) text += static_cast<char>(c);
  fclose(file);
  return text;
}

class Lateral_Buckling_Restraint_Record : public Proof_Type_Record_Test {};

TEST_F(Lateral_Buckling_Restraint_Record, DefaultsPassTheRecordCheck) {
  Nachweis_Record_12 r = kDefault_Nachweis_Record_12;
  EXPECT_EQ(Check_Record_12(&r), 0);
  EXPECT_STREQ(r.geometry.sheet_type, "E85");
  EXPECT_EQ(+r.geometry.restraint_table, 2);
}

// Every field the file holds comes back; the table fields and the bracing values keep their
// defaults, whatever the record held when it was written.
TEST_F(Lateral_Buckling_Restraint_Record, SavedFileReadsBackAndKeepsTheFieldsItDoesNotHold) {
  Nachweis_Record_12 r;
  ASSERT_EQ(Read(Fixture(), &r), 0);
  Geometry_Part_12& g = r.geometry;
  snprintf(g.restraint_text, sizeof g.restraint_text, "Mineralfaser d = 80 mm ,\n AUFLAST");
  snprintf(g.sheet_type, sizeof g.sheet_type, "E160A");
  g.section_kind = 2;
  g.restraint_kind = 3;
  g.b1 = 150.0f;
  g.sheet_position = 1;
  g.execution_figure = 1;
  g.sheet_thickness = 1.25f;
  g.shear_field = 1;
  g.fastening_factor = 1.0f;
  g.c_thetaA_k = 3.4f;
  g.e = 40.0f;
  g.print_choice = 1;
  g.values_source = 1;
  g.K1 = 0.229f;
  g.E_s = 21000.0f;
  g.I_eff = 91.0f;
  g.restraint_table = 1;
  g.table_row = 3;
  g.table_column = 4;
  g.bracing_a = 1.0f;
  r.loads.M_Ki_k = 500.0f;
  r.loads.moment_choice = 4;
  r.loads.N_d = 12.5f;

  Nachweis_Record_12 back;
  ASSERT_EQ(Read(Written(r), &back), 0);
  const Geometry_Part_12& b = back.geometry;
  EXPECT_STREQ(b.restraint_text, g.restraint_text);
  EXPECT_STREQ(b.sheet_type, "E160A");
  EXPECT_STREQ(b.Profile_Name, "IPE220          ");
  EXPECT_EQ(+b.section_kind, 2);
  EXPECT_EQ(+b.restraint_kind, 3);
  EXPECT_FLOAT_EQ(+b.b1, 150.0f);
  EXPECT_EQ(+b.sheet_position, 1);
  EXPECT_EQ(+b.execution_figure, 1);
  EXPECT_FLOAT_EQ(+b.sheet_thickness, 1.25f);
  EXPECT_EQ(+b.shear_field, 1);
  EXPECT_FLOAT_EQ(+b.fastening_factor, 1.0f);
  EXPECT_FLOAT_EQ(+b.c_thetaA_k, 3.4f);
  EXPECT_FLOAT_EQ(+b.e, 40.0f);
  EXPECT_EQ(+b.print_choice, 1);
  EXPECT_EQ(+b.values_source, 1);
  EXPECT_FLOAT_EQ(+b.K1, 0.229f);
  EXPECT_FLOAT_EQ(+b.E_s, 21000.0f);  // I_eff stands before E_s in the file
  EXPECT_FLOAT_EQ(+b.I_eff, 91.0f);
  EXPECT_FLOAT_EQ(+back.loads.M_Ki_k, 500.0f);
  EXPECT_EQ(+back.loads.moment_choice, 4);
  EXPECT_FLOAT_EQ(+back.loads.N_d, 12.5f);
  // not in the file
  EXPECT_EQ(+b.restraint_table, 2);
  EXPECT_EQ(+b.table_row, 0);
  EXPECT_EQ(+b.table_column, 0);
  EXPECT_FLOAT_EQ(+b.bracing_a, 4000.0f);
}

// The numbers at the ends of the end-plate and the loads line read back whole, also the
// longest a single-precision field can print.
TEST_F(Lateral_Buckling_Restraint_Record, LargestValuesAtTheEndsOfTheLinesReadBackWhole) {
  Nachweis_Record_12 r;
  ASSERT_EQ(Read(Fixture(), &r), 0);
  r.geometry.e = 3.4e38f;
  r.loads.N_d = 3.4e38f;
  Nachweis_Record_12 back;
  ASSERT_EQ(Read(Written(r), &back), 0);
  EXPECT_FLOAT_EQ(+back.geometry.e, 3.4e38f);
  EXPECT_FLOAT_EQ(+back.loads.N_d, 3.4e38f);
}

// Older files end the end-plate line after a_o and the loads line after the choice.
TEST_F(Lateral_Buckling_Restraint_Record, MissingEndPlateHeightAndNormalForceReadAsZero) {
  std::string text = Replaced(Fixture(), " 90.000000 1.000000\n", " 90.000000\n");
  text = Replaced(text, " 0.000000 0 0.000000\n", " 0.000000 0\n");
  Nachweis_Record_12 r;
  ASSERT_EQ(Read(text, &r), 0);
  EXPECT_FLOAT_EQ(+r.geometry.e, 0.0f);
  EXPECT_FLOAT_EQ(+r.geometry.a_o, 90.0f);
  EXPECT_FLOAT_EQ(+r.loads.N_d, 0.0f);
  EXPECT_EQ(+r.loads.moment_choice, 0);
}

// Texts longer than their fields are read errors and never reach past the field; the longest
// texts that fit are read whole.
TEST_F(Lateral_Buckling_Restraint_Record, OverlongSheetTypeAndRestraintTextAreReadErrors) {
  const std::string text_99(99, 'x'), text_100(100, 'x'), text_300(300, 'x');
  struct Case {
    std::string what, with;
    int status;
  } const cases[] = {
      {"\xAE" "E85\xAF", "\xAE" "E160A\xAF", 0},
      {"\xAE" "E85\xAF", "\xAE" "E160AB\xAF", 101},
      {"\xAE" "E85\xAF", "\xAE" "E160A" + std::string(40, 'B') + "\xAF", 101},
      {"\xAE" "E85\xAF", "\xAE" "E85", 101},
      {"Trapezblech aus Stahl, AUFLAST, Schrauben im UG, e = 2br", text_99, 0},
      {"Trapezblech aus Stahl, AUFLAST, Schrauben im UG, e = 2br", text_100, 101},
      {"Trapezblech aus Stahl, AUFLAST, Schrauben im UG, e = 2br", text_300, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.with.substr(0, 20) + " " + std::to_string(c.with.size()));
    Nachweis_Record_12 r;
    EXPECT_EQ(Read(Replaced(Fixture(), c.what, c.with), &r), c.status);
    // the fields stay terminated inside themselves
    EXPECT_LT(strnlen(r.geometry.sheet_type, sizeof r.geometry.sheet_type), sizeof r.geometry.sheet_type);
    EXPECT_LT(strnlen(r.geometry.restraint_text, sizeof r.geometry.restraint_text),
              sizeof r.geometry.restraint_text);
  }
}

// Selectors that index tables and lists: out of range is a data error (103); their ends pass.
TEST_F(Lateral_Buckling_Restraint_Record, SelectorsOutOfRangeAreDataErrors) {
  struct Case {
    const char* what;
    const char* with;
    int status;
  } const cases[] = {
      {"1 1\n", "0 1\n", 103},  {"1 1\n", "3 1\n", 103},  {"1 1\n", "2 3\n", 0},
      {"1 1\n", "1 0\n", 103},  {"1 1\n", "1 4\n", 103},  {"5 0 0 0.75", "16 0 0 0.75", 0},
      {"5 0 0 0.75", "17 0 0 0.75", 103}, {"5 0 0 0.75", "-1 0 0 0.75", 103},
      {"0.750000 3 15000", "0.750000 -1 15000", 103}, {"0.750000 3 15000", "0.750000 4 15000", 103},
      {"0.750000 3 15000", "0.750000 0 15000", 0},   {" 0.000000 0 0.000000\n", " 0.000000 4 0.000000\n", 0},
      {" 0.000000 0 0.000000\n", " 0.000000 5 0.000000\n", 103},
      {" 0.000000 0 0.000000\n", " 0.000000 -1 0.000000\n", 103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " -> " + c.with);
    Nachweis_Record_12 r;
    EXPECT_EQ(Read(Replaced(Fixture(), c.what, c.with), &r), c.status);
  }
}

}  // namespace
