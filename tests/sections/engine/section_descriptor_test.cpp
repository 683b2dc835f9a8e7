// Section descriptors: defaults and text form, the dimension layouts, tapered members, the
// references on imported sections, the requests, and the reader on damaged text.
#include "sections/engine/section_descriptor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "sections/engine/profile_lookup.h"
#include "tests/sections/section_texts.h"
#include "tests/support/component_folder.h"

namespace {

// Fixture for the descriptor tests, which share three pieces of global state: the component
// folder, the list of imported sections and the one-entry profile cache. The tests count
// references and address sections by list number, so each one has to begin with an empty list.
class Section_Descriptors : public Component_Folder_Test {
 protected:
  void SetUp() override {
    Enter_Component_Folder("section_descriptor", 1, "7", "Querschnitte");
    // With an empty list, the first section a test adds gets number 1, which the texts ending in
    // "1" rely on.
    Clear_Imported_Sections();
    // The cache answers a name without opening the database, so an entry left by another test
    // could hide what the current folder gives.
    Clear_Profile_Cache();
  }
  void TearDown() override {
    Clear_Imported_Sections();
    Component_Folder_Test::TearDown();
  }
};

// Returns the descriptor's file form byte for byte. The stream starts empty, so the position after
// writing is the text length, and the string is sized from it before reading back.
std::string Text_Of(const Section_Descriptor& d) {
  FILE* file = tmpfile();
  // EXPECT and not ASSERT, because the fatal googletest macros only work in functions that return
  // void.
  EXPECT_EQ(Write_Section_Descriptor(file, &d), 1);
  std::string text(static_cast<size_t>(ftell(file)), '\0');
  rewind(file);
  EXPECT_EQ(fread(text.data(), 1, text.size(), file), text.size());
  fclose(file);
  return text;
}

// Reads `text` into d; the reader's result.
int Read_Text(const std::string& text, Section_Descriptor* d) {
  FILE* file = tmpfile();
  fwrite(text.data(), 1, text.size(), file);
  // A stream must be repositioned between writing and reading; this also puts the reader at the
  // first byte.
  rewind(file);
  const int result = Read_Section_Descriptor(file, d);
  fclose(file);
  return result;
}

TEST_F(Section_Descriptors, TextFormAfterReset) {
  Section_Descriptor d;
  EXPECT_EQ(Reset_Section_Descriptor(&d), 1);
  EXPECT_EQ(Reset_Section_Descriptor(nullptr), 0);
  const std::string zeros =
      " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
      "0.000000\n";
  // The text is a header starting with the type, ten integer settings, three rows of ten numbers
  // with six decimals, the profile name between the bytes AE and AF, and the list number of the
  // imported section, 0 for none. The 311 in the settings is the default profile record.
  EXPECT_EQ(Text_Of(d), "0 5 110\n"
                        " 0 5 32 0 0 311 0 0 0 7319\n"
                        " 180.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                        "0.000000 0.000000 0.000000\n" +
                            zeros + zeros + "\xAEIPE300\xAF\n0\n");
}

// The reference is to the second section, so the reader must really resolve the written number;
// falling back to the first entry would fail the test.
TEST_F(Section_Descriptors, TextRoundTripWithImportedSection) {
  Add_Section(1, "Eins", kBox_Text);
  Imported_Section_Text* second = Add_Section(1, "Zwei", kBox_Text);
  Section_Descriptor d;
  double start[kSection_Dims] = {30, 15, 0.7, 1.1, 15, 15, 3, 3, 1.1, 1.1};
  double end[kSection_Dims] = {50, 15, 0.9, 1.3, 15, 15, 3, 3, 1.3, 1.3};
  Set_Section_Parametric(&d, 7, 120, kSection_I, 1, start, end);
  // Has to come after Set_Section_Parametric, which releases an imported section the descriptor
  // holds.
  d.imported_section = Add_Imported_Section_Reference(second, 1);
  const std::string text = Text_Of(d);
  Section_Descriptor back;
  ASSERT_EQ(Read_Text(text, &back), 1);
  EXPECT_EQ(back.imported_section, second);
  // One reference belongs to d and one was taken by the reader for back. Releasing back therefore
  // ends at 1, not 0.
  EXPECT_EQ(second->references, 2);
  EXPECT_EQ(Text_Of(back), text);
  Release_Section(&back);
  Release_Section(&back);  // a second release drops nothing
  EXPECT_EQ(second->references, 1);
}

// Damaged descriptor texts give 0 and leave the descriptor as it was.
TEST_F(Section_Descriptors, ReaderRefusesDamagedText) {
  // One section in the list makes number 1 valid, while the 7 in the last damaged text points at
  // nothing.
  Add_Section(1, "Eins", kBox_Text);
  Section_Descriptor d;
  Reset_Section_Descriptor(&d);
  const std::string sound = Text_Of(d);
  // Each case damages one place of a text that reads well. Replacing the six characters " 180.0"
  // leaves the remaining zeros standing, so the number becomes " nan00000" or " inf00000".
  const std::string cases[] = {
      "",
      "0 5\n",
      sound.substr(0, sound.find("\xAE")),                       // no name
      std::string(sound).replace(sound.find("IPE300"), 6, ""),   // empty name
      std::string(sound).replace(sound.find(" 180.0"), 6, " nan"),
      std::string(sound).replace(sound.find(" 180.0"), 6, " inf"),
      std::string(sound).replace(sound.find(" 311"), 4, " x"),
      "999 5 110" + sound.substr(sound.find('\n')),              // imported, list number 0
      "999 5 110" + sound.substr(sound.find('\n'), sound.size() - 10) + "7\n",
  };
  for (const std::string& text : cases) {
    Section_Descriptor target;
    // Gives the target known contents, so that a reader storing fields before it has checked the
    // whole text shows up as a changed type, caller value or reference.
    Set_Section_Parametric(&target, 1, 2, kSection_Box, 0, nullptr, nullptr);
    EXPECT_EQ(Read_Text(text, &target), 0) << text;
    EXPECT_EQ(target.type, kSection_Box) << text;
    EXPECT_EQ(target.caller_value_1, 1) << text;
    EXPECT_EQ(target.imported_section, nullptr) << text;
  }
  // an imported descriptor whose section is in the list
  Section_Descriptor target;
  // The header's line break is at index 7, so a length of size - 10 ends at size - 3, just behind
  // the closing name mark. The last line break, the 0 and its own line break fall away, and the 1
  // follows the mark directly.
  EXPECT_EQ(Read_Text("999 5 110" + sound.substr(sound.find('\n'), sound.size() - 10) + "1\n",
                      &target),
            1);
  EXPECT_EQ(target.imported_section, Get_Imported_Section_By_Number(1));
  Release_Section(&target);
  // a long name is cut to 15 characters
  std::string long_name = std::string(sound).replace(sound.find("IPE300"), 6, "ABCDEFGHIJKLMNOPQRS");
  ASSERT_EQ(Read_Text(long_name, &target), 1);
  EXPECT_STREQ(target.profile_name, "ABCDEFGHIJKLMNO");
}

// Mutated texts under the sanitizers: no crash, no reference taken on a failed read.
TEST_F(Section_Descriptors, ReaderSurvivesMutatedText) {
  Imported_Section_Text* node = Add_Section(1, "Eins", kBox_Text);
  Section_Descriptor d;
  double dims[kSection_Dims] = {30, 15, 0.7, 1.1};
  Set_Section_Parametric(&d, 5, 110, kSection_I, 1, dims, dims);
  // Drops the first character and the last two, then puts 999 in front and 1 at the end: an
  // imported descriptor that refers to the only section in the list.
  const std::string sound = "999" + Text_Of(d).substr(1, Text_Of(d).size() - 3) + "1\n";
  // The fixed seed, used with plain remainders instead of a library distribution, gives the same
  // texts in every run, so a failure can be repeated.
  std::mt19937 random(19);
  int read = 0;
  for (int round = 0; round < 300; ++round) {
    std::string text = sound;
    for (int c = 0; c < 3; ++c) {
      // The text cannot become empty, which would make this a division by zero: three changes
      // erase at most 18 characters, far fewer than the text has.
      const size_t at = random() % text.size();
      switch (random() % 3) {
        // The literal has 17 characters, so the index stays below its terminator. They are the
        // ones that matter to the format: digits, sign, point, separators and name marks, plus a
        // letter.
        case 0: text[at] = "0123456789-. \n\xAE\xAFx"[random() % 17]; break;
        case 1: text.erase(at, 1 + random() % 6); break;
        // Twenty nines exceed the range of a 64-bit integer.
        default: text.insert(at, "99999999999999999999"); break;
      }
    }
    Section_Descriptor target;
    if (Read_Text(text, &target) == 1) {
      ++read;
      EXPECT_LT(strlen(target.profile_name), sizeof target.profile_name);
      // Gives back what a successful read may have taken, so a count other than 0 after the loop
      // comes from a failed read or a faulty release.
      Release_Section(&target);
    }
  }
  EXPECT_EQ(node->references, 0);
  // Some mutated texts must still be accepted, otherwise the checks inside the branch would never
  // have run.
  EXPECT_GT(read, 0);
}

TEST_F(Section_Descriptors, NamedProfileTakesItsRecord) {
  Section_Descriptor d;
  Reset_Section_Descriptor(&d);
  EXPECT_EQ(d.settings[kSetting_Profile_Record], 311);  // stored default only
  Set_Section_Named(&d, 5, 110, "IPE300  ");
  // A writable array, because the lookup cuts the caller's name at its first blank in place.
  char name[17] = "IPE300";
  float values[35];
  char code[5];
  const int record = Lookup_Profile_Cached(name, values, code);
  EXPECT_EQ(d.settings[kSetting_Profile_Record], record);
  double start[kSection_Dims], end[kSection_Dims];
  Get_Section_Dimensions(&d, start, end);
  // IPE300 in centimetres: height 30, width 15, web 0.71, flange 1.07. Entries 6 and 7 are twice
  // the web thickness, 1.42.
  const double expected[kSection_Dims] = {30, 15, 0.71, 1.07, 15, 15, 1.42, 1.42, 1.07, 1.07};
  for (int i = 0; i < kSection_Dims; ++i) {
    EXPECT_NEAR(start[i], expected[i], 1e-6) << i;
    EXPECT_EQ(end[i], start[i]) << i;
  }
  // The stored order differs from the dimension vector: the flange thickness is entry 3 there but
  // 5 here, the web thickness entry 2 there but 6 here.
  EXPECT_NEAR(d.start_dims[5], 1.07, 1e-6);  // tf
  EXPECT_NEAR(d.start_dims[6], 0.71, 1e-6);  // tw
  // a name of the database's 16 characters and more is cut to 15 in name and key
  Set_Section_Named(&d, 5, 110, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_STREQ(d.profile_name, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(d.settings[kSetting_Profile_Record], 0);
  Section_Request request;
  ASSERT_EQ(Make_Section_Request(&d, 0, &request), 1);
  EXPECT_STREQ(request.search_key, "    ABCDEFGHIJKLMNO");
  // not in the database: the default vector
  Get_Section_Dimensions(&d, start, end);
  EXPECT_EQ(start[0], 20);
  EXPECT_EQ(start[6], 2);
}

// Storage and read-back of the dimension vector by type.
TEST_F(Section_Descriptors, DimensionLayouts) {
  // The ten inputs all differ, so a stored number tells which entry it came from.
  const double s[kSection_Dims] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  struct Case {
    int type;
    // Entries not listed are zero, so the loop also demands that dimensions a type does not use
    // stay 0.
    double stored[kSection_Dims];
    double back[kSection_Dims];
  };
  // What a layout does not store is derived on reading. For kSection_I the width 2 gives 0.8 and
  // 0.4, that is 0.4 and 0.2 times the width. A round bar stored as 3 comes back as 30, and from
  // that 12 and 6.
  const Case cases[] = {
      {kSection_I, {1, 2, 0, 0, 0, 4, 3}, {1, 2, 3, 4, 2, 0.8, 0.4, 0.4, 4, 4}},
      {kSection_Girder_Q31, {4, 3, 2, 1, 7}, {1, 2, 3, 4, 2, 14, 7, 7, 4, 4}},
      {kSection_Girder_Q23, {1, 5, 6, 3, 9, 10, 7, 8}, {1, 5, 3, 9, 5, 6, 7, 8, 9, 10}},
      {kSection_Girder_Q24, {1, 5, 3, 9, 10, 7, 8}, {1, 5, 3, 9, 5, 16, 7, 8, 9, 10}},
      {kSection_Flat_Bar, {1, 3}, {1, 1, 3, 3, 1, 0.4, 0.2, 0.2, 3, 3}},
      {kSection_Round_Bar, {3}, {30, 30, 3, 3, 30, 12, 6, 6, 3, 3}},
      {kSection_Girder_Q22, {1, 5, 6, 0, 10, 9, 3}, {1, 5, 3, 9, 5, 6, 1, 1, 9, 10}},
  };
  for (const Case& c : cases) {
    Section_Descriptor d;
    Reset_Section_Descriptor(&d);
    Set_Section_Parametric(&d, 5, 110, c.type, 0, s, s);
    double back[kSection_Dims], end[kSection_Dims];
    Get_Section_Dimensions(&d, back, end);
    for (int i = 0; i < kSection_Dims; ++i) {
      EXPECT_DOUBLE_EQ(d.start_dims[i], c.stored[i]) << c.type << " d" << i;
      EXPECT_DOUBLE_EQ(back[i], c.back[i]) << c.type << " s" << i;
      EXPECT_DOUBLE_EQ(end[i], back[i]) << c.type << " s" << i;
    }
  }
  // only one vector given: no dims
  Section_Descriptor d;
  Set_Section_Parametric(&d, 5, 110, kSection_I, 0, s, nullptr);
  for (double v : d.start_dims) EXPECT_EQ(v, 0);
}

TEST_F(Section_Descriptors, TaperedMembers) {
  Section_Descriptor d;
  const double start[kSection_Dims] = {30, 10, 1, 2};
  const double end[kSection_Dims] = {50, 20, 3, 4};
  Set_Section_Parametric(&d, 5, 110, kSection_I, 1, start, end);
  // a copy at the middle has the mean dims in both rows
  Section_Descriptor mid;
  ASSERT_EQ(Interpolate_Section_Copy(&mid, &d, 0.5), 1);
  // The copy stays marked as tapered although both rows are equal, so any position along it yields
  // the same section.
  EXPECT_EQ(mid.settings[kSetting_Tapered], 1);
  EXPECT_DOUBLE_EQ(mid.start_dims[0], 40);
  EXPECT_DOUBLE_EQ(mid.end_dims[1], 15);
  EXPECT_DOUBLE_EQ(mid.start_dims[6], 2);  // tw
  EXPECT_DOUBLE_EQ(mid.start_dims[5], 3);  // tf
  EXPECT_EQ(Interpolate_Section_Copy(nullptr, &d, 0.5), 0);
  // the request at the middle: the mean, the descriptor unchanged
  Section_Request request;
  ASSERT_EQ(Make_Section_Request(&d, 0.5, &request), 1);
  EXPECT_EQ(request.engine_code, 1);
  // Means of start and end in the order height, width, web, flange: (30 + 50) / 2 = 40, then 15, 2
  // and 3.
  const float p[4] = {40, 15, 2, 3};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(request.params[i], p[i]) << i;
  EXPECT_DOUBLE_EQ(d.start_dims[0], 30);
  EXPECT_DOUBLE_EQ(d.end_dims[0], 50);
  // cutting the member to its second half
  Section_Descriptor half = d;
  Interpolate_Section_Dimensions(&half, 0.5, 1.0);
  EXPECT_DOUBLE_EQ(half.start_dims[0], 40);
  EXPECT_DOUBLE_EQ(half.end_dims[0], 50);
  // Positions refer to the member as already cut, 40 to 50, so its half is 45; on the original
  // member, 30 to 50, it would be 40.
  Interpolate_Section_Dimensions(&half, 0.0, 0.5);
  EXPECT_DOUBLE_EQ(half.start_dims[0], 40);
  EXPECT_DOUBLE_EQ(half.end_dims[0], 45);
  // a tapered round tube keeps one section
  Section_Descriptor tube;
  Set_Section_Parametric(&tube, 5, 110, kSection_Tube, 1, start, end);
  // The end vector passed in is different, yet the end row must repeat the start row.
  for (int i = 0; i < kSection_Dims; ++i) EXPECT_EQ(tube.end_dims[i], tube.start_dims[i]) << i;
  // a member that is not tapered ignores the position
  Section_Descriptor straight;
  Set_Section_Parametric(&straight, 5, 110, kSection_I, 0, start, end);
  ASSERT_EQ(Make_Section_Request(&straight, 0.5, &request), 1);
  // The start height; interpolating at 0.5 would have given 40.
  EXPECT_FLOAT_EQ(request.params[0], 30);
}

TEST_F(Section_Descriptors, RequestsByType) {
  struct Case {
    int type, code;
    // Unlisted parameters are zero and are compared too: a flat bar must send 1 and 3 and then six
    // zeros.
    float params[8];
  };
  const double s[kSection_Dims] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Case cases[] = {
      {kSection_I, 1, {1, 2, 3, 4}},
      {kSection_Box, 4, {1, 2, 3, 4}},
      {kSection_Channel, 3, {1, 2, 3, 4}},
      {kSection_T, 2, {1, 2, 3, 4}},
      {kSection_Angle, 5, {1, 2, 3, 4}},
      {kSection_Z, 6, {1, 2, 3, 4}},
      {kSection_Tube, 7, {1, 0, 4, 0}},
      {kSection_Girder_Q31, 8, {2, 4, 7, 0, 2, 4, 6, 1}},
      {kSection_Girder_Q23, 9, {6, 10, 7, 8, 5, 9, 6, 1}},
      {kSection_Girder_Q24, 10, {5, 10, 7, 8, 5, 9, 6, 1}},
      {kSection_Flat_Bar, 11, {1, 3}},
      {kSection_Round_Bar, 12, {3}},
      {kSection_Girder_Q22, 13, {1, 9, 10, 3, 5, 6}},
  };
  for (const Case& c : cases) {
    Section_Descriptor d;
    Set_Section_Parametric(&d, 5, 110, c.type, 0, s, s);
    Section_Request request;
    ASSERT_EQ(Make_Section_Request(&d, 0, &request), 1) << c.type;
    EXPECT_EQ(request.engine_code, c.code) << c.type;
    EXPECT_EQ(request.caller_value_1, 5);
    // Parametric types leave the search key empty; the named profile below fills it.
    EXPECT_EQ(request.search_key[0], '\0');
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(request.params[i], c.params[i]) << c.type << " p" << i;
  }
  // a type beyond the table, and an imported section not in the list
  Section_Descriptor d;
  Set_Section_Parametric(&d, 5, 110, 13, 0, s, s);
  Section_Request request;
  EXPECT_EQ(Make_Section_Request(&d, 0, &request), 0);
  Reset_Section_Descriptor(&d);
  d.type = kSection_Imported;
  EXPECT_EQ(Make_Section_Request(&d, 0, &request), 0);
  EXPECT_EQ(Calc_Section_Values(&d, 0, nullptr, 2), 0);
  // the named profile carries its record number
  Set_Section_Named(&d, 5, 110, "IPE300");
  ASSERT_EQ(Make_Section_Request(&d, 0, &request), 1);
  EXPECT_EQ(request.engine_code, 0);
  EXPECT_EQ(request.profile_record, d.settings[kSetting_Profile_Record]);
  // Four blanks, then the name padded with blanks to 15 characters.
  EXPECT_STREQ(request.search_key, "    IPE300         ");
}

TEST_F(Section_Descriptors, CopiesCountReferences) {
  Imported_Section_Text* node = Add_Section(1, "Eins", kBox_Text);
  Section_Descriptor d;
  Reset_Section_Descriptor(&d);
  d.type = kSection_Imported;
  d.imported_section = Add_Imported_Section_Reference(node, 1);
  Section_Descriptor copy, interpolated, plain;
  EXPECT_EQ(Copy_Section_Descriptor(&copy, &d), 1);
  EXPECT_EQ(Copy_Interpolated_Section(&interpolated, &d, 0.3), 1);
  EXPECT_EQ(Interpolate_Section_Copy(&plain, &d, 0.3), 1);  // takes no reference
  // One reference each for d, copy and interpolated. The three calls below give them back one by
  // one; plain took none and has none to return.
  EXPECT_EQ(node->references, 3);
  // setting another section up releases the imported one
  Set_Section_Named(&copy, 5, 110, "IPE300");
  EXPECT_EQ(copy.imported_section, nullptr);
  Set_Section_Parametric(&interpolated, 5, 110, kSection_I, 0, nullptr, nullptr);
  Release_Section(&d);
  EXPECT_EQ(node->references, 0);
  EXPECT_EQ(Copy_Section_Descriptor(nullptr, &d), 0);
}

}  // namespace
