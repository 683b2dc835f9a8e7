// The standard shapes of the section engine: the thin-walled centre-line model of every rolled
// profile (chosen by the first letters of its name) and of every parametric shape (chosen by
// its shape text), one wall line per plate, flanges split at the web so that every junction
// is a node.
//
// Coordinates in cm: y horizontal, z vertical and positive downwards (the top flange lies at
// the most negative z). Each shape is built in a local system with the section in the first
// quadrant and then negated (Shift_Negate_Coordinates); the engine centres the model on its
// bounding box afterwards, so only relative positions matter.
#pragma once

#include <stdio.h>

// Parameter sets of the generator, p0..p7 (cm). Rolled profiles and the simple shapes use
// p0 h, p1 b, p2 tw, p3 tf; the welded girders and the round tube say their own in the source.
constexpr int kShape_Parameters = 8;

// Shape texts of the parametric shapes; the texts of 15 characters end in two blanks.
inline constexpr const char* kShape_Text_I = "I-Querschnitt  ";
inline constexpr const char* kShape_Text_T = "T-Querschnitt  ";
inline constexpr const char* kShape_Text_U = "U-Querschnitt  ";
inline constexpr const char* kShape_Text_Box = "M-Querschnitt  ";
inline constexpr const char* kShape_Text_L = "L-Querschnitt  ";
inline constexpr const char* kShape_Text_Z = "Z-Querschnitt  ";
inline constexpr const char* kShape_Text_Tube = "R-Querschnitt  ";

// Turns the parameters of a request with engine code `engine_code` into the generator's
// parameters values_out[0..count-1] and, for a parametric code, writes its shape text with the
// terminating zero over the start of shape_name_out (the rest of the field stays as it was;
// the field holds at least 16 bytes). Codes 1..7 and 14 take p0..p3 (code 6, the Z-section,
// gives p1 = 2*p1 - p2 from the flange width), 8..10 take p0..p7, 13 takes p0..p5; any other
// code (0: a named profile the database does not hold) takes p0..p3 and leaves the name.
// Returns the count of parameters taken: 4, 6 or 8.
int Fill_Section_Shape_Parameters(int engine_code, float values_out[], const float params[],
                                  char shape_name_out[]);

// Builds the shape chosen by the first letters of `name` into the solver's model (nodes by
// Add_DWQB_Node_Array, lines by sections::Add_DWQB_Line_Indexed) and reports it: the node
// count and node coordinates (y_out, z_out, room for 16), the line count and per line the
// 0-based positions of its nodes and its thickness (room for 16). A name that matches no shape
// builds nothing (counts 0; the solver's model check then fails). message_file is not written.
// Returns 0.
int Build_DWQB_Standard_Shape(const char* name, const float params[], int* node_count_out,
                              float y_out[], float z_out[], int* line_count_out, int line_a_out[],
                              int line_e_out[], float t_out[], FILE* message_file);

// Inserts nodes 1..n at (y[k-1], z[k-1]) with sections::Insert_DWQB_Node. Returns 0.
int Add_DWQB_Node_Array(const double y[], const double z[], int n);

// y[i] = -(y[i] + dy), z[i] = -(z[i] + dz) for i < n.
void Shift_Negate_Coordinates(double dy, double dz, double y[], double z[], int n);
