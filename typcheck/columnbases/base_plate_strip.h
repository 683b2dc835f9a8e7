// The bending resistance of a base plate strip in the elastic-plastic method: the plastic
// shape factor 1.5 of the rectangle counts with at most 1.25 (DIN 18800-1 El. 755), so a strip
// of unit width and thickness t takes M_pl,d = 1.25 f_y,d t²/6 instead of f_y,d t²/4.
#pragma once

constexpr double kPlateStripShapeFactor = 1.25;

// Plastic section modulus of a plate strip of unit width and thickness t: 1.25 t²/6.
inline double Plate_Strip_Plastic_Modulus(double t) { return kPlateStripShapeFactor * t * t / 6.0; }
