// Record of the pinned column base with low section: the default input file byte for byte, the
// saved component read and written back unchanged, the optional method and contact share of
// older files, and damaged files: read errors and the values the record check refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/steel/material_part.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/low_column_base.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class Low_Column_Base_Record : public Proof_Type_Record_Test {
 protected:

  static std::string Written(const Nachweis_Record_4& record) {
    return Written_Record(Write_Record_4, record);
  }

  // Reads `text` into a fresh copy of the defaults with the message boxes on screen.
  static int Read(const std::string& text, Nachweis_Record_4* record, std::string* screen) {
    *record = kDefault_Nachweis_Record_4;
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    FILE* file = File_With(text);
    const int status = Read_Record_4(file, record);
    fclose(file);
    *screen = testing::internal::GetCapturedStdout();
    setenv("ZORBWIN_QUIET", "1", 1);
    return status;
  }
};

constexpr char kDefault_File[] =
    "\xAEIPE140\xAF\n"
    " 1\n"
    " 0.000000 0.000000 0.000000 0.000000\n"
    " 230.000000 90.000000 16.000000 2\n"
    " 1 0.000000\n"
    "5 0 0 0 0\n"
    "0 0.000000 0.000000 0.000000 0.000000\n"
    "1 0 0 1.00\n"
    " 1.100000 162.000000 0.000000 0.000000\n";

TEST_F(Low_Column_Base_Record, DefaultInputFileByteForByte) {
  Nachweis_Record_4 r = kDefault_Nachweis_Record_4;
  r.material.main.grade = Current_Grade_Number(r.material.main.grade);  // as the driver takes it
  ASSERT_EQ(Check_Record_4(&r), 0);
  EXPECT_EQ(Written(r), kDefault_File);

  Nachweis_Record_4 back;
  std::string screen;
  ASSERT_EQ(Read(kDefault_File, &back, &screen), 0) << screen;
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&back.loads, &r.loads, sizeof r.loads), 0);
  EXPECT_EQ(screen.find("!!!"), std::string::npos) << screen;
}

TEST_F(Low_Column_Base_Record, SavedComponentReadsAndWritesBackUnchanged) {
  const std::string saved =
      Read_Whole(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_4.INP");
  Nachweis_Record_4 r;
  std::string screen;
  ASSERT_EQ(Read(saved, &r, &screen), 0) << screen;
  EXPECT_EQ(+r.material.mode, 2);
  EXPECT_FLOAT_EQ(+r.material.entry2.fy, 240.0f);
  EXPECT_EQ(+r.geometry.concrete_grade, 3);
  EXPECT_EQ(Written(r), saved);
}

// A plate line without the method reads "el - el" (0), a loads line without the contact share
// the 75 % of older files; over-long rests are dropped with their line.
TEST_F(Low_Column_Base_Record, OptionalFieldsOfOlderFiles) {
  std::string text = kDefault_File;
  text.replace(text.find(" 16.000000 2\n"), 13, " 16.000000\n");
  text.replace(text.find(" 0.000000 0.000000\n", text.find("1.100000")), 19, " 5.000000\n");
  Nachweis_Record_4 r;
  std::string screen;
  ASSERT_EQ(Read(text, &r, &screen), 0) << screen;
  EXPECT_EQ(+r.geometry.method, 0);
  EXPECT_FLOAT_EQ(+r.loads.V_d, 5.0f);
  EXPECT_FLOAT_EQ(+r.loads.contact_share, 75.0f);

  text = kDefault_File;
  text.replace(text.find(" 16.000000 2\n"), 13, " 16.000000 1" + std::string(300, ' ') + "x\n");
  ASSERT_EQ(Read(text, &r, &screen), 0) << screen;
  EXPECT_EQ(+r.geometry.method, 1);
  EXPECT_EQ(+r.geometry.concrete_grade, 1);
}

// Files that end early or hold text where a number stands, or a value that is no finite number,
// give the read error with both boxes; a section kind or a concrete grade the check cannot use
// gives the data error.
TEST_F(Low_Column_Base_Record, DamagedFiles) {
  const struct {
    const char* what;
    const char* from;
    const char* to;
    int status;
  } cases[] = {
      {"no name", "\xAEIPE140\xAF", "IPE140", 101},
      {"text in the plates", " 0.000000 0.000000 0.000000 0.000000\n", " 0.0 x\n", 101},
      {"no gamma_B", " 1 0.000000\n", " 1\n", 101},
      {"no loads", " 1.100000 162.000000 0.000000 0.000000\n", "", 101},
      {"two loads", " 1.100000 162.000000 0.000000 0.000000\n", " 1.1 162\n", 101},
      {"section kind 3", " 1\n 0.000000", " 3\n 0.000000", 103},
      {"section kind 0", " 1\n 0.000000", " 0\n 0.000000", 103},
      {"concrete grade 23", " 1 0.000000\n", " 23 0.000000\n", 103},
      {"concrete grade -1", " 1 0.000000\n", " -1 0.000000\n", 103},
      {"a plate of nan", " 230.000000 90.000000", " nan 90.000000", 101},
      {"an infinite force", " 1.100000 162.000000", " 1.100000 inf", 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = kDefault_File;
    text.replace(text.find(c.from), strlen(c.from), c.to);
    Nachweis_Record_4 r;
    std::string screen;
    EXPECT_EQ(Read(text, &r, &screen), c.status);
    if (c.status == 101) EXPECT_EQ(Count(screen, "Lesefehler !!!"), 2u) << screen;
    else EXPECT_EQ(Count(screen, "Datenfehler !!!"), 1u) << screen;
  }
  // the limits of the table and of the kinds are in range
  Nachweis_Record_4 r = kDefault_Nachweis_Record_4;
  EXPECT_EQ(Set_Geometry_4(&r, "IPE140", 2, 1, 1, 1, 1, 0, 0, 0, 1, 22, 0), 0);
  EXPECT_EQ(Set_Geometry_4(&r, "IPE140", 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0), 0);
  EXPECT_EQ(Set_Geometry_4(&r, "IPE140", 1, 1, 1, 1, 1, 0, 0, 0, 1, 23, 0), 103);
}

}  // namespace
