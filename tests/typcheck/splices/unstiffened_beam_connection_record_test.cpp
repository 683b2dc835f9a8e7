// Record of the unstiffened beam connection: defaults, record check, the input-file layout and
// its round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/oli/error_list.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/unstiffened_beam_connection.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

// Exercises Nachweis_Record_22 by taking a copy of kDefault_Nachweis_Record_22, changing it
// directly or through the Set functions, running Check_Record_22 on it, writing it as text and
// reading it back. Written and Read wrap the shared helpers, so a test compares plain strings and
// status values instead of handling files. The tests of single parts open a stream themselves and
// must close it. The check fills in derived values, so tests that write or compare a complete
// record run it first.
class Unstiffened_Beam_Connection_Record : public Proof_Type_Record_Test {};

std::string Fixture(const char* name) {
  return std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/" + name;
}

std::string Written(const Nachweis_Record_22& record) { return Written_Record(Write_Record_22, record); }

// Reads `text` into a fresh copy of the defaults; returns the status.
int Read(const std::string& text, Nachweis_Record_22* record, std::string* rest = nullptr) {
  // Reading starts from the defaults. A caller that passes rest gets the text left over behind the
  // record.
  return Read_Record_Text(Read_Record_22, kDefault_Nachweis_Record_22, text, record, rest);
}

// Continues a file after its geometry lines: two material lines, then the bolts (size 4, class 0,
// state 0, clearance 1.00) and the loads (gamma 1.10, force 200.00). In the cases that append it,
// the damage sits in front of it.
constexpr char kTail[] = "5 0 0 0 0\n5 210000.000000 81000.000000 240.000000 215.000000\n"
                         "4 0 0 1.00\n1.10 200.00\n";

TEST_F(Unstiffened_Beam_Connection_Record, DefaultsAndTheirFile) {
  const Nachweis_Record_22& d = kDefault_Nachweis_Record_22;
  EXPECT_STREQ(d.geometry.profile_a, "IPE500");
  EXPECT_STREQ(d.geometry.profile_b, "IPE400");
  // The unary plus makes a promoted copy, so a failure prints a number even if the field has a
  // character type.
  EXPECT_EQ(+d.geometry.arrangement, 1);
  EXPECT_FLOAT_EQ(d.geometry.width_c, 0.0f);
  EXPECT_EQ(+d.material.mode, 0);
  EXPECT_FLOAT_EQ(d.material.entry1.fy, 0.0f);  // no steel until a grade is chosen
  EXPECT_EQ(+d.bolts.size, 4);
  EXPECT_EQ(+d.bolts.bolt_class, 0);
  EXPECT_EQ(+d.bolts.state, 0);
  EXPECT_FLOAT_EQ(d.bolts.clearance, 1.0f);
  EXPECT_FLOAT_EQ(d.bolts.fubk, 0.0f);  // derived only by the record check
  EXPECT_FLOAT_EQ(d.loads.gamma_m, 1.1f);
  EXPECT_FLOAT_EQ(d.loads.v_d, 200.0f);
  const Results_Part_22 zero{};
  EXPECT_EQ(memcmp(&d.results, &zero, sizeof zero), 0);
  // Needs the global record to be in its default state when this test runs, byte for byte.
  EXPECT_EQ(memcmp(&g_nachweis_record_22, &d, sizeof d), 0);

  // The defaults pass the record check unchanged in their material (the check asks for it).
  Nachweis_Record_22 r = d;
  ASSERT_EQ(Check_Record_22(&r), 0);
  EXPECT_EQ(memcmp(&r.material, &d.material, sizeof d.material), 0);
  EXPECT_STREQ(r.bolts.name, "M24");
  // The default names are written without padding, as they stand in the record; only names stored
  // by Set_Geometry_22 are filled up to 16 characters.
  EXPECT_EQ(Written(r),
            "«IPE500»\n"
            "«IPE400»\n"
            " 1 0.000000\n"
            "0 0 0 0 0\n"
            "0 0.000000 0.000000 0.000000 0.000000\n"
            "4 0 0 1.00\n"
            "1.10 200.00\n");
}

