// The input sheets of the crane runway girder: the system sheet with its girder-section and rail
// sub-sheets, the crane-load sheet, the steel-grade sheet and the fastener sheet. Each sheet
// edits local copies and stores into the record (or the caller's copies) only when it is
// confirmed; every sheet reopens where the user last moved it.
#pragma once

#include "cranebeam/record/crane_record.h"

// --- system, girder section, rail ---------------------------------------------------------

// "Systembeschreibung Kranbahnträger": spans with their buckling panels, supports, warping
// restraint, bow imperfection, plate-buckling switch and output range, and the buttons of the
// girder-section and rail sheets. On OK every table row with a length > 0 becomes a span in
// table order (its panel count is the table value + 0.1, truncated, limited to 0..10),
// Set_System_32 stores the system, then i0, the buckling switch and output range and the two
// imperfection factors are stored and recalc_needed := 1. Returns 1 after OK, 0 after cancel
// (the record unchanged, whatever the sub-sheets did).
int Edit_System_32(Nachweis_Record_32* record);

// "Querschnitt": a rolled profile (section type 5, the name field and the profile manager) or a
// welded section of three plates (section type 1, b1..t3 in mm). A name, typed or received from
// the profile manager, is taken only when it begins with D, H, I or W: it is then padded or cut
// to 16 characters and stored into name[17] at once; any other name shows the message about the
// profile families and the previous name stays. OK stores the type and the six sizes into the
// caller's copies. Returns 0 after OK, 1 after cancel.
int Edit_Girder_Section_32(char* name, int* section_type, double* b1, double* t1, double* b2,
                           double* t2, double* b3, double* t3);

// "Führungsschiene": flat bar (rail type 1, width and height in mm), Form F (type 2, list index)
// or Form A (type 3, list index). OK with a flat bar of negative width or height shows a message
// and the sheet stays open; otherwise OK stores the five values. Returns 0 after OK, 1 after
// cancel (the values unchanged).
int Edit_Rail_32(int* rail_type, int* form_a, int* form_f, double* bar_width, double* bar_height);

// Runs the profile manager EXEC/PROFILE with the argument "TRANSFER" (an argument vector, no
// shell) behind a message box and waits for it; then reads the first word of the answer file
// TEMP/PROFIL (bounded, a longer word cut to 16 characters), pads it with blanks to 16 into
// name[17] and deletes the file. Returns 0 when a name was received, 1 otherwise (name
// unchanged).
int Request_Profile_Manager_32(char* name);

// --- crane loads --------------------------------------------------------------------------

// "Kranlasten": axles and distances, wheel loads and horizontal loads of both travel
// directions, skew forces, buffers, permanent load, lifting class, load group and dynamic
// factor, with the buttons that copy or swap the two directions. On OK the crane part is
// stored (axle count 1..10, a distance <= 0 as 1.0 and the last axle's distance 0, a dynamic
// factor 0 as 1.2, permanent_load_used the load when switched on) and recalc_needed := 1.
// Returns 1 after OK, 0 after cancel (nothing stored).
int Edit_Crane_Loads_32(Nachweis_Record_32* record, Crane_Part* crane);

// --- steel grade, fasteners ---------------------------------------------------------------

// "STAHLGÜTE": one of the five grades and the partial factor γ_M. OK refuses γ_M <= 0 with a
// message box (the sheet stays open); otherwise stores grade_number and γ_M and fills the
// grade part with Fill_Stahlguete5_Part. Returns 0 after OK, 1 after cancel (nothing changed).
int Dialog_Stahlguete_32(Stahlguete5_Part* grade, float* gamma_m);

// "VERBINDUNGSMITTEL": size, class, nominal hole clearance, preload and friction-grip surface.
// On OK the preload state is 0 for classes 4.6 and 5.6 and without preload, else 2 with a
// friction-grip surface and 1 without; a preloaded bolt gets clearance 0. Then
// Derive_Bolt_Part_32. Returns 0 after OK, 1 after cancel (the part unchanged).
int Dialog_Bolts_32(Bolt_Part* bolts);
