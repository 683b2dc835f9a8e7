// The designation lists of the standard profiles: content and order (input files store
// positions), the lookup by name, and what the profile database makes of every entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"
#include "typcheck/thinwall/designation_lists.h"
#include "typcheck/thinwall/solver/section_kinds.h"

namespace {

struct List_Case {
  int family;
  const char* label;  // CP850
  int count;
  const char* first;
  const char* last;
};

// Sizes and ends of every list, and the dialog's alternative labels.
constexpr List_Case kLists[] = {
    {1, "½", 43, "1/2I300", "1/2IPE600"},
    {2, "C", 22, "C150X51X12.2", "C380X86X74"},
    {3, "D", 19, "DIL100", "DIL600"},
    {4, "H", 193, "HD210X210X100", "HX1000R"},
    {5, "I", 114, "I100", "IPN550"},
    {6, "", 109, "L20X3", "L200X24"},
    {7, "M", 3, "M100X100X19.3", "M100X100X24.2"},
    {8, "", 390, "MSH40X40X2.6", "MSH260X260X8.8"},
    {9, "S", 6, "S100X70X11.5", "S75X60X8.5"},
    {10, "T", 19, "T20", "TB60"},
    {11, "U", 24, "U30", "U400"},
    {12, "W", 175, "W130X130X23.8", "W1000X450X488"},
    {13, "", 9, "Z30", "Z160"},
};

TEST(Designation_Lists, SizesEndsAndLabelsOfEveryFamily) {
  int total = 0;
  for (const List_Case& c : kLists) {
    const Designation_List* list = Designation_List_Of(c.family);
    ASSERT_NE(list, nullptr) << c.family;
    EXPECT_EQ(list->family, c.family);
    EXPECT_STREQ(list->label, c.label) << c.family;
    EXPECT_EQ(list->count, c.count) << c.family;
    EXPECT_STREQ(Designation_At(c.family, 0), c.first) << c.family;
    EXPECT_STREQ(Designation_At(c.family, c.count - 1), c.last) << c.family;
    EXPECT_EQ(Designation_At(c.family, c.count), nullptr) << c.family;
    EXPECT_EQ(Designation_At(c.family, -1), nullptr) << c.family;
    total += list->count;
  }
  EXPECT_EQ(total, 1126);
  EXPECT_EQ(Designation_List_Of(0), nullptr);
  EXPECT_EQ(Designation_List_Of(14), nullptr);
  EXPECT_EQ(Designation_At(0, 0), nullptr);
}

// Positions inside the lists that input files have stored; a shift of any entry breaks them.
TEST(Designation_Lists, PositionsInsideTheListsAreFixed) {
  struct Position_Case {
    int family, position;
    const char* name;
  };
  constexpr Position_Case kCases[] = {
      {1, 16, "1/2IPBl300"},   {1, 27, "1/2IPBv320/305"}, {2, 5, "C180X54X22.0"},
      {4, 46, "HD400X400X1086"}, {4, 66, "HE1000A"},      {4, 70, "HE100A"},
      {4, 112, "HE300B"},      {4, 162, "HL1000A"},        {4, 184, "HP360X410X158"},
      {4, 186, "HP360X410X213"}, {5, 22, "I80"},          {5, 32, "IPE300"},
      {5, 48, "IPE80"},        {5, 98, "IPN160"},         {6, 62, "L100X10"},
      {8, 53, "MSH70X70X10.0"}, {8, 105, "MSH100X100X10.0"}, {11, 1, "U30X15"},
      {12, 63, "W360X410X1086"}, {13, 4, "Z80"},
  };
  for (const Position_Case& c : kCases)
    EXPECT_STREQ(Designation_At(c.family, c.position), c.name) << c.family << "/" << c.position;
}

TEST(Designation_Lists, GluedHpEntryIsOneDesignationOf26Characters) {
  const char* glued = Designation_At(kFamily_H, 185);
  ASSERT_NE(glued, nullptr);
  EXPECT_STREQ(glued, "HP360X410X176HP360X410X194");
  EXPECT_EQ(strlen(glued), static_cast<size_t>(kDesignation_Max_Length));
  int family = 0, position = 0;
  // neither half is an entry of its own
  EXPECT_EQ(Find_Designation("HP360X410X176", &family, &position), 0);
  EXPECT_EQ(Find_Designation("HP360X410X194", &family, &position), 0);
  ASSERT_EQ(Find_Designation(glued, &family, &position), 1);
  EXPECT_EQ(family, kFamily_H);
  EXPECT_EQ(position, 185);
  // the longest entry of all
  for (const Designation_List& list : kDesignation_Lists)
    for (int i = 0; i < list.count; ++i)
      EXPECT_LE(strlen(list.names[i]), static_cast<size_t>(kDesignation_Max_Length));
}

// Every entry finds its own family and position; through the profile-manager answer as well
// when it fits the answer's 19 characters.
TEST(Designation_Lists, EveryPositionRoundTripsThroughTheLookup) {
  int classified = 0;
  for (const Designation_List& list : kDesignation_Lists) {
    for (int i = 0; i < list.count; ++i) {
      int family = -1, position = -1;
      ASSERT_EQ(Find_Designation(list.names[i], &family, &position), 1) << list.names[i];
      EXPECT_EQ(family, list.family) << list.names[i];
      EXPECT_EQ(position, i) << list.names[i];
      if (strlen(list.names[i]) >= sizeof g_profile_answer) continue;
      snprintf(g_profile_answer, sizeof g_profile_answer, "%s", list.names[i]);
      family = position = -1;
      ASSERT_EQ(Classify_Profile_Name(&family, &position), 1) << list.names[i];
      EXPECT_EQ(family, list.family);
      EXPECT_EQ(position, i);
      ++classified;
    }
  }
  EXPECT_EQ(classified, 1125);  // all but the glued entry
}

TEST(Designation_Lists, LookupIsExactAndCaseSensitive) {
  const char* const kMisses[] = {"ipe300", "IPE 300", "IPE300 ", "1/2IPBL300", "HE300", "",
                                 "U30X", "R21.3X2.6", "IPE3000"};
  for (const char* name : kMisses) {
    int family = 77, position = 77;
    EXPECT_EQ(Find_Designation(name, &family, &position), 0) << name;
    EXPECT_EQ(family, 77);  // untouched
    EXPECT_EQ(position, 77);
    snprintf(g_profile_answer, sizeof g_profile_answer, "%s", name);
    EXPECT_EQ(Classify_Profile_Name(&family, &position), 0) << name;
    EXPECT_EQ(family, 77);
  }
  int family = 0, position = 0;
  EXPECT_EQ(Find_Designation(nullptr, &family, &position), 0);
}

// The family letter of the database code that each family's sections carry.
char Expected_Code_Letter(int family) {
  switch (family) {
    case kFamily_Half_I:
    case kFamily_T: return 'T';
    case kFamily_C:
    case kFamily_U: return 'U';
    case kFamily_L: return 'L';
    case kFamily_MSH: return 'M';
    case kFamily_Z: return 'Z';
    default: return 'D';
  }
}

// Each entry, cut to the 16 characters of the section part's name as the dialog stores it, is
// either a database section of the family's shape or takes the not-found path of the lookup
// (code "ERR", values 0), which the stress check reports as an unknown profile.
TEST(Designation_Lists, EveryEntryIsFoundInTheDatabaseOrNotFound) {
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  int found = 0, missing = 0;
  for (const Designation_List& list : kDesignation_Lists) {
    for (int i = 0; i < list.count; ++i) {
      char name[kProfileNameLength + 1];
      snprintf(name, sizeof name, "%.16s", list.names[i]);
      float values[kProfileValueCount];
      char code[5] = "";
      Read_Profile_Values(name, values, code);
      if (code[0] == 'E') {
        EXPECT_STREQ(code, "ERR");
        for (float v : values) EXPECT_EQ(v, 0.0f) << list.names[i];
        ++missing;
        continue;
      }
      EXPECT_EQ(code[3], Expected_Code_Letter(list.family)) << list.names[i] << " " << code;
      EXPECT_GT(values[kPvHeight], 0.0f) << list.names[i];
      EXPECT_GT(values[kPvArea], 0.0f) << list.names[i];
      ++found;
    }
  }
  // the public tables hold the HE, HL, I, IPE, L, MSH and U families in part
  EXPECT_GT(found, 400);
  EXPECT_EQ(found + missing, 1126);

  // the glued entry, cut to 16 characters, is no database name
  char glued[kProfileNameLength + 1];
  snprintf(glued, sizeof glued, "%.16s", Designation_At(kFamily_H, 185));
  EXPECT_STREQ(glued, "HP360X410X176HP3");
  float values[kProfileValueCount];
  char code[5] = "";
  Read_Profile_Values(glued, values, code);
  EXPECT_STREQ(code, "ERR");

  // the section analysis of a standard profile with that name reports it as unknown
  static thinwall::DWQB_Stress_Coefficients coefficients;
  static thinwall::Imported_Section_Store flat;
  const float parameters[thinwall::kTypified_Parameters] = {};
  int thick_flag = 0;
  FILE* error_file = tmpfile();
  ASSERT_NE(error_file, nullptr);
  snprintf(glued, sizeof glued, "%.16s", Designation_At(kFamily_H, 185));
  thinwall::Calc_DWQB_Section(glued, 0, parameters, &coefficients, &flat, &thick_flag, error_file);
  rewind(error_file);
  char text[256] = "";
  const size_t length = fread(text, 1, sizeof text - 1, error_file);
  text[length] = '\0';
  fclose(error_file);
  EXPECT_NE(strstr(text, "Profil nicht bekannt"), nullptr) << text;
  g_frame.data_folder[0] = '\0';
}

// The profile-database builder checks the names the programs offer against the tables; its
// copy of the dialog's lists must be these lists, or its warnings would not cover them.
TEST(Designation_Lists, BuilderChecksTheSameLists) {
  const char* const kTitles[kProfile_Family_Count] = {
      "half I-sections", "C-channels", "DIL sections", "H-sections", "I-sections", "angles",
      "M-sections", "rectangular hollow sections", "S-sections", "T-sections", "U-channels",
      "W-sections", "Z-sections"};
  FILE* file = fopen(ZORB_SOURCE_DIR "/data/sections/program_names.txt", "r");
  ASSERT_NE(file, nullptr);
  std::string current;  // title of the section being read
  std::vector<std::string> names[kProfile_Family_Count];
  char line[512];
  while (fgets(line, sizeof line, file) != nullptr) {
    std::string text(line);
    text = text.substr(0, text.find('#'));
    if (text.rfind("[", 0) == 0) {
      current = text.substr(1, text.find(']') - 1);
      continue;
    }
    for (int f = 0; f < kProfile_Family_Count; ++f) {
      if (current != std::string("list rolled-section dialog, ") + kTitles[f]) continue;
      char word[64];
      int used = 0;
      for (const char* p = text.c_str(); sscanf(p, " %63s%n", word, &used) == 1; p += used)
        names[f].push_back(word);
    }
  }
  fclose(file);
  for (int f = 0; f < kProfile_Family_Count; ++f) {
    const Designation_List& list = kDesignation_Lists[f];
    ASSERT_EQ(static_cast<int>(names[f].size()), list.count) << kTitles[f];
    for (int i = 0; i < list.count; ++i) EXPECT_EQ(names[f][i], list.names[i]) << kTitles[f] << " " << i;
  }
}

}  // namespace
