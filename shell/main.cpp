/*
 * main.cpp - the kavr executable: hands the resources and WinMain to the
 * platform layer's desktop backend.
 */
#include "resources.h"
#include "sdl/sdl_main.h"
#include "shell.h"

int main(int argc, char **argv)
{
    return RunWin16Program(argc, argv, &resKavr, WinMain);
}
