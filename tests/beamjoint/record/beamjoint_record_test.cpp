// Record of the secondary-beam connection: the default image's input file byte for byte, the
// round trip, the reader's freedom of line breaks and its refusals, a failing stream, and the
// fill of the main material entry from the five-grade table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "beamjoint/record/beamjoint_record.h"
#include "tests/support/temp_files.h"
#include "tests/support/text_edit.h"

namespace {

using Record = Nachweis_Record_16;

std::string Fixture(const char* name) {
  return Read_Whole(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/beamjoint/" + name);
}

std::string Written(const Record& record) {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_Record_16(file, &record), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

int Read(const std::string& text, Record* record) {
  FILE* file = File_With(text);
  const int status = Read_Record_16(file, record);
  fclose(file);
  return status;
}

void Expect_Near(double a, double b) { EXPECT_NEAR(a, b, 0.005); }

void Expect_Same_Beam(const Beam_Block_16& a, const Beam_Block_16& b) {
  EXPECT_EQ(+a.found, +b.found);
  EXPECT_EQ(+a.kind, +b.kind);
  EXPECT_STREQ(a.name, b.name);
  EXPECT_STREQ(a.display_name, b.display_name);
  // values copied out: the record is byte-packed, so no pointers into it
  const double va[] = {a.h, a.b, a.t, a.s, a.r};
  const double vb[] = {b.h, b.b, b.t, b.s, b.r};
  for (int i = 0; i < 5; ++i) Expect_Near(va[i], vb[i]);
}

void Expect_Same_Cleat(const Cleat_Block_16& a, const Cleat_Block_16& b) {
  EXPECT_EQ(+a.found, +b.found);
  EXPECT_EQ(+a.kind, +b.kind);
  EXPECT_EQ(+a.n_x, +b.n_x);
  EXPECT_STREQ(a.name, b.name);
  EXPECT_STREQ(a.display_name, b.display_name);
  const double va[] = {a.a, a.b, a.s, a.w_a1, a.w_a2, a.w_b, a.l, a.b_f, a.t_f, a.e_1x, a.e_x};
  const double vb[] = {b.a, b.b, b.s, b.w_a1, b.w_a2, b.w_b, b.l, b.b_f, b.t_f, b.e_1x, b.e_x};
  for (int i = 0; i < 11; ++i) Expect_Near(va[i], vb[i]);
}

void Expect_Same_Notch(const Notch_Block_16& a, const Notch_Block_16& b) {
  EXPECT_EQ(+a.type, +b.type);
  const double va[] = {a.e_o, a.a, a.s, a.ue, a.h_o};
  const double vb[] = {b.e_o, b.a, b.s, b.ue, b.h_o};
  for (int i = 0; i < 5; ++i) Expect_Near(va[i], vb[i]);
}

// Geometry, loads and the bolt choice agree up to the two-decimal rounding.
void Expect_Same_Input(const Record& a, const Record& b) {
  EXPECT_EQ(+a.geometry_valid, +b.geometry_valid);
  EXPECT_EQ(+a.base_type, +b.base_type);
  EXPECT_EQ(+a.arrangement, +b.arrangement);
  Expect_Same_Beam(a.main_beam, b.main_beam);
  Expect_Same_Beam(a.left_beam, b.left_beam);
  Expect_Same_Beam(a.right_beam, b.right_beam);
  Expect_Same_Cleat(a.left_cleat, b.left_cleat);
  Expect_Same_Cleat(a.right_cleat, b.right_cleat);
  Expect_Same_Notch(a.left_notch, b.left_notch);
  Expect_Same_Notch(a.right_notch, b.right_notch);
  EXPECT_EQ(+a.bolt_layout.reference, +b.bolt_layout.reference);
  EXPECT_EQ(+a.bolt_layout.n, +b.bolt_layout.n);
  Expect_Near(a.bolt_layout.e_1, b.bolt_layout.e_1);
  Expect_Near(a.bolt_layout.e, b.bolt_layout.e);
  Expect_Near(a.gamma_m, b.gamma_m);
  Expect_Near(a.v_left, b.v_left);
  Expect_Near(a.v_right, b.v_right);
  EXPECT_EQ(+a.bolts.size, +b.bolts.size);
  EXPECT_EQ(+a.bolts.bolt_class, +b.bolts.bolt_class);
  EXPECT_EQ(+a.bolts.state, +b.bolts.state);
  Expect_Near(a.bolts.clearance, b.bolts.clearance);
}

class Beamjoint_Record : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  }
};

TEST_F(Beamjoint_Record, DefaultImageWritesTheReviewedInputFile) {
  EXPECT_EQ(Written(Default_Record_16), Fixture("default.INP"));
}

TEST_F(Beamjoint_Record, DefaultImageReadsBackWithTheSharedPartsFilled) {
  auto read = std::make_unique<Record>();
  read->results.header.typ_rows = 7;
  read->results.header.typ_height = 123.0;
  ASSERT_EQ(Read(Written(Default_Record_16), read.get()), 1);
  Expect_Same_Input(*read, Default_Record_16);
  // the result part is not in the file and stays as it was
  EXPECT_EQ(+read->results.header.typ_rows, 7);
  EXPECT_EQ(+read->results.header.typ_height, 123.0);
  // the shared readers: old grade 0 is read as 5; the bolt part comes back derived
  EXPECT_EQ(+read->material.main.grade, 5);
  EXPECT_EQ(+read->bolts.d, 16.0f);
  EXPECT_STREQ(read->bolts.name, "M16");
}

TEST_F(Beamjoint_Record, ChosenGradeKeepsItsStrengthInTheMainEntry) {
  // as the grade sheet leaves S355: the main and the first explicit entry alike
  auto chosen = std::make_unique<Record>(Default_Record_16);
  Material_Part& m = chosen->material;
  m.main.grade = m.entry1.grade = 7;
  m.main.fy = m.entry1.fy = 360.0f;
  m.main.fy_thick = m.entry1.fy_thick = 325.0f;
  m.main.E = m.entry1.E = 210000.0f;
  m.main.G = m.entry1.G = 81000.0f;
  auto read = std::make_unique<Record>();
  ASSERT_EQ(Read(Written(*chosen), read.get()), 1);
  EXPECT_EQ(+read->material.main.grade, 7);
  EXPECT_EQ(+read->material.main.fy, 360.0f);
  EXPECT_EQ(+read->material.main.fy_thick, 325.0f);
  EXPECT_EQ(+read->material.main.E, 210000.0f);
  EXPECT_EQ(+read->material.main.G, 81000.0f);
}

TEST_F(Beamjoint_Record, EditedRecordSurvivesTheRoundTripUpToTwoDecimals) {
  auto edited = std::make_unique<Record>(Default_Record_16);
  edited->geometry_valid = 0;
  edited->base_type = kBaseFinPlate_16;
  edited->arrangement = kRightOnly_16;
  edited->main_beam.kind = kBeamWelded_16;
  snprintf(edited->main_beam.display_name, sizeof edited->main_beam.display_name,
           "BT (h=400)");
  edited->main_beam.h = 400.004;
  edited->right_cleat.n_x = 3;
  edited->right_cleat.w_a1 = -1;
  edited->left_notch.type = 4;
  edited->right_notch.h_o = 12.345;
  edited->bolt_layout.reference = 2;
  edited->bolt_layout.n = 6;
  edited->v_left = 80.125f;
  edited->bolts.size = 3;
  edited->bolts.bolt_class = 2;
  edited->bolts.clearance = 0.3f;
  auto read = std::make_unique<Record>();
  ASSERT_EQ(Read(Written(*edited), read.get()), 1);
  Expect_Same_Input(*read, *edited);
}

// The items after the version line form one stream: any line breaks read the same, up to the
// material lines, which the shared material reader takes line by line.
TEST_F(Beamjoint_Record, LineBreaksDoNotMatter) {
  const std::string file = Fixture("default.INP");
  const size_t head_end = file.find('\n') + 1;
  const size_t material = file.find("0 0 0 0 0\n");
  std::string one_line = file.substr(0, head_end);
  std::string one_item_per_line = one_line;
  bool in_name = false;  // the blanks of a padded name are part of it
  for (size_t i = head_end; i < material; ++i) {
    const char c = file[i];
    if (c == '\xae' || c == '\xaf') in_name = c == '\xae';
    one_line += c == '\n' ? ' ' : c;
    one_item_per_line += c == ' ' && !in_name ? '\n' : c;
  }
  for (std::string text : {one_line + "\n", one_item_per_line}) {
    text += file.substr(material);
    auto read = std::make_unique<Record>();
    ASSERT_EQ(Read(text, read.get()), 1) << text;
    Expect_Same_Input(*read, Default_Record_16);
    EXPECT_EQ(+read->material.mode, 0);
  }
}

struct Damage_Case {
  const char* what;
  const char* from;
  const char* to;
  int status;
};

TEST_F(Beamjoint_Record, VersionLineNamesAndCountsDecideTheRead) {
  const Damage_Case cases[] = {
      {"more text after the mark", "V:12/2001\n", "V:12/2001 Anschluss 4711\n", 1},
      {"a mark with another date", "V:12/2001", "V:12/2002", 0},
      {"no version line", "V:12/2001\n", "", 0},
      {"a display name of 32 characters", "«IPEA400»", "«ABCDEFGHIJKLMNOPQRSTUVWXYZ012345»", 1},
      {"a display name of 33 characters", "«IPEA400»", "«ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456»", 0},
      {"a name of 17 characters", "«I280            »", "«I280             »", 0},
      {"an empty second name", "«I280»", "«»", 1},
      {"an empty first name", "«I280            »", "«»", 1},
      {"a name without its closing mark", "«I280» ", "«I280 ", 0},
      {"a name without its opening mark", "«IPEA240»", "IPEA240»", 0},
      {"a head of two numbers", "  1 0 4\n", "  1 0\n", 0},
      {"a beam with a word for a number", "397.00", "h", 0},
      {"a dimension that is not a number", "15.20", "nan", 0},
      {"a load that is not finite", "1.10 150.00", "1.10 inf", 0},
      {"a bolt size the table lacks", "1 1 0 1.00", "9 1 0 1.00", 0},
      {"a clearance beyond the float range", "1 1 0 1.00", "1 1 0 1e39", 0},
      {"a clearance at the float limit", "1 1 0 1.00", "1 1 0 3.4e38", 1},
      {"a yield strength beyond the float range", "0 0.000000 0.000000 0.000000 0.000000",
       "0 210000.000000 81000.000000 1e39 215.000000", 0},
      {"a modulus beyond the float range", "0 0.000000 0.000000 0.000000 0.000000",
       "0 -1e39 81000.000000 240.000000 215.000000", 0},
      {"no material", "0 0 0 0 0\n0 0.000000 0.000000 0.000000 0.000000\n", "", 0},
  };
  const std::string file = Fixture("default.INP");
  for (const Damage_Case& c : cases) {
    auto read = std::make_unique<Record>();
    EXPECT_EQ(Read(Replaced(file, c.from, c.to), read.get()), c.status) << c.what;
  }
}

TEST_F(Beamjoint_Record, StartRecordReadsBackWithItsEmptyNames) {
  // a component without an input file works on the all-zero record; its names are empty, and
  // its saved file reads back as it was written
  auto zero = std::make_unique<Record>();
  const std::string text = Written(*zero);
  EXPECT_EQ(text.rfind("V:12/2001\n  0 0 0\n    0 0 «» «» 0.00", 0), 0u) << text;
  auto read = std::make_unique<Record>();
  ASSERT_EQ(Read(text, read.get()), 1);
  EXPECT_STREQ(read->main_beam.name, "");
  EXPECT_STREQ(read->right_cleat.display_name, "");
  // up to the material lines, whose old grade the reader renumbers (settled in the next test)
  const std::string read_text = Written(*read);
  EXPECT_EQ(read_text.substr(0, read_text.rfind("0 0 0 0.00\n")), text.substr(0, text.rfind("0 0 0 0.00\n")));
}

TEST_F(Beamjoint_Record, StreamThatCannotTakeTheFileReportsAWriteError) {
  FILE* full = fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(Write_Record_16(full, &Default_Record_16), 102);
  fclose(full);
}

TEST_F(Beamjoint_Record, FiveGradeTableFillsTheMainEntry) {
  Material_Part material = Default_Record_16.material;
  material.main.grade = 4;
  ASSERT_EQ(Check_Material5_Entry_16(&material), 0);
  ASSERT_EQ(Fill_Material5_Entry_16(&material), 0);
  EXPECT_EQ(+material.main.fy, 360.0f);
  EXPECT_EQ(+material.main.spare1, 510.0f);
  EXPECT_EQ(+material.main.fy_thick, 325.0f);
  EXPECT_EQ(+material.main.E, 210000.0f);
  EXPECT_EQ(+material.main.G, 81000.0f);
  EXPECT_STREQ(material.main.name, " S355J0  (St52-3)  ");

  // after the shared reader every grade is 5 or more: the fill leaves such an entry alone
  for (int grade : {-1, 5, 7}) {
    Material_Part other = Default_Record_16.material;
    other.main.grade = grade;
    EXPECT_EQ(Check_Material5_Entry_16(&other), 1) << grade;
    EXPECT_EQ(Fill_Material5_Entry_16(&other), 1) << grade;
    EXPECT_EQ(+other.main.fy, 0.0f);
    EXPECT_EQ(+other.main.spare1, 0.0f);
    EXPECT_STREQ(other.main.name, "S235JR (St37-2)");
  }
}

}  // namespace

