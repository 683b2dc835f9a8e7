// The column sections of the pinned column bases.
#include "typcheck/columnbases/column_base_profiles.h"

#include <cctype>
#include <cstdio>

#include "common/steel/profile_file.h"
#include "platform/zorbwin/zorbwin.h"

int Column_Section_Shape(const char* name) {
  if (name == nullptr) return kColumnShapeOther;
  const char first = static_cast<char>(toupper(static_cast<unsigned char>(name[0])));
  const char second = first != '\0' ? static_cast<char>(toupper(static_cast<unsigned char>(name[1]))) : '\0';
  switch (first) {
    case 'I':
    case 'H':
    case 'D':
    case 'S':
    case 'W': return kColumnShapeOpen;
    case 'M': return second == 'S' ? kColumnShapeRectHollow : kColumnShapeOpen;
    case 'R': return kColumnShapeRoundTube;
    case 'T': return kColumnShapeT;
    case 'U':
    case 'C': return kColumnShapeChannel;
    case 'L': return kColumnShapeAngle;
    default: return kColumnShapeOther;
  }
}

bool Column_Shape_Admitted(int shape) {
  return shape == kColumnShapeOpen || shape == kColumnShapeRectHollow || shape == kColumnShapeRoundTube;
}

void Show_Column_Profile_Refused() { PrintMessage_("Profiltyp nicht zugelassen"); }

void Column_Profile_Fields(int shape, const float P[], double fields[4]) {
  fields[0] = 10.0 * P[kPvWidth];
  fields[1] = 10.0 * P[kPvFlangeThickness];
  fields[2] = 10.0 * (P[kPvHeight] - 2.0 * P[kPvFlangeThickness]);
  fields[3] = 10.0 * P[kPvWebThickness];
  if (shape == kColumnShapeRectHollow) fields[2] = 10.0 * P[kPvHeight];
  if (shape == kColumnShapeRoundTube) {
    fields[1] = 10.0 * P[kPvWebThickness];
    fields[2] = 0.0;
  }
}

int Look_Up_Column_Profile(const char* name, int shape, double fields[4]) {
  char sought[kProfileNameLength + 1];
  snprintf(sought, sizeof sought, "%s", name != nullptr ? name : "");
  float P[kProfileValueCount] = {};
  char code[5] = "";
  Read_Profile_Values(sought, P, code);
  if (code[0] == 'E' || code[0] == '\0') return 1;
  Column_Profile_Fields(shape, P, fields);
  return 0;
}
