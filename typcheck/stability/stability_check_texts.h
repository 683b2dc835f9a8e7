// Error-file lines that the design checks of the lateral-torsional-buckling proof types share,
// so that one fault reads the same in each of them (code page 850 at compile time).
#pragma once

// The material part is empty or holds no strength (a new component before a steel is chosen).
inline constexpr char kTextNoStrength[] = "Streckgrenze <= 0; Stahlsorte wählen!";
inline constexpr char kTextNoModuli[] = "E-Modul oder Schubmodul <= 0; Stahlsorte wählen!";
// γ_M of zero or less would turn every resistance to nothing or below.
inline constexpr char kTextNoGamma[] = "Materialsicherheitsbeiwert gaM Stahl = 0";
inline constexpr char kTextProfileUnknown[] = "Profil nicht bekannt";
inline constexpr char kTextProfileRefused[] = "Profil nicht zugelassen";
inline constexpr char kTextNoSectionValues[] =
    "Querschnittswerte nicht berechenbar; Abmessungen prüfen!";
inline constexpr char kTextNoBucklingLength[] = "Knicklängenbeiwert oder Wölbeinspannungsgrad <= 0";
inline constexpr char kTextPlasticExceeded[] =
    "Belastung kann vom Querschnitt\n im plastischen Zustand nicht aufgenommen werden !\n"
    " Querschnitt und Belastung (evtl. Dimensionen) kontrollieren !";
// Calc_Lambda_Vi found no real positive root.
inline constexpr char kTextNoLambdaVi[] =
    "Biegedrillknicken: keine reelle Verzweigungslast;\n Lastangriff e und Knicklänge prüfen!";
inline constexpr char kTextOverLateralTorsional[] = "Biegedrillknicken >1";
