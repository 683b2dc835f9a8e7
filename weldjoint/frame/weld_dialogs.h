// The load sheet "Belastung" and the steel-grade sheets of the welded connection: "STAHLSORTE"
// with the two user-material sheets. Each sheet opens around a centre it keeps for the whole run
// (first the middle of the screen, then moved by the distance the engineer dragged it) and is
// modal: built, edited until OK or cancel, removed.
#pragma once

#include "weldjoint/frame/weld_record.h"

// The eight loads of the record, with the picture of the saved layout's profile kind. M_x,d can
// be entered only for an MSH, a tube, a flat or a round steel (and any kind past the table) with
// an all-round weld; otherwise it shows 0 and the record keeps its value. On OK the values are
// stored as floats; returns 1 after OK, 0 after cancel (nothing changed).
int Edit_Loads_27(Nachweis_Record_27* record);

// "STAHLSORTE": the grades of the profile and of the welds, each a grade of the choice list
// (5..13) or 14 for user-defined material, whose values the "more" buttons open. On OK the two
// grades are stored; returns 1 after OK, 0 after cancel. Values confirmed in a user-material
// sheet stay in the record even when "STAHLSORTE" is then cancelled.
int Edit_Steel_Grades(Nachweis_Record_27* record);
// "Materialdaten für Trägerprofil": E, f_y and f_y (t > 40 mm) of the profile's user material.
// 1 after OK (stored at once), 0 after cancel.
int Edit_Profile_Material(Nachweis_Record_27* record);
// "Materialdaten für Schweißnähte": E, f_y and α_w of the welds' user material. 1 after OK
// (stored at once), 0 after cancel.
int Edit_Weld_Material(Nachweis_Record_27* record);
