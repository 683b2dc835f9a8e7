// Profile lookup of the section engine: the search over the profile database by name and the
// one-entry cache over it, on the shipped database and on databases of other sizes.
#include "sections/engine/profile_lookup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/frame/frame_context.h"
#include "tests/support/test_folder.h"

namespace {

const std::string kShipped = ZORB_BUILD_DIR "/data";

// Points DATA (and the frame's copy) at folder; an empty folder name unsets both.
void Use_Data(const std::string& folder) {
  if (folder.empty()) {
    unsetenv("DATA");
    g_frame.data_folder[0] = '\0';
  } else {
    setenv("DATA", folder.c_str(), 1);
    snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s", folder.c_str());
  }
}

// A database of `count` records named N00001X, N00003X, ... (odd numbers, so that the even
// ones fall between them), value 0 of record n being n, the code "TSTD".
std::string Make_Database(int count) {
  const std::string folder = Fresh_Test_Folder("profile_lookup");
  FILE* file = fopen((folder + "/PROFIL").c_str(), "wb");
  EXPECT_NE(file, nullptr);
  for (int n = 1; n <= count; ++n) {
    Profile_Record record{};
    memset(record.name, ' ', sizeof record.name);
    char name[17];
    snprintf(name, sizeof name, "N%05dX", 2 * n - 1);
    memcpy(record.name, name, strlen(name));
    record.values[0] = static_cast<float>(n);
    memcpy(record.code, "TSTD", 4);
    fwrite(&record, sizeof record, 1, file);
  }
  fclose(file);
  return folder;
}

// The name of record n of the shipped database.
std::string Shipped_Name(int n) {
  FILE* file = fopen((kShipped + "/PROFIL").c_str(), "rb");
  char name[17] = "";
  Read_Profile_Name_At(file, n, name);
  if (file != nullptr) fclose(file);
  return name;
}

int Shipped_Count() {
  FILE* file = fopen((kShipped + "/PROFIL").c_str(), "rb");
  const int count = Get_Profile_Record_Count(file);
  if (file != nullptr) fclose(file);
  return count;
}

struct Lookup {
  int record;
  float values[kProfileValueCount];
  char code[5];
};

Lookup Look_Up(const std::string& name) {
  Lookup result;
  for (float& v : result.values) v = -7.0f;  // shows which outputs were written
  strcpy(result.code, "xxxx");
  std::vector<char> buffer(name.begin(), name.end());
  buffer.push_back('\0');
  result.record = Lookup_Profile_Cached(buffer.data(), result.values, result.code);
  return result;
}

class Profile_Lookup : public testing::Test {
 protected:
  void SetUp() override {
    Clear_Profile_Cache();
    Use_Data(kShipped);
  }
  void TearDown() override {
    Clear_Profile_Cache();
    Use_Data(kShipped);
  }
};

TEST_F(Profile_Lookup, ShippedDatabaseFirstLastTrailingBlanksAndCase) {
  const int count = Shipped_Count();
  ASSERT_GT(count, 100);
  const std::string first = Shipped_Name(1), last = Shipped_Name(count);
  struct Case {
    std::string name;
    int record;
  };
  const Case cases[] = {
      {first, 1}, {last, count}, {first + "   ", 1}, {"IPE300  ", -1}, {"IPE300", -1},
  };
  int ipe300 = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear_Profile_Cache();
    const Lookup hit = Look_Up(c.name);
    if (c.record > 0) EXPECT_EQ(hit.record, c.record);
    else EXPECT_GT(hit.record, 1);
    if (c.record < 0) {
      if (ipe300 == 0) ipe300 = hit.record;
      EXPECT_EQ(hit.record, ipe300);  // with and without trailing blanks
      EXPECT_NEAR(hit.values[kPvHeight], 30.0f, 1e-4);
    }
    EXPECT_NE(hit.code[0], 'E');
    EXPECT_EQ(g_profile_cache.record_number, hit.record);
  }
  EXPECT_EQ(Shipped_Name(ipe300), "IPE300");

  // a lower-case name is not in the file; the cache keeps IPE300
  const Lookup lower = Look_Up("ipe300");
  EXPECT_EQ(lower.record, 0);
  EXPECT_STREQ(lower.code, "ERR");
  EXPECT_EQ(lower.values[0], 0.0f);
  EXPECT_STREQ(g_profile_cache.name, "IPE300");
}

