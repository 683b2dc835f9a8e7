// The five-grade material record: table rows, the fill and its refusal, the input-file line
// with its three error statuses, and the bolt-part initialiser.
#include "common/steel_variants/material5_part.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>


namespace {

struct Grade_Case {
  int grade;
  float fy, fu, fy_thick;
  const char* name;
};

TEST(Material5Part, FillFromTheTable) {
  // Grade 2 is left out here; the reading test below covers it with fy 240.
  const Grade_Case cases[] = {
      {0, 240, 360, 215, " S235JR  (St37-2)  "},
      {1, 240, 360, 215, " S235JRG1 (USt37-2)"},
      {3, 240, 360, 215, " S235J0  (St37-3)  "},
      {4, 360, 510, 325, " S355J0  (St52-3)  "},
  };
  for (const Grade_Case& c : cases) {
    SCOPED_TRACE(c.grade);
    Material5_Part part{};
    // A value that neither the zeroing nor a table row would leave there, so a fill that overwrote
    // the whole record would show.
    part.spare = 7.5f;
    EXPECT_EQ(Set_Material5_Number(&part, c.grade), 0);
    EXPECT_EQ(part.fy, c.fy);
    EXPECT_EQ(part.fu, c.fu);
    EXPECT_EQ(part.fy_thick, c.fy_thick);
    EXPECT_EQ(part.E, 210000.0f);
    EXPECT_EQ(part.G, 81000.0f);
    EXPECT_EQ(part.spare, 7.5f);  // never written
    EXPECT_STREQ(part.name, c.name);
  }
}

TEST(Material5Part, InvalidGradeChangesNothing) {
  for (int grade : {5, -1}) {
    SCOPED_TRACE(grade);
    Material5_Part part{};
    // Starting from a valid grade 4 gives the fields non-zero values, so a refusal that cleared or
    // partly refilled the record would be noticed.
    ASSERT_EQ(Set_Material5_Number(&part, 4), 0);
    // The grade is set directly, past the setter, so that the check and the fill meet a bad number
    // already in the record. 5 is one above the highest grade 4, and -1 is one below the lowest.
    part.grade = grade;
    EXPECT_EQ(Check_Material5_Number(&part), 1);
    EXPECT_EQ(Fill_Material5_Part(&part), 1);
    EXPECT_EQ(part.fy, 360.0f);
    EXPECT_STREQ(part.name, " S355J0  (St52-3)  ");
  }
}

// Status 101 means no number could be read, 103 that a number was read but is no valid grade. The
// third error status, 102, belongs to writing.
struct Read_Case {
  const char* what;
  const char* text;
  int status;
  int grade;  // stored afterwards
  float fy;
};

TEST(Material5Part, ReadTheMaterialLine) {
  const Read_Case cases[] = {
      {"grade 4", "4\n", 0, 4, 360.0f},
      {"blanks before the number", "  \n 2\n", 0, 2, 240.0f},
      {"grade 5: data error, grade stored", "5\n", 103, 5, 0.0f},
      {"empty", "", 101, 9, 0.0f},
      {"not a number", "x\n", 101, 9, 0.0f},
  };
  for (const Read_Case& c : cases) {
    SCOPED_TRACE(c.what);
    FILE* file = tmpfile();
    ASSERT_NE(file, nullptr);
    fputs(c.text, file);
    rewind(file);
    Material5_Part part{};
    // 9 is a marker outside the grades: it survives status 101, which leaves the grade alone,
    // while 103 replaces it with the 5 from the line.
    part.grade = 9;
    EXPECT_EQ(Read_Material5_Part(file, &part), c.status);
    EXPECT_EQ(part.grade, c.grade);
    EXPECT_EQ(part.fy, c.fy);
    fclose(file);
  }
}

TEST(Material5Part, WriteAndReadBack) {
  FILE* file = tmpfile();
  ASSERT_NE(file, nullptr);
  Material5_Part part{};
  ASSERT_EQ(Set_Material5_Number(&part, 3), 0);
  EXPECT_EQ(Write_Material5_Part(file, &part), 0);
  rewind(file);
  char line[16] = {};
  ASSERT_NE(fgets(line, sizeof line, file), nullptr);
  // The grade is the whole line; the strengths and the name are not stored but come from the table
  // again on reading.
  EXPECT_STREQ(line, "3\n");
  rewind(file);
  Material5_Part back{};
  EXPECT_EQ(Read_Material5_Part(file, &back), 0);
  // This compares every byte, including spare and whatever follows the end of the name, so it
  // depends on both records having been zeroed first.
  EXPECT_EQ(memcmp(&back, &part, sizeof part), 0);
  fclose(file);

  // a stream that cannot be written
  FILE* read_only = fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Write_Material5_Part(read_only, &part), 102);
  fclose(read_only);
}

TEST(Material5Part, InitBoltPartValues) {
  Bolt_Part bolt{};
  EXPECT_EQ(Init_Bolt_Part_Values(&bolt, 1, 2, kBoltStateSLV, 0.3f), 0);
  EXPECT_EQ(bolt.size, 1);
  EXPECT_EQ(bolt.bolt_class, 2);
  EXPECT_EQ(bolt.state, kBoltStateSLV);
  EXPECT_EQ(bolt.clearance, 0.3f);
  EXPECT_EQ(bolt.d, 16.0f);
  // The clearance of 0.3 makes this a fitted bolt: d_L is 17 and not 16.3, and the class name gets
  // a P after SLV.
  EXPECT_EQ(bolt.d_L, 17.0f);
  EXPECT_STREQ(bolt.name, "M16");
  EXPECT_STREQ(bolt.class_name, "8.8SLVP");

  // invalid values are stored, the derived fields stay
  Bolt_Part other{};
  EXPECT_EQ(Init_Bolt_Part_Values(&other, 8, 2, 0, 1.0f), 1);
  EXPECT_EQ(other.size, 8);
  EXPECT_EQ(other.d, 0.0f);
  // Size 1 and class 2 were accepted above, so the refusal here comes from the negative clearance
  // alone.
  EXPECT_EQ(Init_Bolt_Part_Values(&other, 1, 2, 0, -0.1f), 1);
}

}  // namespace