TEST_F(Unstiffened_Beam_Connection_Record, RecordCheckRejectsUnknownArrangements) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer; each one spoils a single
    // field, so the result can be traced to that field.
    void (*spoil)(Nachweis_Record_22*);
    int expected;
  } const cases[] = {
      {"support", [](Nachweis_Record_22*) {}, 0},
      {"crossing", [](Nachweis_Record_22* r) { r->geometry.arrangement = 2; }, 0},
      {"point load", [](Nachweis_Record_22* r) { r->geometry.arrangement = 3; }, 0},
      {"arrangement 0", [](Nachweis_Record_22* r) { r->geometry.arrangement = 0; }, 1},
      {"arrangement 4", [](Nachweis_Record_22* r) { r->geometry.arrangement = 4; }, 1},
      {"arrangement -1", [](Nachweis_Record_22* r) { r->geometry.arrangement = -1; }, 1},
      {"width not a number", [](Nachweis_Record_22* r) { r->geometry.width_c = NAN; }, 1},
      {"force infinite", [](Nachweis_Record_22* r) { r->loads.v_d = INFINITY; }, 1},
      {"gamma not a number", [](Nachweis_Record_22* r) { r->loads.gamma_m = NAN; }, 1},
      {"name unterminated",
       [](Nachweis_Record_22* r) { memset(r->geometry.profile_b, 'X', sizeof r->geometry.profile_b); }, 1},
      {"main grade 15", [](Nachweis_Record_22* r) { r->material.main.grade = 15; }, 1},
      {"bolt size 8", [](Nachweis_Record_22* r) { r->bolts.size = 8; }, 1},
      // ranges the check can report are the check's business
      {"negative width", [](Nachweis_Record_22* r) { r->geometry.width_c = -10; }, 0},
      {"gamma 0", [](Nachweis_Record_22* r) { r->loads.gamma_m = 0; }, 0},
      {"negative force", [](Nachweis_Record_22* r) { r->loads.v_d = -300; }, 0},
      {"unknown profile", [](Nachweis_Record_22* r) { strcpy(r->geometry.profile_a, "XYZ"); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps both the spoiled field and whatever the check derives out
    // of the next one.
    Nachweis_Record_22 r = kDefault_Nachweis_Record_22;
    c.spoil(&r);
    EXPECT_EQ(Check_Record_22(&r), c.expected);
  }
}

TEST_F(Unstiffened_Beam_Connection_Record, SavedInputFileReadsAsWritten) {
  const std::string text = Read_Whole(Fixture("input_files/typcheck_22.INP"));
  ASSERT_FALSE(text.empty());
  Nachweis_Record_22 r;
  std::string rest;
  ASSERT_EQ(Read(text, &r, &rest), 0);
  // The reader stops behind the last number, so the final line end is still unread.
  EXPECT_EQ(rest, "\n");
  EXPECT_STREQ(r.geometry.profile_a, "HE300A          ");
  EXPECT_STREQ(r.geometry.profile_b, "IPE500          ");
  EXPECT_EQ(+r.geometry.arrangement, 2);
  EXPECT_EQ(+r.material.entry1.grade, 7);
  EXPECT_FLOAT_EQ(r.material.entry1.fy, 360.0f);
  EXPECT_FLOAT_EQ(r.loads.v_d, 200.0f);
  // Holds only if the writer reproduces the blanks in the names and the number of decimals
  // exactly.
  EXPECT_EQ(Written(r), text);
}

TEST_F(Unstiffened_Beam_Connection_Record, RoundTripKeepsTheInput) {
  Nachweis_Record_22 r = kDefault_Nachweis_Record_22;
  ASSERT_EQ(Set_Geometry_22(&r, "HE300A", "IPE400", 3, 55.55), 0);
  r.material.main.grade = 7;
  // The values are positional: grade 7, fy 360 and, in fourth place, fy_thick 335. Reordering the
  // fields of the struct would shift them.
  r.material.entry1 = {7, 360, 0, 335, 210000, 81000, 0, "S355 (St52)"};
  r.bolts.size = 2;
  ASSERT_EQ(Set_Loads_22(&r.loads, 1.0f, -123.456f), 0);
  ASSERT_EQ(Check_Record_22(&r), 0);
  // the results are not part of the file
  r.results.eta_max = 0.5f;
  const std::string text = Written(r);
  // The first " 3 " is the start of the third line (arrangement 3), so the part before it is
  // exactly the two padded name lines.
  EXPECT_EQ(text.substr(0, text.find(" 3 ")), "«HE300A          »\n«IPE400          »\n");
  // 55.55 has no exact float; the nearest one prints as 55.549999. Six decimals are enough here to
  // read the same float back, which the byte comparison of the geometry relies on.
  EXPECT_NE(text.find("\n 3 55.549999\n"), std::string::npos) << text;
  Nachweis_Record_22 back;
  ASSERT_EQ(Read(text, &back), 0);
  EXPECT_EQ(memcmp(&back.geometry, &r.geometry, sizeof r.geometry), 0);
  // The file carries just size, class, state and clearance, but r has been through the check, so
  // equal bytes also cover the derived bolt values.
  EXPECT_EQ(memcmp(&back.bolts, &r.bolts, sizeof r.bolts), 0);
  EXPECT_EQ(+back.material.entry1.grade, 7);
  EXPECT_FLOAT_EQ(back.material.entry1.fy_thick, 335.0f);
  EXPECT_FLOAT_EQ(back.loads.gamma_m, 1.0f);
  EXPECT_FLOAT_EQ(back.loads.v_d, -123.46f);  // the loads keep two decimals
  // Was 0.5 in the written record; the zero comes from the defaults under the read.
  EXPECT_FLOAT_EQ(back.results.eta_max, 0.0f);
}

TEST_F(Unstiffened_Beam_Connection_Record, DamagedFilesGiveTheReadOrDataError) {
  const std::string names = "«IPE500»\n«IPE400»\n";
  struct Case {
    const char* name;
    std::string text;
  } const cases[] = {
      {"empty", ""},
      {"no guillemets", "IPE500\nIPE400\n 1 100\n" + std::string(kTail)},
      {"empty name", "«»\n«IPE400»\n 1 100\n" + std::string(kTail)},
      {"one name", "«IPE500»\n 1 100\n" + std::string(kTail)},
      {"name of 17 characters", "«IPE500XXXXXXXXXXX»\n«IPE400»\n 1 100\n" + std::string(kTail)},
      {"width missing", names + " 1\n" + std::string(kTail)},
      {"arrangement a word", names + " Lager 100\n" + std::string(kTail)},
      {"arrangement 4", names + " 4 100\n" + std::string(kTail)},
      {"arrangement 0", names + " 0 100\n" + std::string(kTail)},
      {"width not a number", names + " 1 nan\n" + std::string(kTail)},
      {"grade 20", names + " 1 100\n20\n4 0 0 1.00\n1.10 200.00\n"},
      {"bolt size 9", names + " 1 100\n5\n9 0 0 1.00\n1.10 200.00\n"},
      {"loads with one number", names + " 1 100\n5\n4 0 0 1.00\n1.10\n"},
      {"force infinite", names + " 1 100\n5\n4 0 0 1.00\n1.10 inf\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Nachweis_Record_22 r;
    // An arrangement of 4 or 0 is also a read error when the whole record is read, while the
    // geometry part on its own returns a data error, as shown below.
    EXPECT_EQ(Read(c.text, &r), kStatusReadError);
  }
  // The geometry part reports an unknown arrangement as a data error; what was read stays.
  Nachweis_Record_22 r = kDefault_Nachweis_Record_22;
  FILE* file = File_With("«HE300A»\n«HE300B»\n 7 12.5\n");
  EXPECT_EQ(Read_Geometry_22(file, &r), kStatusDataError);
  fclose(file);
  EXPECT_STREQ(r.geometry.profile_b, "HE300B");
  EXPECT_EQ(+r.geometry.arrangement, 7);
  EXPECT_EQ(Check_Record_22(&r), 1);
  Loads_Part_22 loads{};
  file = File_With("1.35");
  EXPECT_EQ(Read_Loads_22(file, &loads), kStatusReadError);
  fclose(file);
  // The first number is stored before the second is found missing, so a failed read can leave the
  // part half changed.
  EXPECT_FLOAT_EQ(loads.gamma_m, 1.35f);
}

TEST_F(Unstiffened_Beam_Connection_Record, SetFunctionsPadNamesAndStore) {
  Nachweis_Record_22 r = kDefault_Nachweis_Record_22;
  EXPECT_EQ(Set_Geometry_22(&r, "IPE240", "A NAME LONGER THAN SIXTEEN", 2, 12.5), 0);
  EXPECT_STREQ(r.geometry.profile_a, "IPE240          ");
  // Cut to 16 characters, where "IPE240" above gets ten blanks to reach the same length.
  EXPECT_STREQ(r.geometry.profile_b, "A NAME LONGER TH");
  EXPECT_EQ(+r.geometry.arrangement, 2);
  EXPECT_FLOAT_EQ(r.geometry.width_c, 12.5f);
  // the record's own names may be passed
  EXPECT_EQ(Set_Geometry_22(&r, r.geometry.profile_b, r.geometry.profile_a, 5, 0), 1);
  // The names were passed crosswise. Storing the first before the second is copied would leave the
  // same name in both fields. Arrangement 5 makes the call return 1, yet the names are stored.
  EXPECT_STREQ(r.geometry.profile_a, "A NAME LONGER TH");
  EXPECT_STREQ(r.geometry.profile_b, "IPE240          ");
  EXPECT_EQ(Set_Loads_22(&r.loads, 1.35f, -10), 0);
  EXPECT_FLOAT_EQ(r.loads.gamma_m, 1.35f);
  EXPECT_FLOAT_EQ(r.loads.v_d, -10.0f);
  EXPECT_EQ(Set_Loads_22(&r.loads, NAN, 1), 1);
}

TEST_F(Unstiffened_Beam_Connection_Record, WriteErrorIsReported) {
  // A stream open only for reading refuses every write.
  FILE* read_only = fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  Nachweis_Record_22 r = kDefault_Nachweis_Record_22;
  EXPECT_EQ(Write_Record_22(read_only, &r), kStatusWriteError);
  EXPECT_EQ(Write_Geometry_22(read_only, &r), kStatusWriteError);
  EXPECT_EQ(Write_Loads_22(read_only, &r.loads), kStatusWriteError);
  fclose(read_only);
}

}  // namespace
