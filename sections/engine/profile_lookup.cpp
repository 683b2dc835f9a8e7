// The one-entry cache over the search of the profile database.
#include "sections/engine/profile_lookup.h"

#include <string.h>

Profile_Cache g_profile_cache;

void Clear_Profile_Cache(void) { g_profile_cache = Profile_Cache{}; }

int Search_Profile_Records(char* name, FILE* file, int count, float values_out[kProfileValueCount],
                           char code_out[5]) {
  int record_number = 0;
  Search_Profile_File(name, file, count, values_out, code_out, &record_number);
  return record_number;
}

int Lookup_Profile_Cached(char* name, float values_out[kProfileValueCount], char code_out[5]) {
  if (name == nullptr) return 0;
  // 1. the name up to its first blank
  char* blank = strchr(name, ' ');
  if (blank != nullptr) *blank = '\0';

  // 2. the cached profile
  if (g_profile_cache.record_number != 0 && strcmp(name, g_profile_cache.name) == 0) {
    memcpy(values_out, g_profile_cache.values, sizeof g_profile_cache.values);
    memcpy(code_out, g_profile_cache.code, sizeof g_profile_cache.code);
    return g_profile_cache.record_number;
  }

  // 3. the database; no outputs when it is not there
  FILE* file = Open_Profile_Database();
  if (file == nullptr) return 0;
  const int count = Get_Profile_Record_Count(file);
  if (count < 1) {
    fclose(file);
    return 0;
  }

  // 4. the search; a hit replaces the cache
  const int record_number = Search_Profile_Records(name, file, count, values_out, code_out);
  fclose(file);
  if (record_number != 0) {
    snprintf(g_profile_cache.name, sizeof g_profile_cache.name, "%.*s", kProfileNameLength, name);
    memcpy(g_profile_cache.values, values_out, sizeof g_profile_cache.values);
    memcpy(g_profile_cache.code, code_out, sizeof g_profile_cache.code);
    g_profile_cache.record_number = record_number;
  }
  return record_number;
}
