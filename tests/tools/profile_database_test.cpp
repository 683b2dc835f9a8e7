// The profile database of the build tree and the builder that makes it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/frame/frame_context.h"
#include "common/steel/profile_file.h"

namespace {

const std::string kDatabase = std::string(ZORB_BUILD_DIR) + "/data/PROFIL";
const std::string kBuilder = std::string(ZORB_BUILD_DIR) + "/tools/profile_database_builder";
const std::string kSections = std::string(ZORB_SOURCE_DIR) + "/data/sections";

std::vector<Profile_Record> Read_All() {
  std::vector<Profile_Record> records;
  FILE* f = fopen(kDatabase.c_str(), "rb");
  if (f == nullptr) return records;
  Profile_Record r;
  while (fread(&r, sizeof r, 1, f) == 1) records.push_back(r);
  fclose(f);
  return records;
}

std::string Name_Of(const Profile_Record& r) {
  std::string name(r.name, sizeof r.name);
  return name.substr(0, name.find(' '));
}

// Looks a section up as the programs do, from DATA of the build tree.
bool Lookup(const char* section, float values[kProfileValueCount], std::string* code) {
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  char name[17];
  snprintf(name, sizeof name, "%s", section);
  char c[5];
  Read_Profile_Values(name, values, c);
  g_frame.data_folder[0] = '\0';
  *code = c;
  return c[0] != 'E';
}

TEST(ProfileDatabase, SortedUpperCaseRecords) {
  struct stat info;
  ASSERT_EQ(stat(kDatabase.c_str(), &info), 0) << kDatabase;
  EXPECT_EQ(info.st_size % kProfileRecordSize, 0);
  std::vector<Profile_Record> records = Read_All();
  ASSERT_GT(records.size(), 1000u);
  for (size_t i = 0; i < records.size(); ++i) {
    const Profile_Record& r = records[i];
    if (i > 0) {
      ASSERT_LT(memcmp(records[i - 1].name, r.name, 16), 0) << Name_Of(r);
    }
    std::string name = Name_Of(r);
    for (char c : name) {
      ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '/')
          << name;
    }
    // a half section is "1/2" and the name of its full section, a T
    const bool half = name.compare(0, 3, "1/2") == 0;
    if (half) {
      ASSERT_EQ(std::string(r.code, 4), "1/2T") << name;
    }
    ASSERT_EQ(name.find('/', half ? 3 : 0), std::string::npos) << name;
    for (size_t k = name.size(); k < 16; ++k) ASSERT_EQ(r.name[k], ' ') << name;
    ASSERT_NE(r.code[0], 'E') << name;
    ASSERT_TRUE(strchr("DULMRT", r.code[3]) != nullptr) << name;
    ASSERT_GT(r.values[kPvHeight], 0.0f) << name;
    ASSERT_GT(r.values[kPvArea], 0.0f) << name;
    for (int p : {5, 11, 12, 21, 28, 29, 30, 34}) ASSERT_EQ(r.values[p], 0.0f) << name << " " << p;
  }
}

// Every stored name is found, with the values and the code of its record.
TEST(ProfileDatabase, EveryNameIsFound) {
  std::vector<Profile_Record> records = Read_All();
  ASSERT_FALSE(records.empty());
  for (const Profile_Record& r : records) {
    float values[kProfileValueCount];
    std::string code;
    ASSERT_TRUE(Lookup(Name_Of(r).c_str(), values, &code)) << Name_Of(r);
    ASSERT_EQ(memcmp(values, r.values, sizeof values), 0) << Name_Of(r);
    ASSERT_EQ(code, std::string(r.code, 4));
  }
  float values[kProfileValueCount];
  std::string code;
  EXPECT_FALSE(Lookup("IPE310", values, &code));
  EXPECT_EQ(code, "ERR");
  EXPECT_FALSE(Lookup("ipe300", values, &code));
  EXPECT_FALSE(Lookup("HEB 300", values, &code));
}

