// Section block of the thin-walled stress check and the exchange with the cross-section
// program: the block layout, its round trip, the keyword search, damaged blocks, and the import
// through a stand-in program in a temporary EXEC folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/frame/frame_context.h"
#include "platform/hvr/hvr.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"
#include "typcheck/thinwall/exchange/section_exchange.h"

namespace {

// The block reader and writer take no store argument. They work on this one global, so whatever a
// test leaves in it is what the next call starts from.
thinwall::Imported_Section_Store& Store() { return g_imported_section; }

// Puts the text in a temporary file and returns the reader's status, 0 for a block taken and 1 for
// one refused. The result itself has to be looked up in Store().
int Read_Block(const std::string& text) {
  FILE* file = File_With(text);
  const int status = Read_Section_Block(file);
  fclose(file);
  return status;
}

// Uses EXPECT rather than ASSERT because a gtest ASSERT can only stand in a function returning
// void. After a failed write the helper still returns whatever text reached the file.
std::string Written_Block() {
  FILE* file = tmpfile();
  EXPECT_EQ(Write_Section_Block(file), 0);
  std::string text = Contents(file);
  fclose(file);
  return text;
}

// Three nodes numbered out of order and two lines.
constexpr char kSmallBlock[] =
    "OBJECT\n7 8 -9\n\xAE" "Blech 3\xAF\n"
    "NODES 3\n5 0 -12.5\n3 10.125 -12.5\n9 10.125 7.33333\n"
    "LINES 2\n1 5 3 0.8\n4 3 9 1.25\n";

// Gives every test of the block format an empty section to start from, since the store is global
// and keeps its content between tests.
class Section_Block : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZORBWIN_QUIET", "1", 1);
    setenv("ZORBWIN_EVENTS", "/dev/null", 1);
    Reset_Imported_Section();
  }
};

TEST_F(Section_Block, LayoutOfTheBlockAndItsReadBack) {
  ASSERT_EQ(Read_Block(kSmallBlock), 0);
  EXPECT_STREQ(Store().name, "Blech 3");
  EXPECT_EQ(Store().header[0], 7);
  EXPECT_EQ(Store().header[2], -9);
  ASSERT_EQ(Store().node_count, 3);
  ASSERT_EQ(Store().line_count, 2);
  EXPECT_EQ(Store().node_numbers[1], 3);
  EXPECT_EQ(Store().line_numbers[1], 4);
  EXPECT_EQ(Store().start_node[0], 0);  // node 5 stands first
  EXPECT_EQ(Store().end_node[0], 1);
  EXPECT_EQ(Store().start_node[1], 1);
  EXPECT_EQ(Store().end_node[1], 2);
  EXPECT_FLOAT_EQ(Store().z[2], 7.33333f);
  EXPECT_FLOAT_EQ(Store().t[1], 1.25f);
  // Byte equality holds only because no value in the block needs more than six significant digits;
  // 7.33333 uses exactly six. The comparison also covers the header's middle value, which is not
  // checked on its own.
  EXPECT_EQ(Written_Block(), kSmallBlock);
}

