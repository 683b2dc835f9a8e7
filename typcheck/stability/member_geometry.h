// The geometry part that the lateral-torsional-buckling checks (proof types 7, 8 and 9) share: a
// member section by name and type, the member line (L, β_y, β_z, β_0 and the counts of
// intermediate supports) and the six plates; the checks with bending (8, 9) hold the member
// exponent n after the type as well. The records hold it with the same field names
// (Geometry_Part_7, _8, _9); each type keeps its own entries, which call these.
#pragma once

#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/typified_sections.h"

// Characters of the member line read after its four numbers (the two counts of intermediate
// supports of newer files) by the checks with bending.
constexpr int kMemberSupportTextLength = 19;

// Whether a geometry part holds the member exponent n (types 8 and 9; type 7 has none).
template <typename G>
constexpr bool kHasMemberExponent = requires(const G& g) { g.n; };

// Stores the values into *geometry (a null name is the empty name, padded to 16 characters);
// the member exponent of types 8 and 9 is their entries' to store. The part is byte-packed:
// filled as a copy, then stored whole.
template <typename G>
void Store_Member_Geometry(G* geometry, const char* name, int type, float L, float beta_y,
                           float beta_z, float beta_0, int n_y, int n_z, float b1, float t1,
                           float b2, float t2, float b3, float t3) {
  G g = *geometry;
  Pad_Name_16(g.Profile_Name, name != nullptr ? name : "");
  g.Section_Type = type;
  g.L = L;
  g.beta_y = beta_y;
  g.beta_z = beta_z;
  g.beta_0 = beta_0;
  g.n_y = n_y;
  g.n_z = n_z;
  g.b1 = b1;
  g.t1 = t1;
  g.b2 = b2;
  g.t2 = t2;
  g.b3 = b3;
  g.t3 = t3;
  *geometry = g;
}

// 0 for a section type the section values know (welded I .. rectangular tube), else 1: any
// other would leave the results of an earlier section.
inline int Check_Member_Section_Type(int type) {
  return type >= kSectionWeldedI && type <= kSectionRectangularTube ? 0 : 1;
}

// Writes the quoted name, the type line " %d\n" (with the member exponent " %d %f\n"),
// " %f %f %f %f %d %d\n" (member line) and " %f %f %f %f %f %f\n" (plates). Returns 0, or 102
// after the "Schreibfehler !!!" box.
template <typename G>
int Write_Member_Geometry(FILE* file, const G& g) {
  if (Write_Quoted_Name(file, g.Profile_Name) != 0 || ferror(file) != 0) return Show_Write_Error();
  int printed = 0;
  if constexpr (kHasMemberExponent<G>) printed = fprintf(file, " %d %f\n", g.Section_Type, g.n);
  else printed = fprintf(file, " %d\n", g.Section_Type);
  if (!Written(file, printed)) return Show_Write_Error();
  printed = fprintf(file, " %f %f %f %f %d %d\n %f %f %f %f %f %f\n", g.L, g.beta_y, g.beta_z,
                    g.beta_0, g.n_y, g.n_z, g.b1, g.t1, g.b2, g.t2, g.b3, g.t3);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

// Reads what Write_Member_Geometry writes; the member line of older files has no support counts
// (they read as none), and only the first support_text_length characters after its four numbers
// are scanned for them. What was read before a value failed is stored. An unknown section type
// is the record check's to refuse (data error 103), not a read error. Returns 0, or 101 after
// the "Lesefehler !!!" box.
template <typename G>
int Read_Member_Geometry(FILE* file, G* geometry, int support_text_length) {
  // The part is byte-packed: read into locals, then store what was read.
  G g = *geometry;
  char name[17] = "";
  if (Read_Quoted_Name(file, name) != 0) return Show_Read_Error();
  memcpy(g.Profile_Name, name, sizeof name);
  *geometry = g;

  // the type line: the type, and for the checks with bending the member exponent
  constexpr int kHeadValues = kHasMemberExponent<G> ? 2 : 1;
  int type = 0;
  int head = 0;
  if constexpr (kHasMemberExponent<G>) {
    float n = 0.0f;
    head = Scan_Input(file, " %d %f", &type, &n);
    if (head >= 2) g.n = n;
  } else {
    // the type alone on its line: a line that runs on is another proof type's
    head = Scan_Input(file, " %d", &type);
    if (head == 1 && !At_Line_End(file)) head = 0;
  }
  if (head >= 1) g.Section_Type = type;
  *geometry = g;
  if (head != kHeadValues) return Show_Read_Error();

  float m[4] = {g.L, g.beta_y, g.beta_z, g.beta_0};
  int n_y = 0, n_z = 0;
  const int members = Read_Member_Line(file, m, &n_y, &n_z, support_text_length);
  g.L = m[0];
  g.beta_y = m[1];
  g.beta_z = m[2];
  g.beta_0 = m[3];
  *geometry = g;
  if (members != 4) return Show_Read_Error();
  g.n_y = n_y;
  g.n_z = n_z;
  *geometry = g;

  float p[6] = {g.b1, g.t1, g.b2, g.t2, g.b3, g.t3};
  const int plates = Scan_Input(file, " %f %f %f %f %f %f", &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
  g.b1 = p[0];
  g.t1 = p[1];
  g.b2 = p[2];
  g.t2 = p[3];
  g.b3 = p[4];
  g.t3 = p[5];
  *geometry = g;
  return plates == 6 ? 0 : Show_Read_Error();
}
