#include "colbase/plate/fem/plate_model_files.h"

#include <stdarg.h>
#include <stdint.h>
#include <string.h>

#include "colbase/plate/fem/free_format_reader.h"
#include "common/files/regular_files.h"

Plate_Model g_plate_model;
FILE* g_plate_listing = nullptr;

bool Open_Plate_Listing(const char* name) {
  Close_Plate_Listing();
  g_plate_listing = Open_Replacing_File(name, "w");
  if (g_plate_listing == nullptr) return false;
  fputs("#SHOWTABLE\n 1 0 0\n aus FEM_PL\n 0 0 -1 -1\n", g_plate_listing);
  return true;
}

void Close_Plate_Listing() {
  if (g_plate_listing == nullptr) return;
  fputs("#END_OF_TEXT\n", g_plate_listing);
  fclose(g_plate_listing);
  g_plate_listing = nullptr;
}

void Plate_Listing_Line(const char* format, ...) {
  if (g_plate_listing == nullptr) return;
  va_list arguments;
  va_start(arguments, format);
  vfprintf(g_plate_listing, format, arguments);
  va_end(arguments);
}

void Format_Int_Digits(int value, char* field, int width) {
  const int w = width < 0 ? -width : width;
  if (w == 0 || w > 5) return;
  int power = 1;
  for (int n = 1; n < w; ++n) power *= 10;
  for (int n = w - 1, k = 0; n >= 0; --n, ++k, power /= 10) {
    const int digit = value / power;
    const int code = 48 + digit;
    field[k] = (code < 0 || code > 255) ? '*' : static_cast<char>(code);
    value -= digit * power;
  }
  if (width < 0)
    for (int k = 0; k < w - 1 && field[k] == '0'; ++k) field[k] = ' ';
}

bool Plate_File_Base(std::string_view argument, char base[kPlate_Name_Size]) {
  constexpr std::string_view kModel_Suffix = "f.inp";
  base[0] = '\0';
  if (argument.size() >= kModel_Suffix.size() &&
      argument.substr(argument.size() - kModel_Suffix.size()) == kModel_Suffix)
    argument.remove_suffix(kModel_Suffix.size());
  if (argument.empty() || argument.size() + kPlate_Suffix_Length >= static_cast<size_t>(kPlate_Name_Size) ||
      argument.find('\0') != std::string_view::npos)
    return false;
  memcpy(base, argument.data(), argument.size());
  base[argument.size()] = '\0';
  return true;
}

void Plate_File_Name(char name[kPlate_Name_Size], const char* base, const char* suffix) {
  snprintf(name, kPlate_Name_Size, "%s%s", base, suffix);
}