// Fills the store to its limit of 50 nodes and 50 lines with values longer than the text can
// carry, then compares what comes back with a copy taken beforehand.
TEST_F(Section_Block, FiftyNodesAndLinesTravelToSixSignificantDigits) {
  thinwall::Imported_Section_Store& s = Store();
  snprintf(s.name, sizeof s.name, "Vieleck");
  s.node_count = 50;
  s.line_count = 50;
  for (int k = 0; k < 50; ++k) {
    // Runs from 1000 down to 657 in steps of 7, so a reader that took the number for an index, or
    // expected ascending numbers, would fail.
    s.node_numbers[k] = 1000 - 7 * k;  // neither consecutive nor ascending
    s.y[k] = 12.3456789f * std::sin(0.1f * k);
    s.z[k] = -0.000123456f * k + 45.6789f;
    s.line_numbers[k] = k + 1;
    s.start_node[k] = k;
    // Closes the ring: the last line runs from position 49 back to position 0, so a line may refer
    // to an earlier node.
    s.end_node[k] = (k + 1) % 50;
    s.t[k] = 0.123456f + 0.01f * k;
  }
  // A real copy is needed because s refers to the global store, which Read_Block overwrites.
  const thinwall::Imported_Section_Store before = s;
  const std::string text = Written_Block();
  ASSERT_EQ(Read_Block(text), 0);
  ASSERT_EQ(s.node_count, 50);
  ASSERT_EQ(s.line_count, 50);
  for (int k = 0; k < 50; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.node_numbers[k], before.node_numbers[k]);
    EXPECT_EQ(s.line_numbers[k], before.line_numbers[k]);
    EXPECT_EQ(s.start_node[k], before.start_node[k]);
    EXPECT_EQ(s.end_node[k], before.end_node[k]);
    // Rounding to six significant digits changes a value by at most 5e-6 of its size; the worst
    // case is a leading digit of 1. The extra 1e-30 is for k = 0, where the sine is zero and the
    // relative tolerance would vanish.
    EXPECT_NEAR(s.y[k], before.y[k], 5e-6 * std::fabs(before.y[k]) + 1e-30);
    EXPECT_NEAR(s.z[k], before.z[k], 5e-6 * std::fabs(before.z[k]));
    EXPECT_NEAR(s.t[k], before.t[k], 5e-6 * before.t[k]);
  }
  // Rounding happens once: values already cut to six digits give the same text when written again,
  // so repeated saving does not drift.
  EXPECT_EQ(Written_Block(), text);
}

