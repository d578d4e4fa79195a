/*
 * main.cpp - the kavr executable: reads the command line (--help and
 * --version answer without a display), then hands the resources and
 * WinMain to the platform layer's desktop backend.
 */
#include <getopt.h>
#include <stdio.h>

#include "kavr_version.h"
#include "resources.h"
#include "help/help_viewer.h"
#include "sdl/sdl_main.h"
#include "shell.h"

static const char szUsage[] =
    "usage: kavr [-h|--help] [--version]\n"
    "The KAVR time code calculator on the desktop.\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "Settings: kavr.INI beside the program when it is there, else\n"
    "$XDG_CONFIG_HOME/kavr/kavr.INI (~/.config/kavr/kavr.INI).\n"
    "KAVR_SCALE=N sets the window's scale.  See kavr(1).\n";

#define OPT_VERSION 256

/* 0 to start the program, else the exit status: the command line asked
 * for help or the version, or held something kavr does not take. */
static int ReadCommandLine(int argc, char **argv)
{
    static const struct option aOption[] = {
        {"help", no_argument, NULL, 'h'},
        {"version", no_argument, NULL, OPT_VERSION},
        {NULL, 0, NULL, 0},
    };
    opterr = 0;                          /* the messages below name the option */
    int iOpt;
    while ((iOpt = getopt_long(argc, argv, "h", aOption, NULL)) != -1) {
        switch (iOpt) {
        case 'h':
            fputs(szUsage, stdout);
            return fflush(stdout) == 0 ? -1 : 1;
        case OPT_VERSION:
            printf("kavr %s\n", KAVR_VERSION);
            return fflush(stdout) == 0 ? -1 : 1;
        default:
            if (optopt != 0 && optopt != OPT_VERSION && optopt != 'h')
                fprintf(stderr, "kavr: unknown option '-%c' (kavr --help lists the options)\n", optopt);
            else
                fprintf(stderr, "kavr: unknown option '%s' (kavr --help lists the options)\n",
                        argv[optind - 1]);
            return 2;
        }
    }
    /* kavr opens no files: an argument it was given would be ignored
     * silently, so it is refused like an unknown option. */
    if (optind < argc) {
        fprintf(stderr, "kavr: unexpected argument '%s' (kavr --help lists the options)\n",
                argv[optind]);
        return 2;
    }
    return 0;
}

int main(int argc, char **argv)
{
    int iStatus = ReadCommandLine(argc, argv);
    if (iStatus != 0)
        return iStatus < 0 ? 0 : iStatus;
    pszInstalledHelp = KAVR_INSTALLED_HELP;
    return RunWin16Program(argc, argv, &resKavr, WinMain, CreateHelpViewer);
}
