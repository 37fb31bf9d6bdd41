/*
 * Hands the arguments to RunKestra and returns its exit status.
 */
#include "KestraApp.h"

int main(int argc, char** argv) { return kestra::RunKestra(argc, argv); }
