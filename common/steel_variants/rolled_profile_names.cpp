/*
 * Narrows the frame's profile name routines to families 1 to 10 and converts their results to the
 * conventions of these programs; the family check comes before an index or a name is handed out.
 */
#include "common/steel_variants/rolled_profile_names.h"

#include <cstring>

namespace {

bool Is_Family_NT16(int family) { return family >= 1 && family <= kFamilyCountNT16; }

}  // namespace

int Find_Profile_Size_Index_NT16(const char* name, int family) {
  if (!Is_Family_NT16(family)) return -1;
  // The frame's search marks "not found" as -(count + 1).
  const int index = Find_Profile_Size_Index(name, family);
  // A list of 24 sizes reports a miss as −25, which becomes 25, so callers must compare with the
  // count, not the sign.
  return index >= 0 ? index : -index;
}

const char* Parse_Rolled_Profile_Name_NT16(int* index, int* family, const char* name) {
  *index = -1;
  *family = -1;
  int found_index = -1;
  int found_family = -1;
  const char* suffix = Parse_Rolled_Profile_Name(&found_index, &found_family, name);
  // The frame's answer sits in locals, so a rejected family leaves both outputs at −1.
  if (!Is_Family_NT16(found_family)) return nullptr;
  *family = found_family;
  *index = Find_Profile_Size_Index_NT16(name, found_family);
  return suffix;
}

int Compose_Rolled_Profile_Name_NT16(int index, int family, char* buffer) {
  if (!Is_Family_NT16(family) || Get_Profile_Family_Size(family, index) == nullptr) return 0;
  Compose_Rolled_Profile_Name(index, family, buffer);
  return static_cast<int>(strlen(buffer));
}
