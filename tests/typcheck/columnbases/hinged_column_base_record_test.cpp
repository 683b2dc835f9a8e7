// Record of the hinged column base: the default input file read back, the method of older
// files, short lines, a bad grade number, and indexes outside their tables refused as data
// errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/columnbases/hinged_column_base.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Hinged_Column_Base_Record : public Proof_Type_Record_Test {
 protected:

  static std::string Written(const Nachweis_Record_25& record) {
    return Written_Record(Write_Record_25, record);
  }

  // Reads `text` into a fresh copy of the defaults; the screen shows the message boxes.
  static int Read(const std::string& text, Nachweis_Record_25* record, std::string* screen = nullptr) {
    *record = kDefault_Nachweis_Record_25;
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    FILE* file = File_With(text);
    const int status = Read_Record_25(file, record);
    fclose(file);
    const std::string shown = testing::internal::GetCapturedStdout();
    if (screen != nullptr) *screen = shown;
    return status;
  }

  // `text` with line `n` (from 1) replaced.
  static std::string Replace_Line(const std::string& text, int n, const std::string& line) {
    size_t start = 0;
    for (int k = 1; k < n; ++k) start = text.find('\n', start) + 1;
    const size_t end = text.find('\n', start);
    return text.substr(0, start) + line + text.substr(end);
  }
  // The default file with line `n` replaced.
  static std::string With_Line(int n, const std::string& line) {
    return Replace_Line(Written(kDefault_Nachweis_Record_25), n, line);
  }
};

TEST_F(Hinged_Column_Base_Record, DefaultRecordReadsBackTheSame) {
  const std::string text = Written(kDefault_Nachweis_Record_25);
  EXPECT_EQ(text,
            "\xAEIPE140\xAF\n 0 1 0 0 0\n 0 0 0 1\n 2 0.000000\n0 0 0 0 0\n"
            "0 0.000000 0.000000 0.000000 0.000000\n1 0 0 1.00\n 1.100000 50.000000 5.000000\n");
  Nachweis_Record_25 record;
  ASSERT_EQ(Read(text, &record), 0);
  const Nachweis_Record_25& defaults = kDefault_Nachweis_Record_25;
  EXPECT_EQ(memcmp(&record.geometry, &defaults.geometry, sizeof record.geometry), 0);
  EXPECT_EQ(memcmp(&record.loads, &defaults.loads, sizeof record.loads), 0);
  // what was read saves as it reads (the old grade number 0 is read as today's)
  Nachweis_Record_25 again;
  ASSERT_EQ(Read(Written(record), &again), 0);
  EXPECT_EQ(Written(again), Written(record));
}

TEST_F(Hinged_Column_Base_Record, ThirdLineWithoutTheMethodReadsElasticPlastic) {
  Nachweis_Record_25 record;
  ASSERT_EQ(Read(With_Line(3, " 3 1 4"), &record), 0);
  EXPECT_EQ(+record.geometry.length_index, 3);
  EXPECT_EQ(+record.geometry.width_index, 1);
  EXPECT_EQ(+record.geometry.thickness_index, 4);
  EXPECT_EQ(+record.geometry.method, 2);
  ASSERT_EQ(Read(With_Line(3, " 3 1 4 1"), &record), 0);
  EXPECT_EQ(+record.geometry.method, 1);
}

TEST_F(Hinged_Column_Base_Record, FilesThatEndEarlyAreReadErrors) {
  // cut after every line, and inside the name, the grade line and the loads
  const std::string text = Written(kDefault_Nachweis_Record_25);
  std::vector<size_t> cuts = {0, 5, text.find(" 2 0.000000") + 2, text.rfind(" 50.0")};
  for (size_t at = text.find('\n'); at + 1 < text.size(); at = text.find('\n', at + 1)) cuts.push_back(at + 1);
  for (size_t cut : cuts) {
    SCOPED_TRACE(text.substr(0, cut));
    Nachweis_Record_25 record;
    std::string screen;
    EXPECT_EQ(Read(text.substr(0, cut), &record, &screen), 101);
    EXPECT_NE(screen.find("Lesefehler !!!"), std::string::npos) << screen;
  }
}

TEST_F(Hinged_Column_Base_Record, ValuesOutsideTheirTablesAreDataErrors) {
  const struct {
    int line;
    const char* text;
  } cases[] = {
      {2, " 2 1 0 0 0"},  {2, " 0 3 0 0 0"},  {2, " 0 -1 0 0 0"}, {2, " 0 1 2 0 0"}, {2, " 0 1 0 5 0"},
      {2, " 0 1 0 0 3"},  {3, " 14 0 0 1"},   {3, " 0 2 0 1"},    {3, " 0 0 7 1"},   {3, " -1 0 0 1"},
      {4, " 23 1.5"},     {4, " -1 1.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Nachweis_Record_25 record;
    std::string screen;
    EXPECT_EQ(Read(With_Line(c.line, c.text), &record, &screen), 103);
    EXPECT_NE(screen.find("Datenfehler !!!"), std::string::npos) << screen;
  }
  // a value that is no finite number is no number of the writer's: refused as it is read
  for (const auto& c : {std::pair<int, const char*>{4, " 2 nan"}, {8, " 1.1 inf 5"}}) {
    SCOPED_TRACE(c.second);
    Nachweis_Record_25 record;
    std::string screen;
    EXPECT_EQ(Read(With_Line(c.first, c.second), &record, &screen), 101);
    EXPECT_NE(screen.find("Lesefehler !!!"), std::string::npos) << screen;
  }
  // a grade number outside the steel grades: the material part refuses it
  Nachweis_Record_25 refused;
  std::string screen;
  EXPECT_NE(Read(With_Line(5, "15 0 0 0 0"), &refused, &screen), 0);
  EXPECT_NE(screen.find("Datenfehler !!!"), std::string::npos) << screen;
  // the last entries of every table are accepted
  Nachweis_Record_25 record;
  const std::string text = Replace_Line(Replace_Line(With_Line(2, " 1 2 1 4 2"), 3, " 13 1 6 2"), 4, " 22 1.5");
  EXPECT_EQ(Read(text, &record), 0) << text;
  EXPECT_EQ(+record.geometry.length_index, 13);
  EXPECT_EQ(+record.geometry.concrete_grade, 22);
}

TEST_F(Hinged_Column_Base_Record, SetGeometryStoresInItsOrderAndRefusesWhatTheTablesLack) {
  Nachweis_Record_25 record = kDefault_Nachweis_Record_25;
  // thickness, width, length in this order
  EXPECT_EQ(Set_Geometry_25(&record, "HE300B", 1, 2, 1, 4, 2, 6, 1, 7, 2, 10, 1.5f), 0);
  const Geometry_Part_25 g = record.geometry;
  EXPECT_STREQ(g.Profile_Name, "HE300B          ");
  EXPECT_EQ(+g.thickness_index, 6);
  EXPECT_EQ(+g.width_index, 1);
  EXPECT_EQ(+g.length_index, 7);
  EXPECT_EQ(+g.concrete_grade, 10);
  EXPECT_FLOAT_EQ(+g.gamma_B, 1.5f);
  EXPECT_EQ(Set_Geometry_25(&record, "HE300B", 1, 2, 1, 4, 2, 7, 1, 7, 2, 10, 1.5f), 1);
  Loads_Part_25 loads{};
  EXPECT_EQ(Set_Loads_25(&loads, 1.1f, 100.0f, 10.0f), 0);
  EXPECT_FLOAT_EQ(+loads.V_d, 10.0f);
}

}  // namespace
