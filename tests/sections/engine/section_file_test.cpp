// The section file of the cross-section program: its writer over the imported-section list,
// the reader of one thin-walled section with its limits, and the key search.
#include "sections/engine/section_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "tests/sections/section_texts.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

// Runs imported sections through the section file and back: Add_Section fills a global list,
// Write_PRAN_EIN_File turns it into 0001PRAN.EIN, Find_Line_With_Key places the stream behind a
// section's key line, and Read_PRAN_EIN_Section fills the flat arrays from there. The tests of
// limits and damaged input leave out the writer and the key search and hand the reader a text
// directly. The list outlives a single test, so the fixture empties it before and after each one;
// otherwise list numbers and the expected file text would shift.
class Section_File : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("section_file", 1, "7", "Querschnitte");
    Clear_Imported_Sections();
  }
  void TearDown() override {
    Clear_Imported_Sections();
    Component_Folder_Test::TearDown();
  }
};

// Reads the section of list number `number` from the written section file.
int Read_Section(int number, Section_File_Arrays& flat, FILE* messages = nullptr) {
  FILE* file = Open_PRAN_EIN_File("r");
  // -1 (no file) and -2 (key not found) lie outside the reader's own results 0 and 1, so a test
  // expecting 1 cannot pass because the section was never reached.
  if (file == nullptr) return -1;
  char key[16];
  snprintf(key, sizeof key, "#Q%06d", number);
  int status = -2;
  // The search leaves the stream at the line after the key, which is the kind line the reader
  // starts with.
  if (Find_Line_With_Key(file, key, 1) == 1) status = Read_PRAN_EIN_Section(file, messages, &flat);
  fclose(file);
  return status;
}

// The text must begin at the kind line, without a "#Q" key, because no search runs before the
// reader.
int Read_Text(const std::string& text, Section_File_Arrays& flat, FILE* messages = nullptr) {
  FILE* file = File_With(text);
  const int status = Read_PRAN_EIN_Section(file, messages, &flat);
  fclose(file);
  return status;
}

TEST_F(Section_File, WrittenAndReadBack) {
  Add_Section(1, "Kasten 10x10", kBox_Text);
  Add_Section(2, "Vollquerschnitt", kPolygon_Text);
  // List numbers follow the order of adding, so this third section becomes #Q000003. It has no
  // LINES block, and the writer puts -1 where the line count would stand.
  Add_Section(1, "ohne Linien", "OBJECT\n1 0 0\nNODES 1\n1 2 3\n");
  Add_Section(1, "ohne Knoten", "OBJECT\n");
  Add_Section(3, "andere Art", kBox_Text);
  ASSERT_EQ(Write_PRAN_EIN_File(), 0);

  // the layout of the file, byte for byte
  EXPECT_EQ(Read_Whole("0001PRAN.EIN"),
            "\n#Q000001\n 1 /\n 'Kasten 10x10' /\n 4 /\n"
            " 7 0.000000 0.000000 /\n 3 10.000000 0.000000 /\n 5 10.000000 10.000000 /\n"
            " 9 0.000000 10.250000 /\n 4 /\n"
            " 1 7 3 0.500000 /\n 2 3 5 0.500000 /\n 3 5 9 0.750000 /\n 4 9 7 1.000000 /\n"
            "\n#Q000002\n 2 /\n 'Vollquerschnitt' /\n 1 /\n 3 /\n"
            " 1 0.000000 0.000000 0.000000 /\n 2 4.000000 0.000000 0.000000 /\n"
            " 3 4.000000 2.000000 0.500000 /\n 1 /\n 1 0.000000 0.000000 0.000000 /\n"
            "\n#Q000003\n 1 /\n 'ohne Linien' /\n 1 /\n 1 2.000000 3.000000 /\n -1\n"
            "\n#Q000004\n 1 /\n 'ohne Knoten' /\n -1\n"
            "\n#Q000005\n 3 /\n 'andere Art' /\n");

  // the box read back: numbers as written, end nodes as positions 0..3
  Section_File_Arrays flat;
  ASSERT_EQ(Read_Section(1, flat), 0);
  EXPECT_STREQ(flat.name, "Kasten 10x10");
  EXPECT_EQ(flat.identifiers[0], 1);
  EXPECT_EQ(flat.identifiers[1], 0);
  EXPECT_EQ(flat.identifiers[2], 0);
  ASSERT_EQ(flat.node_count, 4);
  ASSERT_EQ(flat.line_count, 4);
  const int numbers[] = {7, 3, 5, 9}, a[] = {0, 1, 2, 3}, e[] = {1, 2, 3, 0};
  const float t[] = {0.5f, 0.5f, 0.75f, 1.0f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(flat.node_numbers[k], numbers[k]);
    EXPECT_EQ(flat.line_numbers[k], k + 1);
    EXPECT_EQ(flat.line_node_a[k], a[k]);
    EXPECT_EQ(flat.line_node_e[k], e[k]);
    EXPECT_FLOAT_EQ(flat.line_t[k], t[k]);
  }
  EXPECT_FLOAT_EQ(flat.node_z[3], 10.25f);
  // the thick-walled section has no node-line form, the others lack a block
  for (int number : {2, 3, 4, 5}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(Read_Section(number, flat), 1);
    // flat still holds the box's four nodes and lines when this loop starts, so the zeros show
    // that a failed read clears old counts. Section 3 even fails after its single node was read.
    EXPECT_EQ(flat.node_count, 0);
    EXPECT_EQ(flat.line_count, 0);
  }
}

