// The symbols of the output font and the ready labels with subscripts that the output lists and
// the dialogs pass as "%s" arguments.
//
// Invariant: every glyph constant is a one-character string of the byte that the output font
// draws as the symbol named (code page 850 shows other characters for these bytes, so they are
// written as hex escapes); the labels use the markup escapes ╬\ (subscript) and ╬r (regular),
// ╬ being the byte 0xCE in code page 850. Nothing here depends on the execution character set
// beyond that, and that is checked: a unit that includes this header and is compiled in another
// set does not build (common/oli/code_page.h), whatever its target says.
#pragma once

#include "common/oli/code_page.h"

// Markup escape byte: 0xCE followed by one character changes the text style.
constexpr char kOliMarkupEscape = '\xCE';
// The labels below spell the escape as "╬": one byte, the escape, only under code page 850.
static_assert(sizeof("╬") == 2 && "╬"[0] == kOliMarkupEscape,
              "common/oli/glyphs.h needs -fexec-charset=CP850: \"╬\" is not the markup escape 0xCE");

// Symbols of the output font, by meaning.
constexpr char kGlyphArrow[] = "\x88";         // arrow between a value and what follows from it
constexpr char kGlyphPerMille[] = "\x89";      // per mille; unit of the twist angle
constexpr char kGlyphCapitalDelta[] = "\xA3";  // Δ, e.g. the hole clearance Δd
constexpr char kGlyphTheta[] = "\xA9";         // θ of the rotational restraint, twist angle
constexpr char kGlyphSum[] = "\xB2";           // Σ, summation sign
constexpr char kGlyphAlpha[] = "\xBA";         // α
constexpr char kGlyphBeta[] = "\xBB";          // β
constexpr char kGlyphDelta[] = "\xBD";         // δ
constexpr char kGlyphEpsilon[] = "\xBE";       // ε
constexpr char kGlyphGamma[] = "\xC0";         // γ, partial safety factors
constexpr char kGlyphEta[] = "\xC1";           // η
constexpr char kGlyphLambda[] = "\xC5";        // λ, slenderness
constexpr char kGlyphMu[] = "\xC6";            // μ, friction coefficient
constexpr char kGlyphNu[] = "\xC7";            // ν
constexpr char kGlyphVartheta[] = "\xCA";      // ϑ, angles
constexpr char kGlyphRho[] = "\xCB";           // ρ
constexpr char kGlyphSigma[] = "\xCC";         // σ, normal stress
constexpr char kGlyphOmega[] = "\xD0";         // ω
constexpr char kGlyphXi[] = "\xD1";            // ξ
constexpr char kGlyphPsi[] = "\xD2";           // ψ
constexpr char kGlyphZeta[] = "\xD3";          // ζ
constexpr char kGlyphKappa[] = "\xD5";         // κ, buckling reduction factor
constexpr char kGlyphTau[] = "\xD6";           // τ, shear stress
constexpr char kGlyphPhi[] = "\xDA";           // φ
constexpr char kGlyphGreaterEqual[] = "\xF2";  // ≥
constexpr char kGlyphLessEqual[] = "\xF3";     // ≤

// Pairs of section symbols: two plates, two channels.
constexpr char kGlyphTwoPlates[] = "\x93 \x93";
constexpr char kGlyphTwoChannels[] = "\x91 \x92";

// The glyph bytes of the output font that the program keeps as one-character strings:
// 0x86-0x89, 0xA0-0xAA, 0xAD-0xB3, 0xB5-0xC2, 0xC5-0xCC, 0xCF-0xDA, 0xDF, 0xF2, 0xF3.
constexpr bool Is_OLI_Symbol_Byte(unsigned char byte) {
  return (byte >= 0x86 && byte <= 0x89) || (byte >= 0xA0 && byte <= 0xAA) ||
         (byte >= 0xAD && byte <= 0xB3) || (byte >= 0xB5 && byte <= 0xC2) ||
         (byte >= 0xC5 && byte <= 0xCC) || (byte >= 0xCF && byte <= 0xDA) || byte == 0xDF ||
         byte == 0xF2 || byte == 0xF3;
}

// OLI_Symbol_Strings.text[byte - 0x80]: the one-character string of a kept glyph byte; empty
// for every other byte of the upper half.
struct OLI_Symbol_Table {
  char text[128][2];
};

constexpr OLI_Symbol_Table Make_OLI_Symbol_Table() {
  OLI_Symbol_Table table{};
  for (unsigned i = 0; i < 128; ++i) {
    const unsigned char byte = static_cast<unsigned char>(0x80 + i);
    table.text[i][0] = Is_OLI_Symbol_Byte(byte) ? static_cast<char>(byte) : '\0';
    table.text[i][1] = '\0';
  }
  return table;
}

inline constexpr OLI_Symbol_Table OLI_Symbol_Strings = Make_OLI_Symbol_Table();

// The one-character string of a kept glyph byte, the empty text for any other byte.
constexpr const char* OLI_Symbol(unsigned char byte) {
  return byte >= 0x80 ? OLI_Symbol_Strings.text[byte - 0x80] : "";
}

// Ready labels with subscripts (symbol, subscript escape, subscript, back to regular).
constexpr char kLabel_gamma_M[] = "\xC0" "╬\\M╬r";  // γ_M, steel
constexpr char kLabel_gamma_B[] = "\xC0" "╬\\B╬r";  // γ_B, concrete
constexpr char kLabel_beta_y[] = "\xBB" "╬\\y╬r";   // β_y
constexpr char kLabel_beta_z[] = "\xBB" "╬\\z╬r";   // β_z
constexpr char kLabel_beta_0[] = "\xBB" "╬\\0╬r";   // β_0
constexpr char kLabel_t_b[] = "t╬\\b╬r";
constexpr char kLabel_t_z[] = "t╬\\z╬r";
constexpr char kLabel_t_1[] = "t╬\\1╬r";
constexpr char kLabel_t_2[] = "t╬\\2╬r";
constexpr char kLabel_t_3[] = "t╬\\3╬r";
constexpr char kLabel_b_1[] = "b╬\\1╬r";
constexpr char kLabel_b_2[] = "b╬\\2╬r";
constexpr char kLabel_b_3[] = "b╬\\3╬r";
constexpr char kLabel_e_1[] = "e╬\\1╬r";
constexpr char kLabel_e_2[] = "e╬\\2╬r";
constexpr char kLabel_e_3[] = "e╬\\3╬r";
constexpr char kLabel_e_r[] = "e╬\\r╬r";
constexpr char kLabel_N_d[] = "N╬\\d╬r";
constexpr char kLabel_V_d[] = "V╬\\d╬r";
constexpr char kLabel_M_d[] = "M╬\\d╬r";
