// Builds the profile database PROFIL from the public section tables.
//
//   profile_database_builder <sections folder> <database file>
//
// 1. Reads every *.csv of the folder (each file needs a layout, tools/section_values.h) and
//    computes one Profile_Record per row, and one more for the half section of each I, IPE and
//    HE…A/B/M row; the positions of the 35 values are those of the table
//    in common/steel/profile_file.h.
// 2. Sorts the records by name in byte order; a name given twice is an error.
// 3. Checks the names in program_names.txt of the folder: a default the database lacks ends the
//    build, naming the first one (unless the tables hold no section of its family at all, which
//    is reported as a family not available); entries of selection lists that the programs do
//    not find (the size lists of the typified connections included; old names and half
//    sections resolve) are noted once each, grouped by family.
// 4. Writes the database through a temporary file beside it.
// Exit code 0 success, 1 failure (no database is left behind), 2 wrong arguments.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>
#include <vector>

#include "common/steel/profile_names.h"
#include "tools/section_values.h"

namespace {

constexpr const char* kProgram = "profile_database_builder";

struct Name_List {
  std::string title;
  std::vector<std::string> names;
};

struct Program_Names {
  std::vector<std::string> defaults;
  std::vector<Name_List> lists;
};

int Fail(const std::string& text, const char* output) {
  fprintf(stderr, "%s: %s\n", kProgram, text.c_str());
  if (output != nullptr) remove(output);
  return 1;
}

// program_names.txt: "[defaults]" and "[list <title>]" sections of blank-separated names.
bool Read_Program_Names(const std::string& path, Program_Names* names, std::string* error) {
  FILE* file = fopen(path.c_str(), "r");
  if (file == nullptr) {
    *error = path + ": cannot be read";
    return false;
  }
  char line[1024];
  int number = 0;
  enum { kNone, kDefaults, kList } section = kNone;
  bool ok = true;
  while (ok && fgets(line, sizeof line, file) != nullptr) {
    ++number;
    char* hash = strchr(line, '#');
    if (hash != nullptr) *hash = '\0';
    std::string text(line);
    while (!text.empty() && isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    text = text.substr(first);
    if (text == "[defaults]") {
      section = kDefaults;
      continue;
    }
    if (text.rfind("[list ", 0) == 0 && text.back() == ']') {
      section = kList;
      names->lists.push_back({text.substr(6, text.size() - 7), {}});
      continue;
    }
    if (section == kNone || text[0] == '[') {
      *error = path + ":" + std::to_string(number) + ": names outside a section";
      ok = false;
      break;
    }
    size_t p = 0;
    while (p < text.size()) {
      size_t q = text.find_first_of(" \t", p);
      std::string word = text.substr(p, q == std::string::npos ? std::string::npos : q - p);
      if (!word.empty()) {
        if (section == kDefaults) names->defaults.push_back(word);
        else names->lists.back().names.push_back(word);
      }
      if (q == std::string::npos) break;
      p = text.find_first_not_of(" \t", q);
      if (p == std::string::npos) break;
    }
  }
  fclose(file);
  return ok;
}

// The size lists of the rolled-section families, composed as the programs compose them.
void Add_Family_Lists(Program_Names* names) {
  static const char* const kTitles[kFamilyCount] = {
      "HE…A", "IPEA", "IPE", "IPEO", "IPEV", "HE…AA", "HE…B", "HE…M",
      "angles, first leg below 150", "angles, first leg 150 and above", "U"};
  for (int family = 1; family <= kFamilyCount; ++family) {
    Name_List list{std::string("size list of the typified connections, ") + kTitles[family - 1], {}};
    for (int i = 0; i < Get_Profile_Family_Size_Count(family); ++i) {
      char name[kComposedNameSize] = "";
      Compose_Rolled_Profile_Name(i, family, name);
      list.names.push_back(name);
    }
    names->lists.push_back(list);
  }
}

// The letters before the first digit ("IPE" of IPE500, "MSH" of MSH100X100X10.0).
std::string Letter_Prefix(const std::string& name) {
  size_t k = 0;
  while (k < name.size() && isalpha(static_cast<unsigned char>(name[k]))) ++k;
  return name.substr(0, k);
}

bool Has_Family(const std::set<std::string>& stored, const std::string& name) {
  const std::string prefix = Letter_Prefix(name);
  for (const std::string& s : stored) {
    if (s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0 &&
        isdigit(static_cast<unsigned char>(s[prefix.size()]))) {
      return true;
    }
  }
  return false;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return s;
}

// The family a missing name is reported under: the letters before its size, with "1/2" for a
// half section ("1/2IPBv" of 1/2IPBv320/305).
std::string Family_Of(const std::string& name) {
  const bool half = name.compare(0, 3, "1/2") == 0;
  return (half ? "1/2" : "") + Letter_Prefix(half ? name.substr(3) : name);
}

// Whether the programs find `name` of a selection list: stored as it is, as the old name of a
// stored section (IPN, IPB, IPBl, IPBv, each also as a half section), or, in the size lists of
// the typified connections, whose programs look names up in upper case, in upper case.
bool Is_Held(const std::string& name, bool upper_case_lookup, const std::set<std::string>& stored) {
  if (stored.count(name) != 0) return true;
  char alias[kComposedNameSize];
  if (name.size() <= static_cast<size_t>(kProfileNameLength) &&
      Translate_Profile_Alias(name.c_str(), alias) && stored.count(alias) != 0)
    return true;
  return upper_case_lookup && stored.count(Upper(name)) != 0;
}

// Notes the names of the selection lists that no section table here gives, once each, grouped
// by family.
void Warn_Missing_List_Entries(const Program_Names& names, const std::set<std::string>& stored,
                               size_t own_lists) {
  std::set<std::string> seen;
  std::vector<std::pair<std::string, std::vector<std::string>>> families;
  int total = 0;
  for (size_t k = 0; k < names.lists.size(); ++k) {
    for (const std::string& name : names.lists[k].names) {
      // a name once, whatever its case (the typified lists write "U30x15", others "U30X15")
      if (Is_Held(name, k >= own_lists, stored) || !seen.insert(Upper(name)).second) continue;
      const std::string family = Family_Of(name);
      auto it = std::find_if(families.begin(), families.end(),
                             [&](const auto& f) { return f.first == family; });
      if (it == families.end()) it = families.insert(families.end(), {family, {}});
      it->second.push_back(name.size() > static_cast<size_t>(kProfileNameLength)
                               ? name + " (longer than 16 characters)"
                               : name);
      ++total;
    }
  }
  if (total == 0) return;
  std::sort(families.begin(), families.end());
  fprintf(stderr,
          "%s: note: %d names of the programs' selection lists are in no section table here; "
          "the programs report them as not known:\n",
          kProgram, total);
  for (const auto& [family, missing] : families) {
    std::string line = "  " + family + " (" + std::to_string(missing.size()) + "):";
    size_t width = line.size();
    for (const std::string& m : missing) {
      if (width + 1 + m.size() > 100) {
        fprintf(stderr, "%s\n", line.c_str());
        line = "   ";
        width = line.size();
      }
      line += " " + m;
      width += 1 + m.size();
    }
    fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s <sections folder> <database file>\n", kProgram);
    return 2;
  }
  const std::string folder = argv[1];
  const char* output = argv[2];

  // 1. the tables, one record per row
  std::vector<std::string> files;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return Fail(folder + ": cannot be read", output);
  while (dirent* entry = readdir(dir)) {
    std::string file = entry->d_name;
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".csv") == 0) files.push_back(file);
  }
  closedir(dir);
  std::sort(files.begin(), files.end());
  if (files.empty()) return Fail(folder + ": no section tables (*.csv)", output);
  std::vector<Profile_Record> records;
  for (const std::string& file : files) {
    const Section_Layout* layout = Find_Section_Layout(file);
    if (layout == nullptr) return Fail(file + ": no layout is known for this table", output);
    Section_Table table;
    std::string error;
    if (Read_Section_Table(folder + "/" + file, &table, &error) != 0) return Fail(error, output);
    for (size_t row = 0; row < table.rows.size(); ++row) {
      Profile_Record record;
      if (Fill_Profile_Record(table, row, *layout, &record, &error) != 0) return Fail(error, output);
      records.push_back(record);
      // the half section cut from it, "1/2" and its name
      if (Has_Half_Sections(file)) {
        Profile_Record half;
        if (Fill_Half_I_Record(record, layout->kind == kKindISloped, &half, &error) != 0)
          return Fail(file + ": " + error, output);
        records.push_back(half);
      }
    }
  }