int Read_Plate_Model(FILE* file, Plate_Model& m) {
  if (file == nullptr) return kPlate_Model_Unreadable;
  auto bad = [](int status) { return status != kFree_Format_Ok; };
  // 1. plate and mesh; the mesh is kept between 10 and 40 divisions
  if (bad(Read_Free_Record(file, m.a, m.b, m.t, m.ndx, m.ndy))) return kPlate_Model_Unreadable;
  m.ndx = m.ndx < 10 ? 10 : (m.ndx > 40 ? 40 : m.ndx);
  m.ndy = m.ndy < 10 ? 10 : (m.ndy > 40 ? 40 : m.ndy);
  // 2. concrete and plate steel
  if (bad(Read_Free_Record(file, m.concrete_class, m.gamma_b, m.tau_r))) return kPlate_Model_Unreadable;
  if (m.concrete_class < 1 || m.concrete_class > 5) return kPlate_Model_Outside;
  if (m.gamma_b <= 0.0f) m.gamma_b = 1.3f;
  // 3. counts, refused before anything is stored beyond the arrays
  if (bad(Read_Free_Record(file, m.nlin, m.npkt))) return kPlate_Model_Unreadable;
  if (m.nlin < 0 || m.nlin > kPlate_Max_Lines || m.npkt < 0 || m.npkt > kPlate_Max_Points)
    return kPlate_Model_Outside;
  // 4. points
  for (int i = 0; i < m.npkt; ++i) {
    if (bad(Read_Free_Record(file, m.point_x[i], m.point_y[i]))) return kPlate_Model_Unreadable;
    Plate_Listing_Line(" koor i: %d %g %g\n", i, m.point_x[i], m.point_y[i]);
  }
  // 5. wall lines between points of the list
  for (int i = 0; i < m.nlin; ++i) {
    Plate_Wall_Line& line = m.lines[i];
    if (bad(Read_Free_Record(file, line.start, line.end, line.q_start, line.q_end))) return kPlate_Model_Unreadable;
    if (line.start < 0 || line.start >= m.npkt || line.end < 0 || line.end >= m.npkt) return kPlate_Model_Outside;
    Plate_Listing_Line(" Spannungen in Linie i: %d %d %d %g %g\n", i, line.start, line.end, line.q_start,
                       line.q_end);
  }
  // 6., 7. anchors
  if (bad(Read_Free_Record(file, m.nanch))) return kPlate_Model_Unreadable;
  if (m.nanch < 0 || m.nanch > kPlate_Max_Anchors) return kPlate_Model_Outside;
  for (int i = 0; i < m.nanch; ++i) {
    Plate_Anchor& anchor = m.anchors[i];
    if (bad(Read_Free_Record(file, anchor.x, anchor.y, anchor.c, anchor.d, anchor.r1, anchor.r2)))
      return kPlate_Model_Unreadable;
    if (anchor.c == -1.0f) anchor.c = 2100.0f;
    Plate_Listing_Line(" Anker i: %d %g %g %g %g\n", i, anchor.x, anchor.y, anchor.c, anchor.d);
  }
  return kPlate_Model_Ok;
}

int Write_Plate_Result(const char* name, int nkoor, int nele, const double coordinates[], const int corners[],
                       const double pressures[], double p_min, double p_max) {
  FILE* file = Open_Replacing_File(name, "w");
  if (file == nullptr) return -1;
  fprintf(file, " %d %d 4\n", nkoor, nele);
  for (int k = 0; k < nkoor; ++k) fprintf(file, "%10.3f%10.3f\n", coordinates[2 * k], coordinates[2 * k + 1]);
  for (int e = 0; e < nele; ++e)
    fprintf(file, "%8d%8d%8d%8d\n", corners[4 * e], corners[4 * e + 1], corners[4 * e + 2], corners[4 * e + 3]);
  for (int k = 0; k < nkoor; ++k) fprintf(file, "%10.3f\n", pressures[k]);
  fprintf(file, "%10.3f%10.3f\n", p_min, p_max);
  const bool sound = ferror(file) == 0;
  if (fclose(file) != 0 || !sound) {
    remove(name);
    return -1;
  }
  return 0;
}

FILE* Open_Plate_Scratch(const char* name) { return Open_Replacing_File(name, "w+b"); }

int Write_Plate_Scratch(FILE* file, const double values[], int count) {
  if (file == nullptr || count < 0) return -1;
  rewind(file);
  const uint64_t bytes = static_cast<uint64_t>(count) * sizeof(double);
  if (fwrite(&bytes, sizeof bytes, 1, file) != 1 ||
      fwrite(values, sizeof(double), static_cast<size_t>(count), file) != static_cast<size_t>(count) ||
      fwrite(&bytes, sizeof bytes, 1, file) != 1 || fflush(file) != 0)
    return -1;
  return 0;
}

int Read_Plate_Scratch(FILE* file, double values[], int count) {
  if (file == nullptr || count < 0) return -1;
  rewind(file);
  const uint64_t expected = static_cast<uint64_t>(count) * sizeof(double);
  uint64_t before = 0, after = 0;
  if (fread(&before, sizeof before, 1, file) != 1 || before != expected ||
      fread(values, sizeof(double), static_cast<size_t>(count), file) != static_cast<size_t>(count) ||
      fread(&after, sizeof after, 1, file) != 1 || after != expected)
    return -1;
  return 0;
}

void Close_Plate_Scratch(FILE* file, const char* name) {
  if (file != nullptr) fclose(file);
  remove(name);
}
