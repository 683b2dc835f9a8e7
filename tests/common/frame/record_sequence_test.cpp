// The shared record sequences over a small record of three parts: the order of the parts, the
// first failing part ends the sequence, the part's box and the record's optional second box.
#include <gtest/gtest.h>

#include <string>

#include "common/frame/record_sequence.h"
#include "common/oli/error_list.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/text_lines.h"

namespace {

enum Fault { kNoFault, kCheckFails, kWriteFails, kReadFails, kReadDataFails };

// One part: its letter in the file, and the step that fails for it.
struct Fake_Part {
  char letter;
  Fault fault;
};

struct Fake_Record {
  Fake_Part geometry;
  Fake_Part material;
  Fake_Part loads;
};

std::string g_calls;  // "<step><letter> " per call, in order

int Check_Fake_Part(const Fake_Part* part) {
  g_calls += std::string("c") + part->letter + " ";
  return part->fault == kCheckFails ? 1 : 0;
}

int Write_Fake_Part(FILE* file, const Fake_Part* part) {
  g_calls += std::string("w") + part->letter + " ";
  if (part->fault == kWriteFails) return Show_Write_Error();
  fputc(part->letter, file);
  return 0;
}

int Read_Fake_Part(FILE* file, Fake_Part* part) {
  g_calls += std::string("r") + part->letter + " ";
  if (part->fault == kReadFails) return Show_Read_Error();
  if (part->fault == kReadDataFails) return Show_Data_Error();
  return fgetc(file) == part->letter ? 0 : Show_Read_Error();
}

constexpr Record_Part<Fake_Record> kFake_Parts[] = {
    Field_Part<&Fake_Record::geometry, Check_Fake_Part, Write_Fake_Part, Read_Fake_Part>,
    Field_Part<&Fake_Record::material, Check_Fake_Part, Write_Fake_Part, Read_Fake_Part>,
    Field_Part<&Fake_Record::loads, Check_Fake_Part, Write_Fake_Part, Read_Fake_Part>,
};

enum Sequence { kCheck, kWrite, kRead };

struct Sequence_Case {
  const char* name;
  Sequence sequence;
  int faulty_part;  // 0..2, or -1 for none
  Fault fault;
  Record_Box box;
  int status;
  const char* calls;
  const char* file;  // what the write left, or what the read found
  int read_boxes, write_boxes, data_boxes;
};

constexpr Sequence_Case kCases[] = {
    // the check: every part in order, the first failing one ends it, never a box
    {"check all", kCheck, -1, kNoFault, kPartBoxOnly, 0, "cg cm cl ", "", 0, 0, 0},
    {"check fails", kCheck, 1, kCheckFails, kRecordBoxToo, 1, "cg cm ", "", 0, 0, 0},
    // the writer: the part's box, and the record's own only when asked for
    {"write all", kWrite, -1, kNoFault, kRecordBoxToo, 0, "wg wm wl ", "gml", 0, 0, 0},
    {"write first fails", kWrite, 0, kWriteFails, kPartBoxOnly, 102, "wg ", "", 0, 1, 0},
    {"write fails, record box", kWrite, 1, kWriteFails, kRecordBoxToo, 102, "wg wm ", "g", 0, 2, 0},
    {"write last fails", kWrite, 2, kWriteFails, kPartBoxOnly, 102, "wg wm wl ", "gm", 0, 1, 0},
    // the reader: the parts, then the whole check; a part's failure is a read error
    {"read all", kRead, -1, kNoFault, kRecordBoxToo, 0, "rg rm rl cg cm cl ", "gml", 0, 0, 0},
    {"read fails", kRead, 1, kReadFails, kPartBoxOnly, 101, "rg rm ", "gml", 1, 0, 0},
    {"read fails, record box", kRead, 1, kReadFails, kRecordBoxToo, 101, "rg rm ", "gml", 2, 0, 0},
    {"read data error, record box", kRead, 0, kReadDataFails, kRecordBoxToo, 101, "rg ", "gml", 1,
     0, 1},
    {"read short file", kRead, -1, kNoFault, kPartBoxOnly, 101, "rg rm rl ", "gm", 1, 0, 0},
    {"read, check refuses", kRead, 2, kCheckFails, kPartBoxOnly, 103, "rg rm rl cg cm cl ", "gml",
     0, 0, 1},
};

TEST(Record_Sequence, PartsInOrderFirstFailureEndsAndTheBoxes) {
  for (const Sequence_Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Fake_Record record = {{'g', kNoFault}, {'m', kNoFault}, {'l', kNoFault}};
    Fake_Part* parts[] = {&record.geometry, &record.material, &record.loads};
    if (c.faulty_part >= 0) parts[c.faulty_part]->fault = c.fault;
    g_calls.clear();
    Use_Event_Script("");
    testing::internal::CaptureStdout();
    int status = -1;
    std::string file_text;
    if (c.sequence == kCheck) {
      status = Check_Record_Parts(&record, kFake_Parts);
    } else if (c.sequence == kWrite) {
      FILE* file = tmpfile();
      status = Write_Record_Parts(file, &record, kFake_Parts, c.box);
      file_text = Contents(file);
      fclose(file);
    } else {
      FILE* file = File_With(c.file);
      status = Read_Record_Parts(file, &record, kFake_Parts, c.box);
      file_text = c.file;
      fclose(file);
    }
    const std::string screen = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(g_calls, c.calls);
    EXPECT_EQ(file_text, c.file);
    EXPECT_EQ(Count(screen, "| Lesefehler !!! |"), c.read_boxes) << screen;
    EXPECT_EQ(Count(screen, "| Schreibfehler !!! |"), c.write_boxes) << screen;
    EXPECT_EQ(Count(screen, "| Datenfehler !!! |"), c.data_boxes) << screen;
  }
}

}  // namespace
