// The sheets that the main geometry sheet of the secondary-beam connection opens, one per
// block of the record: a beam (main or secondary), an angle cleat, the fin plate, the notch and
// gap of one side, and the vertical bolt row. Each works on a copy of what it shows, writes its
// block only on OK and opens where it was last closed.
#pragma once

#include "beamjoint/record/beamjoint_record.h"

// A beam: "normiertes Profil" (kind 2, by name from the profile file, typed or chosen in the
// profile manager) or "typisierter Querschnitt" (kind 3, h, b, t, s typed). On OK the block
// receives kind, name, found, h, b, t, s, r (the radius of the last lookup for kind 2, the old
// one when none happened; 0 for kind 3) and display_name ("BT (h=...)" for kind 3, the trimmed
// name when found, else "????"). Returns 1 after OK, 0 after cancel (block unchanged).
int Edit_Beam_Section_16(const char* title, Beam_Block_16* beam);

// An angle cleat: "normiertes Profil" (kind 1, from the profile file) or by its legs a, b and
// thickness s (kind 2); the length l always. On OK: kind, a, b, s, found, l; for kind 1 name,
// display_name (trimmed name when found, else "????") and the gauges of the last lookup; for
// kind 2 display_name "L<a>x<b>x<s>" and the gauges -1 (the name stays). Returns 1 after OK, 0
// after cancel.
int Edit_Angle_16(const char* title, Cleat_Block_16* cleat);

// The fin plate: b_F, h_F (stored as l), t_F, the number of bolt columns n_x (the typed value
// truncated to a whole number), e_1x and e_x. Returns 1 after OK, 0 otherwise (nothing stored).
int Edit_Fin_Plate_16(const char* title, Cleat_Block_16* cleat);

// The notch and gap of one side: notch type 0..4 (type 0 for base type 3, which has no type
// choice), e_o, a, s, ü, h_o. The copy box "auf der anderen Seite übernehmen" is editable only
// with both sides (arrangement 3 or 4) and is ticked, and stays ticked, with arrangement 3. On
// OK the notch receives type and values, and other_notch the same when the box is ticked.
// Returns 1 after OK, 0 after cancel.
int Edit_Notch_16(const char* title, Notch_Block_16* notch, Notch_Block_16* other_notch, int base_type,
                  int arrangement);

// "Schraubenabstände": the reference edge ("gemessen von": main beam, left or right element),
// e_1, e and n (truncated to a whole number), and the bolt dialog. A reference on the absent side
// of a one-sided arrangement is moved to the present one at opening and refused when chosen. For
// base types 1 and 2 the layout is found by the design and only the bolt dialog is offered.
// Returns 1 after OK (layout stored), 0 after cancel; changes made in the bolt dialog stay in
// *bolts either way.
int Edit_Bolt_Layout_16(Bolt_Layout_16* layout, int base_type, int arrangement, Bolt_Part* bolts);

// A typed count as a whole number: truncated toward zero, held inside the int range.
int Whole_Count_16(double value);