// A few values against the public tables (cm units).
TEST(ProfileDatabase, ValuesOfThePublicTables) {
  float v[kProfileValueCount];
  std::string code;
  ASSERT_TRUE(Lookup("IPE300", v, &code));
  EXPECT_EQ(code, "IPED");
  EXPECT_FLOAT_EQ(v[kPvHeight], 30.0f);
  EXPECT_FLOAT_EQ(v[kPvWidth], 15.0f);
  EXPECT_FLOAT_EQ(v[kPvWebThickness], 0.71f);
  EXPECT_FLOAT_EQ(v[kPvFlangeThickness], 1.07f);
  EXPECT_NEAR(v[kPvArea], 53.8, 0.05);
  EXPECT_FLOAT_EQ(v[kPvIy], 8356.0f);
  EXPECT_FLOAT_EQ(v[kPvI1], 8356.0f);
  EXPECT_NEAR(v[kPvIt], 20.1, 0.05);
  EXPECT_FLOAT_EQ(v[kPvI2], 603.8f);
  EXPECT_NEAR(v[kPvW1Lower], 557.1, 0.1);
  EXPECT_FLOAT_EQ(v[kPvWplY], 628.4f);
  EXPECT_FLOAT_EQ(v[kPvWplY2], 628.4f);
  EXPECT_FLOAT_EQ(v[kPvWplZ], 125.2f);
  EXPECT_FLOAT_EQ(v[kPvIw], 125900.0f);
  EXPECT_FLOAT_EQ(v[kPvRootRadius], 1.5f);
  EXPECT_FLOAT_EQ(v[kPvCentroidFromTop], 15.0f);
  EXPECT_FLOAT_EQ(v[kPvWebDeduction], (30.0f - 24.86f) / 2.0f);

  ASSERT_TRUE(Lookup("HE200B", v, &code));
  EXPECT_NEAR(v[kPvArea], 78.1, 0.05);
  EXPECT_FLOAT_EQ(v[kPvIz], 2003.0f);

  // A channel: centroid from the web's back, the moduli of both fibres of the weak axis.
  ASSERT_TRUE(Lookup("U240", v, &code));
  EXPECT_EQ(code[3], 'U');
  EXPECT_FLOAT_EQ(v[kPvCentroidFromRight], 2.23f);
  EXPECT_NEAR(v[kPvW2Left], 248.0 / (8.5 - 2.23), 0.01);
  EXPECT_NEAR(v[kPvW2Right], 248.0 / 2.23, 0.01);
  EXPECT_FLOAT_EQ(v[kPvTipRadius], 0.65f);

  // An unequal angle: its principal axes and centroid distances as the table gives them.
  ASSERT_TRUE(Lookup("L150X100X10", v, &code));
  EXPECT_EQ(code[3], 'L');
  EXPECT_FLOAT_EQ(v[kPvCentroidFromTop], 4.81f);
  EXPECT_FLOAT_EQ(v[kPvCentroidFromRight], 2.34f);
  EXPECT_FLOAT_EQ(v[kPvTanAlpha], 0.438f);
  EXPECT_FLOAT_EQ(v[kPvI1], 637.0f);
  EXPECT_FLOAT_EQ(v[kPvI2], 114.0f);
  EXPECT_FLOAT_EQ(v[kPvWebThickness], 1.0f);
  EXPECT_FLOAT_EQ(v[kPvFlangeThickness], 1.0f);
  EXPECT_GT(v[kPvGauge1], v[kPvGauge3]);  // the longer leg has the larger gauge

  // An angle given by its dimensions only.
  ASSERT_TRUE(Lookup("L100X75X11", v, &code));
  EXPECT_NEAR(v[kPvArea], 18.2, 0.3);
  EXPECT_GT(v[kPvI1], v[kPvIy]);
  EXPECT_GT(v[kPvTanAlpha], 0.4f);

  // A tube given by its dimensions only, and a hollow section.
  ASSERT_TRUE(Lookup("R298.5X6.3", v, &code));
  EXPECT_EQ(code[3], 'R');
  EXPECT_NEAR(v[kPvArea], 3.14159 * (29.85 * 29.85 - 28.59 * 28.59) / 4, 0.01);
  EXPECT_FLOAT_EQ(v[kPvWidth], 29.85f);
  ASSERT_TRUE(Lookup("MSH100X100X10.0", v, &code));
  EXPECT_EQ(code[3], 'M');
  EXPECT_FLOAT_EQ(v[kPvWebThickness], 1.0f);
}

// The gauge line that the angle-cleat connection needs: known for its default angle.
TEST(ProfileDatabase, GaugeLinesOfAngles) {
  float v[kProfileValueCount];
  std::string code;
  ASSERT_TRUE(Lookup("L100X10", v, &code));
  EXPECT_FLOAT_EQ(v[kPvGauge1], 6.1f);
  EXPECT_FLOAT_EQ(v[kPvGauge3], 6.1f);
  EXPECT_FLOAT_EQ(v[kPvGauge2], 0.0f);
  std::vector<Profile_Record> records = Read_All();
  for (const Profile_Record& r : records) {
    if (r.code[3] != 'L') continue;
    EXPECT_GT(r.values[kPvGauge1], r.values[kPvFlangeThickness]) << Name_Of(r);
    EXPECT_LT(r.values[kPvGauge1], r.values[kPvHeight]) << Name_Of(r);
    EXPECT_LT(r.values[kPvGauge3], r.values[kPvWidth]) << Name_Of(r);
  }
}

// --- the builder --------------------------------------------------------------------------

struct Run_Result {
  int status;
  std::string output;
};

Run_Result Run_Builder(const std::string& folder, const std::string& output) {
  std::string command = "'" + kBuilder + "' '" + folder + "' '" + output + "' 2>&1";
  FILE* p = popen(command.c_str(), "r");
  Run_Result result{-1, ""};
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) result.output.append(buffer, n);
  int status = pclose(p);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

class Builder : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/profile_builder_test_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  void TearDown() override { ASSERT_EQ(system(("rm -rf '" + folder_ + "'").c_str()), 0); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ + "/" + name) << text;
  }
  bool Exists(const std::string& name) {
    struct stat info;
    return stat((folder_ + "/" + name).c_str(), &info) == 0;
  }
  std::string folder_;
};

