// Error and trace files, the error table and the three message boxes.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "tests/support/event_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

class Error_List : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = Fresh_Test_Folder("error_list") + "/component";
    Set_File_Prefix((folder_ + "_0001").c_str());
  }
  void TearDown() override {
    unlink(Get_Prefixed_Path("_05.ERR"));
    unlink(Get_Prefixed_Path("_05.ERG"));
    Set_File_Prefix(nullptr);
  }
  std::string folder_;
};

TEST_F(Error_List, FilesStartWithTheirHeads) {
  FILE* err = Create_ERR_File("_05.ERR");
  ASSERT_NE(err, nullptr);
  FILE* erg = Create_ERG_File("_05.ERG");
  ASSERT_NE(erg, nullptr);
  EXPECT_EQ(Contents(err), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  EXPECT_EQ(Contents(erg), "0 0 0\n0 0 -1 -1\n");
  fclose(err);
  fclose(erg);
  Set_File_Prefix("/no/such/folder/0001");
  EXPECT_EQ(Create_ERR_File("_05.ERR"), nullptr);
}

TEST_F(Error_List, LinesReturnTheirCodeWithOrWithoutAFile) {
  FILE* err = Create_ERR_File("_05.ERR");
  EXPECT_EQ(Write_ERR_Line(err, 1, "Blechdicke zu klein"), 1);
  EXPECT_EQ(Write_ERR_Line_Fmt(err, 3, "t = %.1f mm", 4.0), 3);
  EXPECT_EQ(Write_ERR_Line_Fmt(err, 5, "%s", ""), 5);  // an empty message writes nothing
  EXPECT_EQ(Write_ERR_Line(err, 0, "100% ausgelastet"), 0);  // a text is never a format
  EXPECT_EQ(Write_ERR_Line_Fmt(err, 2, "%s", std::string(1500, 'x').c_str()), 2);
  std::string content = Contents(err);
  EXPECT_EQ(content.substr(0, content.size() - 1001),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blechdicke zu klein\n t = 4.0 mm\n 100% ausgelastet\n");
  EXPECT_EQ(content.substr(content.size() - 1001), " " + std::string(999, 'x') + "\n");  // cut at 999
  fclose(err);
  EXPECT_EQ(Write_ERR_Line(nullptr, 7, "x"), 7);
  EXPECT_EQ(Write_ERR_Line_Fmt(nullptr, 8, "%d", 1), 8);
}

TEST_F(Error_List, TableShowsEveryMessageAndTheFileStaysOpen) {
  FILE* err = Create_ERR_File("_05.ERR");
  Write_ERR_Line(err, 1, "erste Meldung");
  Write_ERR_Line(err, 1, "zweite Meldung");
  Write_ERR_Line(err, 1, "dritte Meldung");
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  Show_ERR_List(err);
  Show_ERR_List(nullptr);
  std::string screen = testing::internal::GetCapturedStdout();
  EXPECT_NE(screen.find("=== Fehlermeldungen ===\n erste Meldung\n zweite Meldung\n dritte Meldung\n"),
            std::string::npos)
      << screen;
  EXPECT_NE(Contents(err).find("dritte Meldung\n#END_OF_TEXT\n"), std::string::npos);
  fclose(err);
}

TEST_F(Error_List, MessageBoxesReturnTheirStatus) {
  Use_Event_Script("");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Show_Read_Error(), 101);
  EXPECT_EQ(Show_Write_Error(), 102);
  EXPECT_EQ(Show_Data_Error(), 103);
  std::string screen = testing::internal::GetCapturedStdout();
  for (const char* text : {"| Lesefehler !!! |", "| Schreibfehler !!! |", "| Datenfehler !!! |"})
    EXPECT_NE(screen.find(text), std::string::npos) << screen;
}

}  // namespace
