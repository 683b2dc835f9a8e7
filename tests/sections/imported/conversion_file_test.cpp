// The conversion file of the imported sections (round trip, short and empty names, damaged
// files), the exchange file, and the run of the cross-section program through a stand-in in a
// temporary EXEC folder.
#include "sections/imported/conversion_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/frame/frame_context.h"
#include "platform/hvr/hvr.h"
#include "tests/sections/section_texts.h"
#include "tests/support/component_folder.h"
#include "tests/support/event_script.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

// True for a folder as well as for a file, since stat accepts both; a test that needs one or the
// other has to arrange that itself.
bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// One section as the list holds it, for comparing before and after a round trip.
struct Section {
  int kind;
  int length;
  std::string name;
  std::string text;  // the length bytes, zero included; empty without text
  // Compares kind, length, name and text byte by byte. The reference count of a node is not copied
  // into this struct, so two lists that differ only in references compare equal.
  bool operator==(const Section&) const = default;
};

// Copies the whole list in order, numbers starting at 1, and on the way checks two rules of each
// node: text is null exactly when length is 0, and otherwise the last of the length bytes is the
// terminating zero. Calling it after a read therefore also tests what the reader built.
std::vector<Section> Sections() {
  std::vector<Section> sections;
  for (int k = 1; k <= Count_Imported_Sections(); ++k) {
    const Imported_Section_Text* node = Get_Imported_Section_By_Number(k);
    EXPECT_EQ(node->text == nullptr, node->length == 0) << k;
    if (node->text != nullptr) {
      EXPECT_EQ(node->text[node->length - 1], '\0') << k;
    }
    // The string is built with an explicit length because a text may hold zero bytes; taken as a C
    // string, "mit\0Null\n" would end after "mit" and a loss behind it would go unnoticed.
    sections.push_back({node->kind, node->length, node->name,
                        node->text != nullptr ? std::string(node->text, node->length) : ""});
  }
  return sections;
}

class Conversion_File : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("conversion_file", 1, "7", "Querschnitte");
    g_frame.exec_folder[0] = '\0';
    // The list is global and outlives a test, so it is emptied here and again in TearDown;
    // otherwise the numbers 1, 2 and so on would depend on which test ran before.
    Clear_Imported_Sections();
  }
  void TearDown() override {
    Clear_Imported_Sections();
    Component_Folder_Test::TearDown();
  }
};

TEST_F(Conversion_File, SeveralSectionsComeBackAsTheyWere) {
  Add_Section(1, "Kasten 10x10", kBox_Text);
  Add_Section(2, "Vollquerschnitt", kPolygon_Text);
  // The longest name that still comes back; 25 characters are refused further down. The text holds
  // OBJECT and both guillemet bytes, so the reader must take the text by its length and not search
  // for marks in it.
  Add_Section(1, "123456789012345678901234", "OBJECT\n\xAE\xAF in the text\n");  // 24 characters
  Add_Section(1, "A", "x");                                 // a short name
  New_Imported_Section();                                   // emptied: "0 0 «»"
  Add_Section(2, "", std::string("mit\0Null\n", 9));        // no name, a zero byte in the text
  Add_Section(1, "zuletzt", "\n@SYNC7@\n");                  // a text that looks like a key
  // Gives the first node a reference count other than 0 before writing, so that the 0 found after
  // reading shows the count was really not restored.
  Add_Imported_Section_Reference(Get_Imported_Section_By_Number(1), 2);
  const std::vector<Section> before = Sections();

  Write_MPN_File(3);
  const std::string file = Read_Whole("00013.MPN");
  EXPECT_EQ(file.substr(0, 29), "ZORB-PRAN-ConversionFile V.1\n");
  // The length 2 counts "x" and its terminating zero, but in the file the line break follows the x
  // directly: the zero is not written. The literal is split after \xAE because a hex escape would
  // otherwise take the A as a further digit.
  EXPECT_NE(file.find("\n@SYNC4@\n1 2 \xAE" "A\xAFx\n"), std::string::npos);
  EXPECT_NE(file.find("\n@SYNC5@\n0 0 \xAE\xAF\n"), std::string::npos);

  Clear_Imported_Sections();
  // A section that is not in the file: it has to be gone after reading, which shows that the
  // reader replaces the list and does not append to it.
  Add_Section(1, "wird ersetzt", "x");
  Read_MPN_File(3);
  EXPECT_EQ(Sections(), before);
  EXPECT_EQ(Get_Imported_Section_By_Number(1)->references, 0);  // references are not saved

  // the same file under the number -1
  Write_MPN_File(-1);
  // With -1 the digit after "0001" is left out of the name, whereas 3 gives 00013.MPN; the content
  // does not depend on the number.
  EXPECT_EQ(Read_Whole("0001.MPN"), file);
  Clear_Imported_Sections();
  Read_MPN_File(-1);
  EXPECT_EQ(Sections(), before);
}

