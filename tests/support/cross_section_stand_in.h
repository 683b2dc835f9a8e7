// Test support: a stand-in for the cross-section program 7K-PRAN in an EXEC folder. It leaves a
// one-line section (a plate of 20 x 1 cm) under a long name in the exchange file it is given.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

// Makes exec/7K-PRAN/P.EXE the stand-in (the folder may exist already).
inline void Install_Cross_Section_Stand_In(const std::string& exec) {
  const std::string folder_7k = exec + "/7K-PRAN";
  mkdir(folder_7k.c_str(), 0700);
  const std::string program = folder_7k + "/P.EXE";
  FILE* f = fopen(program.c_str(), "w");
  ASSERT_NE(f, nullptr) << program;
  fputs("#!/bin/sh\n"
        "printf 'OBJECT\\n1 -1 -1\\n\\256Geschweisster Flachquerschnitt\\257\\n"
        "NODES 2\\n1 0 0\\n2 20 0\\nLINES 1\\n1 1 2 1\\n' > \"$2\"\n",
        f);
  fclose(f);
  ASSERT_EQ(chmod(program.c_str(), 0700), 0);
}
