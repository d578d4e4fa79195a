// demo_main.cpp - the demonstration program on the desktop.
#include "demo.h"
#include "sdl_main.h"

int main(int argc, char** argv) { return RunWin16Program(argc, argv, &kDemoResources, DemoMain); }