const char kIpeHeader[] =
    "name,h_mm,b_mm,tw_mm,tf_mm,r_mm,A_cm2,Iy_cm4,Wely_cm3,Wply_cm3,iy_cm,Avz_cm2,Iz_cm4,Welz_cm3,"
    "Wplz_cm3,iz_cm,It_cm4,Iw_cm6,mass_kg_m,hi_mm,d_mm,ss_mm,AL_m2_m,AG_m2_t,bolt_max,pmin_mm,"
    "pmax_mm,source\n";

TEST_F(Builder, BuildsTheDatabaseFromTheTablesQuickly) {
  auto start = std::chrono::steady_clock::now();
  Run_Result r = Run_Builder(kSections, folder_ + "/PROFIL");
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.status, 0) << r.output;
  // Under a second as built for use; the sanitizers of the test build slow it about tenfold.
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(seconds, 8.0);
#else
  EXPECT_LT(seconds, 1.0);
#endif
  // The lists the programs offer hold names the tables lack: they are noted by family. Old
  // names, half sections and the typified size lists' names in lower case (looked up in upper
  // case) are found.
  EXPECT_NE(r.output.find("  U (7): U270 U30 U30X15 U40 U40X20 U50X25 U60\n"), std::string::npos)
      << r.output;
  for (const char* held : {"L90x9", "IPN200", "1/2IPBl300", "1/2IPE300", "1/2I300"})
    EXPECT_EQ(r.output.find(std::string(" ") + held + " "), std::string::npos) << held;
  EXPECT_NE(r.output.find("  1/2IPBv (1): 1/2IPBv320/305\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("HP360X410X176HP360X410X194 (longer than 16 characters)"),
            std::string::npos);
  EXPECT_NE(r.output.find("default section T100 is not available"), std::string::npos);
  // The same bytes as the database of the build tree.
  std::ifstream a(folder_ + "/PROFIL", std::ios::binary), b(kDatabase, std::ios::binary);
  std::stringstream sa, sb;
  sa << a.rdbuf();
  sb << b.rdbuf();
  EXPECT_TRUE(sa.str() == sb.str());
}

TEST_F(Builder, FailsOnTheFirstMissingDefault) {
  Write("ipe.csv", std::string(kIpeHeader) +
                       "IPE300,300,150,7.1,10.7,15,53.81,8356,557.1,628.4,12.46,25.68,603.8,80.5,"
                       "125.2,3.35,20.12,125900,42.2,278.6,248.6,46.07,1.16,27.46,M16,72,86,x\n");
  Write("program_names.txt", "[defaults]\nIPE300 IPE500 IPE400\n[list some]\nIPE300 IPE310\n");
  Write("PROFIL", "old");
  Run_Result r = Run_Builder(folder_, folder_ + "/PROFIL");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("the default section IPE500 is not in the section tables"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("IPE400"), std::string::npos) << r.output;
  EXPECT_FALSE(Exists("PROFIL"));  // no database is left behind

  Write("program_names.txt", "[defaults]\nIPE300\n[list some]\nIPE300 IPE310\n");
  r = Run_Builder(folder_, folder_ + "/PROFIL");
  EXPECT_EQ(r.status, 0) << r.output;
  // IPE310 among the IPE names the tables lack (beside the typified sizes but IPE300)
  const size_t ipe = r.output.find("\n  IPE (");
  ASSERT_NE(ipe, std::string::npos) << r.output;
  EXPECT_NE(r.output.find(" IPE310", ipe), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find(" IPE300"), std::string::npos) << r.output;
  struct stat info;
  ASSERT_EQ(stat((folder_ + "/PROFIL").c_str(), &info), 0);
  EXPECT_EQ(info.st_size, 2 * kProfileRecordSize);  // IPE300 and its half 1/2IPE300
}

TEST_F(Builder, RefusesBadTables) {
  const std::string row =
      "IPE300,300,150,7.1,10.7,15,53.81,8356,557.1,628.4,12.46,25.68,603.8,80.5,125.2,3.35,20.12,"
      "125900,42.2,278.6,248.6,46.07,1.16,27.46,M16,72,86,x\n";
  Write("program_names.txt", "[defaults]\n");
  const struct {
    const char* file;
    std::string text;
    const char* message;
  } cases[] = {
      {"ipe.csv", std::string(kIpeHeader) + row + row, "IPE300 is given twice"},
      {"ipe.csv", std::string(kIpeHeader) + "IPE300,300\n", "cells"},
      {"ipe.csv", std::string(kIpeHeader) + "ipe300" + row.substr(6), "is no database name"},
      {"t.csv", "name,h_mm\nT100,100\n", "no layout"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(system(("rm -f '" + folder_ + "'/*.csv").c_str()), 0);
    Write(c.file, c.text);
    Run_Result r = Run_Builder(folder_, folder_ + "/PROFIL");
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_FALSE(Exists("PROFIL"));
  }
}

}  // namespace