  // 2. sorted by name in byte order, each name once
  std::sort(records.begin(), records.end(), [](const Profile_Record& a, const Profile_Record& b) {
    return memcmp(a.name, b.name, sizeof a.name) < 0;
  });
  std::set<std::string> stored;
  for (size_t i = 0; i < records.size(); ++i) {
    std::string name(records[i].name, sizeof records[i].name);
    name.erase(name.find_last_not_of(' ') + 1);
    if (i > 0 && memcmp(records[i - 1].name, records[i].name, sizeof records[i].name) == 0) {
      return Fail("the section " + name + " is given twice", output);
    }
    stored.insert(name);
  }

  // 3. the names the programs use
  Program_Names names;
  std::string error;
  if (!Read_Program_Names(folder + "/program_names.txt", &names, &error)) return Fail(error, output);
  for (const std::string& name : names.defaults) {
    if (stored.count(name) != 0) continue;
    if (!Has_Family(stored, name)) {
      fprintf(stderr,
              "%s: note: the default section %s is not available: the tables hold no "
              "section of its family\n",
              kProgram, name.c_str());
      continue;
    }
    return Fail("the default section " + name + " is not in the section tables of " + folder,
                output);
  }
  const size_t own_lists = names.lists.size();
  Add_Family_Lists(&names);
  Warn_Missing_List_Entries(names, stored, own_lists);

  // 4. the database, replaced at once
  const std::string temporary = std::string(output) + ".tmp";
  FILE* file = fopen(temporary.c_str(), "wb");
  if (file == nullptr) return Fail(temporary + ": cannot be written", output);
  bool written = fwrite(records.data(), sizeof(Profile_Record), records.size(), file) ==
                 records.size();
  written = fclose(file) == 0 && written;
  if (!written || rename(temporary.c_str(), output) != 0) {
    remove(temporary.c_str());
    return Fail(std::string(output) + ": cannot be written", output);
  }
  printf("%s: %zu sections written to %s\n", kProgram, records.size(), output);
  return 0;
}