TEST_F(Conversion_File, AnEmptyListLeavesNoFileAndAMissingFileAnEmptyList) {
  Write_File("00012.MPN", "alt");
  Write_MPN_File(2);
  EXPECT_FALSE(Exists("00012.MPN"));
  Add_Section(1, "A", "x");
  Read_MPN_File(2);
  EXPECT_EQ(Count_Imported_Sections(), 0);

  // a file that cannot be written: the box, and the list stays
  ASSERT_EQ(mkdir("00012.MPN", 0755), 0);
  // An empty list would only remove the file, so one section is needed to get as far as writing.
  // The folder of the same name makes opening for writing fail whatever the rights of the user
  // running the test.
  Add_Section(1, "A", "x");
  const std::string screen = Screen_Of([] { Write_MPN_File(2); });
  EXPECT_NE(screen.find("Die aus 7K-PRAN importierten"), std::string::npos) << screen;
  EXPECT_NE(screen.find("gesichert werden!"), std::string::npos);
  EXPECT_EQ(Count_Imported_Sections(), 1);
}

TEST_F(Conversion_File, ReadingStopsAtTheFirstDamagedBlock) {
  // Length 4 stands for "abc" and its zero. This sound block comes first in most cases, so that a
  // damaged second block can be seen to leave it alone.
  const std::string good = "ZORB-PRAN-ConversionFile V.1\n\n@SYNC1@\n1 4 \xAE" "eins\xAF" "abc\n";
  auto block = [](int k, const std::string& head, const std::string& text) {
    return "\n@SYNC" + std::to_string(k) + "@\n" + head + text + "\n";
  };
  std::string hundred_and_one = "ZORB-PRAN-ConversionFile V.1\n";
  for (int k = 1; k <= 101; ++k) hundred_and_one += block(k, "1 2 \xAE" "n\xAF", "x");
  struct Case {
    const char* what;
    std::string file;
    int kept;
  };
  // A block with a bad head is dropped whole and ends the reading, so 1 section stays. A key out
  // of turn does the same: after block 1 the reader wants @SYNC2@ and finds @SYNC3@. A text cut
  // short is the exception: the head "1 9" is sound, only 2 bytes follow, and the section is still
  // kept, which gives 2.
  const Case cases[] = {
      {"whole", good + block(2, "2 3 \xAE" "zwei\xAF", "de"), 2},
      {"negative length", good + block(2, "1 -5 \xAE" "zwei\xAF", ""), 1},
      {"huge length", good + block(2, "1 2147483647 \xAE" "zwei\xAF", "de"), 1},
      {"length beyond the limit",
       good + block(2, "1 " + std::to_string(kMax_Section_Text_Length + 1) + " \xAE" "z\xAF", ""), 1},
      {"name of 25 characters", good + block(2, "1 3 \xAE" + std::string(25, 'n') + "\xAF", "de"), 1},
      {"name without guillemets", good + block(2, "1 3 zwei ", "de"), 1},
      {"name without its end", good + "\n@SYNC2@\n1 3 \xAE" "zwei", 1},
      {"kind missing", good + block(2, "x 3 \xAE" "zwei\xAF", "de"), 1},
      {"block 2 missing", good + block(3, "2 3 \xAE" "drei\xAF", "de"), 1},
      {"no blocks", "ZORB-PRAN-ConversionFile V.1\n", 0},
      {"text cut short", good + "\n@SYNC2@\n1 9 \xAE" "zwei\xAF" "ab", 2},
      {"more than the list holds", hundred_and_one, kMax_Imported_Sections},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write_File("00011.MPN", c.file);
    Read_MPN_File(1);
    const std::vector<Section> sections = Sections();
    ASSERT_EQ(static_cast<int>(sections.size()), c.kept);
    // Leaves out the cases whose first section is not "eins": the file without blocks has none,
    // and the overfull file starts with a section named "n".
    if (c.kept >= 1 && c.kept < 100) {
      EXPECT_EQ(sections[0], (Section{1, 4, "eins", std::string("abc\0", 4)}));
    }
  }
  // the text cut short keeps what the file held, the rest zero
  Write_File("00011.MPN", good + "\n@SYNC2@\n1 5 \xAE" "zwei\xAF" "ab");
  Read_MPN_File(1);
  ASSERT_EQ(Count_Imported_Sections(), 2);
  // Compares all five bytes; as C strings both sides would end at the first zero and the filling
  // would not be tested.
  EXPECT_EQ(std::string(Get_Imported_Section_By_Number(2)->text, 5), std::string("ab\0\0\0", 5));
}