// A new component (the all-zero record) and the defaults hold the old grade number 0: settled
// as the toolbar loop settles them, their saved file reopens with the same grade and values
// and saves byte for byte the same.
TEST_F(Beamjoint_Record, OldGradeIsSettledAsItsSavedFileReadsBack) {
  auto zero = std::make_unique<Record>();
  for (const Record* start : {static_cast<const Record*>(zero.get()), &Default_Record_16}) {
    auto settled = std::make_unique<Record>(*start);
    ASSERT_EQ(Settle_Five_Grade_Material_16(&settled->material), 0);
    EXPECT_EQ(+settled->material.main.grade, 5);
    EXPECT_EQ(+settled->material.main.fy, 240.0f);
    const std::string text = Written(*settled);
    EXPECT_NE(text.find("\n5 0 0 0 0\n5 210000.000000 81000.000000 240.000000 215.000000\n"), std::string::npos)
        << text;
    auto read = std::make_unique<Record>();
    ASSERT_EQ(Read(text, read.get()), 1);
    EXPECT_EQ(+read->material.main.grade, 5);
    EXPECT_EQ(+read->material.main.fy, 240.0f);
    EXPECT_EQ(+read->material.main.E, 210000.0f);
    EXPECT_EQ(Written(*read), text);
    // a grade that a reader gave is left as it is
    EXPECT_EQ(Settle_Five_Grade_Material_16(&read->material), 1);
    EXPECT_EQ(Written(*read), text);
  }
}
