// Numbers printed beside a relation sign or a verdict so that the printed digits compare as the
// values do: a ratio of 1.0068 against 1 is not printed "1.00", a requirement of 19.7 mm not
// "20 mm" beside a plate of "20 mm" that is in fact 19.6 mm.
#pragma once

#include <cstddef>

// The least number of decimals, at least `least` and at most 7, at which a and b printed with
// "%.*f" compare as a and b compare in single precision (the precision of the relation signs):
// less, equal or greater. Values that differ beyond the 7th decimal give 7.
int Agreeing_Decimals(double a, double b, int least);

// "%.*f" of value with the decimals Agreeing_Decimals(value, limit, least) into text (cut to
// size). Returns text.
const char* Agreeing_Text(char* text, std::size_t size, double value, double limit, int least);

// A required thickness (or weld size) beside the one provided, both mm, printed so that they
// read as the check decides: `met` says whether the provided one suffices. The requirement is
// rounded up, never printed below itself: to whole mm where that reads right, else with as
// many decimals as it needs; the provided one prints as given (16 mm as "16", 19.6 as "19.6"),
// with the requirement's decimals where it needs them. required_text and provided_text get the
// two numbers (cut to size), *sign the relation sign of the printed numbers
// (Get_Relation_Sign_LE: "<", 0xF3 for equal, ">"). Returns the decimals of the requirement.
int Requirement_Texts(double required, double provided, bool met, char* required_text,
                      char* provided_text, std::size_t size, const char** sign);

// The least decimals (0 to 3) that print value as it stands to 1/10000 of a mm.
int Given_Decimals(double value);

// value rounded up to `decimals` decimals (an excess below 1e-9 of the unit is rounding noise).
double Ceil_To_Decimals(double value, int decimals);
