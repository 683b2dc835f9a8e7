// Record of the pinned column base for deep sections: the default input file written and read
// back, short and unreadable files, and the grade indexes a damaged file may hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/deep_column_base.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Deep_Column_Base_Record : public Proof_Type_Record_Test {
 protected:

  static std::string Written(const Nachweis_Record_5& record) {
    return Written_Record(Write_Record_5, record);
  }

  // Reads `text` into a fresh copy of the defaults with the message boxes on screen.
  static int Read(const std::string& text, Nachweis_Record_5* record, std::string* screen) {
    *record = kDefault_Nachweis_Record_5;
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    FILE* file = File_With(text);
    const int status = Read_Record_5(file, record);
    fclose(file);
    *screen = testing::internal::GetCapturedStdout();
    setenv("ZORBWIN_QUIET", "1", 1);
    return status;
  }
};

constexpr char kDefault_File[] =
    "\xAEIPE330\xAF\n"
    " 300.000000 20.000000 860.000000 10.000000\n"
    " 10.000000 175.000000\n"
    " 3\n"
    " 800.000000 50.000000 10.000000\n"
    " 0\n"
    " 350.000000 100.000000 200.000000\n"
    " 2 1.300000\n"
    "0 0 0 0 0\n"
    "0 0.000000 0.000000 0.000000 0.000000\n"
    "1 0 0 1.00\n"
    "1.100000 1000.000000 0.000000\n";

TEST_F(Deep_Column_Base_Record, DefaultsPassTheCheckAndWriteTheFileLayout) {
  Nachweis_Record_5 r = kDefault_Nachweis_Record_5;
  EXPECT_EQ(Check_Record_5(&r), 0);
  EXPECT_EQ(Written(kDefault_Nachweis_Record_5), kDefault_File);
}

TEST_F(Deep_Column_Base_Record, WrittenRecordReadsBackUnchanged) {
  Nachweis_Record_5 r = kDefault_Nachweis_Record_5;
  ASSERT_EQ(Set_Geometry_5(&r, "HE300A", 310.5f, 22.0f, 900.0f, 12.0f, 0.0f, 0.0f, 4, 0.0f, 0.0f, 0.0f,
                           kStripC35N, 0.0f, 0.0f, 0.0f, 10, 1.5f),
            0);
  ASSERT_EQ(Set_Loads_5(&r.loads, 1.0f, 2500.25f, 0.0f), 0);
  ASSERT_EQ(Set_Material_Number(&r.material, 7), 0);
  r.material.mode = -1;
  ASSERT_EQ(Fill_Material_Part(&r.material), 0);
  Nachweis_Record_5 back;
  std::string screen;
  ASSERT_EQ(Read(Written(r), &back, &screen), 0) << screen;
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&back.loads, &r.loads, sizeof r.loads), 0);
  EXPECT_EQ(+back.material.main.grade, 7);
  EXPECT_STREQ(back.geometry.beam_profile, "HE300A          ");
  // t_R is written before b_R, and Set_Geometry_5 takes them in that order
  EXPECT_EQ(Written(back), Written(r));
}

// A missing number or name is a read error; the part's box and the record's own are shown.
TEST_F(Deep_Column_Base_Record, ShortOrUnreadableFilesAreReadErrors) {
  const std::string good = kDefault_File;
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"geometry with 15 numbers", good.substr(0, good.find(" 2 1.300000\n")) + " 2\n"},
      {"no name", good.substr(good.find('\n') + 1)},
      {"text for a number", std::string(good).replace(good.find("800.000000"), 10, "achthundert")},
      {"loads with two numbers", good.substr(0, good.rfind("0.000000\n"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_5 r;
    std::string screen;
    EXPECT_EQ(Read(c.text, &r, &screen), 101);
    size_t boxes = 0;
    for (size_t at = screen.find("Lesefehler !!!"); at != std::string::npos; at = screen.find("Lesefehler !!!", at + 1))
      ++boxes;
    EXPECT_EQ(boxes, 2u) << screen;
  }
}

// The strip grade indexes the contact pressures and the printed names, the concrete grade the
// concrete table: another value from a file is a data error, not a record to compute with.
TEST_F(Deep_Column_Base_Record, GradesOutsideTheirTablesAreDataErrors) {
  const struct {
    const char* from;
    const char* to;
    int status;
  } cases[] = {
      {"\n 0\n 350", "\n 3\n 350", 103}, {"\n 0\n 350", "\n -1\n 350", 103},
      {"\n 0\n 350", "\n 2\n 350", 0},   {" 2 1.300000\n", " 23 1.300000\n", 103},
      {" 2 1.300000\n", " -1 1.300000\n", 103}, {" 2 1.300000\n", " 22 1.300000\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = kDefault_File;
    text.replace(text.find(c.from), strlen(c.from), c.to);
    Nachweis_Record_5 r;
    std::string screen;
    EXPECT_EQ(Read(text, &r, &screen), c.status) << screen;
    if (c.status == 103) {
      EXPECT_NE(screen.find("Datenfehler !!!"), std::string::npos) << screen;
    }
  }
  Nachweis_Record_5 r = kDefault_Nachweis_Record_5;
  r.geometry.strip_grade = 3;
  EXPECT_EQ(Check_Record_5(&r), 1);
}

}  // namespace
