// Damaged section files: the readers of the section file, the conversion file and the exchange
// file are fed mutated copies of sound files. They must give their failure results without
// crash, hang or write outside their records (the sanitizers watch), and what they accept must
// hold its invariants.
#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>

#include "common/frame/file_names.h"
#include "sections/engine/section_file.h"
#include "sections/imported/conversion_file.h"
#include "sections/imported/imported_geometry.h"
#include "sections/imported/imported_output.h"
#include "tests/sections/section_texts.h"
#include "platform/zorbwin/zorbwin.h"
#include "tests/support/component_folder.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

// Rounds for each reader. The generators have fixed seeds, so a failing round comes back with the
// same damaged text on the next run.
constexpr int kRounds = 400;

// A mutated copy of `text`: a few bytes changed to characters that matter to the readers,
// spans cut out or doubled, huge numbers put in, or the end cut off.
std::string Mutate(const std::string& text, std::mt19937& random) {
  // The zero byte is appended as a character because a literal would end at it; the string's size
  // counts it, so it can be drawn like the others.
  static const std::string kBytes = std::string("0123456789- \n\t'/@#\xAE\xAF.xQ") + '\0';
  // These include both limits of a 32-bit int, a number beyond them and a double close to
  // overflow. A new entry needs the fixed 8 in the draw below raised as well.
  static const char* kNumbers[] = {"2147483647", "-2147483648", "99999999999", "-1", "101",
                                   "1e308", "nan", "0"};
  std::string result = text;
  const int changes = 1 + static_cast<int>(random() % 4);
  // One to four changes are made. The loop stops once the text is empty, since the position is
  // drawn modulo its size and a size of 0 would divide by zero.
  for (int c = 0; c < changes && !result.empty(); ++c) {
    const size_t at = random() % result.size();
    switch (random() % 5) {
      case 0: result[at] = kBytes[random() % kBytes.size()]; break;
      // Both erase and substr clip at the end of the string, so a span that reaches past it is
      // simply shorter.
      case 1: result.erase(at, 1 + random() % 8); break;
      case 2: result.insert(at, result.substr(at, 1 + random() % 40)); break;
      case 3: result.insert(at, kNumbers[random() % 8]); break;
      // Cutting at position 0 leaves an empty text, so empty files are among the inputs.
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
  // The ASSERT macros return from the function they stand in, which is why the helper is void. A
  // failure here is recorded, but the calling test goes on.
  ASSERT_LE(Count_Imported_Sections(), kMax_Imported_Sections);
  for (int k = 1; k <= Count_Imported_Sections(); ++k) {
    const Imported_Section_Text* node = Get_Imported_Section_By_Number(k);
    ASSERT_NE(node, nullptr);
    // No text and length 0 must occur together. The length includes the terminating zero, so even
    // a text of no characters would have length 1.
    ASSERT_EQ(node->text == nullptr, node->length == 0);
    ASSERT_GE(node->length, 0);
    ASSERT_LE(node->length, kMax_Section_Text_Length);
    ASSERT_LE(strlen(node->name), 24u);
    if (node->text != nullptr) {
      ASSERT_EQ(node->text[node->length - 1], '\0');
    }
  }
}

// The text is added by its length, not as a C string, so zero bytes inside it take part in the
// comparison. References and marks are left out.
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
  // The sound file comes from the program's own writer, so the mutations start from what the
  // reader really has to accept.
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
    // One fill covers record and guard. A write past the end of the record then shows as a guard
    // byte other than 0x5A.
    memset(&record, 0x5A, sizeof record);
    FILE* file = File_With(damaged);
    FILE* messages = tmpfile();
    // The search leaves the file where the reader has to start. If the damage hit the key line,
    // the reader gets a null file instead, which tests that failure path too.
    const bool keyed = Find_Line_With_Key(file, "#Q000001", 1) == 1;
    const int status = Read_PRAN_EIN_Section(keyed ? file : nullptr, messages, &record.flat);
    fclose(file);
    fclose(messages);
    for (unsigned char g : record.guard) ASSERT_EQ(g, 0x5A);
    // This holds whatever the status is: even after a failed read the name must have its
    // terminating zero inside the array.
    ASSERT_LT(strnlen(record.flat.name, kSection_File_Name_Size), size_t{kSection_File_Name_Size});
    if (status == 0) {
      ASSERT_GE(record.flat.node_count, 0);
      ASSERT_LE(record.flat.node_count, kSection_File_Max_Nodes);
      ASSERT_GE(record.flat.line_count, 0);
      ASSERT_LE(record.flat.line_count, kSection_File_Max_Lines);
      // Line ends are zero-based positions in the node arrays, not the node numbers of the text.
      // With 4 nodes the values 0 to 3 are valid; anything else would make later lookups leave the
      // arrays.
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
  // A section without text and one with a single character add the smallest cases to the file
  // before it is damaged.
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
    // The second file number keeps the damaged file apart from the round trip. The list is not
    // emptied between writing and reading, so a reader that appended would double the image and
    // fail here.
    Write_MPN_File(2);
    Read_MPN_File(2);
    ASSERT_EQ(List_Image(), image);
  }
}

TEST_F(Damaged_Section_Files, ExchangeFileReader) {
  const std::string sound = "OBJECT\n1 0 0\n\xAE" "Winkel aus 7K-PRAN\xAF\nNODES 3\n1 0 0\n2 0 10\n"
                            "3 6 10\nLINES 2\n1 1 2 1\n2 2 3 0.8\n";
  std::mt19937 random(122);
  // The same node serves all rounds, so a failed read must also clear what an earlier round left
  // in it: kind, name and text.
  Imported_Section_Text* node = New_Imported_Section();
  for (int round = 0; round < kRounds; ++round) {
    const std::string damaged = Mutate(sound, random);
    SCOPED_TRACE(damaged);
    Write_File("0001XPRT.TMP", damaged);
    Read_XPRT_File(node);
    Expect_Sound_List();
    if (node->text != nullptr) {
      // An accepted text is the whole file plus a terminating zero. It is compared with memcmp
      // because a mutation may have put zero bytes inside, where a string comparison would stop.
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

// A result vector with guards on both sides.
struct Guarded_Vector {
  double before[4];
  double v[3];
  double after[4];
};
void Fill_Guards(Guarded_Vector* g) {
  // 12345.0 is exactly representable as a double, so the later comparison for equality is sound.
  // The vector between the guards is left unset.
  for (double& x : g->before) x = 12345.0;
  for (double& x : g->after) x = 12345.0;
}
void Expect_Guards(const Guarded_Vector& g) {
  for (double x : g.before) ASSERT_EQ(x, 12345.0);
  for (double x : g.after) ASSERT_EQ(x, 12345.0);
}
bool Finite(const double v[3]) {
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

// Damaged section texts: the geometry readers, their point questions, the output-list blocks
// and the screen picture answer their failure results or values that are finite.
TEST_F(Damaged_Section_Files, SectionTextReaders) {
  const std::string sounds[] = {kBox_Text, kPolygon_Text, kChannel_Text, kHollow_Text,
                                "OBJECT\n2 0 0\nPOLYS 0\n2\n1 0 0 0.5\n2 2 0 0\n"};
  std::mt19937 random(123);
  FILE* list = tmpfile();
  ASSERT_NE(list, nullptr);
  int accepted = 0;  // texts whose polygons or lines were read
  for (int round = 0; round < kRounds; ++round) {
    // Five texts against two alternating kinds: the box text is kind 1 in round 0 and kind 2 in
    // round 5, so within ten rounds each text meets both kinds.
    const std::string& sound = sounds[round % 5];
    const std::string damaged = Mutate(sound, random);
    SCOPED_TRACE(damaged);
    Clear_Imported_Sections();
    const Imported_Section_Text* node = Add_Section(1 + round % 2, "Kaputt", damaged);
    // polygons
    const int polygons = Parse_Imported_Polygons(node);
    ASSERT_GE(polygons, 0);
    ASSERT_LE(polygons, kMax_Imported_Polygons);
    int points = 0;
    // The index deliberately runs one below and one past the valid polygons 0 to polygons - 1;
    // such an index may give a count of 0 or more but must not break anything. The corner index is
    // overrun likewise: 4 points are asked from -1 to 5.
    for (int i = -1; i <= polygons; ++i) {
      const int count = Get_Imported_Polygon_Point_Count(node, i);
      ASSERT_GE(count, 0);
      points += count;
      for (int k = -1; k <= count + 1; ++k) {
        Guarded_Vector point, direction, normal;
        Fill_Guards(&point);
        Fill_Guards(&direction);
        Fill_Guards(&normal);
        // The direction is zeroed first so that the check for finite values never reads a
        // component that was not written.
        direction.v[0] = direction.v[1] = direction.v[2] = 0.0;
        // 7 lies outside the allowed -1 to 1, so a successful call that forgot to set the side is
        // caught.
        int side = 7;
        if (Get_Imported_Polygon_Corner(node, i, k, &side, point.v, direction.v) == 1) {
          ASSERT_TRUE(Finite(point.v));
          ASSERT_TRUE(Finite(direction.v));
          ASSERT_TRUE(side >= -1 && side <= 1);
        }
        // Only components 1 and 2 span the section's plane, so the unit length is measured on
        // these two.
        if (Get_Imported_Polygon_Edge_Normal(node, i, k, normal.v) == 1) {
          ASSERT_NEAR(std::hypot(normal.v[1], normal.v[2]), 1.0, 1e-9);
        }
        // The guards are checked after refused calls as well, since a failure must not write
        // beside the vector either.
        Expect_Guards(point);
        Expect_Guards(direction);
        Expect_Guards(normal);
      }
    }
    ASSERT_LE(points, kMax_Imported_Polygon_Points);
    // wall lines
    const int lines = Parse_Imported_Lines(node);
    ASSERT_GE(lines, 0);
    ASSERT_LE(lines, kMax_Imported_Lines);
    for (int i = -1; i <= lines; ++i) {
      for (int type = -1; type <= 5; ++type) {
        Guarded_Vector point, direction;
        Fill_Guards(&point);
        Fill_Guards(&direction);
        int flag = 0;
        // Unlike for the polygon corners, nothing is zeroed beforehand: on success the call has to
        // fill all three components of both vectors and set the flag to 1.
        if (Get_Imported_Line_Point(node, i, type, &flag, point.v, direction.v) == 1) {
          ASSERT_EQ(flag, 1);
          ASSERT_TRUE(Finite(point.v));
          ASSERT_TRUE(Finite(direction.v));
        }
        if (Get_Imported_Line_Direction(node, i, type, direction.v) == 1) {
          ASSERT_NEAR(std::hypot(direction.v[1], direction.v[2]), 1.0, 1e-9);
        }
        Expect_Guards(point);
        Expect_Guards(direction);
      }
    }
    // Counted so that the test cannot pass by rejecting everything: of 400 rounds, at least 41
    // must yield polygons or lines.
    if (polygons > 0 || lines > 0) ++accepted;
    // the output-list blocks and the picture
    rewind(list);
    Write_OLI_Imported_Thin(list, node);
    Write_OLI_Imported_Thick(list, node);
    Draw_Imported_Section_Picture(node, 10, 10, 200, 150, 5, 3);
    // Clearing the screen each round keeps the drawn shapes from piling up.
    pxCls_();
  }
  fclose(list);
  pxCls_();
  // the mutations leave enough texts readable that the questions are asked, too
  EXPECT_GT(accepted, kRounds / 10);
}

}  // namespace