// The line after OBJECT starts with the kind, here 1, and the line below it holds the name between
// guillemets; these two are what the reader puts into the node besides the whole text.
constexpr char kAnswer[] =
    "OBJECT\n1 0 0\n\xAE" "Winkel aus 7K-PRAN\xAF\nNODES 3\n1 0 0\n2 0 10\n3 6 10\n"
    "LINES 2\n1 1 2 1\n2 2 3 0.8\n";

TEST_F(Conversion_File, TheExchangeFileBecomesTheSectionsText) {
  // Kind, name and text all differ from the answer, so each of them is seen to be overwritten.
  Imported_Section_Text* node = Add_Section(2, "alt", kPolygon_Text);
  Write_File("0001XPRT.TMP", std::string("vorher\n") + kAnswer);
  Read_XPRT_File(node);
  EXPECT_EQ(node->kind, 1);
  EXPECT_STREQ(node->name, "Winkel aus 7K-PRAN");
  // The 8 are the 7 bytes of "vorher\n" and the terminating zero: OBJECT need not be the first
  // line, and what stands before it stays in the text.
  EXPECT_EQ(node->length, static_cast<int>(strlen(kAnswer)) + 8);
  EXPECT_EQ(std::string(node->text), std::string("vorher\n") + kAnswer);
  int count = 0;
  EXPECT_EQ(Find_Text_Block(node, "LINES", &count), 1);
  EXPECT_EQ(count, 2);

  struct Case {
    const char* what;
    std::string file;  // empty: no file
  };
  const Case failures[] = {
      {"no file", ""},
      {"no OBJECT line", "NODES 1\n1 0 0\n"},
      {"two integers only", "OBJECT\n1 0\n\xAE" "x\xAF\n"},
      {"name without guillemets", "OBJECT\n1 0 0\nWinkel\n"},
      {"name of 25 characters", "OBJECT\n1 0 0\n\xAE" + std::string(25, 'w') + "\xAF\n"},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.what);
    // Removes the file of the previous round, without which the case "no file" would read the
    // sound answer written above.
    unlink("0001XPRT.TMP");
    if (!c.file.empty()) Write_File("0001XPRT.TMP", c.file);
    Read_XPRT_File(node);
    EXPECT_EQ(node->kind, 0);
    EXPECT_EQ(node->length, 0);
    EXPECT_EQ(node->text, nullptr);
    EXPECT_STREQ(node->name, "");
    // the emptied node is saved and read back as such, and the sections after it survive
    Add_Section(1, "danach", "y");
    Write_MPN_File(5);
    Read_MPN_File(5);
    ASSERT_EQ(Count_Imported_Sections(), 2);
    EXPECT_EQ(Sections()[0], (Section{0, 0, "", ""}));
    EXPECT_EQ(Sections()[1].name, "danach");
    Remove_Imported_Section(Get_Imported_Section_By_Number(2));
    // Read_MPN_File has replaced the list, so the old pointer must not be used again; the emptied
    // section is fetched anew by its number for the next round.
    node = Get_Imported_Section_By_Number(1);
  }
}

