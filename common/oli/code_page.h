// The execution character set of the system's own units, checked when they are compiled.
//
// Everything the programs store and write is code page 850, and their literals get those bytes
// from the compiler: the sources are UTF-8 and the system's targets compile with
// -finput-charset=UTF-8 -fexec-charset=CP850 (zorb_charset in the top CMakeLists.txt). A unit
// compiled in another set would still build and write "Nähte" or the markup escape ╬ as the
// UTF-8 bytes, a damaged list that no reader refuses. The headers of the output lists, the error
// file and the input files include this one, so that such a unit does not build at all.
//
// The platform layer, our tools and the tests that read the screen compile in UTF-8 on purpose;
// their targets define ZORB_EXEC_CHARSET_UTF8 (zorb_charset ... UTF8) and may include the frame's
// headers for what they declare. The glyphs and labels of common/oli/glyphs.h are code page 850
// whatever the unit says.
#pragma once

#ifndef ZORB_EXEC_CHARSET_UTF8
static_assert(sizeof("ä") == 2 && static_cast<unsigned char>("ä"[0]) == 0x84,
              "this unit must be compiled with -fexec-charset=CP850 (zorb_charset CP850): "
              "\"ä\" is not the code page 850 byte 0x84");
static_assert(sizeof("╬") == 2 && static_cast<unsigned char>("╬"[0]) == 0xCE,
              "this unit must be compiled with -fexec-charset=CP850 (zorb_charset CP850): "
              "the list markup escape \"╬\" is not the byte 0xCE");
#endif
