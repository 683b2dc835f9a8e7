// Record and input file of the column fixed by anchor bolts: the defaults, the round trip of a
// record without stiffening beam and shear anchor, and the files the reader refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/temp_files.h"
#include "typcheck/columnbases/anchored_column_base.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

class Anchored_Column_Base_Record : public Proof_Type_Record_Test {};

std::string Saved(const Nachweis_Record_6& record) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_Record_6(file, &record), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

int Read(const std::string& text, Nachweis_Record_6* record) {
  FILE* file = File_With(text);
  const int status = Read_Record_6(file, record);
  fclose(file);
  return status;
}

TEST_F(Anchored_Column_Base_Record, DefaultsPassTheCheckAndDeriveTheAnchors) {
  Nachweis_Record_6 r = kDefault_Nachweis_Record_6;
  EXPECT_EQ(Check_Record_6(&r), 0);
  EXPECT_STREQ(r.bolts.name, "M30");
  EXPECT_STREQ(r.bolts.class_name, "5.6SL");
  EXPECT_STREQ(r.geometry.column, "HE450B          ");
  EXPECT_EQ(+r.geometry.concrete_grade, 2);
}

// Blank names mean "none" and travel through the file as blanks inside the guillemets; the
// plate line keeps t1 before b1.
TEST_F(Anchored_Column_Base_Record, RecordWithoutBeamAndAnchorReadsBack) {
  Nachweis_Record_6 r = kDefault_Nachweis_Record_6;
  r.material.main = {5, 240.0f, 0.0f, 215.0f, 210000.0f, 81000.0f, 0.0f, ""};
  r.material.entry1 = r.material.main;
  ASSERT_EQ(Set_Geometry_6(&r, "HE300B", "", "   ", kColumnWelded, 19.0f, 300.0f, 262.0f, 11.0f, 700.0f,
                           400.0f, 40.0f, 0.0f, 80.0f, 10, 1.5f),
            0);
  Set_Loads_6(&r.loads, 1.1f, -20.0f, 15.0f, 80.0f);
  ASSERT_EQ(Check_Record_6(&r), 0);
  const std::string text = Saved(r);
  EXPECT_EQ(text.substr(0, text.find(" 262")),
            "«HE300B          »\n«                »\n«                »\n 2\n 19.000000 300.000000");
  EXPECT_NE(text.find("\n 700.000000 400.000000 40.000000 0.000000 80.000000\n 10 1.500000\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("\n1.100000 -20.000000 15.000000 80.000000\n"), std::string::npos) << text;

  Nachweis_Record_6 back = kDefault_Nachweis_Record_6;
  ASSERT_EQ(Read(text, &back), 0);
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  EXPECT_EQ(memcmp(&back.loads, &r.loads, sizeof r.loads), 0);
  EXPECT_FALSE(Column_Base_Part_Given(back.geometry.beam));
  EXPECT_FALSE(Column_Base_Part_Given(back.geometry.anchor));
  EXPECT_EQ(Saved(back), text);
}

// An index outside its table is a data error (103), a missing number a read error (101).
TEST_F(Anchored_Column_Base_Record, FilesTheReaderRefuses) {
  Nachweis_Record_6 r = kDefault_Nachweis_Record_6;
  ASSERT_EQ(Check_Record_6(&r), 0);
  const std::string good = Saved(r);
  const std::string kind_line = "\n 1\n";
  const std::string grade_line = "\n 2 1.300000\n";
  ASSERT_NE(good.find(kind_line), std::string::npos);
  ASSERT_NE(good.find(grade_line), std::string::npos);
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* what;
    std::string text;
    int status;
  } cases[] = {
      {"the saved defaults", good, 0},
      {"section kind 3", with(kind_line, "\n 3\n"), 103},
      {"section kind 0", with(kind_line, "\n 0\n"), 103},
      {"concrete grade 23", with(grade_line, "\n 23 1.300000\n"), 103},
      {"concrete grade -1", with(grade_line, "\n -1 1.300000\n"), 103},
      {"a plate value not finite", with(" 1000.000000", " inf"), 101},  // no number of the writer's
      {"the file ends after the names", good.substr(0, good.find(kind_line) + 1), 101},
      {"a name without its guillemets", with("«U240            »", "U240"), 101},
      {"the loads cut", good.substr(0, good.rfind(' ')), 101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Nachweis_Record_6 back = kDefault_Nachweis_Record_6;
    EXPECT_EQ(Read(c.text, &back), c.status);
  }
}

}  // namespace
