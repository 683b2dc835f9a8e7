// Test support: what a writer puts into a fresh scratch file, and how often a text occurs in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/run_program.h"

template <class Writer>
std::string Written_By(Writer write) {
  FILE* file = tmpfile();
  EXPECT_NE(file, nullptr);
  write(file);
  rewind(file);
  std::string text = Read_Stream(file);
  fclose(file);
  return text;
}

inline size_t Count_Of(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
