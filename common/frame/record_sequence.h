// The sequences of a component record: check, write and read its parts in their order.
//
// A proof type describes its record once, as a constant table of parts (geometry, material,
// fasteners, loads ...), each with the three functions that check, write and read it, and its
// Check_Record_N, Write_Record_N and Read_Record_N are one call each over that table:
//
//   constexpr Record_Part<Nachweis_Record_1> kRecord_Parts_1[] = {
//       {Check_Field<&Nachweis_Record_1::geometry, Check_Geometry_1>, Write_Geometry_1,
//        Read_Geometry_1},
//       kMaterial_Part_Of<Nachweis_Record_1>,
//       kBolt_Part_Of<Nachweis_Record_1>,
//       Field_Part<&Nachweis_Record_1::loads, Check_Loads_1, Write_Loads_1, Read_Loads_1>,
//   };
//   int Write_Record_1(FILE* file, const Nachweis_Record_1* record) {
//     return Write_Record_Parts(file, record, kRecord_Parts_1, kPartBoxOnly);
//   }
//
// The material and fastener rows every record shares are in common/steel/steel_record_parts.h.
#pragma once

#include <stdio.h>

#include <span>
#include <type_traits>

#include "common/oli/error_list.h"

// One part of a record. Invariant: all three functions are set; each returns 0 on success.
// A writer or reader that fails has shown its own box ("Schreibfehler !!!", "Lesefehler !!!" or
// "Datenfehler !!!"); a check shows none.
template <typename Record>
struct Record_Part {
  int (*check)(Record* record);                    // may fill derived values of its part
  int (*write)(FILE* file, const Record* record);  // writes the part's lines
  int (*read)(FILE* file, Record* record);         // stores what it read, also on failure
};

// What the record adds after the box of a part that failed to write or read.
enum Record_Box {
  kPartBoxOnly = 0,   // nothing: the caller (the driver) shows the record's box
  kRecordBoxToo = 1,  // the record shows "Schreibfehler !!!" / "Lesefehler !!!" once more
};

// The status of a record whose part failed to write: 102 after the second box when box is
// kRecordBoxToo, 102 without a box otherwise.
int Record_Write_Failed(Record_Box box);
// The same for a part that failed to read: 101, with the "Lesefehler !!!" box when kRecordBoxToo.
int Record_Read_Failed(Record_Box box);

// Checks the parts in their order (record read and written: checks fill derived values). The
// first part that fails ends the sequence. Returns 0 when every part is usable, else 1.
template <typename Record>
int Check_Record_Parts(Record* record,
                       std::span<const Record_Part<std::type_identity_t<Record>>> parts) {
  for (const Record_Part<Record>& part : parts) {
    if (part.check(record) != 0) return 1;
  }
  return 0;
}

// Writes the parts in their order into the open file. The first part that fails ends the
// sequence (its box shown); then box decides on the record's own. Returns 0, or 102.
template <typename Record>
int Write_Record_Parts(FILE* file, const Record* record,
                       std::span<const Record_Part<std::type_identity_t<Record>>> parts,
                       Record_Box box) {
  for (const Record_Part<Record>& part : parts) {
    if (part.write(file, record) != 0) return Record_Write_Failed(box);
  }
  return 0;
}

// Reads the parts in their order from the open file, then checks the whole record. The first
// part that fails ends the sequence (its box shown; what it and the parts before it read stays
// in the record); then box decides on the record's own box. Returns 0; 101 after a failed part;
// 103 with the "Datenfehler !!!" box when every part was read but the check refuses the record.
template <typename Record>
int Read_Record_Parts(FILE* file, Record* record,
                      std::span<const Record_Part<std::type_identity_t<Record>>> parts,
                      Record_Box box) {
  for (const Record_Part<Record>& part : parts) {
    if (part.read(file, record) != 0) return Record_Read_Failed(box);
  }
  if (Check_Record_Parts(record, parts) != 0) return Show_Data_Error();
  return 0;
}

// The record that a pointer to one of its fields belongs to (&Nachweis_Record_1::loads gives
// Nachweis_Record_1).
template <typename>
struct Record_Of_Field;
template <typename Record, typename Part>
struct Record_Of_Field<Part Record::*> {
  using type = Record;
};
template <auto Field>
using Record_Of_Field_t = typename Record_Of_Field<decltype(Field)>::type;

// Part functions that take the field alone (Check_Loads_1(&record->loads)) as functions of the
// whole record, for the rows of a part table.
template <auto Field, auto Check>
int Check_Field(Record_Of_Field_t<Field>* record) {
  return Check(&(record->*Field));
}
template <auto Field, auto Write>
int Write_Field(FILE* file, const Record_Of_Field_t<Field>* record) {
  return Write(file, &(record->*Field));
}
template <auto Field, auto Read>
int Read_Field(FILE* file, Record_Of_Field_t<Field>* record) {
  return Read(file, &(record->*Field));
}

// The row of a part that is one field of the record and is served by three functions of that
// field.
template <auto Field, auto Check, auto Write, auto Read>
constexpr Record_Part<Record_Of_Field_t<Field>> Field_Part = {
    Check_Field<Field, Check>, Write_Field<Field, Write>, Read_Field<Field, Read>};
