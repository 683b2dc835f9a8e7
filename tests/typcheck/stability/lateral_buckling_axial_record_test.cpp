// Record of lateral-torsional buckling with axial force: the default input file, the member line
// of older files, short and unreadable files, a section type the section values do not know and
// the plates a section type does not have.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/steel/material_part.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/stability/lateral_buckling_axial.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Lateral_Buckling_Axial_Record : public Proof_Type_Record_Test {
 protected:

  static std::string Written(const Nachweis_Record_7& record) {
    return Written_Record(Write_Record_7, record);
  }

  // Reads `text` into a fresh copy of the defaults with the message boxes on screen.
  static int Read(const std::string& text, Nachweis_Record_7* record, std::string* screen) {
    *record = kDefault_Nachweis_Record_7;
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    FILE* file = File_With(text);
    const int status = Read_Record_7(file, record);
    fclose(file);
    *screen = testing::internal::GetCapturedStdout();
    setenv("ZORBWIN_QUIET", "1", 1);
    return status;
  }
};

// The defaults as the driver takes them (the old grade number 0 read as S235, grade 5).
Nachweis_Record_7 Driver_Defaults() {
  Nachweis_Record_7 r = kDefault_Nachweis_Record_7;
  r.material.main.grade = Current_Grade_Number(r.material.main.grade);
  return r;
}

constexpr char kDefault_File[] =
    "\xAEIPE500\xAF\n"
    " 2\n"
    " 2000.000000 1.000000 1.000000 1.000000 0 0\n"
    " 80.000000 8.000000 0.000000 0.000000 100.000000 12.000000\n"
    "5 0 0 0 0\n"
    "0 0.000000 0.000000 0.000000 0.000000\n"
    "1 0 0 1.00\n"
    "1.100000 110.000000 0.000000\n";

TEST_F(Lateral_Buckling_Axial_Record, DefaultInputFileByteForByte) {
  Nachweis_Record_7 r = Driver_Defaults();
  ASSERT_EQ(Check_Record_7(&r), 0);
  EXPECT_EQ(Written(r), kDefault_File);

  // and it reads back to the same record
  Nachweis_Record_7 back;
  std::string screen;
  ASSERT_EQ(Read(kDefault_File, &back, &screen), 0) << screen;
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&back.loads, &r.loads, sizeof r.loads), 0);
  EXPECT_EQ(+back.material.main.grade, 5);
  EXPECT_EQ(screen.find("!!!"), std::string::npos) << screen;
}

