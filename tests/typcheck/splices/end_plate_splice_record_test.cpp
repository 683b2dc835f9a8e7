// The record of the end-plate splice: defaults, the input file written and read back, files of
// the older layout, and damaged files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "typcheck/splices/end_plate_splice.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

// Gives the text of the example and not its path, since the tests read it through Read and compare
// it with what is written.
std::string Fixture(const char* name) {
  return Read_Whole(Proof_Type_Fixture("end_plate_splice", name));
}

class End_Plate_Splice_Record : public Proof_Type_Record_Test {
 protected:
  void SetUp() override {
    Proof_Type_Record_Test::SetUp();
    record = kDefault_Nachweis_Record_24;
  }

  // Reads into the shared record without resetting it, so values from an earlier read stay where
  // the new text ends early; tests that read several texts set the defaults in between. The status
  // is kept until the file is closed.
  int Read(const std::string& text) {
    FILE* file = File_With(text);
    const int status = Read_Record_24(file, &record);
    fclose(file);
    return status;
  }
  std::string Written() { return Written_Record(Write_Record_24, record); }

  Nachweis_Record_24 record;
};

// The lines of a file after the geometry line (material, bolts, loads of the flush example).
const std::string kParts =
    "5 2 0 0 0\n"
    "5 210000.000000 81000.000000 240.000000 215.000000\n"
    "5 210000.000000 81000.000000 240.000000 215.000000\n"
    "2 3 1 1.00\n";
// Behind the parts come gamma_M on its own line, then V_d, max. M_d and min. M_d. kParts alone
// lets a test add loads that are cut short or wrong.
const std::string kTail = kParts + " 1.100000\n 60.000000 40.000000 -30.000000\n";

TEST_F(End_Plate_Splice_Record, DefaultsAreAValidRecord) {
  const Geometry_Part_24& g = record.geometry;
  EXPECT_STREQ(g.profile_name, "HE400A");
  // The unary plus hands the macro a temporary value instead of a reference into the record.
  EXPECT_FLOAT_EQ(+g.d_p, 35.0f);
  EXPECT_FLOAT_EQ(+g.h_Pr, 300.0f);
  EXPECT_FLOAT_EQ(+g.t_Pr, 24.0f);
  EXPECT_FLOAT_EQ(+g.h_R, 0.0f);
  EXPECT_EQ(+g.spare_flag, 1);
  EXPECT_EQ(+g.type, 0);
  EXPECT_EQ(+g.mode, 1);
  EXPECT_EQ(+g.print_extent, 1);
  EXPECT_EQ(+g.serviceability, 100);
  EXPECT_EQ(+record.material.mode, 0);
  EXPECT_EQ(+record.bolts.size, 2);
  EXPECT_EQ(+record.bolts.bolt_class, 3);
  EXPECT_EQ(+record.bolts.state, 0);
  EXPECT_FLOAT_EQ(+record.bolts.clearance, 1.0f);
  EXPECT_FLOAT_EQ(+record.loads.gamma_M, 1.1f);
  EXPECT_FLOAT_EQ(+record.loads.V_d, 53.1f);
  EXPECT_FLOAT_EQ(+record.loads.max_M_d, 102.2f);
  EXPECT_FLOAT_EQ(+record.loads.min_M_d, -197.0f);
  EXPECT_EQ(Check_Record_24(&record), 0);
  // State 0, bolts not preloaded, gives the name without the V that the preloaded bolts of the
  // projecting example carry.
  EXPECT_STREQ(record.bolts.class_name, "10.9SL");
}

TEST_F(End_Plate_Splice_Record, SavedFilesReadBackToTheSameBytes) {
  // The order matters: the projecting example comes last and is the record examined after the
  // loop.
  for (const char* name : {"flush.INP", "projecting.INP"}) {
    SCOPED_TRACE(name);
    const std::string saved = Fixture(name);
    // An empty text would say nothing about the round trip, so the test stops here.
    ASSERT_FALSE(saved.empty());
    record = kDefault_Nachweis_Record_24;
    ASSERT_EQ(Read(saved), 0);
    EXPECT_EQ(Written(), saved);
  }
  // the projecting example in detail
  const Geometry_Part_24& g = record.geometry;
  EXPECT_STREQ(g.profile_name, "HE340B");
  EXPECT_FLOAT_EQ(+g.h_Pr, 300.0f);
  EXPECT_FLOAT_EQ(+g.t_Pr, 24.0f);
  EXPECT_FLOAT_EQ(+g.h_R, 150.0f);
  EXPECT_EQ(+g.type, 3);
  EXPECT_EQ(+g.mode, 0);
  EXPECT_EQ(+record.material.entry2.grade, 7);
  EXPECT_STREQ(record.bolts.class_name, "10.9SLV");
  EXPECT_FLOAT_EQ(+record.loads.min_M_d, -250.0f);
}

