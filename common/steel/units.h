// The unit factors of the design checks, their dialogs and their lists: lengths in mm and cm,
// stresses in N/mm² and kN/cm², moments in kNm and kNcm.
//
// Invariant: a name says its type and its exact value. Records hold single precision and the
// checks compute in double, and one tenth is not the same number in both: the double 0.1 is
// 0.1000000000000000055..., the float 0.1f is 0.100000001490116... So
// - a name without a suffix is the double factor (0.1 the double nearest one tenth);
// - a name ending in Single is the float factor, for arithmetic that stays in single precision
//   like the record fields it scales (a float times a double factor would be a double product);
// - a name ending in SingleAsDouble is the float value widened to double, for the checks that
//   compute in double with the factor as the record stores it.
// Exact factors (10, 100) have the same value in both types; their Single names keep the type.
// Pick the name whose value a site had: a result must not move by the choice.
#pragma once

// 1. double factors
constexpr double kMmToCm = 0.1;          // mm to cm
constexpr double kCmToMm = 10.0;         // cm to mm
constexpr double kNmm2ToKNcm2 = 0.1;     // N/mm² to kN/cm²
constexpr double kKNcm2ToNmm2 = 10.0;    // kN/cm² to N/mm²
constexpr double kKNmToKNcm = 100.0;     // kNm to kNcm
constexpr double kKNcmToKNm = 0.01;      // kNcm to kNm
constexpr double kTenth = 0.1;           // steps and roundings to a tenth

// 2. single-precision factors (type float)
constexpr float kMmToCmSingle = 0.1f;
constexpr float kCmToMmSingle = 10.0f;
constexpr float kKNcm2ToNmm2Single = 10.0f;
constexpr float kKNcmToKNmSingle = 0.01f;

// 3. single-precision values widened to double: one tenth as a record stores it (also the mm to
// cm and N/mm² to kN/cm² factor of checks that scale by the stored value)
constexpr double kTenthSingleAsDouble = static_cast<double>(0.1f);