// Files of the form before intermediate supports, and damaged ones. What a failed read leaves
// in the record is of no use: the driver stops without touching the file.
TEST_F(Lateral_Buckling_Axial_Record, InputFilesOfEveryForm) {
  const std::string name = "\xAEHE200B\xAF\n 5\n";
  const std::string plates = " 0 0 0 0 0 0\n";
  const std::string rest = "5 1 1 0 0\n5 210000 81000 240 215\n1 0 0 1.00\n";
  struct Case {
    const char* what;
    std::string text;
    int status;
    const char* box;  // the message box the read shows, "" for none
    int n_y, n_z;
    float e_N;
  } const cases[] = {
      {"current form", name + " 4000 1 1 1 2 1\n" + plates + rest + "1.1 500 12.5\n", 0, "", 2, 1,
       12.5f},
      {"older member line, four numbers", name + " 4000 1 1 1\n" + plates + rest + "1.1 500 0\n",
       0, "", 0, 0, 0.0f},
      {"one support count only", name + " 4000 1 1 1 3\n" + plates + rest + "1.1 500 0\n", 0, "",
       0, 0, 0.0f},
      {"loads line without e_N", name + " 4000 1 1 1 0 0\n" + plates + rest + "1.1 500\n", 0, "",
       0, 0, 0.0f},
      {"file ends in a member line of three numbers", name + " 4000 1 1\n", 101, "Lesefehler !!!", 0, 0, 0.0f},
      {"file ends after five plates", name + " 4000 1 1 1 0 0\n 0 0 0 0 0\n", 101,
       "Lesefehler !!!", 0, 0, 0.0f},
      {"file ends after the plates", name + " 4000 1 1 1 0 0\n" + plates, 101, "Lesefehler !!!",
       0, 0, 0.0f},
      {"file ends right after N_d", name + " 4000 1 1 1 0 0\n" + plates + rest + "1.1 500", 101,
       "Lesefehler !!!", 0, 0, 0.0f},
      {"no type", "\xAEHE200B\xAF\n x\n", 101, "Lesefehler !!!", 0, 0, 0.0f},
      {"no name", "HE200B\n 5\n", 101, "Lesefehler !!!", 0, 0, 0.0f},
      {"empty file", "", 101, "Lesefehler !!!", 0, 0, 0.0f},
      {"section type 0", "\xAEHE200B\xAF\n 0\n 4000 1 1 1 0 0\n" + plates + rest + "1.1 500 0\n",
       103, "Datenfehler !!!", 0, 0, 0.0f},
      {"section type 8", "\xAEHE200B\xAF\n 8\n 4000 1 1 1 0 0\n" + plates + rest + "1.1 500 0\n",
       103, "Datenfehler !!!", 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_7 r;
    std::string screen;
    EXPECT_EQ(Read(c.text, &r, &screen), c.status);
    if (c.box[0] != '\0') {
      EXPECT_NE(screen.find(c.box), std::string::npos) << screen;
      continue;
    }
    EXPECT_EQ(screen.find("!!!"), std::string::npos) << screen;
    EXPECT_STREQ(r.geometry.Profile_Name, "HE200B");
    EXPECT_EQ(+r.geometry.Section_Type, 5);
    EXPECT_FLOAT_EQ(+r.geometry.L, 4000.0f);
    EXPECT_EQ(+r.geometry.n_y, c.n_y);
    EXPECT_EQ(+r.geometry.n_z, c.n_z);
    EXPECT_FLOAT_EQ(+r.loads.N_d, 500.0f);
    EXPECT_FLOAT_EQ(+r.loads.e_N, c.e_N);
    EXPECT_FLOAT_EQ(+r.material.entry1.fy, 240.0f);
  }
}

// The record check and Set_Geometry_7 refuse a section type outside 1..7; the plates a type does
// not have are cleared, those it shares are copied.
TEST_F(Lateral_Buckling_Axial_Record, SectionTypesAndTheirPlates) {
  struct Case {
    int type;
    int status;
    float b2, t2, b3, t3;  // stored after b1 = 200, t1 = 10, b2 = 150, t2 = 9, b3 = 300, t3 = 6
  } const cases[] = {
      {1, 0, 150, 9, 300, 6},  {2, 0, 0, 0, 300, 6},   {3, 0, 200, 10, 300, 6},
      {4, 0, 200, 10, 0, 0},   {5, 0, 150, 9, 300, 6}, {6, 0, 150, 9, 300, 6},
      {7, 0, 150, 9, 300, 6},  {0, 1, 150, 9, 300, 6}, {8, 1, 150, 9, 300, 6},
      {-1, 1, 150, 9, 300, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Nachweis_Record_7 r = Driver_Defaults();
    EXPECT_EQ(Set_Geometry_7(&r, "IPE300", c.type, 3000, 1, 1, 1, 0, 0, 200, 10, 150, 9, 300, 6),
              c.status);
    EXPECT_FLOAT_EQ(+r.geometry.b1, 200.0f);
    EXPECT_FLOAT_EQ(+r.geometry.b2, c.b2);
    EXPECT_FLOAT_EQ(+r.geometry.t2, c.t2);
    EXPECT_FLOAT_EQ(+r.geometry.b3, c.b3);
    EXPECT_FLOAT_EQ(+r.geometry.t3, c.t3);
    EXPECT_STREQ(r.geometry.Profile_Name, "IPE300          ");  // padded to 16
    EXPECT_EQ(Check_Record_7(&r), c.status);
  }
}

}  // namespace
