// Rolled profiles for the section engine: the search of the profile database DATA/PROFIL by
// name, with the last profile found kept in a one-entry cache, because one check asks for the
// same profile several times (descriptor set-up, dimension read-back, model build).
#pragma once

#include <stdio.h>

#include "common/steel/profile_file.h"

// The one-entry cache.
// Invariant: record_number is 0 exactly when the cache is empty (name empty, values 0, code
// empty); otherwise name, values and code are those of record record_number of the database
// the search read them from. The name is at most 16 characters, terminated.
struct Profile_Cache {
  char name[kProfileNameLength + 1];
  float values[kProfileValueCount];
  char code[kProfileCodeLength + 1];
  int record_number;
};
extern Profile_Cache g_profile_cache;

// Looks the profile `name` up, first in the cache, then in DATA/PROFIL (the frame's copy of
// DATA, else the environment). The name is cut in place at its first blank. Returns the record
// number (from 1) with the 35 values and the code (4 characters, terminated) of the profile;
// a hit of the file replaces the cache. Returns 0 when the name is not found (values 0 and code
// "ERR"; the cache keeps its profile) and 0 with the outputs untouched when DATA is not set or
// the database cannot be opened or its size is no whole number of records. The record count
// is taken from the file's size, so a database of any size serves.
int Lookup_Profile_Cached(char* name, float values_out[kProfileValueCount], char code_out[5]);

// Empties the cache (for a new database, and for tests).
void Clear_Profile_Cache(void);

// Bisection over `count` records of an open database (Search_Profile_File): the record number
// with values and code, or 0 with 35 zero values and the code "ERR". The name is cut in place
// at its first blank.
int Search_Profile_Records(char* name, FILE* file, int count, float values_out[kProfileValueCount],
                           char code_out[5]);

// 1 when Search_Profile_Records finds nothing (values 0, code "ERR"), 0 when it finds the
// profile.
inline int Check_Profile_Lookup(char* name, FILE* file, int count,
                                float values_out[kProfileValueCount], char code_out[5]) {
  return Search_Profile_File(name, file, count, values_out, code_out);
}

// The name of record n (from 1) into name_out[17], ended at its first blank; the empty name
// when the record cannot be read. Always 0.
inline int Read_Profile_Name_At(FILE* file, int n, char name_out[kProfileNameLength + 1]) {
  return Read_Profile_Record_Name(file, n, name_out);
}
