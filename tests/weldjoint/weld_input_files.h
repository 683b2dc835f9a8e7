// Test support of the weld program's runs: input files as the program writes them.
#pragma once

// The default image as the input file holds it: loads and grades that compute, no weld layout
// (code page 850: the names stand between the guillemets 0xAE and 0xAF).
inline constexpr char kDefaultImageFile[] =
    "V1.1/2002\n  0\n  0\n    \xAEIPEA400         \xAF \xAEIPEA400\xAF 397.00 180.00 12.00 7.00 21.00\n"
    "   1.10 60.00 150.00 100.00 45.00 25.00 1.50 75.00\n  6 7 210000.00 240.00 215.00 210000.00 240.00 0.95\n"
    "  0\n  0.000000\n  0 0\n  0.000000\n 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n"
    " 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n";
