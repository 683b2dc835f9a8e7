// Test support: an XY plot block as the crane girder's stress plot writes it, in code page 850.
#pragma once

// One comment line, two intervals over two spans of 3 m (supports 1 to 3), a stress curve with
// its unit line (0xCC sigma, a subscript and a superscript) and a utilisation curve without
// one; a line before the block.
inline constexpr char kXY_Plot_Block[] =
    "some line before\n"
    "\n\n#SHOWXYPLOT\n 1 0 1\n Extremale Spannungen und Ausnutzung\n Mit Kommentar\n 0 4.00 14.50 2.80\n"
    " 2 0.000 6.000\n 1 0.00 -1 3.00\n -1 3.00 2 6.00\n 0 2\n"
    " 0 1 1\n extr. \xCC\xCE\\x\xCEr LK H\n in kN/cm\xCE/2\xCEr\n 61 2 -1.100 2.200\n"
    " 0 0 1\n min: -1.000\n 0\n -1.000 -0.500\n -0.500 0.000\n"
    " 0 0 1\n max: 2.000\n 0\n 1.000 2.000\n 2.000 1.500\n"
    " 0 1 0\n max. U aus \xCC\n 61 2 -0.010 0.950\n"
    " 0 0 1\n min: 0.200\n 0\n 0.200 0.300\n 0.300 0.200\n"
    " 0 0 1\n max: 0.900\n 0\n 0.500 0.900\n 0.900 0.400\n";
