// The steel-grade sheets "STAHLSORTE" (one, two and three materials, one material with the
// buckling curves of DIN 18800-2 Table 5) and the sheet "Materialdaten" in which the values of
// a special material (grade 14) are typed. They edit a component's material part in place.
//
// Each sheet opens around a centre point it keeps for the whole run (first the centre of the
// screen) and is modal: built, edited until OK or Cancel, removed. Values confirmed in
// "Materialdaten" reach the part at once; a later Cancel of the steel-grade sheet does not undo
// them.
#pragma once

#include "common/steel/material_part.h"

// Slot modes of Dialog_User_Material: which entry of the part is typed.
constexpr int kUserMaterialEntry1 = 1;
constexpr int kUserMaterialEntry2 = 2;
constexpr int kUserMaterialEntry3 = 3;
constexpr int kUserMaterialSheet = 4;  // entry2 as a trapezoidal sheet: no thick yield strength

// One material (components with one steel). The grade list offers the choice grades (5..13);
// the yes/no box "Materialkennwerte" marks a special material whose values the more-button
// opens. On OK entry1 and main receive the grade (14 for a special material) and, for a table
// grade, its E, G, f_y,k (t <= 40 mm) and f_y,k (t > 40 mm); mode becomes |mode| (-1 becomes 1)
// and Fill_Material_Part validates the part. Reads and writes *part. Returns 1 after OK, 0 after
// Cancel.
int Dialog_Steel_Grade(Material_Part* part);

// Two materials, labelled by g_frame.current_proof_type (1 "Zugband"/"Laschen", 3, 4, 25, 12,
// 24 ...). On OK entry1 and entry2 receive their grades and table values as above, mode becomes
// 2 and Fill_Material_Part validates; main is not changed. Returns 1 after OK, 0 after Cancel.
int Dialog_Steel_Grade_2(Material_Part* part);

// Three materials, labelled by g_frame.current_proof_type and, for proof type 23, by `variant`
// (non-zero: end plate, 0: angle cleats). On OK entry1..entry3 receive their grades and values,
// mode becomes 3 and Fill_Material_Part validates; main is not changed. Returns 1 after OK, 0
// after Cancel.
int Dialog_Steel_Grade_3(Material_Part* part, int variant);

// One material and the buckling curves (lateral-torsional buckling checks). standard_curve_y
// and standard_curve_z (0..3 = curve a..d) are the curves of the section by DIN 18800-2
// Table 5, shown and fixed while "Standard" is chosen. On OK as Dialog_Steel_Grade, and
// curve_mode (1 "Standard", 2 "Benutzerdefiniert"), curve_y and curve_z are stored. Returns 1
// after OK, 0 after Cancel.
int Dialog_Steel_Grade_Buckling(Material_Part* part, int standard_curve_y, int standard_curve_z);

// "Materialdaten": E, G, f_y,k and f_y,k (t > 40 mm) of one special material, in N/mm². The
// fields start with the values of the slot's entry (slot_mode 1: entry1, 2 and 4: entry2,
// 3: entry3); an entry with E below 0.01 starts with 210000, 81000, 240 and 215 instead, and
// these are written into main at once. OK is accepted only for a mechanically sensible pair of
// moduli: G > 0 and 0 < nu <= 0.5 with nu = E / (2 G) - 1; otherwise the message box asks for
// other values and editing goes on. An accepted input is written into main's E, G, fy and
// fy_thick (slot mode 4 keeps the fy_thick it started with); the caller copies main into the
// slot's entry. Returns 1 after an accepted OK, 0 after Cancel or for a slot mode outside 1..4
// (no sheet shown).
int Dialog_User_Material(Material_Part* part, int slot_mode);

// How "Materialdaten" starts an entry that holds no values (E below 0.01).
enum User_Material_Start {
  kUser_Material_Start_S235,   // with 210000, 81000, 240 and 215, written into main at once
  kUser_Material_Start_As_Is,  // with the entry's values as they are (zeros)
};
// Dialog_User_Material with the start rule `start`; otherwise the same sheet and contract.
int Dialog_User_Material_Starting(Material_Part* part, int slot_mode, User_Material_Start start);

// The sheet the steel-grade dialogs open for a special material: Dialog_User_Material unless a
// program sets its own sheet of the same contract before it opens them.
extern int (*User_Material_Sheet)(Material_Part* part, int slot_mode);