// Pins how a section heading is found: by its beginning at the first column, in matching case,
// with the count defaulting to 0 when no number can be read.
TEST_F(Section_Block, KeywordSearch) {
  // Longer than the 199 characters named in the cases below. With exactly 199 characters in front,
  // the keyword would open the second piece if a long line were read in pieces, and it must still
  // not count as a line start.
  const std::string long_line(210, 'x');
  struct Case {
    const char* what;
    std::string text;
    const char* keyword;
    int found;  // 0 found, 1 not
    int count;
    const char* rest;  // what follows the found line
  };
  // The two long words mark the limit of the first word: 5 + 46 = 51 characters still let the 3
  // behind them be read, while 5 + 47 = 52 give count 0, although the line is found in both cases.
  const Case cases[] = {
      {"first line that begins with it", "x\nNODES 4\nA\nNODES 9\nB\n", "NODES", 0, 4, "A\nNODES 9\nB\n"},
      {"word without number", "NODES\nA\n", "NODES", 0, 0, "A\n"},
      {"text in place of the number", "NODES viele\nA\n", "NODES", 0, 0, "A\n"},
      {"keyword as the start of a longer word", "NODESX 3\nA\n", "NODES", 0, 3, "A\n"},
      {"first word of 52 characters", "NODES" + std::string(47, 'Y') + " 3\nA\n", "NODES", 0, 0, "A\n"},
      {"first word of 51 characters", "NODES" + std::string(46, 'Y') + " 3\nA\n", "NODES", 0, 3, "A\n"},
      {"negative count is given as read", "LINES -4\nA\n", "LINES", 0, -4, "A\n"},
      {"indented", "  NODES 3\n", "NODES", 1, 0, ""},
      {"other case", "nodes 3\n", "NODES", 1, 0, ""},
      {"inside a line longer than 199", long_line.substr(0, 199) + "NODES 3\n", "NODES", 1, 0, ""},
      {"behind a long line", long_line + "\nNODES 3\nA\n", "NODES", 0, 3, "A\n"},
      {"empty file", "", "OBJECT", 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FILE* file = File_With(c.text);
    // the search starts at the beginning wherever the file stands
    fseek(file, 0, SEEK_END);
    // 77 occurs in no case, so the check below shows that the count is written on a miss too,
    // where it becomes 0.
    int count = 77;
    EXPECT_EQ(Find_Block_Keyword(file, c.keyword, &count), c.found);
    EXPECT_EQ(count, c.count);
    if (c.found == 0) {
      // After a hit the file stands at the start of the next line, which is where the entries of
      // the section begin.
      EXPECT_EQ(Rest_Of(file), c.rest);
    }
    fclose(file);
  }
}

// Each case damages one spot of an otherwise valid block, so the refusal can be traced to that
// spot. The status must be 1 and both counts must be 0 afterwards.
TEST_F(Section_Block, DamagedBlocksAreRefusedAndLeaveNoSection) {
  // All 51 entries are present and well formed, so only the number of nodes can be the reason for
  // the refusal.
  std::string fifty_one_nodes = "OBJECT\n1 -1 -1\n\xAEX\xAF\nNODES 51\n";
  for (int k = 1; k <= 51; ++k) fifty_one_nodes += std::to_string(k) + " 0 0\n";
  fifty_one_nodes += "LINES 0\n";
  std::string fifty_one_lines = "OBJECT\n1 -1 -1\n\xAEX\xAF\nNODES 2\n1 0 0\n2 0 1\nLINES 51\n";
  for (int k = 1; k <= 51; ++k) fifty_one_lines += std::to_string(k) + " 1 2 1\n";
  const std::string small = kSmallBlock;
  // Replaces the first occurrence only. The text to replace must occur in kSmallBlock: if find
  // fails, replace throws std::out_of_range and the test ends there.
  auto edit = [&](const std::string& from, const std::string& to) {
    std::string text = small;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"no OBJECT", edit("OBJECT", "OBJEKT")},
      {"short header", edit("7 8 -9", "7 8")},
      {"no NODES", edit("NODES 3", "KNOTEN 3")},
      {"short node entry", edit("9 10.125 7.33333\n", "9 10.125\n")},
      {"51 nodes", fifty_one_nodes},
      {"negative node count", edit("NODES 3", "NODES -1")},
      {"no LINES", edit("LINES 2", "LINIEN 2")},
      {"short line entry", edit("4 3 9 1.25\n", "4 3 9\n")},
      {"negative line count", edit("LINES 2", "LINES -2")},
      {"line end naming no node", edit("4 3 9 1.25", "4 3 8 1.25")},
      {"line start naming no node", edit("1 5 3 0.8", "1 6 3 0.8")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store().node_count = 3;  // as if a section were held: a failed read must drop it
    Store().line_count = 2;
    const std::string screen = Screen_Of([&] { EXPECT_EQ(Read_Block(c.text), 1); });
    EXPECT_EQ(Store().node_count, 0);
    EXPECT_EQ(Store().line_count, 0);
    // The message about line elements belongs to the case of more than 50 lines alone; other
    // damage must not show it.
    EXPECT_EQ(screen.find("Linienelemente"), std::string::npos) << screen;
  }
  // A null file is refused like a damaged block, and the store then holds the default name and
  // header of an empty section.
  EXPECT_EQ(Read_Section_Block(nullptr), 1);
  EXPECT_STREQ(Store().name, " ?????");
  EXPECT_EQ(Store().header[1], -1);

  // More than 50 lines are refused with their own message.
  const std::string screen = Screen_Of([&] { EXPECT_EQ(Read_Block(fifty_one_lines), 1); });
  EXPECT_NE(screen.find("Der Querschnitt hat mehr als 50 Linienelemente!"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Bitte Anzahl verringern."), std::string::npos);
  EXPECT_EQ(Store().line_count, 0);
}

TEST_F(Section_Block, EdgeCasesThatAreRead) {
  // The literal is split after \xAE because a hex escape takes in all hex digits that follow; the
  // digits of the name would otherwise become part of it.
  std::string name_of_30 = "OBJECT\n1 -1 -1\n\xAE" "123456789012345678901234567890\xAF\n"
                           "NODES 3\n4 0 0\n4 1 1\n2 0 5\nLINES 2\n1 4 4 1\n2 2 4 1\nnext part\n";
  ASSERT_EQ(Read_Block(name_of_30), 0);
  EXPECT_STREQ(Store().name, "123456789012345678901234567");  // cut to 27
  EXPECT_EQ(Store().start_node[0], 0);  // both ends on one node
  EXPECT_EQ(Store().end_node[0], 0);
  EXPECT_EQ(Store().start_node[1], 2);
  EXPECT_EQ(Store().end_node[1], 0);  // duplicated number: the first node that has it
  // reading goes on behind the last line entry
  FILE* file = File_With(name_of_30);
  ASSERT_EQ(Read_Section_Block(file), 0);
  // The leading newline shows that reading stops directly behind the last thickness and not at the
  // next line. Code that reads on from here has to expect the rest of that line.
  EXPECT_EQ(Rest_Of(file), "\nnext part\n");
  fclose(file);

  // an empty section is a block too
  Reset_Imported_Section();
  // The reset section has no nodes and no lines, yet it is written with both headings and a count
  // of 0, so a file without a section can be read back without an error.
  const std::string empty = Written_Block();
  EXPECT_EQ(empty, "OBJECT\n1 -1 -1\n\xAE ?????\xAF\nNODES 0\nLINES 0\n");
  EXPECT_EQ(Read_Block(empty), 0);
  EXPECT_EQ(Write_Section_Block(nullptr), 1);
}

// Line ends must be positions from 0 to node_count - 1, and counts must not be negative. The
// writer checks this itself, because it has to turn a position back into a node number.
TEST_F(Section_Block, AStoreThatBreaksItsInvariantIsNotWritten) {
  ASSERT_EQ(Read_Block(kSmallBlock), 0);
  Store().end_node[1] = 3;  // beyond the three nodes
  FILE* file = tmpfile();
  EXPECT_EQ(Write_Section_Block(file), 1);
  fclose(file);
  // Repairs the first fault so that the second refusal can only come from the negative count.
  Store().end_node[1] = 2;
  Store().node_count = -1;
  file = tmpfile();
  EXPECT_EQ(Write_Section_Block(file), 1);
  fclose(file);
}

// --- the exchange with the cross-section program -------------------------------------------

constexpr char kAnswerBlock[] =
    "OBJECT\n3 1 0\n\\256Winkel aus 7K-PRAN\\257\nNODES 3\n1 0 0\n2 0 10\n3 6 10\n"
    "LINES 2\n1 1 2 1\n2 2 3 0.8\n";

// Runs the exchange in a component folder of its own with a separate EXEC folder. Scripts put
// there play the cross-section program, and the files they leave show what they were given.
class Section_Exchange : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("section_exchange", 1, "15", "Querschnitt");
    // The frame's copy of EXEC has precedence over the environment variable, so it must be empty
    // for the test folder set below to be used.
    g_frame.exec_folder[0] = '\0';
    exec_ = Fresh_Test_Folder("pran_exec");
    setenv("EXEC", exec_.c_str(), 1);
    Reset_Imported_Section();
  }
  void TearDown() override {
    // The environment belongs to the whole process; a leftover EXEC would reach the tests that run
    // later.
    unsetenv("EXEC");
    Component_Folder_Test::TearDown();
  }

  // Puts a stand-in cross-section program into EXEC/7K-PRAN/P.EXE: it notes its arguments and
  // the block it was given beside the exchange file, then runs `body` ($2 is the exchange file).
  void Install_Program(const std::string& body) {
    // The folder must not exist yet, so this can be called once per EXEC folder. A failed ASSERT
    // in here leaves only this helper, not the calling test.
    const std::string folder = exec_ + "/7K-PRAN";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string path = folder + "/P.EXE";
    FILE* file = fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    // The doubled percent signs become single ones for the shell's printf. The copy to sent.txt is
    // made before the body runs, because the body usually overwrites the exchange file with its
    // answer.
    fprintf(file, "#!/bin/sh\nexec 2>/dev/null\nprintf '%%s|%%s|%%s\\n' \"$1\" \"$2\" \"$3\" > args.txt\n"
                  "cp \"$2\" sent.txt\n%s\n", body.c_str());
    // Must be closed before the program is started: Linux refuses to execute a file that is still
    // open for writing.
    fclose(file);
    ASSERT_EQ(chmod(path.c_str(), 0755), 0);
  }
  // The block serves as the format of the shell's printf, which turns \256 and \257 into the bytes
  // 0xAE and 0xAF around the name. A percent sign or a single quote in the block would spoil the
  // command.
  std::string Answering_With(const char* block) {
    return std::string("printf '") + block + "' > \"$2\"";
  }

  std::string exec_;
};

TEST_F(Section_Exchange, ProgramAndExchangeFilePaths) {
  char path[kCross_Section_Path_Size];
  ASSERT_TRUE(Cross_Section_Program_Path(path, sizeof path));
  EXPECT_EQ(std::string(path), exec_ + "/7K-PRAN/P.EXE");
  EXPECT_FALSE(Cross_Section_Program_Exists());
  // a folder of that name is no program
  ASSERT_EQ(mkdir((exec_ + "/7K-PRAN").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((exec_ + "/7K-PRAN/P.EXE").c_str(), 0755), 0);
  EXPECT_FALSE(Cross_Section_Program_Exists());
  // the frame's copy of EXEC goes first
  snprintf(g_frame.exec_folder, sizeof g_frame.exec_folder, "/opt/zorb");
  ASSERT_TRUE(Cross_Section_Program_Path(path, sizeof path));
  EXPECT_STREQ(path, "/opt/zorb/7K-PRAN/P.EXE");
  g_frame.exec_folder[0] = '\0';
  // a path that does not fit, and no EXEC at all
  char small[20];
  // The fixed part /7K-PRAN/P.EXE takes 14 characters and the terminator one, which leaves five
  // for the folder. On failure the buffer is emptied instead of holding a cut path.
  EXPECT_FALSE(Cross_Section_Program_Path(small, sizeof small));
  EXPECT_STREQ(small, "");
  setenv("EXEC", ("/" + std::string(300, 'e')).c_str(), 1);
  EXPECT_FALSE(Cross_Section_Program_Path(path, sizeof path));
  EXPECT_FALSE(Cross_Section_Program_Exists());
  unsetenv("EXEC");
  EXPECT_FALSE(Cross_Section_Program_Path(path, sizeof path));
  // An empty EXEC counts as none; otherwise the path would start at the root folder.
  setenv("EXEC", "", 1);
  EXPECT_FALSE(Cross_Section_Program_Path(path, sizeof path));

  char name[kExchange_Name_Size];
  ASSERT_TRUE(Exchange_File_Name(name, sizeof name));
  EXPECT_STREQ(name, "0001XPRT.TMP");
  struct Case {
    const char* id;
    bool ok;
  };
  // The id becomes part of a file name in the current folder, so separators of either kind and
  // dots are refused, as is an empty id.
  const Case ids[] = {{"A", true}, {"ab_9", true}, {"", false}, {"a/b", false},
                      {"..", false}, {"a\\b", false}};
  for (const Case& c : ids) {
    SCOPED_TRACE(c.id);
    snprintf(g_frame.component_id, sizeof g_frame.component_id, "%s", c.id);
    EXPECT_EQ(Exchange_File_Name(name, sizeof name), c.ok);
  }
  memcpy(g_frame.component_id, "12345", 5);  // no terminator within the field
  EXPECT_FALSE(Exchange_File_Name(name, sizeof name));
  // Puts back a valid id so that the next refusal can only come from the buffer size.
  snprintf(g_frame.component_id, sizeof g_frame.component_id, "0001");
  EXPECT_FALSE(Exchange_File_Name(name, 12));  // 12 characters need 13
}

TEST_F(Section_Exchange, TheProgramGetsTheSectionAndItsAnswerIsTaken) {
  Install_Program(Answering_With(kAnswerBlock));
  EXPECT_TRUE(Cross_Section_Program_Exists());
  ASSERT_EQ(Read_Block(kSmallBlock), 0);  // the section handed over

  const std::string screen = Screen_Of([] { Import_External_Section(); });
  EXPECT_NE(screen.find("Warte auf"), std::string::npos) << screen;
  EXPECT_NE(screen.find("7K-PRAN"), std::string::npos);
  EXPECT_EQ(screen.find("Es wurde kein"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Fehler beim Lesen"), std::string::npos) << screen;

  // The script writes args.txt by a relative name, so finding it here also shows that the program
  // runs in the component folder, where the bare exchange file name is valid.
  EXPECT_EQ(Read_Whole("args.txt"), "1|0001XPRT.TMP|7K-TRAMO\n");
  EXPECT_EQ(Read_Whole("sent.txt"), kSmallBlock);
  EXPECT_STREQ(Store().name, "Winkel aus 7K-PRAN");
  EXPECT_EQ(Store().header[0], 3);
  EXPECT_EQ(Store().node_count, 3);
  EXPECT_EQ(Store().line_count, 2);
  EXPECT_EQ(Store().end_node[1], 2);
  EXPECT_FLOAT_EQ(Store().t[1], 0.8f);
  // the exchange file is left in place with the program's answer
  EXPECT_NE(Read_Whole("0001XPRT.TMP").find("Winkel aus 7K-PRAN"), std::string::npos);
}

// Tells two failures apart by their message: no answer file after the run, or a file that cannot
// be read as a block. In both the section held before is dropped and the defaults take its place.
TEST_F(Section_Exchange, NoProgramOrNoAnswerGivesNoSection) {
  std::string fifty_one = "OBJECT\n1 -1 -1\n\\256X\\257\nNODES 2\n1 0 0\n2 0 1\nLINES 51\n";
  for (int k = 1; k <= 51; ++k) fifty_one += std::to_string(k) + " 1 2 1\n";
  struct Case {
    const char* what;
    std::string program;  // empty: none installed
    const char* message;
  };
  const Case cases[] = {
      {"no program", "", "Es wurde kein"},
      {"program that cannot be started", "exit 0", "Es wurde kein"},
      {"answer file removed", "rm -f \"$2\"", "Es wurde kein"},
      {"answer not a block", "echo Abbruch > \"$2\"", "Fehler beim Lesen"},
      {"answer of 51 lines", Answering_With(fifty_one.c_str()), "Fehler beim Lesen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // a fresh EXEC and a fresh component folder for every case
    exec_ = Fresh_Test_Folder("pran_exec");
    setenv("EXEC", exec_.c_str(), 1);
    // A new current folder keeps the exchange file of one case from being taken for the answer of
    // the next.
    ASSERT_EQ(chdir(Fresh_Test_Folder("section_exchange_case").c_str()), 0);
    if (!c.program.empty()) Install_Program(c.program);
    if (std::string(c.what) == "program that cannot be started") {
      // Without the execute bit the file is still there, so this reaches the failing start and not
      // the check for a missing program.
      ASSERT_EQ(chmod((exec_ + "/7K-PRAN/P.EXE").c_str(), 0644), 0);
    }
    ASSERT_EQ(Read_Block(kSmallBlock), 0);  // a section held before: it must not come back
    const std::string screen = Screen_Of([] { Import_External_Section(); });
    EXPECT_NE(screen.find(c.message), std::string::npos) << screen;
    EXPECT_EQ(Store().node_count, 0);
    EXPECT_EQ(Store().line_count, 0);
    EXPECT_STREQ(Store().name, " ?????");
    EXPECT_EQ(Store().header[0], 1);
  }
}

// The close function of these tests: waits until the stand-in has noted that it runs, then
// answers yes without ending the process (the frame's own would end it).
std::string g_started_mark;
int g_close_calls = 0;
// Waits in steps of 10 ms, for 5 s at most, until the mark file exists. Closing earlier could end
// the program before it had answered, and the test would no longer show that a finished answer is
// ignored.
int Close_Yes(void*) {
  ++g_close_calls;
  struct stat info;
  for (int waited = 0; stat(g_started_mark.c_str(), &info) != 0 && waited < 5000; waited += 10) usleep(10000);
  return 1;
}

TEST_F(Section_Exchange, ClosingTheWindowEndsAProgramThatNeverEnds) {
  // The program answers at once but never ends: a close line, and the end of the stream, end it.
  Install_Program(Answering_With(kAnswerBlock) +
                  "\necho $$ > pid.new\nmv pid.new pid\nexec sleep 600");
  g_started_mark = "pid";
  HVRSetCloseFct_(Close_Yes);
  // The first script asks for the close explicitly; the empty one just ends the event stream,
  // which must have the same effect.
  for (const char* script : {"close\n", ""}) {
    SCOPED_TRACE(script);
    // The mark of the first round would otherwise satisfy the wait of the second at once.
    unlink("pid");
    g_close_calls = 0;
    Use_Event_Script(script);
    testing::internal::CaptureStdout();
    Import_External_Section();
    const std::string screen = testing::internal::GetCapturedStdout();
    setenv("ZORBWIN_QUIET", "1", 1);
    EXPECT_EQ(g_close_calls, 1);
    EXPECT_NE(screen.find("Es wurde kein"), std::string::npos) << screen;
    EXPECT_EQ(Store().node_count, 0);  // the answer of an ended program is not taken
    // The script writes the number under another name and renames it, so the file is complete as
    // soon as it is visible. Because sleep is started with exec, it keeps the shell's process
    // number.
    FILE* f = fopen("pid", "r");
    ASSERT_NE(f, nullptr);
    int pid = 0;
    EXPECT_EQ(fscanf(f, "%d", &pid), 1);
    fclose(f);
    // Signal 0 delivers nothing and only tests whether the process exists. A process that ended
    // but was not waited for would still be found, so this also requires the importer to collect
    // its child.
    EXPECT_NE(kill(pid, 0), 0) << "the cross-section program still runs";
  }
  // The close function is registered outside the fixture and would stay in force for later tests.
  HVRSetCloseFct_(nullptr);
}

// With this id the exchange file would land in the parent folder, so the import has to stop before
// anything is written or started.
TEST_F(Section_Exchange, AnIdThatMakesNoFileNameStartsNothing) {
  Install_Program(Answering_With(kAnswerBlock));
  snprintf(g_frame.component_id, sizeof g_frame.component_id, "../x");
  const std::string screen = Screen_Of([] { Import_External_Section(); });
  EXPECT_NE(screen.find("Es wurde kein"), std::string::npos) << screen;
  EXPECT_EQ(Read_Whole("args.txt"), "");  // never started
  EXPECT_EQ(Store().node_count, 0);
  // g_frame outlives the test, so the id is set back for those that follow.
  snprintf(g_frame.component_id, sizeof g_frame.component_id, "0001");
}

TEST_F(Section_Exchange, AFolderWhereTheExchangeFileGoesIsNotRemoved) {
  Install_Program(Answering_With(kAnswerBlock));
  ASSERT_EQ(mkdir("0001XPRT.TMP", 0755), 0);
  const std::string screen = Screen_Of([] { Import_External_Section(); });
  struct stat info;
  ASSERT_EQ(stat("0001XPRT.TMP", &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(Store().node_count, 0);
  // Either message will do, since the test fixes only that the folder survives and no section is
  // taken, not the step at which the import gives up.
  EXPECT_TRUE(screen.find("Es wurde kein") != std::string::npos ||
              screen.find("Fehler beim Lesen") != std::string::npos)
      << screen;
}

}  // namespace
