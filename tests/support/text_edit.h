// A text with one piece replaced: how the record tests make an edited or damaged input file from
// a good one.
#pragma once

#include <gtest/gtest.h>

#include <string>

// `text` with its first `from` replaced by `to`; the test fails when `from` is not in the text,
// so a fixture that changed cannot turn a damage test into a test of the good file.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "not in the text: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}
