// The list frame of beamjoint on a stand-in base type: the result blocks or the problem report
// after the header page, the drawing after the end of the text under the type's condition, and
// a list that cannot be opened.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "beamjoint/output/oli_list_frame_16.h"
#include "common/oli/error_list.h"
#include "tests/support/component_folder.h"
#include "tests/support/temp_files.h"

namespace {

// What the stand-in type does in one case.
int g_check_status = 0;
int g_results_status = 0;
int g_results_calls = 0;
int g_condition_calls = 0;

int Stand_In_Check(Nachweis_Record_16*, FILE* error_file, FILE* trace_file) {
  EXPECT_EQ(error_file, trace_file);
  if (g_check_status != 0) return Write_ERR_Line(error_file, 1, "Stand-in stopped");
  return 0;
}

void Stand_In_Header(OLI_Header_16* h, const Nachweis_Record_16* record) {
  EXPECT_EQ(h->user_data, record);
  h->title = "STAND-IN";
  h->type_code = 17;
  h->width = 7.0f;
  h->height = 4.7f;
}

int Stand_In_Data_Page(FILE* file, void*) {
  fputs("   stand-in data page\n", file);
  return 0;
}

int Stand_In_Results(FILE* list, Nachweis_Record_16*) {
  ++g_results_calls;
  fputs("   stand-in results\n", list);
  return g_results_status;
}

int Draw_Always(const Nachweis_Record_16*, int, int) {
  ++g_condition_calls;
  return 1;
}

size_t Count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

struct Frame_Case {
  const char* name;
  int check_status;
  int results_status;
  bool custom_condition;
  bool results;  // the result blocks are written
  bool problem;  // the problem report is written
  bool drawing;  // the drawing follows the end of the text
};

const Frame_Case kCases[] = {
    {"ResultsAndDrawing", 0, 0, false, true, false, true},
    {"ExceededNoDrawing", 0, 1, false, true, false, false},
    {"ProblemReportNoDrawing", 1, 0, false, false, true, false},
    {"TypeConditionDecides", 1, 0, true, false, true, true},
};

class List_Frame_16 : public Component_Folder_Test, public testing::WithParamInterface<Frame_Case> {};

TEST_P(List_Frame_16, BlocksAndDrawing) {
  const Frame_Case& c = GetParam();
  Enter_Component_Folder(c.name, 1, "12", "Unterzug");
  g_check_status = c.check_status;
  g_results_status = c.results_status;
  g_results_calls = 0;
  g_condition_calls = 0;
  const OLI_List_Type_16 type{Stand_In_Check, Stand_In_Header, Stand_In_Data_Page,
                              Stand_In_Results, c.custom_condition ? Draw_Always : nullptr, nullptr};
  Nachweis_Record_16 record = Default_Record_16;
  Fill_Material5_Entry_16(&record.material);
  Derive_Bolt_Part(&record.bolts);
  ASSERT_EQ(Write_OLI_List_16(&record, &type), 0);

  const std::string list = Read_Whole("0001_01.OLI");
  EXPECT_NE(list.find("#CONTENTS\n POS. 12: Unterzug\n"), std::string::npos);
  // the values common to all types and the type's own
  EXPECT_NE(list.find(" STAND-IN╬S (Prinzipskizze)╬r\n0 2 0\n"
                      "  Stahlsorte  S235JR  (St37-2)  ,  \xC0╬\\M╬r = 1.10\n"
                      "  Schraube M16,  FK 5.6SL,  \xA3" "d 1.0 mm\n-1\n0 7.0 0 4.7\n"),
            std::string::npos)
      << list;
  EXPECT_NE(list.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n   stand-in data page\n#END_OF_TEXT\n"),
            std::string::npos);
  EXPECT_NE(list.find(" Nachweise\n0 0 -1 -1\n"), std::string::npos);

  EXPECT_EQ(g_results_calls, c.results ? 1 : 0);
  EXPECT_EQ(Count(list, "   stand-in results\n"), c.results ? 1u : 0u);
  EXPECT_EQ(Count(list, "Es ist folgendes Problem aufgetreten"), c.problem ? 1u : 0u);
  if (c.problem) {
    EXPECT_NE(list.find(" Stand-in stopped\n#END_OF_TEXT\n"), std::string::npos);
  }
  EXPECT_EQ(g_condition_calls, c.custom_condition ? 1 : 0);

  // the text ends once before the drawing, which is the list's last block
  const size_t text_end = list.rfind("#END_OF_TEXT\n");
  ASSERT_NE(text_end, std::string::npos);
  const size_t drawing = list.find("#SETFLAGS");
  if (c.drawing) {
    ASSERT_NE(drawing, std::string::npos);
    EXPECT_LT(text_end, drawing);
    EXPECT_EQ(list.substr(list.size() - 4), "-1\n\n");
  } else {
    EXPECT_EQ(drawing, std::string::npos);
    EXPECT_EQ(list.substr(text_end), "#END_OF_TEXT\n");
  }
  // the error file stays for the engineer
  struct stat info;
  EXPECT_EQ(stat("0001_01.ERR", &info), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, List_Frame_16, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Frame_Case>& info) {
                           return std::string(info.param.name);
                         });

class List_Frame_16_Files : public Component_Folder_Test {};

TEST_F(List_Frame_16_Files, ListThatCannotBeOpenedWritesNothing) {
  Enter_Component_Folder("FrameNoList", 1, "1", "");
  ASSERT_EQ(mkdir("0001_01.OLI", 0755), 0);  // a folder in the list's place
  g_check_status = 0;
  g_results_calls = 0;
  const OLI_List_Type_16 type{Stand_In_Check, Stand_In_Header, nullptr, Stand_In_Results, nullptr, nullptr};
  Nachweis_Record_16 record = Default_Record_16;
  EXPECT_EQ(Write_OLI_List_16(&record, &type), 1);
  EXPECT_EQ(g_results_calls, 0);
  struct stat info;
  EXPECT_NE(stat("0001_01.ERR", &info), 0);
}

}  // namespace
