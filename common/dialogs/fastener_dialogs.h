// The bolt sheets: "Verbindungsmittel" for the bolts of every proof type with bolts, and
// "VERBINDUNGSMITTEL" for the anchors of the pinned column base. Both edit a component's bolt
// part in place and derive it after OK.
#pragma once

#include "common/steel/bolt_part.h"

// Bolt size, strength class, bolt type and nominal hole clearance Δd (0.0 .. 2.01 mm). The
// check boxes "planmäßige Vorspannung" and "gleitfeste Reibung" open from the state (0: none,
// 1: preload, 2 and -1: both); they are inactive for the classes 4.6 and 5.6, and the slip box
// is active only with preload. On OK the state becomes 0 for 4.6 and 5.6 whatever the boxes
// show, else 0 without preload, 1 (SLV) with preload only, 2 (GV) with both; then
// Derive_Bolt_Part fills the derived fields. Reads and writes *part. Returns 0 after OK, 1
// after Cancel (the part unchanged).
int Dialog_Bolts(Bolt_Part* part);

// Anchors: size, class and clearance; the anchors are never preloaded from this sheet (the
// yes/no boxes stay inactive). On OK a class 8.8 or 10.9 part that was preloaded (state 1 or
// 2) gets clearance 0, every part gets state -1, and Derive_Bolt_Part fills the derived fields.
// Returns 0 after OK, 1 after Cancel (the part unchanged).
int Dialog_NT04_Bolts(Bolt_Part* part);