TEST_F(Section_File, AnEmptyListGivesAnEmptyFileAndAFileThatCannotBeMadeABox) {
  ASSERT_EQ(Write_PRAN_EIN_File(), 0);
  EXPECT_EQ(Read_Whole("0001PRAN.EIN"), "");
  // The prefix leads into a folder that does not exist, so the file cannot be opened for writing.
  Set_File_Prefix("no_such_folder/0001");
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Write_PRAN_EIN_File(), 1);
  const std::string screen = testing::internal::GetCapturedStdout();
  setenv("ZORBWIN_QUIET", "1", 1);
  EXPECT_NE(screen.find("Die Querschnittsdatei kann"), std::string::npos) << screen;
  EXPECT_NE(screen.find("nicht erzeugt werden!"), std::string::npos) << screen;
}

TEST_F(Section_File, TheWriterStopsWhereATextEnds) {
  // counts that promise more lines than the text holds, even absurd ones, end with the text
  Add_Section(1, "kurz", "OBJECT\nNODES 2147483647\n1 0 0\n");
  // Both the polygon count and the point count inside it are absurd here, so the inner and the
  // outer loop must each stop at the end of the text.
  Add_Section(2, "kurz", "OBJECT\nPOLYS 2147483646\n2147483647\n1 0 0 0\n");
  Add_Section(1, "kurz", "OBJECT\nNODES 1\n1 0 0\nLINES 99999999\n");
  ASSERT_EQ(Write_PRAN_EIN_File(), 0);
  // An announced count is written unchanged, even when fewer rows follow. The -1 stands for a
  // missing block, not for missing rows: section 1 has no LINES and gets it, section 3 has a LINES
  // header without rows and does not.
  EXPECT_EQ(Read_Whole("0001PRAN.EIN"),
            "\n#Q000001\n 1 /\n 'kurz' /\n 2147483647 /\n 1 0.000000 0.000000 /\n -1\n"
            "\n#Q000002\n 2 /\n 'kurz' /\n 2147483646 /\n 2147483647 /\n"
            " 1 0.000000 0.000000 0.000000 /\n"
            "\n#Q000003\n 1 /\n 'kurz' /\n 1 /\n 1 0.000000 0.000000 /\n 99999999 /\n");
}