TEST_F(Profile_Lookup, AMissKeepsTheCacheAndTheCacheServesWithoutTheFile) {
  const Lookup ipe = Look_Up("IPE300");
  ASSERT_GT(ipe.record, 0);
  const Lookup miss = Look_Up("IPE301");
  EXPECT_EQ(miss.record, 0);
  EXPECT_STREQ(miss.code, "ERR");
  EXPECT_EQ(Look_Up("IPE300").record, ipe.record);

  // DATA unset: the cached profile is still answered, a new name gives 0 and no outputs
  Use_Data("");
  const Lookup cached = Look_Up("IPE300 ");
  EXPECT_EQ(cached.record, ipe.record);
  EXPECT_EQ(memcmp(cached.values, ipe.values, sizeof ipe.values), 0);
  EXPECT_STREQ(cached.code, ipe.code);
  const Lookup none = Look_Up("HEA200");
  EXPECT_EQ(none.record, 0);
  EXPECT_EQ(none.values[0], -7.0f);
  EXPECT_STREQ(none.code, "xxxx");

  // a folder without a database, and a file that is no whole number of records
  const std::string empty = Fresh_Test_Folder("profile_lookup_empty");
  Use_Data(empty);
  EXPECT_EQ(Look_Up("HEA200").record, 0);
  FILE* broken = fopen((empty + "/PROFIL").c_str(), "wb");
  fputs("kein Profil", broken);
  fclose(broken);
  const Lookup odd = Look_Up("HEA200");
  EXPECT_EQ(odd.record, 0);
  EXPECT_STREQ(odd.code, "xxxx");
  EXPECT_EQ(Look_Up("IPE300").record, ipe.record);

  // the caller's name is cut at its first blank
  char name[] = "IPE300 extra";
  float values[kProfileValueCount];
  char code[5];
  EXPECT_EQ(Lookup_Profile_Cached(name, values, code), ipe.record);
  EXPECT_STREQ(name, "IPE300");
}

TEST_F(Profile_Lookup, EveryRecordOfDatabasesOfOtherSizesIsFound) {
  for (int count : {1, 2, 3, 4, 7, 100, 2364, 4000}) {
    SCOPED_TRACE(count);
    Use_Data(Make_Database(count));
    Clear_Profile_Cache();
    for (int n = 1; n <= count; ++n) {
      char name[17];
      snprintf(name, sizeof name, "N%05dX", 2 * n - 1);
      const Lookup hit = Look_Up(name);
      ASSERT_EQ(hit.record, n) << name;
      EXPECT_EQ(hit.values[0], static_cast<float>(n));
      EXPECT_STREQ(hit.code, "TSTD");
      // a name between two records, before the first and after the last is not found
      snprintf(name, sizeof name, "N%05dX", 2 * n);
      const Lookup miss = Look_Up(name);
      ASSERT_EQ(miss.record, 0) << name;
      EXPECT_STREQ(miss.code, "ERR");
    }
    EXPECT_EQ(Look_Up("A").record, 0);
    EXPECT_EQ(Look_Up("Z").record, 0);
    EXPECT_EQ(g_profile_cache.record_number, count);  // the last hit
  }
}

TEST_F(Profile_Lookup, SearchOnAnOpenFileAndTheNameReader) {
  const std::string folder = Make_Database(10);
  FILE* file = fopen((folder + "/PROFIL").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  float values[kProfileValueCount];
  char code[5];
  char name[] = "N00019X";
  EXPECT_EQ(Search_Profile_Records(name, file, 10, values, code), 10);
  EXPECT_EQ(Check_Profile_Lookup(name, file, 10, values, code), 0);
  char missing[] = "N00020X";
  EXPECT_EQ(Search_Profile_Records(missing, file, 10, values, code), 0);
  EXPECT_STREQ(code, "ERR");
  EXPECT_EQ(Check_Profile_Lookup(missing, file, 10, values, code), 1);
  // a count larger than the file: the records beyond its end have no name and never match
  for (const char* sought : {"N00019X", "N00001X", ""}) {
    char copy[17];
    snprintf(copy, sizeof copy, "%s", sought);
    const int found = Search_Profile_Records(copy, file, 40, values, code);
    EXPECT_TRUE(found >= 0 && found <= 10) << sought << " gave " << found;
  }
  char record_name[17];
  Read_Profile_Name_At(file, 3, record_name);
  EXPECT_STREQ(record_name, "N00005X");
  Read_Profile_Name_At(file, 11, record_name);
  EXPECT_STREQ(record_name, "");
  fclose(file);
}

}  // namespace
