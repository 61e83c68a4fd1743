// Program entry.
#include "shell/app/program_start.h"

// The value RunProgram returns becomes the exit code of the process.
int main(int argc, char** argv)
{
  return tsx::RunProgram(argc, argv);
}