class PRAN_Program : public Conversion_File {
 protected:
  void SetUp() override {
    Conversion_File::SetUp();
    exec_ = Fresh_Test_Folder("pran_exec");
    setenv("EXEC", exec_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("EXEC");
    Conversion_File::TearDown();
  }
  // A stand-in cross-section program in EXEC/7K-PRAN/P.EXE: notes its arguments and the
  // section it was given, then runs `body` ($2 is the exchange file).
  void Install_Program(const std::string& body) {
    const std::string folder = exec_ + "/7K-PRAN";
    mkdir(folder.c_str(), 0755);
    const std::string path = folder + "/P.EXE";
    FILE* file = fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    // The doubled percent signs leave %s for the printf of the shell, and only the last %s takes
    // the body. An old sent.txt is removed first, so afterwards it exists only if an exchange file
    // was there when the program started.
    fprintf(file,
            "#!/bin/sh\nexec 2>/dev/null\nprintf '%%s|%%s|%%s|%%s\\n' \"$0\" \"$1\" \"$2\" \"$3\" > args.txt\n"
            "rm -f sent.txt; [ -f \"$2\" ] && cp \"$2\" sent.txt\n%s\n",
            body.c_str());
    fclose(file);
    // A file made by fopen has no execute bit, and reopening an existing one keeps its mode, so
    // the bit is set each time, also after a test has taken it away. The file is closed before
    // that because Linux refuses to run a program still open for writing.
    ASSERT_EQ(chmod(path.c_str(), 0755), 0);
  }
  std::string exec_;
};

TEST_F(PRAN_Program, ANewSectionFromTheProgram) {
  Write_File("answer.txt", kAnswer);
  Install_Program("cp answer.txt \"$2\"");
  Imported_Section_Text* node = nullptr;
  const std::string screen = Screen_Of([&] { node = Start_PRAN_Program(1, nullptr); });
  EXPECT_NE(screen.find("Warte auf"), std::string::npos) << screen;
  EXPECT_EQ(Read_Whole("args.txt"), exec_ + "/7K-PRAN/P.EXE|1|0001XPRT.TMP|7K-RAVO\n");
  // Without a section to edit there is no exchange file when the program starts.
  EXPECT_FALSE(Exists("sent.txt"));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(Get_Imported_Section_Number(node), 1);
  EXPECT_EQ(node->kind, 1);
  EXPECT_STREQ(node->name, "Winkel aus 7K-PRAN");
  EXPECT_EQ(std::string(node->text), kAnswer);
}

TEST_F(PRAN_Program, TheSectionIsHandedOverWhenItsKindSharesABitWithTheMode) {
  Write_File("answer.txt", kAnswer);
  Install_Program("cp answer.txt \"$2\"");
  struct Case {
    int mode, kind;
    bool handed_over;
  };
  // The rule is mode & kind: 3 & 2 is 2, so the section is handed over; 2 & 1 is 0, so the program
  // starts without it. The answer goes into the given node in both cases.
  const Case cases[] = {{2, 1, false}, {1, 1, true}, {3, 1, true}, {3, 2, true}, {1, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.kind));
    Clear_Imported_Sections();
    Imported_Section_Text* node = Add_Section(c.kind, "vorher", kBox_Text);
    Imported_Section_Text* result = nullptr;
    Screen_Of([&] { result = Start_PRAN_Program(c.mode, node); });
    EXPECT_EQ(result, node);
    EXPECT_EQ(Exists("sent.txt"), c.handed_over);
    if (c.handed_over) {
      EXPECT_EQ(Read_Whole("sent.txt"), kBox_Text);
    }
    EXPECT_EQ(Read_Whole("args.txt"),
              exec_ + "/7K-PRAN/P.EXE|" + std::to_string(c.mode) + "|0001XPRT.TMP|7K-RAVO\n");
    EXPECT_STREQ(node->name, "Winkel aus 7K-PRAN");
    EXPECT_EQ(Count_Imported_Sections(), 1);
  }
}

