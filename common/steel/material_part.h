// The material part of every component record: the component's steel grade, the material
// values of up to three of its parts and the buckling-curve choice; filled from the steel-grade
// table, written to and read from the component's input file.
#pragma once

#include <stdio.h>

#pragma pack(push, 1)
// One material.
// Invariant: strengths and moduli in N/mm²; name is NUL-terminated within its 21 bytes; the
// spares are never read or written here and keep what the record holds.
struct Material_Entry {
  int grade;       // steel-grade number 0..14 (14: special material)
  float fy;        // f_y,k up to 40 mm
  float spare1;
  float fy_thick;  // f_y,k above 40 mm
  float E;
  float G;
  float spare2;
  char name[21];   // grade name
};

// Invariant: main.grade is 0..14 after a successful read or fill; mode < 0 means every entry
// holds the table values of main.grade, mode >= 0 that the entries hold explicit values (the
// input file stores entry1, entry2 when mode >= 2, entry3 when mode == 3).
struct Material_Part {
  int mode;             // -1 filled from the table; 0, 1, 2, 3 explicit values
  Material_Entry main;  // the component's grade and its name
  Material_Entry entry1;  // first part of the component (the only one of a one-material part)
  Material_Entry entry2;
  Material_Entry entry3;
  int curve_mode;  // 1 "Standard" (curves by DIN 18800-2 Table 5), else user-defined
  int curve_y;     // user's curve perpendicular to y, 0..3 = a..d
  int curve_z;     // user's curve perpendicular to z, 0..3 = a..d
};
#pragma pack(pop)
static_assert(sizeof(Material_Entry) == 49, "Material_Entry is 49 bytes in every record");
static_assert(sizeof(Material_Part) == 212, "Material_Part is 212 bytes in every record");

// The grade number a stored grade stands for today: the old numbers 0..3 (the S235 rows) are read
// as 5 and 4 (S355J0) as 7; every other number is itself. Applied to main.grade wherever a
// record gets its material part (reading an input file, taking the built-in defaults), so that
// what is saved is what a reopen reads. Header-only, so the frame can use it on a default image.
constexpr int Current_Grade_Number(int grade) {
  return grade >= 0 && grade < 4 ? 5 : grade == 4 ? 7 : grade;
}

// 1 when main.grade is outside 0..14, else 0. Reads *part.
int Check_Material_Number(const Material_Part* part);

// With mode < 0, fills main and the three entries from the table row of main.grade (fy for
// thickness up to 40 mm, fy_thick, E, G, name; spares kept). With mode >= 0 changes nothing.
// Returns 1 when Check_Material_Number fails (nothing changed), else 0.
int Fill_Material_Part(Material_Part* part);

// Stores grade in main.grade and returns Fill_Material_Part.
int Set_Material_Number(Material_Part* part, int grade);

// Writes the material lines of the input file: "%d\n" (main.grade) when mode < 0; else
// "%d %d %d %d %d\n" (main.grade, mode, curve_mode, curve_y, curve_z) and one line
// "%d %f %f %f %f\n" (grade, E, G, fy, fy_thick) for entry1, entry2 (mode >= 2) and entry3
// (mode == 3). Returns 0, or 102 after the "Schreibfehler !!!" box at the first line that
// cannot be written.
int Write_Material_Part(FILE* file, const Material_Part* part);

// Reads the material lines written by Write_Material_Part into *part. A first line with fewer
// than five numbers is the short form (mode -1, curve_mode 1, curves 0). Old grade numbers
// 0..3 become 5 and 4 becomes 7. Returns 0; 101 after the "Lesefehler !!!" box when the grade
// or an entry line cannot be read (what was read stays); 103 after the "Datenfehler !!!" box
// when the grade is outside 0..14 (nothing filled).
int Read_Material_Part(FILE* file, Material_Part* part);

// Appends the names of the grades kFirstChoiceGrade..kLastChoiceGrade (5..13 today) to the
// property-sheet string list `list` (black) and returns the list index of current_grade (0 for
// the first), 0 when it is not among them.
int Fill_Material_Choice_List(int list, int current_grade);

// The grade of a list index (kFirstChoiceGrade + index); kFirstChoiceGrade for an index outside
// the list.
int Material_Number_Of_Choice(int index);
