// The proof types of typcheck and their drivers. A row without a driver is a proof type whose
// component is not built yet; start-up then reports it as not available.
#include "common/frame/start_up.h"
#include "typcheck/columnbases/anchored_column_base.h"
#include "typcheck/columnbases/deep_column_base.h"
#include "typcheck/columnbases/hinged_column_base.h"
#include "typcheck/columnbases/low_column_base.h"
#include "typcheck/columnbases/pocket_foundation.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/strap_frame_corner.h"
#include "typcheck/splices/angle_cleat_connection.h"
#include "typcheck/splices/bending_splice.h"
#include "typcheck/splices/end_plate_splice.h"
#include "typcheck/splices/purlin_splice.h"
#include "typcheck/splices/tension_splice.h"
#include "typcheck/splices/typified_shear_connection.h"
#include "typcheck/splices/unstiffened_beam_connection.h"
#include "typcheck/stability/lateral_buckling_axial.h"
#include "typcheck/stability/lateral_buckling_biaxial.h"
#include "typcheck/stability/lateral_buckling_restraint.h"
#include "typcheck/stability/lateral_buckling_uniaxial.h"
#include "typcheck/stability/plate_buckling_panel.h"
#include "typcheck/thinwall/thin_walled_stress.h"

// Ties each proof type number to the function that runs it and to the address of its module driver
// row, so start-up code can get from a number to a running module. The numbers have gaps: the row
// at index 13 holds type 15 and the one at index 14 holds type 21, so a row has to be found by
// comparing its first field, not by indexing with the number. For type 2, the function itself
// passes kModule_2 to Run_Module_Driver, so both pointers lead to the same module. The compiler
// does not check that a row's three entries agree, and more initialisers than kProofTypeCount will
// not compile.
const Proof_Type_Row g_proof_type_table[kProofTypeCount] = {
    // proof type, driver, its row of operations
    {1, Run_Nachweis_1, &kModule_1},
    {2, Run_Nachweis_2, &kModule_2},
    {3, Run_Nachweis_3, &kModule_3},
    {4, Run_Nachweis_4, &kModule_4},
    {5, Run_Nachweis_5, &kModule_5},
    {6, Run_Nachweis_6, &kModule_6},
    {7, Run_Nachweis_7, &kModule_7},
    {8, Run_Nachweis_8, &kModule_8},
    {9, Run_Nachweis_9, &kModule_9},
    {10, Run_Nachweis_10, &kModule_10},
    {11, Run_Nachweis_11, &kModule_11},
    {12, Run_Nachweis_12, &kModule_12},
    {13, Run_Nachweis_13, &kModule_13},
    {15, Run_Nachweis_15, &kModule_15},
    {21, Run_Nachweis_21, &kModule_21},
    {22, Run_Nachweis_22, &kModule_22},
    {23, Run_Nachweis_23, &kModule_23},
    {24, Run_Nachweis_24, &kModule_24},
    {25, Run_Nachweis_25, &kModule_25},
    {26, Run_Nachweis_26, &kModule_26},
};
