// Error lines that the typified shear connections (end plates and angle cleats) write alike,
// in typcheck and in beamjoint.
#pragma once

inline constexpr char kTypifiedPlateMissesBeam[] = "Stirnplatte paßt nicht an Querträger\n";
inline constexpr char kTypifiedPlateTooHigh[] = "Die Stirnplattenhöhe ist zu groß für den Querträger\n";
// By the governing kind of the bolts: 1 shear, 2 bearing in the plate, 3 bearing in the main-beam web.
inline constexpr const char* kTypifiedPlateNotCarried[4] = {
    nullptr,
    "Querkraft vom Stirnplattenstoß nicht aufnehmbar\n (Nachweis Abscheren)",
    "Querkraft vom Stirnplattenstoß nicht aufnehmbar\n (Nachweis Lochleibungsspannungen in der "
    "Stirnplatte)",
    "Querkraft vom Stirnplattenstoß nicht aufnehmbar\n (Nachweis Lochleibungsspannungen im Steg "
    "des HT)",
};
// The angle cleats' bolts in the secondary beam; formats with the shear force and the resistance.
inline constexpr char kTypifiedAnglesNotCarriedShear[] =
    " Vorh. Querkraft kann nicht angeschlossen werden (Nachweis Abscheren)!\n Vorh. Q = %5.2f kN "
    "> zul. Q = %5.2f kN";
inline constexpr char kTypifiedAnglesNotCarriedWeb[] =
    " Vorh. Querkraft kann nicht angeschlossen werden! \n  (Nachweis Lochleibungsspannungen im "
    "Steg des Querträgers)\n  Vorh. Q = %5.2f kN > zul. Q = %5.2f kN";
inline constexpr char kTypifiedAnglesNotCarriedAngles[] =
    " Vorh. Querkraft kann nicht angeschlossen werden! \n  (Nachweis Lochleibungsspannungen in "
    "den Winkeln)\n  Vorh. Q = %5.2f kN > zul. Q = %5.2f kN";
