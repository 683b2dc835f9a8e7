// The proof types of typcheck and their drivers. A row without a driver is a proof type whose
// component is not built yet; start-up then reports it as not available.
#include "common/frame/start_up.h"

const Proof_Type_Row g_proof_type_table[kProofTypeCount] = {
    {1, nullptr},  {2, nullptr},  {3, nullptr},  {4, nullptr},  {5, nullptr},
    {6, nullptr},  {7, nullptr},  {8, nullptr},  {9, nullptr},  {10, nullptr},
    {11, nullptr}, {12, nullptr}, {13, nullptr}, {15, nullptr}, {21, nullptr},
    {22, nullptr}, {23, nullptr}, {24, nullptr}, {25, nullptr}, {26, nullptr},
};
