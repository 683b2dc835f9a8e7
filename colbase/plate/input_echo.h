// The input echo of the column-base output list: the tables that repeat the input (foundation
// and material data, column and plate, anchors, the column section, the design forces and the
// loads handed to the foundation) and the two scaled sketches (the plan of the base plate, the
// footing in view and plan). The writers only format; nothing here computes a check.
//
// Units as in the records: the column-base record mm, degrees, kN, kNm; the stored FE geometry
// of the column section cm in the plate system; the foundation record m.
#pragma once

#include <stdio.h>

#include "colbase/foundation/foundation_record.h"
#include "colbase/frame/column_base_record.h"

// The resolution value of a picture of width x height cm: its area in 300-dot-per-inch pixels
// divided by 8, that is the area in cm² times kPicture_Resolution_Per_Cm2.
int Picture_Resolution(double width_cm, double height_cm);
constexpr double kPicture_Resolution_Per_Cm2 = 300.0 / 2.54 * (300.0 / 2.54) * 0.125;

// Side of the square of the plan sketch (cm) for the larger plate dimension L (mm): 5.0 up to
// 1000 mm, 5 + 7 L/2000 up to 2000 mm, 12.0 above.
double Plate_Sketch_Side(double larger_plate_side_mm);

// Plan sketch of the base plate with the column walls of the stored FE geometry, the anchors
// with their numbers and, with shear transfer by shear key, the key's outline, seen with x' to
// the right and y' upwards (the axes drawn through the plate centre, as the anchor table and the
// section's node table count them); the plate's whole outline stands inside the sketch, a margin
// of 0.12 times its larger side around it. Writes no closing
// " -1" line (the caller's picture follows). Returns the drawn plate length in cm.
double Write_OLI_Plate_Sketch(FILE* oli, double width, double height, const Column_Base_Record* record,
                              int anchor_count, const Anchor_Record* anchors);

// View and plan of the footing with base plate, grout joint, plinth and column.
void Write_OLI_Foundation_Sketch(FILE* oli, double width, double height, const Foundation_Geometry_Part* geometry,
                                 const Foundation_Material_Part* material, const Column_Base_Record* record);

// The foundation, material and soil data; opens the text block that Write_OLI_Column_Plate_Data
// closes. With shown 0 only the concrete lines. The edge distances come from the static heights
// of the foundation's bending design, the concrete modulus from the first combination's result.
void Write_OLI_Foundation_Data(FILE* oli, const Foundation_Geometry_Part* geometry,
                               const Foundation_Material_Part* material, const Foundation_Option_Part* options,
                               const Foundation_Result_Part* results,
                               const Column_Base_Combination_Result* combinations, int shown);

// Column, base plate, grout joint, shear key and plinth; ends the text block.
void Write_OLI_Column_Plate_Data(FILE* oli, const Column_Base_Block* block,
                                 const Stahlguete_Record grades[kColumn_Grade_Count]);

// The anchor table with positions, lengths, spring stiffnesses and designations.
void Write_OLI_Anchor_Table(FILE* oli, int anchor_count, const Anchor_Record* anchors);

// Sketch, node table and line table of the column section in the section store.
void Write_OLI_Section_Description(FILE* oli, const Column_Base_Record* record);

// Area and second moments about the centroid (and the principal ones when the axes are turned)
// of the column section last solved (g_column_section_values).
void Write_OLI_Column_Section_Values(FILE* oli);

// The design internal forces of every combination; with the foundation shown the permanent and
// first-order rows the foundation options ask for. pedestal 1 when there is a plinth.
void Write_OLI_Design_Forces(FILE* oli, const Column_Base_Loads* loads, const Column_Base_Control* control,
                             const Foundation_Option_Part* options, int pedestal);

// The loads of the foundation design: every force divided by the load factor of its row (a
// factor of 0 or less, which the load dialog refuses but a stored file may hold, gives zeros).
void Write_OLI_Foundation_Loads(FILE* oli, const Column_Base_Loads* loads, const Column_Base_Control* control,
                                double h_a, const Foundation_Option_Part* options, int pedestal);

// True when the column stands on a plinth (its height not zero within 1.0e-5).
bool Is_Pedestal(const Column_Base_Block& block);

// 1 when the foundation appears in the list: designed, and stability or reinforced-concrete
// design printed.
int Foundation_Shown(const Column_Base_Control* control);