// Names set by this call are filled with blanks to 16 characters, while names read from a file
// stay as they are ("HE340B"). Code comparing names has to cope with both forms.
TEST_F(End_Plate_Splice_Record, SetGeometryPadsTheNameAndKeepsEveryValue) {
  ASSERT_EQ(Set_Geometry_24(&record, "IPE400", 20.0f, 0.0f, 0.0f, 7, 2, 0, 0, 1, 0.0f), 0);
  EXPECT_STREQ(record.geometry.profile_name, "IPE400          ");
  EXPECT_EQ(+record.geometry.spare_flag, 7);
  EXPECT_EQ(+record.geometry.type, 2);
  // the serviceability default 100 and a 16-character name are written and read back
  ASSERT_EQ(Set_Geometry_24(&record, "HE1000AA12345678", 0, 0, 0, 1, 0, 1, 1, 100, 0), 0);
  const std::string text = Written();
  // The inner find ends the name line and the outer one the geometry line, so the two lines are
  // compared with their newlines. \xAE and \xAF are the quotation marks « and » of the DOS code
  // page.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            "\xAEHE1000AA12345678\xAF\n 0.000000 0.000000 0.000000 1 0 1 1 100 0.000000\n");
  record = kDefault_Nachweis_Record_24;
  ASSERT_EQ(Read(text), 0);
  EXPECT_EQ(+record.geometry.serviceability, 100);
  EXPECT_STREQ(record.geometry.profile_name, "HE1000AA12345678");
}

TEST_F(End_Plate_Splice_Record, AnOlderFileWithoutRibHeightHasAClosedRib) {
  // Eight values instead of nine: the missing rib height is taken from h_Pr, here 300 and below
  // 280. A reader that looked for the ninth value past the line end would take the 5 that opens
  // the material part as rib height.
  ASSERT_EQ(Read("\xAEHE300A\xAF\n 20.0 300.0 19.0 1 1 0 1 1\n" + kTail), 0);
  EXPECT_FLOAT_EQ(+record.geometry.h_R, 300.0f);
  EXPECT_FLOAT_EQ(+record.geometry.d_p, 20.0f);
  EXPECT_EQ(+record.geometry.type, 1);
  EXPECT_FLOAT_EQ(+record.loads.max_M_d, 40.0f);  // the material part started on its own line
  // blanks behind the eighth value are no ninth one
  ASSERT_EQ(Read("\xAEHE300A\xAF\n 20.0 280.0 19.0 1 1 0 1 1   \n" + kTail), 0);
  EXPECT_FLOAT_EQ(+record.geometry.h_R, 280.0f);
}

TEST_F(End_Plate_Splice_Record, DamagedFilesAreRefused) {
  struct Case {
    const char* what;
    std::string text;
    // 101 is a text that cannot be read, 103 one that reads well but holds a choice out of range:
    // type goes from 0 to 3, mode from 0 to 1. 1e99 counts as unreadable, being beyond what a
    // float can hold.
    int status;
  } const cases[] = {
      {"name of 17 characters", "\xAEHE1000AA123456789\xAF\n 0 0 0 1 0 1 1 1 0\n" + kTail, 101},
      {"no name", " 0 0 0 1 0 1 1 1 0\n" + kTail, 101},
      {"seven values", "\xAEHE300A\xAF\n 0 0 0 1 0 1 1\n", 101},
      {"loads cut", "\xAEHE300A\xAF\n 0 0 0 1 0 1 1 1 0\n" + kParts + " 1.1\n 60 40\n", 101},
      {"no loads", "\xAEHE300A\xAF\n 0 0 0 1 0 1 1 1 0\n" + kParts, 101},
      {"type 4", "\xAEHE300A\xAF\n 0 0 0 1 4 1 1 1 0\n" + kTail, 103},
      {"type -1", "\xAEHE300A\xAF\n 0 0 0 1 -1 1 1 1 0\n" + kTail, 103},
      {"mode 2", "\xAEHE300A\xAF\n 0 0 0 1 0 2 1 1 0\n" + kTail, 103},
      {"print extent 9", "\xAEHE300A\xAF\n 0 0 0 1 0 1 9 1 0\n" + kTail, 103},
      // numbers no writer writes: refused as they are read
      {"plate not a number", "\xAEHE300A\xAF\n nan 0 0 1 0 1 1 1 0\n" + kTail, 101},
      {"load too large", "\xAEHE300A\xAF\n 0 0 0 1 0 1 1 1 0\n" + kParts + " 1.1\n 60 1e99 -30\n",
       101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A refused file may leave part of its values behind, so each case starts from the defaults.
    record = kDefault_Nachweis_Record_24;
    EXPECT_EQ(Read(c.text), c.status);
  }
}

TEST_F(End_Plate_Splice_Record, AFailingPartShowsItsBoxAndTheRecordsBox) {
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  // The line ends after the print extent; the serviceability value is missing.
  const int status = Read("\xAEHE300A\xAF\n 0 0 0 1 0 1 1\n");
  const std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 101);
  size_t boxes = 0;
  for (size_t at = screen.find("Lesefehler !!!"); at != std::string::npos;
       at = screen.find("Lesefehler !!!", at + 1))
    ++boxes;
  // One box comes from the part that failed and one from the record reader that passes the failure
  // on.
  EXPECT_EQ(boxes, 2u) << screen;
  // what was read before the failure stays
  EXPECT_STREQ(record.geometry.profile_name, "HE300A");
  EXPECT_EQ(+record.geometry.mode, 1);
}

TEST_F(End_Plate_Splice_Record, AFileThatCannotBeWrittenIsReported) {
  FILE* full = fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  // Without a buffer the write fails inside Write_Record_24. Buffered, the short text could wait
  // until fclose, after the status has been returned. The call has to come before the first write.
  setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_EQ(Write_Record_24(full, &record), 102);
  fclose(full);
}

}  // namespace