// Count of nodes and lines for the reader's limits: n nodes on a line, m lines.
std::string Ladder(int nodes, int lines) {
  std::string text = " 1 /\n 'Leiter' /\n " + std::to_string(nodes) + " /\n";
  for (int k = 1; k <= nodes; ++k) text += " " + std::to_string(k) + " " + std::to_string(k) + ".0 0 /\n";
  text += " " + std::to_string(lines) + " /\n";
  for (int k = 1; k <= lines; ++k)
    text += " " + std::to_string(k) + " " + std::to_string(k % nodes + 1) + " " +
            std::to_string((k + 1) % nodes + 1) + " 0.5 /\n";
  return text;
}

TEST_F(Section_File, AHundredNodesAndLinesAreReadAHundredAndOneRefused) {
  struct Case {
    int nodes, lines, status;
    const char* message;
  };
  const Case cases[] = {
      {100, 100, 0, ""},
      {101, 100, 1, " Es sind zuviele Knoten im 7K-PRAN-Profil vorhanden.\n"},
      {100, 101, 1, " Es sind zuviele Kanten im 7K-PRAN-Profil vorhanden.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nodes) + " " + std::to_string(c.lines));
    Section_File_Arrays flat;
    FILE* messages = tmpfile();
    EXPECT_EQ(Read_Text(Ladder(c.nodes, c.lines), flat, messages), c.status);
    EXPECT_EQ(Contents(messages), c.message);
    fclose(messages);
    // With 101 lines the 100 nodes are within their limit, yet the refusal sets their count to 0
    // as well.
    EXPECT_EQ(flat.node_count, c.status == 0 ? 100 : 0);
    EXPECT_EQ(flat.line_count, c.status == 0 ? 100 : 0);
    if (c.status == 0) {
      EXPECT_EQ(flat.line_node_a[99], 0);   // line 100 from node 1
      EXPECT_EQ(flat.line_node_e[99], 1);   // to node 2
    }
    // without a message file the limits fail the same, silently
    EXPECT_EQ(Read_Text(Ladder(c.nodes, c.lines), flat), c.status);
  }
}

TEST_F(Section_File, DamagedSectionsFailAndKeepTheCountsAtZero) {
  struct Case {
    const char* what;
    std::string text;
    int status;
    const char* name;
  };
  const std::string nodes = " 2 /\n 1 0 0 /\n 2 0 5 /\n";
  // Name errors are tolerated: a long name is cut to 27 characters, a missing closing quote keeps
  // the rest of the line, and a missing opening quote leaves the placeholder. Errors in the kind,
  // the counts or the rows fail the read, but a name read before the error stays.
  const Case cases[] = {
      {"whole", " 1 /\n 'Blech' /\n" + nodes + " 1 /\n 1 1 2 0.8 /\n", 0, "Blech"},
      {"two numbers on the kind line", " 1 5 /\n 'Blech' /\n" + nodes + " 0 /\n", 0, "Blech"},
      {"no nodes and no lines", " 1 /\n 'leer' /\n 0 /\n 0 /\n", 0, "leer"},
      {"name of 30 characters", " 1 /\n '123456789012345678901234567890' /\n 0 /\n 0 /\n", 0,
       "123456789012345678901234567"},
      {"name without closing quote", " 1 /\n 'offen /\n 0 /\n 0 /\n", 0, "offen /"},
      {"name without quote", " 1 /\n Blech /\n 0 /\n 0 /\n", 0, " ?????"},
      {"no kind", " x /\n 'Blech' /\n 0 /\n 0 /\n", 1, " ?????"},
      {"empty file", "", 1, " ?????"},
      {"node line short", " 1 /\n 'B' /\n 2 /\n 1 0 0 /\n 2 0 /\n 0 /\n", 1, "B"},
      {"file ends in the nodes", " 1 /\n 'B' /\n 2 /\n 1 0 0 /\n", 1, "B"},
      {"unknown end node", " 1 /\n 'B' /\n" + nodes + " 1 /\n 1 1 3 0.8 /\n", 1, "B"},
      {"negative node count", " 1 /\n 'B' /\n -1\n", 1, "B"},
      {"negative line count", " 1 /\n 'B' /\n" + nodes + " -1\n", 1, "B"},
      {"line count missing", " 1 /\n 'B' /\n" + nodes, 1, "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Section_File_Arrays flat;
    // The fill pattern makes every count nonzero and leaves the name without a terminator, so the
    // checks below pass only if the reader sets these fields itself, even for an empty file.
    memset(&flat, 0x5A, sizeof flat);
    EXPECT_EQ(Read_Text(c.text, flat), c.status);
    EXPECT_STREQ(flat.name, c.name);
    if (c.status != 0) {
      EXPECT_EQ(flat.node_count, 0);
      EXPECT_EQ(flat.line_count, 0);
    }
  }
  Section_File_Arrays flat;
  EXPECT_EQ(Read_PRAN_EIN_Section(nullptr, nullptr, &flat), 1);
  EXPECT_STREQ(flat.name, " ?????");
  // Without a file the identifiers end as 1, -1, -1, whereas the box read back from a written file
  // gives 1, 0, 0.
  EXPECT_EQ(flat.identifiers[0], 1);
  EXPECT_EQ(flat.identifiers[1], -1);
  EXPECT_EQ(flat.identifiers[2], -1);
}

TEST_F(Section_File, ALongLineIsCutAndTheRestDropped) {
  const std::string text = " 1 /\n '" + std::string(150, 'q') + "' /\n 1 /\n 1 2.5 3.5" +
                           std::string(200, ' ') + "/\n 0 /\n";
  Section_File_Arrays flat;
  ASSERT_EQ(Read_Text(text, flat), 0);
  EXPECT_EQ(std::string(flat.name), std::string(27, 'q'));
  EXPECT_EQ(flat.node_count, 1);
  EXPECT_FLOAT_EQ(flat.node_z[0], 3.5f);
}

TEST_F(Section_File, KeySearchMatchesLineStarts) {
  // "#Q00000" is shorter than the key searched for and does not match; "#Q0000021 /" begins with
  // it and does.
  FILE* file = File_With("#Q000001\n 1 /\n#Q00000\n#Q0000021 /\nnach\n#Q000002\nEnde\n");
  EXPECT_EQ(Find_Line_With_Key(file, "#Q000002", 1), 1);  // also a longer line
  EXPECT_EQ(Rest_Of(file), "nach\n#Q000002\nEnde\n");
  // The last argument 1 searches from the start of the file, although Rest_Of has just read to its
  // end; 0 goes on from the current position and does not wrap around.
  EXPECT_EQ(Find_Line_With_Key(file, "#Q000002", 1), 1);
  EXPECT_EQ(Find_Line_With_Key(file, "#Q000002", 0), 1);  // on from where it stands
  EXPECT_EQ(Rest_Of(file), "Ende\n");
  EXPECT_EQ(Find_Line_With_Key(file, "#Q000002", 0), 0);
  EXPECT_EQ(Find_Line_With_Key(file, "#Q000003", 1), 0);
  EXPECT_EQ(Find_Line_With_Key(file, "#Q0000", 1), 1);    // the first line
  EXPECT_EQ(Find_Line_With_Key(file, "", 1), 0);
  // A null key or file gives 0, the same result as a key that is not found.
  EXPECT_EQ(Find_Line_With_Key(file, nullptr, 1), 0);
  EXPECT_EQ(Find_Line_With_Key(nullptr, "#Q", 1), 0);
  // a key at the very end, without line end
  fclose(file);
  file = File_With("a\nEnde");
  EXPECT_EQ(Find_Line_With_Key(file, "Ende", 1), 1);
  EXPECT_EQ(Rest_Of(file), "");
  rewind(file);
  Skip_Line(file);
  EXPECT_EQ(Rest_Of(file), "Ende");
  fclose(file);

  FILE* messages = tmpfile();
  // The number passed in comes back whether or not there is a file, so a caller can report and
  // return its status in one expression. The text gets a leading blank and a line end.
  EXPECT_EQ(Write_Section_Message(messages, 7, "Text"), 7);
  EXPECT_EQ(Write_Section_Message(nullptr, 3, "Text"), 3);
  EXPECT_EQ(Contents(messages), " Text\n");
  fclose(messages);
}

}  // namespace
