// The main geometry sheet of the secondary-beam connection behind toolbar button 1: base type,
// arrangement of the secondary beams and, through buttons over the system picture, the sheets
// of the members, notches and bolt layout, with a live drawing of the connection.
#pragma once

#include <stddef.h>

#include "beamjoint/record/beamjoint_record.h"

// The geometry part of the record: every field before the material part.
constexpr size_t kGeometryPartSize_16 = offsetof(Nachweis_Record_16, material);

// "allgemeiner gelenkiger Trägeranschluss" on *record (changed in place while the sheet is open,
// so that the live drawing follows every action) with *bolts passed to the bolt-layout sheet.
// After every action the typified preview and the geometry pass run on the current data. OK
// keeps the changes and returns 1; cancel puts the geometry part back as it was when the sheet
// opened and returns 0 (bolt changes stay).
int Edit_Geometry_16(Nachweis_Record_16* record, Bolt_Part* bolts);

// Makes a symmetric arrangement really symmetric. The sides count as equal when the secondary
// beams agree in found, kind, h, b, t, s, the elements in found, a, b, s and the three gauges,
// and the notches in every value (names and the rest are not compared): then 1 at once.
// Otherwise the sheet "Nachfrage" asks which side to copy onto the other (beam, element and
// notch blocks whole): 1 after OK, 0 after cancel (nothing copied).
int Ask_Symmetry_16(Nachweis_Record_16* record);

// Keeps a copy of the geometry part of *record; Restore_Geometry_16 writes it back.
void Save_Geometry_16(const Nachweis_Record_16* record);
void Restore_Geometry_16(Nachweis_Record_16* record);
