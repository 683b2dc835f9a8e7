// Damaged section files: the readers of the section file, the conversion file and the exchange
// file are fed mutated copies of sound files. They must give their failure results without
// crash, hang or write outside their records (the sanitizers watch), and what they accept must
// hold its invariants.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "sections/engine/section_file.h"
#include "sections/imported/conversion_file.h"
#include "tests/sections/section_texts.h"
#include "tests/support/component_folder.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

constexpr int kRounds = 400;

// A mutated copy of `text`: a few bytes changed to characters that matter to the readers,
// spans cut out or doubled, huge numbers put in, or the end cut off.
std::string Mutate(const std::string& text, std::mt19937& random) {
  static const std::string kBytes = std::string("0123456789- \n\t'/@#\xAE\xAF.xQ") + '\0';
  static const char* kNumbers[] = {"2147483647", "-2147483648", "99999999999", "-1", "101",
                                   "1e308", "nan", "0"};
  std::string result = text;
  const int changes = 1 + static_cast<int>(random() % 4);
  for (int c = 0; c < changes && !result.empty(); ++c) {
    const size_t at = random() % result.size();
    switch (random() % 5) {
      case 0: result[at] = kBytes[random() % kBytes.size()]; break;
      case 1: result.erase(at, 1 + random() % 8); break;
      case 2: result.insert(at, result.substr(at, 1 + random() % 40)); break;
      case 3: result.insert(at, kNumbers[random() % 8]); break;
      default: result.resize(at); break;
    }
  }
  return result;
}

class Damaged_Section_Files : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("damaged_sections", 1, "7", "Querschnitte");
    Clear_Imported_Sections();
  }
  void TearDown() override {
    Clear_Imported_Sections();
    Component_Folder_Test::TearDown();
  }
};

// Every node of the list holds the list's invariant.
void Expect_Sound_List() {
  ASSERT_LE(Count_Imported_Sections(), kMax_Imported_Sections);
  for (int k = 1; k <= Count_Imported_Sections(); ++k) {
    const Imported_Section_Text* node = Get_Imported_Section_By_Number(k);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->text == nullptr, node->length == 0);
    ASSERT_GE(node->length, 0);
    ASSERT_LE(node->length, kMax_Section_Text_Length);
    ASSERT_LE(strlen(node->name), 24u);
    if (node->text != nullptr) {
      ASSERT_EQ(node->text[node->length - 1], '\0');
    }
  }
}

std::string List_Image() {
  std::string image;
  for (int k = 1; k <= Count_Imported_Sections(); ++k) {
    const Imported_Section_Text* node = Get_Imported_Section_By_Number(k);
    image += std::to_string(node->kind) + "|" + std::to_string(node->length) + "|" + node->name +
             "|" + (node->text != nullptr ? std::string(node->text, node->length) : "") + "\n";
  }
  return image;
}

TEST_F(Damaged_Section_Files, SectionFileReader) {
  Add_Section(1, "Kasten 10x10", kBox_Text);
  ASSERT_EQ(Write_PRAN_EIN_File(), 0);
  const std::string sound = Read_Whole("0001PRAN.EIN");
  std::mt19937 random(19);
  for (int round = 0; round < kRounds; ++round) {
    const std::string damaged = Mutate(sound, random);
    SCOPED_TRACE(damaged);
    // the record with a guard behind it
    struct Guarded {
      Section_File_Arrays flat;
      unsigned char guard[64];
    } record;
    memset(&record, 0x5A, sizeof record);
    FILE* file = File_With(damaged);
    FILE* messages = tmpfile();
    const bool keyed = Find_Line_With_Key(file, "#Q000001", 1) == 1;
    const int status = Read_PRAN_EIN_Section(keyed ? file : nullptr, messages, &record.flat);
    fclose(file);
    fclose(messages);
    for (unsigned char g : record.guard) ASSERT_EQ(g, 0x5A);
    ASSERT_LT(strnlen(record.flat.name, kSection_File_Name_Size), size_t{kSection_File_Name_Size});
    if (status == 0) {
      ASSERT_GE(record.flat.node_count, 0);
      ASSERT_LE(record.flat.node_count, kSection_File_Max_Nodes);
      ASSERT_GE(record.flat.line_count, 0);
      ASSERT_LE(record.flat.line_count, kSection_File_Max_Lines);
      for (int k = 0; k < record.flat.line_count; ++k) {
        ASSERT_GE(record.flat.line_node_a[k], 0);
        ASSERT_LT(record.flat.line_node_a[k], record.flat.node_count);
        ASSERT_GE(record.flat.line_node_e[k], 0);
        ASSERT_LT(record.flat.line_node_e[k], record.flat.node_count);
      }
    }
  }
}

TEST_F(Damaged_Section_Files, ConversionFileReader) {
  Add_Section(1, "Kasten 10x10", kBox_Text);
  Add_Section(2, "Vollquerschnitt", kPolygon_Text);
  New_Imported_Section();
  Add_Section(1, "A", "x");
  Write_MPN_File(1);
  const std::string sound = Read_Whole("00011.MPN");
  ASSERT_FALSE(sound.empty());
  std::mt19937 random(1902);
  for (int round = 0; round < kRounds; ++round) {
    const std::string damaged = Mutate(sound, random);
    SCOPED_TRACE(damaged);
    Write_File("00011.MPN", damaged);
    Read_MPN_File(1);
    Expect_Sound_List();
    // what was accepted survives its own round trip unchanged
    const std::string image = List_Image();
    Write_MPN_File(2);
    Read_MPN_File(2);
    ASSERT_EQ(List_Image(), image);
  }
}

TEST_F(Damaged_Section_Files, ExchangeFileReader) {
  const std::string sound = "OBJECT\n1 0 0\n\xAE" "Winkel aus 7K-PRAN\xAF\nNODES 3\n1 0 0\n2 0 10\n"
                            "3 6 10\nLINES 2\n1 1 2 1\n2 2 3 0.8\n";
  std::mt19937 random(122);
  Imported_Section_Text* node = New_Imported_Section();
  for (int round = 0; round < kRounds; ++round) {
    const std::string damaged = Mutate(sound, random);
    SCOPED_TRACE(damaged);
    Write_File("0001XPRT.TMP", damaged);
    Read_XPRT_File(node);
    Expect_Sound_List();
    if (node->text != nullptr) {
      ASSERT_EQ(node->length, static_cast<int>(damaged.size()) + 1);
      ASSERT_EQ(memcmp(node->text, damaged.data(), damaged.size()), 0);
    } else {
      ASSERT_EQ(node->kind, 0);
      ASSERT_STREQ(node->name, "");
    }
    // the writer of the section file takes whatever the text holds
    ASSERT_EQ(Write_PRAN_EIN_File(), 0);
  }
}

}  // namespace