TEST_F(PRAN_Program, NoAnswerLeavesTheSectionAsItWas) {
  struct Case {
    const char* what;
    const char* body;
    bool executable;
  };
  const Case cases[] = {
      {"exchange file removed", "rm -f \"$2\"", true},
      {"program that cannot be started", "exit 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Imported_Sections();
    Install_Program(c.body);
    if (!c.executable) {
      // Takes the execute bit away after installing: the file is in place, so the installation box
      // does not apply, but starting it fails.
      ASSERT_EQ(chmod((exec_ + "/7K-PRAN/P.EXE").c_str(), 0644), 0);
    }
    Imported_Section_Text* node = Add_Section(1, "vorher", kBox_Text);
    Imported_Section_Text* result = nullptr;
    Screen_Of([&] { result = Start_PRAN_Program(1, node); });
    EXPECT_EQ(result, node);
    EXPECT_STREQ(node->name, "vorher");
    EXPECT_EQ(std::string(node->text), kBox_Text);
    // The same failure without a given node: the result is null and no half-made section remains
    // in the list, whose count stays 1.
    Screen_Of([&] { result = Start_PRAN_Program(1, nullptr); });
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(Count_Imported_Sections(), 1);
  }
  // an answer that is no section block empties the node
  Install_Program("echo Abbruch > \"$2\"");
  Imported_Section_Text* node = Get_Imported_Section_By_Number(1);
  Screen_Of([&] { Start_PRAN_Program(1, node); });
  EXPECT_EQ(node->kind, 0);
  EXPECT_EQ(node->text, nullptr);
}

// The close function of the next test: waits until the stand-in has noted that it runs, then
// answers yes without ending the process (the frame's own would end it).
int Close_Yes(void*) {
  // Waits in steps of 10 ms, for about 5 seconds at the least, and then answers yes even if the
  // file never appeared, so the test cannot hang here.
  for (int waited = 0; !Exists("started") && waited < 5000; waited += 10) usleep(10000);
  return 1;
}

TEST_F(PRAN_Program, ClosingTheWindowEndsAProgramThatNeverEnds) {
  Write_File("answer.txt", kAnswer);
  // The answer is copied before "started" is touched, so it is already there when the window
  // closes and its being ignored means something. With exec the sleep takes over the process of
  // the shell, so ending that one process leaves no sleep behind.
  Install_Program("cp answer.txt \"$2\"; touch started; exec sleep 60");
  Imported_Section_Text* node = Add_Section(1, "vorher", kBox_Text);
  HVRSetCloseFct_(Close_Yes);
  Use_Event_Script("close\n");
  testing::internal::CaptureStdout();
  const time_t start = time(nullptr);
  Imported_Section_Text* result = Start_PRAN_Program(1, node);
  testing::internal::GetCapturedStdout();
  setenv("ZORBWIN_QUIET", "1", 1);
  HVRSetCloseFct_(nullptr);
  // Well under the 60 seconds of the sleep: the program was ended, not waited for.
  EXPECT_LT(time(nullptr) - start, 30);
  // what the ended program left is no answer
  EXPECT_EQ(result, node);
  EXPECT_STREQ(node->name, "vorher");
}

TEST_F(PRAN_Program, WithoutTheProgramTheInstallationBox) {
  struct Case {
    const char* what;
    bool exec_set;
    bool folder_in_place;
  };
  // In the last case P.EXE exists and even has execute bits, but is a folder, so a check for mere
  // existence or access would not be enough. It comes last because the folder stays in EXEC for
  // the rest of the test.
  const Case cases[] = {{"EXEC not set", false, false},
                        {"no program", true, false},
                        {"a folder in its place", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.exec_set) unsetenv("EXEC");
    else setenv("EXEC", exec_.c_str(), 1);
    if (c.folder_in_place) {
      mkdir((exec_ + "/7K-PRAN").c_str(), 0755);
      ASSERT_EQ(mkdir((exec_ + "/7K-PRAN/P.EXE").c_str(), 0755), 0);
    }
    Imported_Section_Text* node = Add_Section(1, "vorher", kBox_Text);
    Write_File("0001XPRT.TMP", "bleibt");
    // Starts out as the node, so the null checked below must come from the call.
    Imported_Section_Text* result = node;
    const std::string screen = Screen_Of([&] { result = Start_PRAN_Program(1, node); });
    EXPECT_EQ(result, nullptr);
    EXPECT_NE(screen.find("INSTALLATIONSFEHLER ?"), std::string::npos) << screen;
    // the line of block glyphs, as the screen shows it in UTF-8
    EXPECT_NE(screen.find("\xE2\x96\x80\xE2\x96\x80\xE2\x96\x80"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Das Programm 7K-PRAN"), std::string::npos);
    EXPECT_EQ(screen.find("Warte auf"), std::string::npos);
    EXPECT_EQ(Read_Whole("0001XPRT.TMP"), "bleibt");  // nothing started, nothing touched
    EXPECT_STREQ(node->name, "vorher");
  }
}

}  // namespace
