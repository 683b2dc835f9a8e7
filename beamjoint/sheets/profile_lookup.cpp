#include "beamjoint/sheets/profile_lookup.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "common/steel/profile_file.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/geometry/profile_loading.h"

namespace {

constexpr int kCompared = 15;  // characters of a name that tell profiles apart

void Show_Box(const char* title, const char* const* lines, int count) {
  Init_Message_();
  if (title != nullptr) Set_Message_Title_(title);
  for (int i = 0; i < count; ++i) Fill_Message_(lines[i]);
  Draw_Message_();
}

void Put(double* out, float value_cm) {
  if (out != nullptr) *out = 10.0 * value_cm;
}

}  // namespace

int Lookup_Profile_16(char kind_letter, char* name, double* out1, double* out2, double* out3, double* out4,
                      double* out5, double* out6, double* out7) {
  // 1. the profile file
  FILE* file = Open_Profile_File_Or_Say_So();
  if (file == nullptr) return 0;
  // 2. the sought name: upper case, blank-padded and cut to 15 characters
  char sought[kCompared];
  memset(sought, ' ', sizeof sought);
  for (int i = 0; i < kCompared && name[i] != '\0'; ++i)
    sought[i] = static_cast<char>(toupper(static_cast<unsigned char>(name[i])));
  // 3. record by record from the start
  Profile_Record record;
  for (;;) {
    if (fread(&record, sizeof record, 1, file) != 1) {
      fclose(file);
      const char* lines[] = {"das aktuell angegebene Profil", "existiert nicht in der Profildatei!"};
      Show_Box("Warnung", lines, 2);
      return 0;
    }
    char upper[kCompared];
    for (int i = 0; i < kCompared; ++i) upper[i] = static_cast<char>(toupper(static_cast<unsigned char>(record.name[i])));
    if (memcmp(upper, sought, kCompared) == 0) break;
  }
  fclose(file);
  // 4. the kind of section
  if (record.code[3] != kind_letter) {
    const char* line = kind_letter == 'D' ? "Erwarte Doppel-T-Querschnitt" : kind_letter == 'L' ? "Erwarte Winkelprofil" : "???";
    Show_Box("Fehler bei der Profilübernahme", &line, 1);
    return 0;
  }
  // 5. the search form and the values in mm
  memcpy(name, sought, kCompared);
  name[kCompared] = '\0';
  const float* v = record.values;
  Put(out1, v[kPvHeight]);
  Put(out2, v[kPvWidth]);
  Put(out3, v[kPvFlangeThickness]);
  Put(out4, v[kPvWebThickness]);
  if (kind_letter == 'D') Put(out5, v[kPvRootRadius]);
  if (kind_letter == 'L') {
    Put(out5, v[kPvGauge1]);
    Put(out6, v[kPvGauge2]);
    Put(out7, v[kPvGauge3]);
  }
  return 1;
}
